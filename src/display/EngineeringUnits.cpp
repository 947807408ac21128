/*
 * Switches the sensor window between engineering units for pressure, temperature, flow and power.
 * Each pressure, temperature and flow handler passes a Unit naming its menu entry, two captions, a
 * calibration factor and two alarm numbers to a select method. That method checks the entry alone,
 * relabels the chart axis and meter, copies the live conversion factor from the calibration, and
 * updates the alarm window's captions, spinner bounds and step. Alarm limits are then worked out
 * again from the spinner positions in the new unit; for pressure they also go straight into the
 * chart's markers.
 */
#include "display/EngineeringUnits.h"

#include "alarms/frmAlarmSettings.h"
#include "alarms/rules/AlarmRules.h"
#include "core/ProgramContext.h"
#include "core/rules/NumberText.h"
#include "display/ChartScaling.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QLabel>

namespace {

// The degree sign is joined to F or C to make both temperature captions.
const QString kDegree = QStringLiteral("\u00B0");

}  // namespace

EngineeringUnits::EngineeringUnits(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

void EngineeringUnits::selectPressure(const Unit& unit)
{
    SensorArrayView& view = window_.view;
    // Only the entry of the chosen unit stays checked; the other four are cleared.
    for (QAction* entry : {view.mnuPSI, view.mnuBar, view.mnuKpa, view.mnuMpa, view.mnuKgCm2})
        entry->setChecked(entry == unit.entry);
    view.StripChart1->setLabelUnit(StripChart::kPressureAxis, unit.axisLabel);
    // This comes after the entries are checked, because the scale handler picks its table from the
    // checked pressure entry.
    window_.chartScaling().UpDownScaleP_Change();
    // The factor is taken from the calibration through the unit's member pointer, so a derived
    // factor such as mScaleFactorKPA must already be filled in.
    context_.state().units.PressureFactor = context_.state().calibration.*unit.factor;
    view.DVMPressure->setUnitText(unit.meterText);

    frmAlarmSettings& alarms = context_.alarmSettings();
    alarms.lblPmax->setText(unit.meterText);
    alarms.lblPmin->setText(unit.meterText);
    alarms.UpDownPmax->setMaximum(unit.highUpperBound);
    alarms.Pscale = unit.alarmStep;

    AlarmLimits& limits = context_.state().alarmLimits;
    // Both limits are worked out again from the unchanged spinner positions with the new step.
    limits.PHighLimit = alarmrules::limitAt(alarms.Pscale, alarms.UpDownPmax->value());
    limits.PLowLimit = alarmrules::limitAt(alarms.Pscale, alarms.UpDownPmin->value());
    view.StripChart1->setLowAlarmValue(StripChart::kPressureAxis, 0);
    view.StripChart1->setHighAlarmValue(StripChart::kPressureAxis, limits.PHighLimit);
    view.StripChart1->setLowAlarmValue(StripChart::kPressureAxis, limits.PLowLimit);
    alarms.lblPvalHi->setText(QString::number(limits.PHighLimit));
    alarms.lblPValLow->setText(QString::number(limits.PLowLimit));
}

void EngineeringUnits::selectTemperature(const Unit& unit)
{
    SensorArrayView& view = window_.view;
    view.mnuF->setChecked(unit.entry == view.mnuF);
    view.mnuC->setChecked(unit.entry == view.mnuC);
    view.StripChart1->setLabelUnit(StripChart::kTemperatureAxis, unit.axisLabel);
    view.UpDownScaleT->setValueRaising(6);
    context_.state().units.TempFactor = context_.state().calibration.*unit.factor;
    view.DVMTemp->setUnitText(unit.meterText);

    frmAlarmSettings& alarms = context_.alarmSettings();
    alarms.Tscale = unit.alarmStep;
    alarms.lblTmax->setText(unit.meterText);
    alarms.lblTmin->setText(unit.meterText);
    // The high limit is recomputed first; it must be compared with the low limit in the new
    // unit, or a smaller step would refuse positions that were valid and move them.
    context_.state().alarmLimits.TLowLimit = alarmrules::limitAt(alarms.Tscale, alarms.UpDownTmin->value());

    alarms.UpDownTmax->setMaximum(unit.highUpperBound);
    const int high = alarms.UpDownTmax->value();
    // The high position is remembered, the spinner is parked at its new maximum and then sent back
    // to that position, so the return is a move from another value unless it already sat at the
    // maximum.
    alarms.UpDownTmax->setValue(alarms.UpDownTmax->maximum());
    alarms.UpDownTmax->setValueRaising(high);
    // The low spinner's top stays two positions under the high spinner's maximum.
    alarms.UpDownTmin->setMaximum(alarms.UpDownTmax->maximum() - 2);
    const int low = alarms.UpDownTmin->value();
    // The same park and return re-applies the low position, this time from 0.
    alarms.UpDownTmin->setValue(0);
    alarms.UpDownTmin->setValueRaising(low);
}

void EngineeringUnits::selectFlow(const Unit& unit)
{
    SensorArrayView& view = window_.view;
    view.mnuGPM->setChecked(unit.entry == view.mnuGPM);
    view.mnuLPM->setChecked(unit.entry == view.mnuLPM);
    view.StripChart1->setLabelUnit(StripChart::kFlowAxis, unit.axisLabel);
    view.UpDownScaleQ->setValueRaising(6);
    // As for pressure and temperature, the live flow factor is read from the calibration, here
    // mScaleFactorGPM or mScaleFactorLPM.
    context_.state().units.FlowFactor = context_.state().calibration.*unit.factor;
    view.DVMFlow->setUnitText(unit.meterText);

    frmAlarmSettings& alarms = context_.alarmSettings();
    alarms.lblQmax->setText(unit.meterText);
    alarms.lblQmin->setText(unit.meterText);
    alarms.UpDownQmax->setMaximum(unit.highUpperBound);
    alarms.Qscale = unit.alarmStep;
    // The low limit is recomputed in the new step before the spinner positions are re-applied.
    context_.state().alarmLimits.QLowLimit = alarmrules::limitAt(alarms.Qscale, alarms.UpDownQmin->value());

    const int high = alarms.UpDownQmax->value();
    alarms.UpDownQmax->setValue(alarms.UpDownQmax->maximum());
    alarms.UpDownQmax->setValueRaising(high);
    alarms.UpDownQmin->setMaximum(alarms.UpDownQmax->maximum() - 2);
    const int low = alarms.UpDownQmin->value();
    alarms.UpDownQmin->setValue(0);
    alarms.UpDownQmin->setValueRaising(low);
    // A low position above LPM's low bound comes down only in the step above; until then the
    // high position was refused and its caption and marker kept the former unit's limit.
    alarms.UpDownQmax->setValueRaising(alarms.UpDownQmax->value());
}

// Power only changes the check marks and captions; no factor or alarm limit depends on it here.
void EngineeringUnits::selectPower(bool horsepower)
{
    SensorArrayView& view = window_.view;
    view.mnuHP->setChecked(horsepower);
    view.mnuKW->setChecked(!horsepower);
    view.DVMPower->setUnitText(horsepower ? QStringLiteral("HP") : QStringLiteral("kW"));
    view.lblPower->setText(horsepower ? QStringLiteral("HorsePower") : QStringLiteral("Kilowatts"));
}

void EngineeringUnits::mnuPSI_Click()
{
    selectPressure({window_.view.mnuPSI, QStringLiteral(" PSI"), QStringLiteral("PSI"),
                    &CalibrationSet::mScaleFactorPSI, 500, 20});
}

void EngineeringUnits::mnuBar_Click()
{
    selectPressure({window_.view.mnuBar, QStringLiteral(" Bar"), QStringLiteral("Bar"),
                    &CalibrationSet::mScaleFactorBar, 40, 20});
}

void EngineeringUnits::mnuKpa_Click()
{
    selectPressure({window_.view.mnuKpa, QStringLiteral(" KPa"), QStringLiteral("KPa"),
                    &CalibrationSet::mScaleFactorKPA, 3500, 20});
}

void EngineeringUnits::mnuMpa_Click()
{
    selectPressure({window_.view.mnuMpa, QStringLiteral(" MPa"), QStringLiteral("MPa"),
                    &CalibrationSet::mScaleFactorMPA, 3.5f, 20});
}

void EngineeringUnits::mnuKgCm2_Click()
{
    selectPressure({window_.view.mnuKgCm2, QStringLiteral(" Kg/cm2"), QStringLiteral("Kg/cm2"),
                    &CalibrationSet::mScaleFactorKgcm2, 35, 20});
}

void EngineeringUnits::mnuF_Click()
{
    selectTemperature({window_.view.mnuF, u' ' + kDegree + u'F', kDegree + u'F', &CalibrationSet::mScaleFactorF, 20,
                       15});
}

void EngineeringUnits::mnuC_Click()
{
    selectTemperature({window_.view.mnuC, u' ' + kDegree + u'C', kDegree + u'C', &CalibrationSet::mScaleFactorC, 10,
                       15});
}

void EngineeringUnits::mnuGPM_Click()
{
    selectFlow({window_.view.mnuGPM, QStringLiteral(" GPM"), QStringLiteral("GPM"), &CalibrationSet::mScaleFactorGPM,
                10, 20});
}

void EngineeringUnits::mnuLPM_Click()
{
    selectFlow({window_.view.mnuLPM, QStringLiteral(" LPM"), QStringLiteral("LPM"), &CalibrationSet::mScaleFactorLPM,
                50, 16});
}

void EngineeringUnits::mnuHP_Click()
{
    selectPower(true);
}

void EngineeringUnits::mnuKW_Click()
{
    selectPower(false);
}
