/*
 * Drives a scan from the test: setRate, start and stop only update the stored rate and the
 * counters, and deliver hands a block to blockReady listeners.
 */
#include "support/ScriptedScan.h"

#include "core/rules/NumberText.h"

#include <stdexcept>
#include <utility>

bool ScriptedScan::setRate(const QString& samplesPerSecond)
{
    if (!rateFailure_.isEmpty()) {
        // The failure is cleared before the throw, so it hits one call only, and that rate text is
        // not logged.
        const QString why = std::exchange(rateFailure_, QString());
        throw std::runtime_error(why.toStdString());
    }
    ratesSet_.append(samplesPerSecond);
    const double rate = numtext::leadingNumber(samplesPerSecond);
    // A text whose leading number is zero or less is logged but leaves the rate unchanged.
    if (rate <= 0)
        return false;
    rate_ = rate;
    return true;
}

bool ScriptedScan::setRangeCode(int code)
{
    rangeCode_ = code;
    return true;
}

void ScriptedScan::start()
{
    running_ = true;
    ++starts_;
}

void ScriptedScan::stop()
{
    running_ = false;
    ++stops_;
}

void ScriptedScan::deliver(const ScanData& data)
{
    data_ = data;
    emit blockReady();
}

void ScriptedScan::deliverVolts(float pressure, float temperature, float flow)
{
    QVector<float> volts;
    volts.reserve(kSamplesPerBlock * kScanChannelCount);
    // Samples are interleaved per instant: pressure, then temperature, then flow.
    for (int i = 0; i < kSamplesPerBlock; ++i)
        volts << pressure << temperature << flow;
    deliver(ScanData(std::move(volts), kScanChannelCount));
}

void ScriptedScan::deliverSamples(std::span<const float> pressure, std::span<const float> temperature,
                                  std::span<const float> flow)
{
    QVector<float> volts;
    // The count comes from pressure, so temperature and flow must hold at least as many samples.
    for (std::size_t i = 0; i < pressure.size(); ++i)
        volts << pressure[i] << temperature[i] << flow[i];
    deliver(ScanData(std::move(volts), kScanChannelCount));
}
