/*
 * Implements the number text rules with locale-independent std::to_chars and std::from_chars, so
 * the decimal point is always ".". roundHalfAway rounds on the value's 15-significant-digit
 * scientific text, and formatPattern pads and signs the digits of its result. generalText and
 * leadingNumber are the two directions between a number and its text. Each call keeps its own
 * buffers and shares no state.
 */
#include "core/rules/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace numtext {

namespace {

// Locale-independent conversions: the program's number text always uses ".". Fixed buffers:
// the conversion runs once per Measurement and allocates nothing.
struct CharText {
    char text[400];
    std::size_t size = 0;
    std::string_view view() const { return {text, size}; }
};

CharText toChars(double value, std::chars_format format, int precision)
{
    CharText result;
    const auto end = std::to_chars(result.text, result.text + sizeof result.text, value, format, precision);
    result.size = static_cast<std::size_t>(end.ptr - result.text);
    return result;
}

double fromChars(std::string_view text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// std::nearbyint follows the current rounding mode, which by default rounds to nearest with halves
// to even: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

double roundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value) || value == 0.0)
        return value;

    // Round the 15 significant digits that the value stands for, not its binary expansion.
    constexpr int kDigits = 15;
    const CharText form = toChars(std::fabs(value), std::chars_format::scientific, kDigits - 1);
    const std::string_view text = form.view();
    const std::size_t ePos = text.find('e');
    int exponent = 0;
    // std::from_chars takes no leading "+", so the exponent's plus sign is stepped over; a minus
    // sign is parsed with the digits.
    std::from_chars(text.data() + ePos + 1 + (text[ePos + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The digits without the point: text[0], then text[2 .. ePos).
    const auto digitAt = [&](int i) { return text[static_cast<std::size_t>(i == 0 ? 0 : i + 1)]; };

    // keep counts the digits left of the rounding point. For 2.675 to 2 decimals the text is
    // 2.67500000000000e+00, so keep is 3 and the digits give 267. The fourth digit, 5, raises it
    // to 268, and "268e-2" reads back as 2.68.
    const int keep = exponent + 1 + decimals;
    if (keep >= kDigits)
        return value;
    // A value more than one place below the rounding point is under half a unit of the last kept
    // decimal: 0.05 to 0 decimals gives keep -1 and so 0.
    if (keep < 0)
        return 0.0;

    long long whole = 0;
    for (int i = 0; i < keep; ++i)
        whole = whole * 10 + (digitAt(i) - '0');
    if (digitAt(keep) >= '5')
        ++whole;
    // Whole numbers print the same in every locale.
    char scaled[64];
    const int length = std::snprintf(scaled, sizeof scaled, "%llde%d", whole, -decimals);
    const double magnitude = fromChars({scaled, static_cast<std::size_t>(length)});
    return value < 0 ? -magnitude : magnitude;
}

QString formatPattern(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    // Pattern "00" gives 2 integer digits and 0 decimals, "0.00000" gives 1 and 5, and ".00" gives
    // 0 and 2, which turns "0.50" into ".50".
    const int integerDigits = static_cast<int>(point < 0 ? pattern.size() : point);
    const int decimals = static_cast<int>(point < 0 ? 0 : pattern.size() - point - 1);

    const double rounded = roundHalfAway(value, decimals);
    const CharText digits = toChars(std::fabs(rounded), std::chars_format::fixed, decimals);
    QString body = QString::fromLatin1(digits.text, static_cast<qsizetype>(digits.size));
    const qsizetype bodyPoint = body.indexOf(u'.');
    const qsizetype bodyIntegers = bodyPoint < 0 ? body.size() : bodyPoint;
    if (bodyIntegers < integerDigits)
        body.prepend(QString(integerDigits - bodyIntegers, u'0'));
    if (integerDigits == 0 && body.startsWith(u"0."))
        body.remove(0, 1);

    // A value that rounds to zero loses its sign: -0.04 with "0.0" rounds to -0.0 and shows "0.0",
    // not "-0.0".
    const bool isZero = rounded == 0.0;
    return (rounded < 0 && !isZero) ? u'-' + body : body;
}

QString generalText(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    // Seven significant digits in the manner of printf's %g: 12345678 gives "1.234568e+07" before
    // the E replacement.
    const CharText digits = toChars(static_cast<double>(value), std::chars_format::general, 7);
    QString result = QString::fromLatin1(digits.text, static_cast<qsizetype>(digits.size));
    result.replace(u'e', u'E');
    return result;
}

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces and tabs are skipped; any other leading character ends the number, so "x5" reads
    // 0.
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());

    bool anyDigit = false;
    while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
        number += static_cast<char>(text[i++].unicode());
        anyDigit = true;
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        ++i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9') {
            number += static_cast<char>(text[i++].unicode());
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent += static_cast<char>(text[j++].unicode());
        bool exponentDigit = false;
        while (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            exponent += static_cast<char>(text[j++].unicode());
            exponentDigit = true;
        }
        // An "e" with no digit after it stays outside the number: "12e" reads 12.
        if (exponentDigit)
            number += exponent;
    }
    // The collected text is never empty here; a leading "+" is cut because std::from_chars rejects
    // it.
    return fromChars(number.front() == '+' ? std::string_view(number).substr(1) : std::string_view(number));
}

}  // namespace numtext
