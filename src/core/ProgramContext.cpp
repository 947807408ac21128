/*
 * Owns the services, the instrument state, the settings and device objects, and creates each
 * window the first time it is asked for. Closing always follows one path: a secondary window's
 * close request is ignored and becomes a hide; for the last visible window it becomes
 * closeAllWindows, which runs the main window's closing steps and then endProgram. Two flags let
 * each of those steps run at most once.
 */
#include "core/ProgramContext.h"

#include "alarms/frmAlarmHistory.h"
#include "alarms/frmAlarmSettings.h"
#include "calibration/frmCalibration.h"
#include "core/frmSplash.h"
#include "device/DeviceParameters.h"
#include "display/frmSensorArray.h"
#include "platform/SettingsBackend.h"

#include <QCloseEvent>

// state_ is declared before device_, so it already exists when DeviceParameters takes a reference
// to it.
ProgramContext::ProgramContext(ProgramServices services)
    : services_(std::move(services)),
      settings_(std::make_unique<SettingsBackend>(services_.settingsFile)),
      device_(std::make_unique<DeviceParameters>(*services_.acquisition.board, *services_.prompts, state_))
{
}

ProgramContext::~ProgramContext()
{
    // The windows go first: their scan controls use the acquisition services.
    calibration_.reset();
    // Secondary windows go first, then the main window, then the start-up window.
    alarmSettings_.reset();
    alarmHistory_.reset();
    sensorArray_.reset();
    splash_.reset();
}

AnalogInScan* ProgramContext::createScan(double designRate, QObject* parent)
{
    return services_.acquisition.createScan(designRate, parent);
}

frmSplash& ProgramContext::splash()
{
    if (!splash_)
        splash_ = std::make_unique<frmSplash>(*this);
    return *splash_;
}

frmSensorArray& ProgramContext::sensorArray()
{
    // Later calls return the stored instance and never load it again.
    if (!sensorArray_) {
        // Registered before loading, so that the load sequence and the windows it touches
        // reach this same instance.
        sensorArray_ = std::make_unique<frmSensorArray>(*this);
        sensorArray_->Form_Load();
    }
    return *sensorArray_;
}

frmAlarmHistory& ProgramContext::alarmHistory()
{
    if (!alarmHistory_)
        alarmHistory_ = std::make_unique<frmAlarmHistory>(*this);
    return *alarmHistory_;
}

frmAlarmSettings& ProgramContext::alarmSettings()
{
    if (!alarmSettings_)
        alarmSettings_ = std::make_unique<frmAlarmSettings>(*this);
    return *alarmSettings_;
}

frmCalibration& ProgramContext::calibration()
{
    if (!calibration_)
        calibration_ = std::make_unique<frmCalibration>(*this);
    return *calibration_;
}

bool ProgramContext::isLoaded(Window window) const
{
    switch (window) {
    case Window::Splash: return splash_ != nullptr;
    case Window::SensorArray: return sensorArray_ != nullptr;
    case Window::AlarmHistory: return alarmHistory_ != nullptr;
    case Window::AlarmSettings: return alarmSettings_ != nullptr;
    case Window::Calibration: return calibration_ != nullptr;
    }
    // Reached only for a value outside the enumeration.
    return false;
}

QList<QWidget*> ProgramContext::loadedWindows() const
{
    QList<QWidget*> windows;
    // Order: start-up, main, alarm history, alarm settings, calibration. A null entry is a window
    // not yet created.
    for (QWidget* window : std::initializer_list<QWidget*>{splash_.get(), sensorArray_.get(), alarmHistory_.get(),
                                                            alarmSettings_.get(), calibration_.get()}) {
        if (window)
            windows.append(window);
    }
    return windows;
}

int ProgramContext::visibleWindowCount() const
{
    int visible = 0;
    for (const QWidget* window : loadedWindows()) {
        if (window->isVisible())
            ++visible;
    }
    return visible;
}

void ProgramContext::answerSecondaryClose(QWidget& window, QCloseEvent& event)
{
    // The request is ignored in every case, so Qt never closes the widget itself; the hide or the
    // program end below is the only effect.
    event.ignore();
    if (closingAll_)
        return;
    // Example: with the start-up and main windows both visible the count is 2, so this window only
    // hides. With just this one visible, or none, the count is 1 or 0 and everything closes.
    if (visibleWindowCount() < 2)
        closeAllWindows();
    else
        window.hide();
}

void ProgramContext::closeAllWindows()
{
    if (closingAll_)
        return;
    // Set before the closing steps, so any close requests they raise return at once.
    closingAll_ = true;
    if (sensorArray_)
        sensorArray_->runClosingSteps();
    endProgram();
}

void ProgramContext::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    for (QWidget* window : loadedWindows())
        window->hide();
    if (services_.quit)
        services_.quit();
}
