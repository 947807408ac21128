/*
 * Answers the sensor window's scale spinners, trace check boxes and chart menu entries by
 * reconfiguring its strip chart. Each scale handler picks the value table of the checked unit,
 * takes the top at the spinner's position and hands it with the stored alarm limits to rescale.
 * The trace, gridline and history handlers copy a control's check state into the chart, keeping
 * the history menu entry and check box in step. Clearing empties the chart, zeroes the elapsed run
 * time, resets the alarms and zeroes the three meters.
 */
#include "display/ChartScaling.h"

#include "alarms/AlarmMonitor.h"
#include "core/ProgramContext.h"
#include "display/frmSensorArray.h"
#include "display/rules/ScaleTables.h"
#include "platform/DigitalMeter.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace {

// Only Unchecked hides the trace, so a partly checked box shows it.
void showTrace(StripChart& chart, int trace, const QCheckBox& check)
{
    chart.setTraceVisible(trace, check.checkState() != Qt::Unchecked);
}

}  // namespace

ChartScaling::ChartScaling(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

void ChartScaling::rescale(int axis, int top, qint32 lowLimit, qint32 highLimit)
{
    StripChart& chart = *window_.view.StripChart1;
    const float lowMarker = chart.lowAlarmValue(axis);
    // The low marker goes to 99 percent of the top when the chart's current low marker or the
    // stored low limit reaches the top; with top 100 and low limit 150 it is set to 99.
    if (lowMarker >= static_cast<float>(top) || lowLimit >= top)
        chart.setLowAlarmValue(axis, 0.99 * top);
    else
        chart.setLowAlarmValue(axis, lowLimit);
    chart.setMaxValue(axis, top);
    chart.setHighAlarmValue(axis, highLimit);
}

void ChartScaling::UpDownScaleP_Change()
{
    const SensorArrayView& view = window_.view;
    // The psi table is kept when no pressure entry is checked.
    std::span<const int> table = scaletables::kPsi;
    if (view.mnuPSI->isChecked())
        table = scaletables::kPsi;
    else if (view.mnuKpa->isChecked())
        table = scaletables::kKpa;
    else if (view.mnuBar->isChecked())
        table = scaletables::kBar;
    else if (view.mnuMpa->isChecked())
        table = scaletables::kMpa;
    else if (view.mnuKgCm2->isChecked())
        table = scaletables::kKgCm2;
    const AlarmLimits& limits = context_.state().alarmLimits;
    rescale(StripChart::kPressureAxis, scaletables::topAt(table, view.UpDownScaleP->value()), limits.PLowLimit,
            limits.PHighLimit);
}

void ChartScaling::UpDownScaleQ_Change()
{
    const SensorArrayView& view = window_.view;
    // Any state but GPM checked takes the litre table.
    const std::span<const int> table = view.mnuGPM->isChecked() ? std::span<const int>(scaletables::kGpm)
                                                                : std::span<const int>(scaletables::kLpm);
    const AlarmLimits& limits = context_.state().alarmLimits;
    rescale(StripChart::kFlowAxis, scaletables::topAt(table, view.UpDownScaleQ->value()), limits.QLowLimit, limits.QHighLimit);
}

void ChartScaling::UpDownScaleT_Change()
{
    const SensorArrayView& view = window_.view;
    const std::span<const int> table = view.mnuF->isChecked() ? std::span<const int>(scaletables::kFahrenheit)
                                                              : std::span<const int>(scaletables::kCelsius);
    const AlarmLimits& limits = context_.state().alarmLimits;
    rescale(StripChart::kTemperatureAxis, scaletables::topAt(table, view.UpDownScaleT->value()), limits.TLowLimit,
            limits.THighLimit);
}

void ChartScaling::CheckP_Click()
{
    // Trace indices 0 to 4 follow the check boxes CheckP, CheckFlow, CheckTemp, CheckPmin and
    // CheckPmax in that order.
    showTrace(*window_.view.StripChart1, 0, *window_.view.CheckP);
}

void ChartScaling::CheckFlow_Click()
{
    showTrace(*window_.view.StripChart1, 1, *window_.view.CheckFlow);
}

void ChartScaling::CheckTemp_Click()
{
    showTrace(*window_.view.StripChart1, 2, *window_.view.CheckTemp);
}

void ChartScaling::CheckPmin_Click()
{
    showTrace(*window_.view.StripChart1, 3, *window_.view.CheckPmin);
}

void ChartScaling::CheckPmax_Click()
{
    showTrace(*window_.view.StripChart1, 4, *window_.view.CheckPmax);
}

void ChartScaling::mnuShowGridlines_Click()
{
    QAction& entry = *window_.view.mnuShowGridlines;
    // The entry's check state is inverted here, and only the pressure axis's major grid follows
    // it.
    const bool show = !entry.isChecked();
    entry.setChecked(show);
    window_.view.StripChart1->setShowMajorGrid(StripChart::kPressureAxis, show);
}

void ChartScaling::mnuViewHistory_Click()
{
    // The check box's own click handler does the rest.
    const bool show = !window_.view.mnuViewHistory->isChecked();
    window_.view.mnuViewHistory->setChecked(show);
    window_.view.CheckHistory->setChecked(show);
}

void ChartScaling::CheckHistory_Click()
{
    // The menu entry follows the box, so either control leaves the two in step.
    const bool show = window_.view.CheckHistory->checkState() != Qt::Unchecked;
    window_.view.mnuViewHistory->setChecked(show);
    window_.view.StripChart1->setHistoryView(show);
}

void ChartScaling::btnClear_Click()
{
    const PromptAnswer answer = context_.prompts().show({QStringLiteral("Clear Graph?"),
                                                         QStringLiteral("Do you wish to clear the Graph?"),
                                                         PromptIcon::Question, PromptButtons::YesNo});
    // Only Yes clears; No leaves the chart and the run time as they are.
    if (answer == PromptAnswer::Yes)
        mnuClearGraph_Click();
}

void ChartScaling::mnuClearGraph_Click()
{
    const SensorArrayView& view = window_.view;
    view.StripChart1->clear();
    view.lblRecording->clear();
    // Elapsed run time restarts at zero with the empty chart, and the alarm monitor's own reset
    // handler clears the alarms.
    context_.state().run.ElapsedSeconds = 0;
    window_.alarms().btnReset_Click();
    view.DVMPressure->setValue(0.0f);
    view.DVMTemp->setValue(0.0f);
    view.DVMFlow->setValue(0.0f);
}
