#pragma once

#include "core/rules/InstrumentState.h"

#include <QString>
#include <QStringView>
#include <QTime>

// The run clock: every Measurement counts as one second of the run.
namespace runclock {

// "Elapsed Time = hh:mm:ss" for a number of elapsed seconds.
QString elapsedTimeText(qint32 elapsedSeconds);

// The clock time at which a run starts, as it is kept: "hh:mm:ss AM/PM".
QString runStartTimeText(const QTime& now);

// The clock time of a Measurement: the run's start plus the elapsed seconds, as a time of day
// (a run that passes midnight goes on from 12:00:00 AM). An unreadable start counts as midnight.
QTime sampleClockTime(QStringView runStartTime, qint32 elapsedSeconds);

// The text of a sample time: "h:mm:ss AM/PM".
QString sampleTimeText(const QTime& time);

// Whether the test period read from the hours and minutes captions has been reached.
bool testPeriodReached(QStringView hoursCaption, QStringView minutesCaption, qint32 elapsedSeconds);

// Negative or invalid converted values are shown and used as 0.
Measurement clamped(const Measurement& measurement);

}  // namespace runclock
