/*
 * Parses numbers kept as text in settings and setup files. readNumber accepts only a string that
 * is a decimal number as a whole. readInt16 and averagingCountFor build on it by rounding halves
 * to even and then checking a range. Each returns nullopt where the caller should use its own
 * default.
 */
#include "settings/rules/StoredNumbers.h"

#include "core/rules/MeasurementConversion.h"
#include "core/rules/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace storednumbers {

std::optional<double> readNumber(QStringView text)
{
    // ASCII digits only: the readers of these texts elsewhere take nothing else.
    static const QRegularExpression kNumber(
        QStringLiteral(R"(^[ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[ \t]*$)"));
    const QString whole = text.toString();
    if (!kNumber.match(whole).hasMatch())
        return std::nullopt;
    // A number beyond the double range is no number either.
    bool finite = false;
    const double value = whole.toDouble(&finite);
    return finite && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint16> readInt16(QStringView text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    // "2.5" gives 2, "3.5" gives 4 and "-32768.4" gives -32768; "32767.5" rounds to 32768 and is
    // refused.
    const double whole = numtext::roundHalfEven(*number);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(whole);
}

std::optional<qint16> averagingCountFor(double samplesPerSecond)
{
    // 620 samples a second gives 10; 93 gives 1.5, which rounds to 2; 31 gives 0.5, which rounds
    // to 0 and is refused. The negated test also refuses NaN.
    const double count = numtext::roundHalfEven(samplesPerSecond / 62.0);
    if (!(count >= 1 && count <= conversion::MaxAveragingCount))
        return std::nullopt;
    return static_cast<qint16>(count);
}

}  // namespace storednumbers
