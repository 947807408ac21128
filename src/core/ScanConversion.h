#pragma once

#include "core/rules/ScanAccumulator.h"

#include <vector>

class ProgramContext;
class frmSensorArray;

// The main window's block accumulation and conversion: fetches the three channels of the
// latest scan block, hands them to the accumulator with the units of the moment, and writes
// the Measurement when an averaging block completes.
class ScanConversion {
public:
    ScanConversion(ProgramContext& context, frmSensorArray& window);

    // Consumes the latest block; true when a new Measurement has been written.
    bool convertBlock();

private:
    void fetch(qint16 channel, std::vector<float>& samples);

    ProgramContext& context_;
    frmSensorArray& window_;
    conversion::ScanAccumulator accumulator_;
    // Reused from block to block, so converting allocates nothing once running.
    std::vector<float> pressure_;
    std::vector<float> temperature_;
    std::vector<float> flow_;
};
