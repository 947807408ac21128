#pragma once

#include "core/rules/InstrumentState.h"

#include <QWidget>

#include <array>

class ProgramContext;
class QGroupBox;
class QLabel;
class QPushButton;
class UpDown;

// Sets the high and low alarm limits of pressure, temperature and flow as up/down positions
// times the unit's alarm step, keeping every high limit above its low limit.
class frmAlarmSettings : public QWidget {
    Q_OBJECT
public:
    explicit frmAlarmSettings(ProgramContext& context);

    QGroupBox* framePressure;
    QGroupBox* frameTemp;
    QGroupBox* frameFlow;
    UpDown* UpDownPmax;
    UpDown* UpDownPmin;
    UpDown* UpDownTmax;
    UpDown* UpDownTmin;
    UpDown* UpDownQmax;
    UpDown* UpDownQmin;
    QLabel* lblPvalHi;
    QLabel* lblPValLow;
    QLabel* lblTvalHi;
    QLabel* lblTvalLow;
    QLabel* lblQvalHi;
    QLabel* lblQvalLow;
    QLabel* lblPmax;
    QLabel* lblPmin;
    QLabel* lblTmax;
    QLabel* lblTmin;
    QLabel* lblQmax;
    QLabel* lblQmin;
    QPushButton* btnExit;

    // Display units per up/down step, set by the unit selection.
    float Pscale = 0;
    float Tscale = 0;
    float Qscale = 0;

    // True while the refusal message of that up/down has been shown and no accepted change
    // has followed.
    bool WarnedPmax = false;
    bool WarnedPmin = false;
    bool WarnedTmax = false;
    bool WarnedTmin = false;
    bool WarnedQmax = false;
    bool WarnedQmin = false;

    void UpDownPmax_Change();
    void UpDownPmin_Change();
    void UpDownTmax_Change();
    void UpDownTmin_Change();
    void UpDownQmax_Change();
    void UpDownQmin_Change();
    void btnExit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // One quantity's pair of limits and everything its two handlers touch.
    struct LimitPair {
        UpDown* high;
        UpDown* low;
        QLabel* highValue;
        QLabel* lowValue;
        float* scale;
        bool* warnedHigh;
        bool* warnedLow;
        int axis;
        qint32 AlarmLimits::*highLimit;
        qint32 AlarmLimits::*lowLimit;
        qint16 AlarmLimits::*highPosition;
        qint16 AlarmLimits::*lowPosition;
        QString highRefusal;
        QString lowRefusal;
    };

    void highChange(const LimitPair& pair);
    void lowChange(const LimitPair& pair);

    ProgramContext& context_;
    std::array<LimitPair, 3> pairs_;
};
