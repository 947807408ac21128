#pragma once

#include "core/rules/InstrumentState.h"

#include <QString>

class ProgramContext;
class QAction;
class frmSensorArray;

// Changes the display unit of a quantity: check marks, chart axis label, meter unit text,
// conversion factor from the calibration, and the alarm settings window's step and bounds,
// bringing the alarm limits and the chart scale into the new unit.
class EngineeringUnits {
public:
    EngineeringUnits(ProgramContext& context, frmSensorArray& window);

    void mnuPSI_Click();
    void mnuBar_Click();
    void mnuKpa_Click();
    void mnuMpa_Click();
    void mnuKgCm2_Click();
    void mnuF_Click();
    void mnuC_Click();
    void mnuGPM_Click();
    void mnuLPM_Click();
    void mnuHP_Click();
    void mnuKW_Click();

private:
    struct Unit {
        QAction* entry;
        QString axisLabel;
        QString meterText;
        float CalibrationSet::*factor;
        float alarmStep;
        int highUpperBound;
    };

    void selectPressure(const Unit& unit);
    void selectTemperature(const Unit& unit);
    void selectFlow(const Unit& unit);
    void selectPower(bool horsepower);

    ProgramContext& context_;
    frmSensorArray& window_;
};
