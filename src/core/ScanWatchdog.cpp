/*
 * Restarts a stalled scan. Timer1 fires only when no block has restarted it within its interval.
 * Each firing adds one to the count in the resets label, restarts the scan with the LED dark, and
 * stops recording once the count passes kRestartLimit: a label of 65000 becomes 65001, which stops
 * it.
 */
#include "core/ScanWatchdog.h"

#include "core/rules/NumberText.h"
#include "display/frmSensorArray.h"
#include "platform/AnalogInScan.h"
#include "platform/Led.h"
#include "recording/RecordingControl.h"

#include <QLabel>

ScanWatchdog::ScanWatchdog(frmSensorArray& window) : window_(window) {}

void ScanWatchdog::Timer1_Timer()
{
    QLabel& resets = *window_.view.lblResets;
    resets.setText(QString::number(static_cast<qint64>(numtext::leadingNumber(resets.text())) + 1));
    window_.Timer1.stop();
    window_.AnalogInScan1->stop();
    window_.TimerLED.stop();
    window_.view.Led1->setLit(false);
    window_.Timer1.start();
    window_.AnalogInScan1->start();
    if (numtext::leadingNumber(resets.text()) > kRestartLimit)
        window_.recording().btnStop_Click();
}

void ScanWatchdog::TimerLED_Timer()
{
    window_.view.Led1->setLit(!window_.view.Led1->isLit());
}
