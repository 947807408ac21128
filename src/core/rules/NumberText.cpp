#include "core/rules/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace numtext {

namespace {

// Locale-independent conversions: the program's number text always uses ".".
std::string toChars(double value, std::chars_format format, int precision)
{
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, format, precision);
    return {text, result.ptr};
}

double fromChars(std::string_view text)
{
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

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
    const std::string form = toChars(std::fabs(value), std::chars_format::scientific, kDigits - 1);
    const auto ePos = form.find('e');
    const std::string digits = form.substr(0, 1) + form.substr(2, ePos - 2);
    const int exponent = std::stoi(form.substr(ePos + 1));

    const int keep = exponent + 1 + decimals;
    if (keep >= kDigits)
        return value;
    if (keep < 0)
        return 0.0;

    long long whole = keep == 0 ? 0 : std::stoll(digits.substr(0, static_cast<std::size_t>(keep)));
    if (digits[static_cast<std::size_t>(keep)] >= '5')
        ++whole;
    const double magnitude = fromChars(std::to_string(whole) + 'e' + std::to_string(-decimals));
    return value < 0 ? -magnitude : magnitude;
}

QString formatPattern(double value, QStringView pattern)
{
    const qsizetype point = pattern.indexOf(u'.');
    const int integerDigits = static_cast<int>(point < 0 ? pattern.size() : point);
    const int decimals = static_cast<int>(point < 0 ? 0 : pattern.size() - point - 1);

    const double rounded = roundHalfAway(value, decimals);
    QString body = QString::fromStdString(toChars(std::fabs(rounded), std::chars_format::fixed, decimals));
    const qsizetype bodyPoint = body.indexOf(u'.');
    const qsizetype bodyIntegers = bodyPoint < 0 ? body.size() : bodyPoint;
    if (bodyIntegers < integerDigits)
        body.prepend(QString(integerDigits - bodyIntegers, u'0'));
    if (integerDigits == 0 && body.startsWith(u"0."))
        body.remove(0, 1);

    const bool isZero = rounded == 0.0;
    return (rounded < 0 && !isZero) ? u'-' + body : body;
}

QString generalText(float value)
{
    if (value == 0.0f)
        return QStringLiteral("0");
    QString result = QString::fromStdString(toChars(static_cast<double>(value), std::chars_format::general, 7));
    result.replace(u'e', u'E');
    return result;
}

double leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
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
        if (exponentDigit)
            number += exponent;
    }
    return fromChars(number.front() == '+' ? std::string_view(number).substr(1) : std::string_view(number));
}

}  // namespace numtext
