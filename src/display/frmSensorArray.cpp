/*
 * A main window that connects its view's controls, four timers and the analog scan to the
 * controller objects it owns, and runs the start-up, resize, key and closing sequences. Each
 * signal is forwarded to one method of a controller, so the behaviour lives in those classes while
 * the window keeps its layout, key-preview flag and closing flag. Form_Load runs each start-up
 * step through runLoadStep, so a step that throws is reported and the rest still run. Closing goes
 * through Form_QueryUnload, whose closing steps run at most once.
 */
#include "display/frmSensorArray.h"

#include "alarms/AlarmMonitor.h"
#include "alarms/frmAlarmHistory.h"
#include "alarms/frmAlarmSettings.h"
#include "calibration/frmCalibration.h"
#include "core/ProgramContext.h"
#include "core/ScanConversion.h"
#include "core/ScanCycle.h"
#include "core/ScanWatchdog.h"
#include "core/frmSplash.h"
#include "device/DeviceParameters.h"
#include "display/ChartScaling.h"
#include "display/EngineeringUnits.h"
#include "platform/AnalogInScan.h"
#include "platform/StripChart.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "recording/DataLog.h"
#include "recording/RecordingControl.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace {

// Menu entries whose check marks the handlers set themselves: the toolkit's own toggling on a
// click is undone before the handler runs.
void onClick(QAction* entry, std::function<void()> handler)
{
    // The toolkit has already toggled a checkable entry when triggered fires, so flipping it back
    // restores the mark it had before. For example, clicking a checked PSI unchecks it, the lambda
    // checks it again, and then the handler decides the marks.
    QObject::connect(entry, &QAction::triggered, entry, [entry, handler = std::move(handler)] {
        if (entry->isCheckable())
            entry->setChecked(!entry->isChecked());
        handler();
    });
}

}  // namespace

// The view is built from this window first; the controllers all receive the context and this
// window.
frmSensorArray::frmSensorArray(ProgramContext& context)
    : view(*this),
      AnalogInScan1(context.createScan(10044, this)),
      context_(context),
      conversion_(std::make_unique<ScanConversion>(context, *this)),
      scanCycle_(std::make_unique<ScanCycle>(context, *this)),
      watchdog_(std::make_unique<ScanWatchdog>(*this)),
      alarms_(std::make_unique<AlarmMonitor>(context, *this)),
      recording_(std::make_unique<RecordingControl>(context, *this)),
      dataLog_(std::make_unique<DataLog>(context, *this)),
      unitSelection_(std::make_unique<EngineeringUnits>(context, *this)),
      chartScaling_(std::make_unique<ChartScaling>(context, *this)),
      settingsStore_(std::make_unique<SettingsStore>(context, *this))
{
    setWindowTitle(QStringLiteral("Quenby Tarvex"));
    // Intervals are in milliseconds. Of the four timers, only TimerAlarmFlash is started in the
    // constructor.
    Timer1.setInterval(100);
    Timer2.setInterval(1000);
    TimerAlarmFlash.setInterval(500);
    TimerLED.setInterval(160);
    connectControls();
    TimerAlarmFlash.start();
    // The application-wide filter lets key presses aimed at any child widget reach eventFilter;
    // the destructor removes it.
    qApp->installEventFilter(this);

    // The client is sized to the 13335 × 9090 twip design plus the menu bar's height, and the
    // window is centred in the screen's available area. Centring is skipped when the window has no
    // screen.
    resize(twipsToPixels(13335), twipsToPixels(9090) + menuBar()->sizeHint().height());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

frmSensorArray::~frmSensorArray()
{
    qApp->removeEventFilter(this);
}

void frmSensorArray::connectControls()
{
    // Every connection passes this window as the context, so a forwarding lambda stops being
    // called once the window is destroyed.
    connect(AnalogInScan1, &AnalogInScan::blockReady, this, [this] { scanCycle_->AnalogInScan1_BlockReady(); });
    connect(&Timer1, &QTimer::timeout, this, [this] { watchdog_->Timer1_Timer(); });
    connect(&TimerLED, &QTimer::timeout, this, [this] { watchdog_->TimerLED_Timer(); });
    connect(&TimerAlarmFlash, &QTimer::timeout, this, [this] { alarms_->TimerAlarmFlash_Timer(); });

    connect(view.btnRun, &QToolButton::clicked, this, [this] { recording_->btnRun_Click(); });
    connect(view.btnStart, &QToolButton::clicked, this, [this] { recording_->btnStart_Click(); });
    connect(view.btnStop, &QToolButton::clicked, this, [this] { recording_->btnStop_Click(); });
    connect(&Timer2, &QTimer::timeout, this, [this] { recording_->Timer2_Timer(); });
    connect(view.btnClear, &QToolButton::clicked, this, [this] { chartScaling_->btnClear_Click(); });
    connect(view.btnReset, &QToolButton::clicked, this, [this] { alarms_->btnReset_Click(); });
    connect(view.UpDownHours, &UpDown::changed, this, [this] { recording_->UpDownHours_Change(); });
    connect(view.UpDownMinutes, &UpDown::changed, this, [this] { recording_->UpDownMinutes_Change(); });

    connect(view.UpDownScaleP, &UpDown::changed, this, [this] { chartScaling_->UpDownScaleP_Change(); });
    connect(view.UpDownScaleT, &UpDown::changed, this, [this] { chartScaling_->UpDownScaleT_Change(); });
    connect(view.UpDownScaleQ, &UpDown::changed, this, [this] { chartScaling_->UpDownScaleQ_Change(); });
    connect(view.CheckP, &QCheckBox::toggled, this, [this] { chartScaling_->CheckP_Click(); });
    connect(view.CheckFlow, &QCheckBox::toggled, this, [this] { chartScaling_->CheckFlow_Click(); });
    connect(view.CheckTemp, &QCheckBox::toggled, this, [this] { chartScaling_->CheckTemp_Click(); });
    connect(view.CheckPmin, &QCheckBox::toggled, this, [this] { chartScaling_->CheckPmin_Click(); });
    connect(view.CheckPmax, &QCheckBox::toggled, this, [this] { chartScaling_->CheckPmax_Click(); });
    connect(view.CheckHistory, &QCheckBox::toggled, this, [this] { chartScaling_->CheckHistory_Click(); });

    onClick(view.mnuRecord, [this] { recording_->mnuRecord_Click(); });
    onClick(view.mnuRecordAll, [this] { recording_->mnuRecordAll_Click(); });
    onClick(view.mnuCaptureSingle, [this] { recording_->mnuCaptureSingle_Click(); });
    onClick(view.mnuExit, [this] { mnuExit_Click(); });
    onClick(view.mnuAlarmHistory, [this] { mnuAlarmHistory_Click(); });
    onClick(view.mnuAlarmSettings, [this] { mnuAlarmSettings_Click(); });
    // The Reset Alarms entry calls the same alarm handler as the Reset Alarms button.
    onClick(view.mnuResetAlarms, [this] { alarms_->btnReset_Click(); });
    onClick(view.mnuShowGridlines, [this] { chartScaling_->mnuShowGridlines_Click(); });
    onClick(view.mnuViewHistory, [this] { chartScaling_->mnuViewHistory_Click(); });
    onClick(view.mnuClearGraph, [this] { chartScaling_->mnuClearGraph_Click(); });
    onClick(view.mnuPSI, [this] { unitSelection_->mnuPSI_Click(); });
    onClick(view.mnuBar, [this] { unitSelection_->mnuBar_Click(); });
    onClick(view.mnuKpa, [this] { unitSelection_->mnuKpa_Click(); });
    onClick(view.mnuMpa, [this] { unitSelection_->mnuMpa_Click(); });
    onClick(view.mnuKgCm2, [this] { unitSelection_->mnuKgCm2_Click(); });
    onClick(view.mnuF, [this] { unitSelection_->mnuF_Click(); });
    onClick(view.mnuC, [this] { unitSelection_->mnuC_Click(); });
    onClick(view.mnuGPM, [this] { unitSelection_->mnuGPM_Click(); });
    onClick(view.mnuLPM, [this] { unitSelection_->mnuLPM_Click(); });
    onClick(view.mnuHP, [this] { unitSelection_->mnuHP_Click(); });
    onClick(view.mnuKW, [this] { unitSelection_->mnuKW_Click(); });
    onClick(view.mnuCalibration, [this] { mnuCalibration_Click(); });
    onClick(view.mnuAbout, [this] { mnuAbout_Click(); });
}

// Only std::exception is caught; anything else thrown passes on to the caller. For example, a
// throw in the settings step shows "Tarvex could not restore the settings while starting:"
// followed by the exception text.
void frmSensorArray::runLoadStep(const QString& step, const std::function<void()>& action)
{
    // A step that fails is reported and the sequence goes on: the operator keeps a working
    // program with that step's defaults.
    try {
        action();
    } catch (const std::exception& failure) {
        context_.prompts().show({kProgramTitle,
                                 QStringLiteral("Tarvex could not %1 while starting:\n\n%2\n\nThe program goes on.")
                                     .arg(step, QString::fromLocal8Bit(failure.what())),
                                 PromptIcon::Critical, PromptButtons::Ok});
    }
}

void frmSensorArray::Form_Load()
{
    runLoadStep(QStringLiteral("reset the alarms"), [this] { alarms_->btnReset_Click(); });

    // goOn stays true when the setup step throws, so loading goes on. Only a returned choice other
    // than GoOn ends the program, and that happens before the calibration is loaded.
    bool goOn = true;
    runLoadStep(QStringLiteral("set up the board"),
                [&] { goOn = context_.device().SetupChannelQueue() == StartupChoice::GoOn; });
    if (!goOn) {
        context_.endProgram();
        return;
    }

    setWindowTitle(QStringLiteral("Quenby Tarvex  v") + versionText(context_.version()));
    runLoadStep(QStringLiteral("load the calibration"), [this] { context_.device().LoadParameters(false); });
    const QString& tag = context_.state().identity.TagId;
    // With an empty tag the caption becomes empty rather than keeping the constructor's "Device
    // ID:" text.
    view.showTagId(tag.isEmpty() ? QString() : QStringLiteral("Device ID:  ") + tag);
    runLoadStep(QStringLiteral("restore the settings"), [this] { settingsStore_->LoadPrviousSettings(); });
    keyPreview_ = true;
    // The three accessors are called and their results discarded; the menu handlers below reach
    // the same windows through them.
    context_.alarmHistory();
    context_.alarmSettings();
    context_.calibration();
    // Runs after the settings step, so the chart takes whatever scale steps the up-downs hold at
    // that point.
    runLoadStep(QStringLiteral("scale the chart"), [this] {
        chartScaling_->UpDownScaleP_Change();
        chartScaling_->UpDownScaleQ_Change();
        chartScaling_->UpDownScaleT_Change();
    });
    keyPreview_ = true;
    context_.splash().hide();
}

// With two or more visible windows, this window hides and the program ends; otherwise all windows
// are closed.
void frmSensorArray::Form_QueryUnload()
{
    runClosingSteps();
    if (context_.visibleWindowCount() >= 2) {
        hide();
        context_.endProgram();
    } else {
        context_.closeAllWindows();
    }
}

void frmSensorArray::runClosingSteps()
{
    // The flag makes a second close request skip stopping the scan and writing the settings again.
    if (closingStepsDone_)
        return;
    closingStepsDone_ = true;
    AnalogInScan1->stop();
    settingsStore_->writeMainWindowSettings();
}

void frmSensorArray::closeEvent(QCloseEvent* event)
{
    // The event is ignored so that Qt does not close the window itself; Form_QueryUnload decides
    // how the program ends.
    event->ignore();
    Form_QueryUnload();
}

void frmSensorArray::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmSensorArray::Form_Resize()
{
    const QRect outer = frameGeometry();
    // The outer frame size is converted to twips and fed, with the previous layout, into
    // resizedLayout. The menu-bar state is read from the File menu action's visibility, which
    // HideMenuBar and ShowMenuBar set.
    layout_ = resizedLayout(layout_, static_cast<float>(pixelsToTwips(outer.width())),
                            static_cast<float>(pixelsToTwips(outer.height())),
                            view.mnuFile->menuAction()->isVisible() ? MenuBar::Shown : MenuBar::Hidden);
    view.applyLayout(layout_);
}

bool frmSensorArray::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are looked at, only while keyPreview_ is set, and only for widgets inside
    // this window; a key that Form_KeyDown takes is consumed, and every other event goes on as
    // usual.
    if (event->type() == QEvent::KeyPress && keyPreview_) {
        const auto* target = qobject_cast<QWidget*>(watched);
        if (target && target->window() == this) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (Form_KeyDown(key->key(), key->modifiers()))
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool frmSensorArray::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // testFlag only checks that Ctrl and Shift are present, so the chord still matches with Alt
    // also held.
    const bool chord = key == Qt::Key_F7 && modifiers.testFlag(Qt::ControlModifier)
        && modifiers.testFlag(Qt::ShiftModifier);
    // The label's own state, not whether it is on screen: in a hidden window nothing is.
    if (chord)
        view.lblResets->setVisible(view.lblResets->isHidden());
    return chord;
}

void frmSensorArray::HideMenuBar()
{
    for (QAction* entry : {view.mnuFile->menuAction(), view.mnuView->menuAction(), view.mnuOptions->menuAction(),
                           view.mnuAbout, view.mnuTools->menuAction()})
        entry->setVisible(false);
    menuBar()->setVisible(false);
    // The frame takes the menu bar's height at once rather than at the next resize.
    Form_Resize();
}

void frmSensorArray::ShowMenuBar()
{
    for (QAction* entry : {view.mnuFile->menuAction(), view.mnuView->menuAction(), view.mnuOptions->menuAction(),
                           view.mnuAbout, view.mnuTools->menuAction()})
        entry->setVisible(true);
    menuBar()->setVisible(true);
    Form_Resize();
}

void frmSensorArray::mnuExit_Click()
{
    AnalogInScan1->stop();
    context_.endProgram();
}

void frmSensorArray::mnuAbout_Click()
{
    frmSplash& splash = context_.splash();
    // The splash window doubles as the About box, shown modally with its close button made
    // visible.
    splash.btnClose->setVisible(true);
    splash.exec();
}

void frmSensorArray::mnuAlarmHistory_Click()
{
    frmAlarmHistory& history = context_.alarmHistory();
    // Shown without blocking and raised, so a window that is already open comes to the front.
    history.show();
    history.raise();
}

void frmSensorArray::mnuAlarmSettings_Click()
{
    frmAlarmSettings& settings = context_.alarmSettings();
    settings.show();
    settings.raise();
}

void frmSensorArray::mnuCalibration_Click()
{
    // The scan is stopped before the modal calibration dialog runs and is not restarted here.
    AnalogInScan1->stop();
    context_.calibration().exec();
}
