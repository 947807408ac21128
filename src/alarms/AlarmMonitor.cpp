/*
 * Turns each Measurement's limit violations into latched alarm flags and alarm-history rows, and
 * blinks the alarm LEDs and captions. evaluate only sets flags, the flash timer reads them to
 * blink each latched indicator, and btnReset_Click is the one place here that clears them and
 * turns every indicator off.
 */
#include "alarms/AlarmMonitor.h"

#include "alarms/frmAlarmHistory.h"
#include "alarms/rules/AlarmRules.h"
#include "core/ProgramContext.h"
#include "core/rules/NumberText.h"
#include "display/frmSensorArray.h"
#include "platform/Grid.h"
#include "platform/Led.h"
#include "platform/WidgetColours.h"

#include <QLabel>

AlarmMonitor::AlarmMonitor(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

void AlarmMonitor::evaluate()
{
    InstrumentState& state = context_.state();
    frmAlarmHistory& history = context_.alarmHistory();
    for (const alarmrules::Check& check : alarmrules::violations(state.measurement, state.alarmLimits)) {
        // The flag is set through a pointer to member and nothing in evaluate clears it, so it
        // stays set through later in-range Measurements until reset.
        state.alarmFlags.*check.flag = true;
        frmAlarmHistory::Section& section = history.section(check.quantity);
        // The count label's own text holds the running count: its leading number plus one, so a
        // history cleared to "0" numbers its next alarm 1.
        const int count = static_cast<int>(numtext::leadingNumber(section.count->text())) + 1;
        section.count->setText(QString::number(count));
        section.grid->addItem({QString::number(state.run.ElapsedSeconds),
                               numtext::generalText(state.measurement.*check.value),
                               alarmrules::levelWord(check.level), state.run.SampleTime});
        if (count > alarmrules::kVisibleHistoryRows)
            section.grid->setTopRow(count);
    }
}

void AlarmMonitor::TimerAlarmFlash_Timer()
{
    // Each tick flips the phase, so a latched LED alternates lit and dark and its caption red and
    // black; high and low of one quantity share a caption and get the same colour.
    FlashOn = !FlashOn;
    FlashColor = FlashOn ? QColor(255, 0, 0) : QColor(Qt::black);
    const AlarmFlags& flags = context_.state().alarmFlags;
    const SensorArrayView& view = window_.view;
    const std::array<std::tuple<bool, Led*, QLabel*>, 6> indicators = {{
        {flags.PHighAlarm, view.LedPmax, view.lblAlarmPres},
        {flags.PLowAlarm, view.LedPmin, view.lblAlarmPres},
        {flags.THighAlarm, view.LedTmax, view.lblAlarmTemp},
        {flags.TLowAlarm, view.LedTmin, view.lblAlarmTemp},
        {flags.QHighAlarm, view.LedQmax, view.lblAlarmFlow},
        {flags.QLowAlarm, view.LedQmin, view.lblAlarmFlow},
    }};
    for (const auto& [latched, led, caption] : indicators) {
        if (!latched)
            continue;
        led->setLit(FlashOn);
        setTextColour(*caption, FlashColor);
    }
}

void AlarmMonitor::btnReset_Click()
{
    context_.state().alarmFlags = AlarmFlags{};
    const SensorArrayView& view = window_.view;
    for (Led* led : {view.LedPmax, view.LedPmin, view.LedTmax, view.LedTmin, view.LedQmax, view.LedQmin})
        led->setLit(false);
    for (QLabel* caption : {view.lblAlarmPres, view.lblAlarmTemp, view.lblAlarmFlow})
        setTextColour(*caption, Qt::black);
}
