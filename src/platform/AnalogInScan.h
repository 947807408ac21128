#pragma once

#include "platform/ScanData.h"

#include <QObject>
#include <QString>

// The analog scan control: continuous acquisition of channels 0 to 2 in blocks of 62 samples
// per channel. It raises blockReady on the GUI thread once per acquired block while running,
// paced by the real clock at the set rate, and never after stop().
class AnalogInScan : public QObject {
    Q_OBJECT
public:
    // The input range code that the program sets at start-up and that is also the design value.
    static constexpr int kDesignRangeCode = 16;

    using QObject::QObject;
    ~AnalogInScan() override = default;

    // Samples per second per channel, given as text; false leaves the rate unchanged when the
    // text is not a rate the board can run.
    virtual bool setRate(const QString& samplesPerSecond) = 0;
    virtual double rate() const = 0;

    // The input range of every channel; false leaves it unchanged for a code the board lacks.
    virtual bool setRangeCode(int code) = 0;
    virtual int rangeCode() const = 0;

    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

    // The latest block; read inside the blockReady handler.
    virtual ScanData data() const = 0;

signals:
    void blockReady();
};
