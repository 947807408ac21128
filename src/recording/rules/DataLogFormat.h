#pragma once

#include "core/rules/InstrumentState.h"

#include <QString>
#include <QStringList>
#include <QTime>

// The texts of the CSV data log: a 12-line header block, then one row of 11 fields per
// Measurement written. Numbers use "." whatever the locale, so the columns stay apart.
namespace datalog {

enum class RecordMode { AllPoints, CaptureManually };

inline constexpr int kHeaderLines = 12;

struct HeaderUnits {
    QString pressure;
    QString temperature;
    QString flow;
    QString power;
};

QStringList headerLines(const DeviceIdentity& identity, const QString& dateText, const QString& sampleTime,
                        const HeaderUnits& units, RecordMode mode);

// "  Low" at or below the low limit, else "  High" at or above the high limit, else empty.
QString alarmWord(float value, qint32 lowLimit, qint32 highLimit);

// The 11 fields of a row; pointNumber is empty while the log holds too few lines to number it.
QStringList rowFields(const Measurement& measurement, const AlarmLimits& limits, const QTime& sampleTime,
                      const QString& pointNumber);

}  // namespace datalog
