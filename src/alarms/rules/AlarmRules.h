#pragma once

#include "core/rules/InstrumentState.h"
#include "core/rules/NumberText.h"

#include <QString>

#include <array>
#include <vector>

// The six limit checks, in the order they are evaluated. High alarms fire at the limit itself,
// low alarms only strictly below it; values and limits are both in display units.
namespace alarmrules {

enum class Quantity { Pressure, Temperature, Flow };
enum class Level { High, Low };

struct Check {
    bool AlarmFlags::*flag;
    Quantity quantity;
    Level level;
    float Measurement::*value;
    qint32 AlarmLimits::*limit;
};

inline constexpr std::array<Check, 6> kChecks = {{
    {&AlarmFlags::PHighAlarm, Quantity::Pressure, Level::High, &Measurement::PMax, &AlarmLimits::PHighLimit},
    {&AlarmFlags::PLowAlarm, Quantity::Pressure, Level::Low, &Measurement::PMin, &AlarmLimits::PLowLimit},
    {&AlarmFlags::THighAlarm, Quantity::Temperature, Level::High, &Measurement::Temp, &AlarmLimits::THighLimit},
    {&AlarmFlags::TLowAlarm, Quantity::Temperature, Level::Low, &Measurement::Temp, &AlarmLimits::TLowLimit},
    {&AlarmFlags::QHighAlarm, Quantity::Flow, Level::High, &Measurement::Flow, &AlarmLimits::QHighLimit},
    {&AlarmFlags::QLowAlarm, Quantity::Flow, Level::Low, &Measurement::Flow, &AlarmLimits::QLowLimit},
}};

// Compared in double precision, where every float value and 32-bit limit is exact.
inline bool violates(const Check& check, const Measurement& measurement, const AlarmLimits& limits)
{
    const double value = measurement.*check.value;
    const double limit = limits.*check.limit;
    return check.level == Level::High ? value >= limit : value < limit;
}

// The checks a Measurement violates, in evaluation order: the order of the history rows.
inline std::vector<Check> violations(const Measurement& measurement, const AlarmLimits& limits)
{
    std::vector<Check> violated;
    for (const Check& check : kChecks) {
        if (violates(check, measurement, limits))
            violated.push_back(check);
    }
    return violated;
}

// An alarm limit in display units: an up/down position times the unit's step, formed in
// double precision and rounded to a whole number, halves to even (3.5 x 5 gives 18).
inline qint32 limitAt(float step, int position)
{
    return static_cast<qint32>(numtext::roundHalfEven(static_cast<double>(step) * position));
}

// The level word of an alarm history row.
inline QString levelWord(Level level)
{
    return level == Level::High ? QStringLiteral("   High") : QStringLiteral("   Low");
}

// A grid scrolls to its newest rows once it holds more than this many.
inline constexpr int kVisibleHistoryRows = 28;

}  // namespace alarmrules
