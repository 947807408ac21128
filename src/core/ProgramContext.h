#pragma once

#include "core/rules/InstrumentState.h"
#include "core/rules/ProgramVersion.h"
#include "platform/Acquisition.h"
#include "platform/Prompts.h"

#include <QString>

#include <functional>
#include <memory>

class DeviceParameters;
class SettingsBackend;
class QCloseEvent;
class QWidget;
class frmAlarmHistory;
class frmAlarmSettings;
class frmCalibration;
class frmSensorArray;
class frmSplash;

// What a program runs on: the real platform in the executable, doubles in tests.
struct ProgramServices {
    ProgramVersion version;
    Acquisition acquisition;
    std::unique_ptr<Prompts> prompts;
    QString settingsFile;     // empty: the per-user settings store
    QString documentsFolder;  // below it the working folders
    QString appDataFolder;    // per-user application data
    std::function<void()> quit;  // leaves the event loop
};

// The one program: its instrument state, its platform services and its five windows, each
// created the first time anything touches it and kept until the program ends. Windows reach
// each other and the state through it.
class ProgramContext {
public:
    explicit ProgramContext(ProgramServices services);
    ~ProgramContext();
    ProgramContext(const ProgramContext&) = delete;
    ProgramContext& operator=(const ProgramContext&) = delete;

    InstrumentState& state() { return state_; }
    const ProgramVersion& version() const { return services_.version; }
    Prompts& prompts() { return *services_.prompts; }
    BoardLibrary& board() { return *services_.acquisition.board; }
    SettingsBackend& settings() { return *settings_; }
    DeviceParameters& device() { return *device_; }
    const QString& documentsFolder() const { return services_.documentsFolder; }
    const QString& appDataFolder() const { return services_.appDataFolder; }

    // A scan control with its design rate, owned by parent.
    AnalogInScan* createScan(double designRate, QObject* parent);

    frmSplash& splash();
    // Creating the main window runs its load sequence.
    frmSensorArray& sensorArray();
    frmAlarmHistory& alarmHistory();
    frmAlarmSettings& alarmSettings();
    frmCalibration& calibration();

    enum class Window { Splash, SensorArray, AlarmHistory, AlarmSettings, Calibration };
    bool isLoaded(Window window) const;

    // The program's windows that are visible now.
    int visibleWindowCount() const;

    // How every secondary window answers a close request: it hides itself while another of
    // the program's windows is visible; as the last one it closes every window, which ends
    // the program.
    void answerSecondaryClose(QWidget& window, QCloseEvent& event);

    // Closes every loaded window in turn, each running its own closing steps, then ends.
    void closeAllWindows();

    // Ends the program at once: no window runs its closing steps.
    void endProgram();
    bool hasEnded() const { return ended_; }

private:
    QList<QWidget*> loadedWindows() const;

    ProgramServices services_;
    InstrumentState state_;
    std::unique_ptr<SettingsBackend> settings_;
    std::unique_ptr<DeviceParameters> device_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmSensorArray> sensorArray_;
    std::unique_ptr<frmAlarmHistory> alarmHistory_;
    std::unique_ptr<frmAlarmSettings> alarmSettings_;
    std::unique_ptr<frmCalibration> calibration_;
    bool closingAll_ = false;
    bool ended_ = false;
};
