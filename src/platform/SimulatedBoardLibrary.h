#pragma once

#include "platform/BoardLibrary.h"
#include "platform/SimulatedInstrument.h"

#include <memory>

// The board library of the simulated board: one board, number 1, with the simulated instrument
// attached. Any other board number fails (code 7) or reads 0.
class SimulatedBoardLibrary : public BoardLibrary {
public:
    explicit SimulatedBoardLibrary(std::shared_ptr<SimulatedInstrument> instrument);

    int LoadChannelQueue(int boardNumber, std::span<const qint16> channels, std::span<const qint16> gains,
                         int count) override;
    quint16 ReadWord(int boardNumber, int address) override;
    int WriteWord(int boardNumber, int address, quint16 word) override;

private:
    std::shared_ptr<SimulatedInstrument> instrument_;
};
