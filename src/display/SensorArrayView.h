#pragma once

#include <QString>

#include <array>

class DigitalMeter;
class Led;
class QAction;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class QToolButton;
class QWidget;
class StripChart;
struct SensorArrayLayout;
class UpDown;

// The controls of the main window, created at their design positions (twips) with their
// design captions, colours and states. The window and its controllers drive them by name.
struct SensorArrayView {
    explicit SensorArrayView(QMainWindow& window);

    // Places the controls that the window's resize rules move.
    void applyLayout(const SensorArrayLayout& layout);
    // Sets the device ID caption line.
    void showTagId(const QString& text);

    QWidget* client;

    QToolButton* btnRun;
    QToolButton* btnClear;
    QToolButton* btnStart;
    QToolButton* btnStop;
    QToolButton* btnReset;
    QGroupBox* Frame4;
    QGroupBox* Frame5;
    QFrame* Frame2;
    QFrame* Line1;

    UpDown* UpDownHours;
    QLabel* lblHours;
    UpDown* UpDownMinutes;
    QLabel* lblMinutes;
    Led* Led1;
    QLabel* lblSeconds;
    // The "Hours", "Minutes" and "Seconds" captions are elements 1, 2 and 4.
    std::array<QLabel*, 5> Label9{};

    QLabel* lblRecording;
    QLabel* lblResets;
    QLabel* lblPressure;
    QLabel* lblTemperature;
    QLabel* lblFlow;
    QLabel* lblPower;
    DigitalMeter* DVMPressure;
    DigitalMeter* DVMTemp;
    DigitalMeter* DVMFlow;
    DigitalMeter* DVMPower;
    QLabel* lblAlarmPres;
    QLabel* lblAlarmTemp;
    QLabel* lblAlarmFlow;
    Led* LedPmax;
    Led* LedPmin;
    Led* LedTmax;
    Led* LedTmin;
    Led* LedQmax;
    Led* LedQmin;
    QCheckBox* CheckHistory;
    QFrame* Shape1;
    QCheckBox* CheckP;
    QCheckBox* CheckPmin;
    QCheckBox* CheckPmax;
    QCheckBox* CheckTemp;
    QCheckBox* CheckFlow;
    StripChart* StripChart1;
    UpDown* UpDownScaleP;
    QLabel* lblScales;
    QLabel* lblTagID;
    QLabel* lblTime;
    UpDown* UpDownScaleT;
    UpDown* UpDownScaleQ;

    QMenu* mnuFile;
    QAction* mnOpenSetupConfig;
    QAction* mnuSaveSetupConfig;
    QAction* mnuRecord;
    QAction* mnuExit;
    QMenu* mnuView;
    QAction* mnuAlarmHistory;
    QAction* mnuAlarmSettings;
    QAction* mnuResetAlarms;
    QAction* mnuShowGridlines;
    QAction* mnuViewHistory;
    QAction* mnuClearGraph;
    QMenu* mnuOptions;
    QMenu* mnuRecordMode;
    QAction* mnuRecordAll;
    QAction* mnuCaptureSingle;
    QMenu* mnuOptPressure;
    QAction* mnuPSI;
    QAction* mnuBar;
    QAction* mnuKpa;
    QAction* mnuMpa;
    QAction* mnuKgCm2;
    QMenu* mnuOptTemp;
    QAction* mnuF;
    QAction* mnuC;
    QMenu* mnuOptFlow;
    QAction* mnuGPM;
    QAction* mnuLPM;
    QMenu* mnuPower;
    QAction* mnuHP;
    QAction* mnuKW;
    QMenu* mnuTools;
    QAction* mnuCalibration;
    QAction* mnuAbout;

private:
    static void widenToText(QLabel& label);
};
