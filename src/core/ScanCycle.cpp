/*
 * Runs the sequence for each block of the main scan. It restarts the watchdog and converts the
 * block. Only when a Measurement completed and calibration is hidden does it go on: clamp the
 * Measurement, advance the run clock by one second, stop recording if the test period is over,
 * then feed the chart, the meters, the alarms and the data log in that order.
 */
#include "core/ScanCycle.h"

#include "alarms/AlarmMonitor.h"
#include "calibration/frmCalibration.h"
#include "core/ProgramContext.h"
#include "core/ScanConversion.h"
#include "core/rules/NumberText.h"
#include "core/rules/RunClock.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/StripChart.h"
#include "recording/DataLog.h"
#include "recording/RecordingControl.h"

#include <QLabel>

ScanCycle::ScanCycle(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

void ScanCycle::AnalogInScan1_BlockReady()
{
    // A full watchdog interval starts anew with every block.
    window_.Timer1.stop();
    window_.Timer1.start();

    // Read before converting, and calling calibration() creates the hidden window on the first
    // block. While calibrating, the block is still converted and accumulated; only the steps after
    // it are skipped.
    const bool calibrating = context_.calibration().isVisible();
    const bool measurementReady = window_.conversion().convertBlock();
    if (calibrating || !measurementReady)
        return;

    InstrumentState& state = context_.state();
    state.measurement = runclock::clamped(state.measurement);
    advanceRunClock();

    if (runclock::testPeriodReached(window_.view.lblHours->text(), window_.view.lblMinutes->text(),
                                    state.run.ElapsedSeconds)) {
        window_.recording().btnStop_Click();
        window_.view.lblRecording->setText(QStringLiteral("Stopped...  Log Interval Time Reached"));
    }

    feedChartAndMeters();
    window_.alarms().evaluate();
    window_.dataLog().WriteLogRow();
}

void ScanCycle::advanceRunClock()
{
    RunState& run = context_.state().run;
    // Each completed Measurement counts as one second of run time.
    run.ElapsedSeconds += 1;
    window_.view.lblTime->setText(runclock::elapsedTimeText(run.ElapsedSeconds));
    // The sample time is the run's start time moved on by the elapsed seconds.
    run.SampleTime = runclock::sampleTimeText(runclock::sampleClockTime(run.RunStartTime, run.ElapsedSeconds));
}

void ScanCycle::feedChartAndMeters()
{
    const Measurement& m = context_.state().measurement;
    StripChart& chart = *window_.view.StripChart1;
    // Series 0 to 4 in order: average pressure, flow, temperature, minimum pressure, maximum
    // pressure.
    chart.addPoint(0, 1, m.PAvg);
    chart.addPoint(1, 1, m.Flow);
    chart.addPoint(2, 1, m.Temp);
    chart.addPoint(3, 1, m.PMin);
    chart.addPoint(4, 1, m.PMax);
    chart.draw();

    // Pressure is shown as a whole number, the other three with one decimal.
    window_.view.DVMPressure->setReading(numtext::formatPattern(m.PAvg, u"0"));
    window_.view.DVMTemp->setReading(numtext::formatPattern(m.Temp, u"0.0"));
    window_.view.DVMFlow->setReading(numtext::formatPattern(m.Flow, u"0.0"));
    window_.view.DVMPower->setReading(numtext::formatPattern(m.Power, u"0.0"));
    window_.view.DVMPressure->refresh();
}
