/*
 * Answers the board calls of the simulated instrument from its options, its parameter memory and
 * its hydraulic test. Each call checks the misbehaviour switches before it reaches the memory.
 * sensorLines reads its zero volts and slopes from that same memory, so a calibration written
 * through writeWord shapes the scan blocks that follow.
 */
#include "platform/SimulatedInstrument.h"

#include "device/rules/FlashMap.h"
#include "platform/AnalogInScan.h"

#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace {

SimulatedInstrument::Clock realClock()
{
    QElapsedTimer powerOn;
    powerOn.start();
    return [powerOn] { return powerOn.nsecsElapsed(); };
}

}  // namespace

SimulatedInstrument::SimulatedInstrument(const QString& memoryFile, SimulationOptions options, Clock clock)
    : options_(std::move(options)), memory_(memoryFile), clock_(clock ? std::move(clock) : realClock())
{
}

int SimulatedInstrument::loadChannelQueue(std::span<const qint16> channels, std::span<const qint16> gains,
                                          int count) const
{
    // A board error outranks every other result, even a malformed queue.
    if (options_.boardError)
        return kBoardFault;
    const auto size = static_cast<std::size_t>(count);
    // count must lie in 1..kScanChannelCount and both spans must hold count entries. Each of those
    // entries must name a scan channel and carry the design range code.
    const bool queueValid = count >= 1 && count <= kScanChannelCount && channels.size() >= size
        && gains.size() >= size
        && std::all_of(channels.begin(), channels.begin() + count,
                       [](qint16 c) { return c >= 0 && c < kScanChannelCount; })
        && std::all_of(gains.begin(), gains.begin() + count,
                       [](qint16 g) { return g == AnalogInScan::kDesignRangeCode; });
    if (!queueValid)
        return kBadChannelQueue;
    // This is checked after the queue, so an absent instrument with a bad queue reports
    // kBadChannelQueue.
    return options_.absent ? kNotAnswering : kNoError;
}

quint16 SimulatedInstrument::readWord(int address) const
{
    if (options_.absent)
        return 0;
    return memory_.read(address).value_or(0);
}

int SimulatedInstrument::writeWord(int address, quint16 word)
{
    // The switches come first, so such a write fails as kWriteFailed even at an odd address.
    if (options_.absent || options_.failsWriteTo(address))
        return kWriteFailed;
    if (!memory_.read(address))
        return kNoSuchAddress;
    if (const Status stored = memory_.write(address, word); !stored) {
        qWarning("Simulated instrument: %s", qPrintable(stored.error()));
        return kWriteFailed;
    }
    return kNoError;
}

float SimulatedInstrument::workingValue(float CalibrationSet::*field) const
{
    // Each value occupies two words, the second two addresses after the first; joinPair turns the
    // pair back into the float.
    const auto slot = std::find_if(flashmap::kBankLayout.begin(), flashmap::kBankLayout.end(),
                                   [field](const flashmap::ValueSlot& s) { return s.field == field; });
    const int address = flashmap::WorkingBankBase + slot->offset;
    return flashmap::joinPair(readWord(address), readWord(address + 2));
}

std::optional<SensorLines> SimulatedInstrument::sensorLines() const
{
    if (options_.absent)
        return std::nullopt;
    SensorLines lines;
    lines.pressure = {workingValue(&CalibrationSet::pMSvolts), workingValue(&CalibrationSet::mScaleFactorPSI)};
    lines.temperature = {workingValue(&CalibrationSet::tMSvolts),
                         workingValue(&CalibrationSet::mScaleFactorC)};
    lines.flow = {workingValue(&CalibrationSet::qMSvolts), workingValue(&CalibrationSet::mScaleFactorGPM)};
    return lines;
}

ScanData SimulatedInstrument::acquireBlock(double t0, double rate, const std::optional<SensorLines>& lines,
                                           double clipVolts)
{
    QVector<float> volts(kSamplesPerBlock * kScanChannelCount);
    const std::span<float> samples(volts.data(), static_cast<std::size_t>(volts.size()));
    // At a rate of 1000 per second the samples lie 0.001 s apart.
    test_.fillBlock(samples, t0, 1.0 / rate, lines, clipVolts);
    return ScanData(std::move(volts), kScanChannelCount);
}
