/*
 * Handles the buttons, menu items, timers and up/downs that run and record a test. Run starts
 * acquisition without recording. Start turns recording on, asking for a log file first if none is
 * set, and starts acquisition if it is not already running. Stop halts the timers and the analog
 * scan and remembers for DataLog whether it ended a recording. Timer1 being active is the shared
 * sign that acquisition is on, and the run state's Recording and LogFilePath are shared with
 * DataLog.
 */
#include "recording/RecordingControl.h"

#include "core/ProgramContext.h"
#include "core/rules/NumberText.h"
#include "core/rules/RunClock.h"
#include "display/frmSensorArray.h"
#include "platform/AnalogInScan.h"
#include "platform/Led.h"
#include "platform/StripChart.h"
#include "recording/DataLog.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QLabel>
#include <QTime>
#include <QToolButton>

RecordingControl::RecordingControl(ProgramContext& context, frmSensorArray& window)
    : context_(context), window_(window)
{
}

void RecordingControl::btnRun_Click()
{
    RunState& run = context_.state().run;
    SensorArrayView& view = window_.view;
    run.Recording = false;
    view.lblRecording->clear();
    view.Led1->setVisible(true);
    window_.HideMenuBar();
    view.btnRun->setEnabled(false);
    view.btnClear->setEnabled(false);
    // Start is offered only when a log file has already been chosen.
    view.btnStart->setEnabled(!run.LogFilePath.isEmpty());
    view.btnStop->setEnabled(true);
    view.lblResets->setText(QStringLiteral("0"));
    run.RunStartTime = runclock::runStartTimeText(QTime::currentTime());
    startAcquisition();
}

void RecordingControl::startAcquisition()
{
    window_.Timer1.start();
    window_.AnalogInScan1->start();
}

void RecordingControl::btnStart_Click()
{
    RunState& run = context_.state().run;
    SensorArrayView& view = window_.view;
    view.lblRecording->clear();
    // With a file already chosen, recording turns on at once, before the check on whether
    // acquisition is running.
    if (!run.LogFilePath.isEmpty()) {
        run.Recording = true;
        view.btnStart->setEnabled(false);
        view.lblRecording->clear();
    }
    // While acquiring, recording begins with the next Measurement.
    if (window_.Timer1.isActive())
        return;

    window_.HideMenuBar();
    view.btnRun->setEnabled(false);
    view.btnClear->setEnabled(false);
    view.btnStart->setEnabled(false);
    view.btnStop->setEnabled(true);
    view.lblResets->setText(QStringLiteral("0"));

    if (run.LogFilePath.isEmpty()) {
        // ChooseLogFile leaves LogFilePath empty on cancel, so Recording stays false but
        // acquisition still starts below.
        window_.dataLog().ChooseLogFile();
        if (!run.LogFilePath.isEmpty())
            run.Recording = true;
    }

    // The first start zeroes the elapsed seconds without asking. Later starts ask first; answering
    // No keeps the chart and lets the elapsed count carry on from where it stopped.
    if (GraphStarted) {
        const PromptAnswer answer = context_.prompts().show({QStringLiteral("Continue or Erase Graph"),
                                                             QStringLiteral("Erase Current Graph?"),
                                                             PromptIcon::Question, PromptButtons::YesNo});
        if (answer == PromptAnswer::Yes) {
            run.ElapsedSeconds = 0;
            view.StripChart1->clear();
        }
    } else {
        GraphStarted = true;
        run.ElapsedSeconds = 0;
    }
    run.RunStartTime = runclock::runStartTimeText(QTime::currentTime());
    startAcquisition();
}

void RecordingControl::mnuRecord_Click()
{
    window_.dataLog().ChooseLogFile();
}

void RecordingControl::mnuRecordAll_Click()
{
    SensorArrayView& view = window_.view;
    view.mnuRecordAll->setChecked(true);
    view.mnuCaptureSingle->setChecked(false);
    view.btnStart->setText(QStringLiteral("Record"));
    view.btnStart->setAccessibleName(QStringLiteral("Record"));
    view.btnStart->setEnabled(true);
    window_.dataLog().ChooseLogFile();
}

void RecordingControl::mnuCaptureSingle_Click()
{
    SensorArrayView& view = window_.view;
    view.mnuCaptureSingle->setChecked(true);
    view.mnuRecordAll->setChecked(false);
    view.btnStart->setText(QStringLiteral("Manual Capture"));
    view.btnStart->setAccessibleName(QStringLiteral("Manual Capture"));
    // In capture mode Start stays disabled here. Run re-enables it when a log file is set, and
    // Timer2 re-enables it after each captured point.
    view.btnStart->setEnabled(false);
    window_.dataLog().ChooseLogFile();
}

void RecordingControl::Timer2_Timer()
{
    window_.view.lblRecording->clear();
    // Stopping Timer2 makes each capture clear the label only once.
    window_.Timer2.stop();
    window_.view.btnStart->setEnabled(true);
}

void RecordingControl::btnStop_Click()
{
    RunState& run = context_.state().run;
    SensorArrayView& view = window_.view;
    window_.Timer1.stop();
    view.Led1->setLit(false);
    window_.AnalogInScan1->stop();
    window_.TimerLED.stop();

    view.btnRun->setEnabled(true);
    view.btnClear->setEnabled(true);
    view.btnStart->setEnabled(true);
    view.btnStop->setEnabled(false);
    // In record-all mode, stopping forgets the file, so the next Start with acquisition stopped
    // asks for a new one. Capture mode keeps the file but disables Start.
    if (view.mnuRecordAll->isChecked())
        run.LogFilePath.clear();
    else
        view.btnStart->setEnabled(false);

    // This is saved before Recording is cleared. WriteLogRow reads it to decide whether the
    // Measurement that ended a recorded run may still be written as the last row.
    lastStopEndedRecording_ = run.Recording;
    run.Recording = false;
    view.lblRecording->clear();
    window_.ShowMenuBar();
}

void RecordingControl::UpDownHours_Change()
{
    window_.view.lblHours->setText(QString::number(window_.view.UpDownHours->value()));
    showTestPeriod();
}

void RecordingControl::UpDownMinutes_Change()
{
    window_.view.lblMinutes->setText(QString::number(window_.view.UpDownMinutes->value()));
    showTestPeriod();
}

void RecordingControl::showTestPeriod()
{
    const double hours = numtext::leadingNumber(window_.view.lblHours->text());
    const double minutes = numtext::leadingNumber(window_.view.lblMinutes->text());
    // The up/down values are read back from the labels. For example, labels of 1 hour and 30
    // minutes give (1 * 60 + 30) * 60 = 5400 seconds.
    window_.view.lblSeconds->setText(QString::number(static_cast<qint64>((hours * 60 + minutes) * 60)));
}
