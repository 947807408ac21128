#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

// Numbers kept as text in the settings store and setup files. Unlike the leading-number rule
// of the display, a stored number must be a number as a whole (blanks around it allowed);
// anything else is no number, so the caller can fall back to its default.
namespace storednumbers {

std::optional<double> readNumber(QStringView text);

// A whole number of the 16-bit range; a fraction rounds to even halves.
std::optional<qint16> readInt16(QStringView text);

// Scan blocks of 62 samples averaged into one Measurement of about a second: the rate divided
// by 62, halves to even. Only counts from 1 to conversion::MaxAveragingCount can be averaged.
std::optional<qint16> averagingCountFor(double samplesPerSecond);

}  // namespace storednumbers
