/*
 * Exposes one simulated board, number 1, through the board library interface by forwarding each
 * call to the shared simulated instrument.
 */
#include "platform/SimulatedBoardLibrary.h"

#include <utility>

namespace {

constexpr int kSimulatedBoard = 1;

}  // namespace

SimulatedBoardLibrary::SimulatedBoardLibrary(std::shared_ptr<SimulatedInstrument> instrument)
    : instrument_(std::move(instrument))
{
}

int SimulatedBoardLibrary::LoadChannelQueue(int boardNumber, std::span<const qint16> channels,
                                            std::span<const qint16> gains, int count)
{
    // Any other board number fails with kBadBoardNumber before the instrument is touched.
    if (boardNumber != kSimulatedBoard)
        return SimulatedInstrument::kBadBoardNumber;
    return instrument_->loadChannelQueue(channels, gains, count);
}

quint16 SimulatedBoardLibrary::ReadWord(int boardNumber, int address)
{
    // ReadWord returns no error code, so an unknown board reads 0.
    return boardNumber == kSimulatedBoard ? instrument_->readWord(address) : quint16{0};
}

int SimulatedBoardLibrary::WriteWord(int boardNumber, int address, quint16 word)
{
    if (boardNumber != kSimulatedBoard)
        return SimulatedInstrument::kBadBoardNumber;
    return instrument_->writeWord(address, word);
}
