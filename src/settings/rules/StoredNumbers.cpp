#include "settings/rules/StoredNumbers.h"

#include "core/rules/NumberText.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace storednumbers {

std::optional<double> readNumber(QStringView text)
{
    static const QRegularExpression kNumber(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    if (!kNumber.match(text.toString()).hasMatch())
        return std::nullopt;
    const double value = numtext::leadingNumber(text);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

std::optional<qint16> readInt16(QStringView text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    const double whole = numtext::roundHalfEven(*number);
    if (whole < std::numeric_limits<qint16>::min() || whole > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(whole);
}

std::optional<qint16> averagingCountFor(double samplesPerSecond)
{
    const double count = numtext::roundHalfEven(samplesPerSecond / 62.0);
    if (!(count >= kMinimumAveragingCount && count <= kMaximumAveragingCount))
        return std::nullopt;
    return static_cast<qint16>(count);
}

}  // namespace storednumbers
