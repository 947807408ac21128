#pragma once

#include "platform/AnalogInScan.h"
#include "platform/SimulatedInstrument.h"

#include <QTimer>

#include <memory>
#include <optional>

// The scan control of the simulated board. Blocks are paced by the instrument's clock at the
// set rate: a short timer checks how many blocks the elapsed time owes and delivers each of
// them with its own blockReady, so a busy moment is caught up rather than stretching the run.
class SimulatedAnalogInScan : public AnalogInScan {
    Q_OBJECT
public:
    static constexpr double kMaxRate = 100000.0;
    static constexpr int kTickMs = 5;
    // Like a board's buffer: blocks owed for longer than this (a suspended computer, a debugger
    // stop) are lost instead of being delivered in one long burst.
    static constexpr double kBufferSeconds = 5.0;

    SimulatedAnalogInScan(std::shared_ptr<SimulatedInstrument> instrument, double designRate,
                          QObject* parent = nullptr);

    // Takes the leading number of the text; a rate that is not positive or above kMaxRate is
    // refused. A change while running paces the next block at the new rate.
    bool setRate(const QString& samplesPerSecond) override;
    double rate() const override { return rate_; }

    // Only the +/-10 V range (code 16) exists on this board.
    bool setRangeCode(int code) override;
    int rangeCode() const override { return rangeCode_; }

    void start() override;
    void stop() override;
    bool isRunning() const override { return running_; }

    ScanData data() const override { return data_; }

    // Delivers every block due by now. The pacing timer calls it; tests call it directly.
    void deliverDueBlocks();
    bool isPacing() const { return timer_.isActive(); }

private:
    qint64 blocksDueBy(qint64 nowNs) const;
    qint64 nanosecondsPerBlocks(qint64 blocks) const;
    bool stalled() const;

    std::shared_ptr<SimulatedInstrument> instrument_;
    QTimer timer_;
    double rate_;
    int rangeCode_ = kDesignRangeCode;
    bool running_ = false;
    // Changes at every start, stop and rate change, so a delivery loop can tell that the run it
    // was serving is over.
    quint64 pacingEpoch_ = 0;
    qint64 paceStartNs_ = 0;   // acquisition time of the first sample of block 0 of this pace
    qint64 blocksPaced_ = 0;   // blocks delivered or lost since paceStartNs_
    qint64 blocksThisRun_ = 0; // blocks delivered since start()
    std::optional<SensorLines> sensorLines_;
    ScanData data_;
};
