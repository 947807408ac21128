/*
 * Turns instrument data into the lines and fields of the CSV data log. headerLines builds the
 * fixed block: identity, date and time, a blank line, the four unit lines, another blank line,
 * then the column captions for the record mode. rowFields turns one Measurement, checked against
 * the current alarm limits, into one row of fields in the same order as those captions. Numbers go
 * through numtext::generalText and the time through the C locale, and every alarm column holds "
 * Low", "  High" or nothing.
 */
#include "recording/rules/DataLogFormat.h"

#include "core/rules/NumberText.h"

#include <QLocale>

namespace datalog {

namespace {

QString orNotDefined(const QString& text)
{
    // An empty identity field is written as "Not Defined", so each of the three identity lines
    // still carries a value.
    return text.isEmpty() ? QStringLiteral("Not Defined") : text;
}

}  // namespace

QStringList headerLines(const DeviceIdentity& identity, const QString& dateText, const QString& sampleTime,
                        const HeaderUnits& units, RecordMode mode)
{
    // Only the second caption depends on the mode: Seconds when all points are logged, Point when
    // captured manually; the other ten captions match the rest of rowFields.
    const QString columns = mode == RecordMode::AllPoints
        ? QStringLiteral("   Time,Seconds,  P Min, P Max, P Avg,P Alarm,   Temp,T Alarm,   Flow,FlowAlarm, Power")
        : QStringLiteral("   Time,Point,  P Min, P Max, P Avg,P Alarm,   Temp,T Alarm,   Flow,FlowAlarm, Power");
    return {
        QStringLiteral("Device ID:  ") + orNotDefined(identity.TagId),
        QStringLiteral("Serial No:  ") + orNotDefined(identity.SerialNumber),
        QStringLiteral("Model No:  ") + orNotDefined(identity.ModelNumber),
        QStringLiteral("Date:  ") + dateText,
        QStringLiteral("Time:  ") + sampleTime,
        QString(),
        QStringLiteral("Pressure Units:  ") + units.pressure,
        QStringLiteral("Temperature Units:  ") + units.temperature,
        QStringLiteral("Flow Rate Units:  ") + units.flow,
        QStringLiteral("Power Units:  ") + units.power,
        QString(),
        columns,
    };
}

QString alarmWord(float value, qint32 lowLimit, qint32 highLimit)
{
    // Both tests include the limit and low is tested first: with limits 40 and 260, a value of 40
    // gives "  Low", 260 gives "  High" and 41 gives nothing.
    if (value <= static_cast<float>(lowLimit))
        return QStringLiteral("  Low");
    if (value >= static_cast<float>(highLimit))
        return QStringLiteral("  High");
    return {};
}

QStringList rowFields(const Measurement& m, const AlarmLimits& limits, const QTime& sampleTime,
                      const QString& pointNumber)
{
    // The pressure alarm looks at the minimum for low and the maximum for high; low wins.
    QString pressureAlarm;
    if (m.PMin <= static_cast<float>(limits.PLowLimit))
        pressureAlarm = QStringLiteral("  Low");
    else if (m.PMax >= static_cast<float>(limits.PHighLimit))
        pressureAlarm = QStringLiteral("  High");

    return {
        QLocale::c().toString(sampleTime, QStringLiteral("HH:mm:ss")),
        pointNumber,
        numtext::generalText(m.PMin),
        numtext::generalText(m.PMax),
        numtext::generalText(m.PAvg),
        pressureAlarm,
        numtext::generalText(m.Temp),
        alarmWord(m.Temp, limits.TLowLimit, limits.THighLimit),
        numtext::generalText(m.Flow),
        alarmWord(m.Flow, limits.QLowLimit, limits.QHighLimit),
        numtext::generalText(m.Power),
    };
}

}  // namespace datalog
