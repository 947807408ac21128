#pragma once

#include "alarms/rules/AlarmRules.h"

#include <QWidget>

#include <array>

class Grid;
class ProgramContext;
class QLabel;
class QPushButton;

// Lists every Measurement in alarm, per quantity, with a running count. Loaded hidden at
// start-up, so it records alarms whether or not it is open; closing it only hides it.
class frmAlarmHistory : public QWidget {
    Q_OBJECT
public:
    struct Section {
        QLabel* title;
        Grid* grid;
        QLabel* count;
        QPushButton* clear;
    };

    explicit frmAlarmHistory(ProgramContext& context);

    Section& section(alarmrules::Quantity quantity);

    Grid* GridPressure;
    Grid* GridTemp;
    Grid* GridFlow;
    QLabel* lblAlarmCount1;
    QLabel* lblAlarmCount2;
    QLabel* lblAlarmCount3;
    QPushButton* btnClearP;
    QPushButton* btnClearT;
    QPushButton* btnClearQ;

    void btnClearP_Click();
    void btnClearT_Click();
    void btnClearQ_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static void clearHistory(Section& section);

    ProgramContext& context_;
    std::array<Section, 3> sections_{};
};
