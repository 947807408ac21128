/*
 * Builds the run clock texts with QLocale::c(), so the AM/PM words and digits never follow the
 * system locale. It derives each sample time from the stored start text plus the elapsed count.
 */
#include "core/rules/RunClock.h"

#include "core/rules/NumberText.h"

#include <QLocale>

#include <cmath>

namespace runclock {

namespace {

const QString kRunStartFormat = QStringLiteral("hh:mm:ss AP");
const QString kSampleFormat = QStringLiteral("h:mm:ss AP");

float clampedValue(float value)
{
    return (std::isnan(value) || value < 0) ? 0.0f : value;
}

}  // namespace

QString elapsedTimeText(qint32 elapsedSeconds)
{
    const qint32 seconds = elapsedSeconds % 60;
    const qint32 minutes = (elapsedSeconds / 60) % 60;
    const qint32 hours = (elapsedSeconds / 3600) % 3600;
    return QStringLiteral("Elapsed Time = ") + numtext::formatPattern(hours, u"00") + u':'
        + numtext::formatPattern(minutes, u"00") + u':' + numtext::formatPattern(seconds, u"00");
}

QString runStartTimeText(const QTime& now)
{
    return QLocale::c().toString(now, kRunStartFormat);
}

QTime sampleClockTime(QStringView runStartTime, qint32 elapsedSeconds)
{
    // The start is read in its stored form first, then in the sample form. The elapsed count is
    // taken modulo one day, and QTime::addSecs wraps past midnight.
    QTime start = QLocale::c().toTime(runStartTime.trimmed().toString(), kRunStartFormat);
    if (!start.isValid())
        start = QLocale::c().toTime(runStartTime.trimmed().toString(), kSampleFormat);
    if (!start.isValid())
        start = QTime(0, 0);
    constexpr qint32 kSecondsPerDay = 24 * 3600;
    return start.addSecs(elapsedSeconds % kSecondsPerDay);
}

QString sampleTimeText(const QTime& time)
{
    return QLocale::c().toString(time, kSampleFormat);
}

bool testPeriodReached(QStringView hoursCaption, QStringView minutesCaption, qint32 elapsedSeconds)
{
    const double hours = numtext::leadingNumber(hoursCaption);
    const double minutes = numtext::leadingNumber(minutesCaption);
    // The period is reached once it is no longer greater than the elapsed count. Captions "1" and
    // "30" make 5400 s, which is met at 5400. Captions that hold no number read 0, so the period
    // is reached at once.
    return !(hours * 3600 + minutes * 60 > elapsedSeconds);
}

Measurement clamped(const Measurement& measurement)
{
    return {clampedValue(measurement.PAvg), clampedValue(measurement.PMax), clampedValue(measurement.PMin),
            clampedValue(measurement.Temp), clampedValue(measurement.Flow), clampedValue(measurement.Power)};
}

}  // namespace runclock
