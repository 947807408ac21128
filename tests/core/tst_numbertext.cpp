/*
 * Checks the number text rules of numtext and the Windows-1252 codec against fixed rows:
 * half-to-even rounding, pattern formatting, general-number text with seven significant digits and
 * exponent form, parsing of a leading number, and an encode-decode round trip.
 */
#include "core/rules/NumberText.h"
#include "core/rules/Windows1252.h"

#include <QTest>

class NumberTextTest : public QObject {
    Q_OBJECT
private slots:
    void roundHalfEven_data();
    void roundHalfEven();
    void formatPattern_data();
    void formatPattern();
    void generalText_data();
    void generalText();
    void leadingNumber_data();
    void leadingNumber();
    void windows1252RoundTrip();
};

void NumberTextTest::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    // Ties go to the even neighbour, negatives included; 10.5, the third megapascal step of 3 x
    // 3.5, falls to 10.
    QTest::newRow("half down to even") << 2.5 << 2.0;
    QTest::newRow("half up to even") << 3.5 << 4.0;
    QTest::newRow("negative half") << -2.5 << -2.0;
    QTest::newRow("above half") << 10.51 << 11.0;
    QTest::newRow("MPa step 3 x 3.5") << 10.5 << 10.0;
}

void NumberTextTest::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(numtext::roundHalfEven(value), expected);
}

void NumberTextTest::formatPattern_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    // Unlike roundHalfEven, patterns round ties away from zero, and 2.675 gives 2.68 although its
    // double lies just below, so rounding works on the decimal form; integer digits beyond the
    // pattern are kept, and a negative value that rounds to zero loses its sign.
    QTest::newRow("whole, half away") << 2.5 << "0" << "3";
    QTest::newRow("whole, negative half away") << -2.5 << "0" << "-3";
    QTest::newRow("one decimal, half away") << 72.45 << "0.0" << "72.5";
    QTest::newRow("two decimals on the decimal form") << 2.675 << "0.00" << "2.68";
    QTest::newRow("padded to two digits") << 5.0 << "00" << "05";
    QTest::newRow("three digits stay") << 125.0 << "00" << "125";
    QTest::newRow("five decimals") << 0.012344 << "0.00000" << "0.01234";
    QTest::newRow("no negative zero") << -0.04 << "0.0" << "0.0";
    QTest::newRow("large whole") << 1015.4 << "0" << "1015";
}

void NumberTextTest::formatPattern()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QCOMPARE(numtext::formatPattern(value, pattern), expected);
}

void NumberTextTest::generalText_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0f << "0";
    QTest::newRow("negative zero") << -0.0f << "0";
    QTest::newRow("whole") << 72.0f << "72";
    QTest::newRow("one decimal") << 72.5f << "72.5";
    QTest::newRow("float tenth") << 0.1f << "0.1";
    QTest::newRow("seven digits") << 86.18446f << "86.18446";
    // Seven significant digits are kept; 0.0001 stays plain while 0.00001 becomes 1E-05, and
    // 12345678 becomes 1.234568E+07 with a signed two-digit exponent.
    QTest::newRow("rounded to seven digits") << 8618.4463f << "8618.446";
    QTest::newRow("small plain") << 0.0001f << "0.0001";
    QTest::newRow("small exponent") << 0.00001f << "1E-05";
    QTest::newRow("large exponent") << 12345678.0f << "1.234568E+07";
    QTest::newRow("negative") << -3.25f << "-3.25";
}

void NumberTextTest::generalText()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    QCOMPARE(numtext::generalText(value), expected);
}

void NumberTextTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    // Reads the longest number at the start after leading blanks and returns 0 when there is none;
    // a second point, a comma or letters end it, and an exponent without digits is ignored, so
    // "3e" gives 3.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("trailing letters") << "12abc" << 12.0;
    QTest::newRow("leading blanks") << "  4.5" << 4.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("exponent") << "1E-05" << 1e-5;
    QTest::newRow("exponent without digits") << "3e" << 3.0;
    QTest::newRow("sign") << "-3.2x" << -3.2;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("caption with text after") << "4 Hours" << 4.0;
    QTest::newRow("comma is not a point") << "2,5" << 2.0;
}

void NumberTextTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(numtext::leadingNumber(text), expected);
}

void NumberTextTest::windows1252RoundTrip()
{
    const QString text = QStringLiteral("\u00B0F \u20AC 12 \u2013");
    const QByteArray bytes = windows1252::encode(text);
    // The degree sign must encode as the single byte 176 and the euro sign, the fourth character,
    // as 0x80; a character outside the code page becomes "?".
    QCOMPARE(static_cast<unsigned char>(bytes[0]), 176u);
    QCOMPARE(static_cast<unsigned char>(bytes[3]), 0x80u);
    QCOMPARE(windows1252::decode(bytes), text);
    QCOMPARE(windows1252::encode(u"\u4E00"), QByteArray("?"));
}

QTEST_GUILESS_MAIN(NumberTextTest)
#include "tst_numbertext.moc"
