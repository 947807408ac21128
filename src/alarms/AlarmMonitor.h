#pragma once

#include <QColor>

class ProgramContext;
class frmSensorArray;

// Latches limit violations into alarms, blinks their LEDs and captions until reset, and lists
// every alarm in the alarm history window.
class AlarmMonitor {
public:
    AlarmMonitor(ProgramContext& context, frmSensorArray& window);

    // Runs once per Measurement, after the meters and before the data log.
    void evaluate();
    void TimerAlarmFlash_Timer();
    void btnReset_Click();

    bool flashOn() const { return FlashOn; }

private:
    ProgramContext& context_;
    frmSensorArray& window_;
    bool FlashOn = false;
    QColor FlashColor = Qt::black;
};
