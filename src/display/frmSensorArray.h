#pragma once

#include "display/SensorArrayView.h"
#include "display/rules/SensorArrayLayout.h"
#include "platform/BlockUnpack.h"
#include "platform/LogFileWriter.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>

class AlarmMonitor;
class AnalogInScan;
class ChartScaling;
class DataLog;
class ProgramContext;
class RecordingControl;
class ScanConversion;
class ScanCycle;
class ScanWatchdog;
class SettingsStore;
class EngineeringUnits;

// The main window: the program's working surface. It owns the controls and composes the
// controllers that drive them; each controller holds the behaviour of one subsystem.
class frmSensorArray : public QMainWindow {
    Q_OBJECT
public:
    explicit frmSensorArray(ProgramContext& context);
    ~frmSensorArray() override;

    SensorArrayView view;
    QTimer Timer1;           // scan watchdog: on exactly while acquiring
    QTimer Timer2;           // ends the "Captured Point" notice
    QTimer TimerAlarmFlash;  // alarm flasher, always on
    QTimer TimerLED;         // activity LED blink
    AnalogInScan* AnalogInScan1;
    BlockUnpack Unpack1;
    LogFileWriter LogWriter1;

    ScanCycle& scanCycle() { return *scanCycle_; }
    ScanConversion& conversion() { return *conversion_; }
    ScanWatchdog& watchdog() { return *watchdog_; }
    AlarmMonitor& alarms() { return *alarms_; }
    RecordingControl& recording() { return *recording_; }
    DataLog& dataLog() { return *dataLog_; }
    EngineeringUnits& unitSelection() { return *unitSelection_; }
    ChartScaling& chartScaling() { return *chartScaling_; }
    SettingsStore& settingsStore() { return *settingsStore_; }

    // The load sequence, run once when the window is first touched.
    void Form_Load();
    void Form_QueryUnload();
    // What the window does when it closes: stop the scan, write the settings store.
    void runClosingSteps();

    void Form_Resize();
    // The hidden chord (Ctrl+Shift+F7, with or without Alt) shows or hides the scan restart
    // count. Returns whether the key was the chord.
    bool Form_KeyDown(int key, Qt::KeyboardModifiers modifiers);

    void HideMenuBar();
    void ShowMenuBar();
    bool keyPreview() const { return keyPreview_; }

    void mnuExit_Click();
    void mnuAbout_Click();
    void mnuAlarmHistory_Click();
    void mnuAlarmSettings_Click();
    void mnuCalibration_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void runLoadStep(const QString& step, const std::function<void()>& action);

    ProgramContext& context_;
    std::unique_ptr<ScanConversion> conversion_;
    std::unique_ptr<ScanCycle> scanCycle_;
    std::unique_ptr<ScanWatchdog> watchdog_;
    std::unique_ptr<AlarmMonitor> alarms_;
    std::unique_ptr<RecordingControl> recording_;
    std::unique_ptr<DataLog> dataLog_;
    std::unique_ptr<EngineeringUnits> unitSelection_;
    std::unique_ptr<ChartScaling> chartScaling_;
    std::unique_ptr<SettingsStore> settingsStore_;
    SensorArrayLayout layout_ = SensorArrayLayout::design();
    bool keyPreview_ = false;
    bool closingStepsDone_ = false;
};
