#pragma once

#include "core/rules/InstrumentState.h"

#include <QStringView>
#include <QtGlobal>

// Turns the voltages of one averaging block into a Measurement in display units: a straight
// line through each sensor's zero-point voltage, a noise band and low cut-offs on pressure, a
// cut-off on flow, and the hydraulic power of pressure and flow.
namespace conversion {

// Blocks are counted in 8 bits, and so were the samples of a block on the scan control.
inline constexpr int MaxAveragingCount = 255;
inline constexpr int MaxSamplesPerChannel = 256;

// Which temperature menu entry carries the check mark.
enum class TemperatureUnit { Fahrenheit, Celsius, Unchecked };

// The power meter's unit text: "HP", "kW" or anything else.
enum class PowerUnit { HP, kW, Other };

// Celsius wins when both entries are checked: its formula is applied after the Fahrenheit one.
TemperatureUnit temperatureUnitFromChecks(bool fahrenheitChecked, bool celsiusChecked);
PowerUnit powerUnitFromText(QStringView unitText);

// What the conversion reads from the instrument state and the unit controls, copied by the
// caller for each block.
struct Inputs {
    int averagingCount = 0;  // scan blocks per Measurement, 1 to 255
    UnitSelection units;
    CalibrationSet calibration;
    TemperatureUnit temperatureUnit = TemperatureUnit::Unchecked;
    PowerUnit powerUnit = PowerUnit::Other;
    // Temperature and power keep these values when their unit is neither of the two known.
    Measurement previous;
};

// The voltages gathered over the blocks of one averaging block, as single-precision sums.
struct ScanBlock {
    quint8 BlockScans = 0;  // blocks accumulated so far
    float PAvgSum = 0;      // sum of the per-block mean pressure voltages
    float PMaxVolts = 0;    // highest pressure sample so far
    float PMinVolts = 0;    // lowest pressure sample so far
    float TAvgSum = 0;      // sum of the per-block mean temperature voltages
    float QAvgSum = 0;      // sum of the per-block mean flow voltages

    bool operator==(const ScanBlock&) const = default;
};

// The Measurement of an accumulated block, rounded as the meters show it: pressure to whole
// display units, temperature, flow and power to one decimal. Without any accumulated block
// the previous Measurement is returned unchanged.
Measurement convert(const ScanBlock& block, const Inputs& inputs);

}  // namespace conversion
