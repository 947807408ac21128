#pragma once

#include <QString>
#include <QStringView>

// The program's number text rules, in one place:
// - conversion to whole numbers rounds halves to even;
// - the display patterns ("0", "0.0", "00", "0.00", "0.00000") round halves away from zero,
//   on the value's 15-digit decimal form, so 2.675 shows as 2.68;
// - general number text is the shortest form with at most seven significant digits,
//   always with "." as the decimal point;
// - reading text as a number takes its leading number ("." decimal point, empty text 0).
namespace numtext {

double roundHalfEven(double value);

// Rounds to the given number of decimals, halves away from zero.
double roundHalfAway(double value, int decimals);

// Formats with a pattern of zeros and at most one ".": the zeros before the point are the
// minimum number of integer digits, those after it the number of decimals.
QString formatPattern(double value, QStringView pattern);

// The default text of a single-precision number: at most seven significant digits, no
// trailing zeros, exponent form ("1E-05", "1.234568E+07") outside 0.0001 to 9999999.
QString generalText(float value);

// The leading number of a text: optional blanks, sign, digits, "." and fraction, exponent;
// reading stops at the first character that does not fit; no number gives 0.
double leadingNumber(QStringView text);

}  // namespace numtext
