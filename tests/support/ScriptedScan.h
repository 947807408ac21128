#pragma once

#include "platform/AnalogInScan.h"

#include <QStringList>

#include <span>

// A scan control driven by the test: blocks arrive only when the test delivers them.
class ScriptedScan final : public AnalogInScan {
    Q_OBJECT
public:
    explicit ScriptedScan(double designRate, QObject* parent = nullptr) : AnalogInScan(parent), rate_(designRate) {}

    bool setRate(const QString& samplesPerSecond) override;
    double rate() const override { return rate_; }
    bool setRangeCode(int code) override;
    int rangeCode() const override { return rangeCode_; }
    void start() override;
    void stop() override;
    bool isRunning() const override { return running_; }
    ScanData data() const override { return data_; }

    // Makes the next setRate throw, as a board driver that fails.
    void failNextRate(const QString& why) { rateFailure_ = why; }

    // Raises one block-ready event with these data, running or not.
    void deliver(const ScanData& data);
    // A block of 62 samples per channel, each channel at one constant voltage.
    void deliverVolts(float pressure, float temperature, float flow);
    // A block with the given samples per channel.
    void deliverSamples(std::span<const float> pressure, std::span<const float> temperature,
                        std::span<const float> flow);

    int starts() const { return starts_; }
    int stops() const { return stops_; }
    const QStringList& ratesSet() const { return ratesSet_; }

private:
    double rate_;
    int rangeCode_ = kDesignRangeCode;
    bool running_ = false;
    int starts_ = 0;
    int stops_ = 0;
    QStringList ratesSet_;
    QString rateFailure_;
    ScanData data_;
};
