#include "recording/RecordingControl.h"

#include "core/ProgramContext.h"
#include "core/rules/NumberText.h"
#include "core/rules/RunClock.h"
#include "display/frmSensorArray.h"
#include "platform/AnalogInScan.h"
#include "platform/Led.h"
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
    view.btnStart->setEnabled(!run.LogFilePath.isEmpty());
    view.btnStop->setEnabled(true);
    view.lblResets->setText(QStringLiteral("0"));
    run.RunStartTime = runclock::runStartTimeText(QTime::currentTime());
    window_.Timer1.start();
    window_.AnalogInScan1->start();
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
    if (view.mnuRecordAll->isChecked())
        run.LogFilePath.clear();
    else
        view.btnStart->setEnabled(false);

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
    window_.view.lblSeconds->setText(QString::number(static_cast<qint64>((hours * 60 + minutes) * 60)));
}
