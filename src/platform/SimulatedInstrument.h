#pragma once

#include "core/rules/InstrumentState.h"
#include "platform/ScanData.h"
#include "platform/SimulatedHydraulicTest.h"
#include "platform/SimulatedParameterMemory.h"
#include "platform/SimulationOptions.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <span>

// The instrument behind the simulated board: its parameter memory, its sensors on the
// hydraulic test, and the misbehaviour it was told to show. The board library and every scan
// control share one instance.
class SimulatedInstrument {
public:
    // Monotonic time in nanoseconds; its zero is the instrument's power-on.
    using Clock = std::function<qint64()>;

    // Result codes of the board calls: 0 success; 1 to 3 the instrument does not answer;
    // 4 or more a board error.
    static constexpr int kNoError = 0;
    static constexpr int kNotAnswering = 1;
    static constexpr int kBoardFault = 6;
    static constexpr int kBadBoardNumber = 7;
    static constexpr int kBadChannelQueue = 8;
    static constexpr int kWriteFailed = 9;
    static constexpr int kNoSuchAddress = 10;

    // Without a clock the instrument runs on the real one, started now.
    SimulatedInstrument(const QString& memoryFile, SimulationOptions options, Clock clock = {});

    const SimulationOptions& options() const { return options_; }
    qint64 nowNs() const { return clock_(); }

    int loadChannelQueue(std::span<const qint16> channels, std::span<const qint16> gains, int count) const;
    // An address outside the memory reads 0; so does every address of an absent instrument.
    quint16 readWord(int address) const;
    int writeWord(int address, quint16 word);

    // How the sensors put out their readings: the working bank's zero volts and slopes, which a
    // healthy sensor follows. Empty when the instrument does not answer.
    std::optional<SensorLines> sensorLines() const;

    // One scan block: kSamplesPerBlock samples of each channel, the first at t0 seconds after
    // power-on, spaced by 1 / rate.
    ScanData acquireBlock(double t0, double rate, const std::optional<SensorLines>& lines, double clipVolts);

private:
    float workingValue(float CalibrationSet::*field) const;

    SimulationOptions options_;
    SimulatedParameterMemory memory_;
    Clock clock_;
    SimulatedHydraulicTest test_;
};
