/*
 * Simulates a hardware scan. start records the instrument clock as the pace start, takes a
 * snapshot of the sensor lines and starts a precise 5 ms timer that calls deliverDueBlocks. That
 * method counts the whole blocks the elapsed time owes, drops those beyond the buffer, and
 * acquires and announces the rest one at a time. Start, stop and rate changes bump pacingEpoch_ so
 * that a running delivery loop can tell its run has ended.
 */
#include "platform/SimulatedAnalogInScan.h"

#include "core/rules/NumberText.h"

#include <QPointer>

#include <cmath>
#include <utility>

namespace {

constexpr double kNanosecondsPerSecond = 1e9;
constexpr double kRangeVolts = 10.0;

}  // namespace

SimulatedAnalogInScan::SimulatedAnalogInScan(std::shared_ptr<SimulatedInstrument> instrument, double designRate,
                                             QObject* parent)
    : AnalogInScan(parent), instrument_(std::move(instrument)), rate_(designRate)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &SimulatedAnalogInScan::deliverDueBlocks);
}

bool SimulatedAnalogInScan::setRate(const QString& samplesPerSecond)
{
    const double rate = numtext::leadingNumber(samplesPerSecond);
    if (!std::isfinite(rate) || rate <= 0.0 || rate > kMaxRate)
        return false;
    if (running_) {
        // Rebases the pace on the next undelivered block, so blocks already paced keep their times
        // and only later ones use the new rate.
        paceStartNs_ += nanosecondsPerBlocks(blocksPaced_);
        blocksPaced_ = 0;
        ++pacingEpoch_;
    }
    rate_ = rate;
    return true;
}

bool SimulatedAnalogInScan::setRangeCode(int code)
{
    if (code != kDesignRangeCode)
        return false;
    rangeCode_ = code;
    return true;
}

void SimulatedAnalogInScan::start()
{
    running_ = true;
    ++pacingEpoch_;
    paceStartNs_ = instrument_->nowNs();
    blocksPaced_ = 0;
    blocksThisRun_ = 0;
    // The sensors are set up when the acquisition starts; a calibration stored later takes
    // effect at the next start.
    sensorLines_ = instrument_->sensorLines();
    timer_.start();
}

void SimulatedAnalogInScan::stop()
{
    running_ = false;
    ++pacingEpoch_;
    timer_.stop();
}

qint64 SimulatedAnalogInScan::nanosecondsPerBlocks(qint64 blocks) const
{
    // At 1000 samples/s one block of 62 samples spans 62 ms, which is 62,000,000 ns.
    return std::llround(static_cast<double>(blocks) * kSamplesPerBlock * kNanosecondsPerSecond / rate_);
}

qint64 SimulatedAnalogInScan::blocksDueBy(qint64 nowNs) const
{
    const qint64 elapsed = nowNs - paceStartNs_;
    if (elapsed <= 0)
        return 0;
    // A block is due once its last sample has been acquired.
    const double blocks = static_cast<double>(elapsed) * rate_ / (kSamplesPerBlock * kNanosecondsPerSecond);
    // A partial block is not due: 130 ms at 1000 samples/s owes 2.1 blocks, so 2 are due.
    return static_cast<qint64>(std::floor(blocks));
}

bool SimulatedAnalogInScan::stalled() const
{
    const std::optional<int>& stallAfter = instrument_->options().stallAfterBlocks;
    return stallAfter && blocksThisRun_ >= *stallAfter;
}

void SimulatedAnalogInScan::deliverDueBlocks()
{
    if (!running_)
        return;
    const qint64 due = blocksDueBy(instrument_->nowNs());
    const auto buffered = static_cast<qint64>(std::ceil(kBufferSeconds * rate_ / kSamplesPerBlock));
    // At 1000 samples/s the buffer holds ceil(80.6) = 81 blocks; older owed blocks are counted as
    // paced and are never delivered.
    if (due - blocksPaced_ > buffered)
        blocksPaced_ = due - buffered;

    // Captured before the first emit, so the check after each blockReady compares against the run
    // this loop started in.
    const quint64 epoch = pacingEpoch_;
    const QPointer<SimulatedAnalogInScan> alive(this);
    while (blocksPaced_ < due) {
        if (stalled()) {
            // Silent until the next start; nothing is left to pace.
            timer_.stop();
            return;
        }
        // Each time stamp is computed from the pace start, so rounding does not build up from
        // block to block.
        const qint64 firstSampleNs = paceStartNs_ + nanosecondsPerBlocks(blocksPaced_);
        const double t0 = static_cast<double>(firstSampleNs) / kNanosecondsPerSecond;
        // data_ is overwritten for every block; a handler sees this block through data() while its
        // blockReady runs.
        data_ = instrument_->acquireBlock(t0, rate_, sensorLines_, kRangeVolts);
        ++blocksPaced_;
        ++blocksThisRun_;
        emit blockReady();
        // The handler may have stopped, restarted or re-paced the scan, or deleted it.
        if (!alive || !running_ || pacingEpoch_ != epoch)
            return;
    }
}
