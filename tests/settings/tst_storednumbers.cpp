/*
 * Checks how settings texts become numbers: readNumber gives an optional double, readInt16 a
 * rounded 16-bit value and averagingCountFor a count from a sample rate. Each _data function
 * builds a table, and QtTest runs the matching body once per row, which fetches the row and
 * compares.
 */
#include "settings/rules/StoredNumbers.h"

#include <QTest>

// Reads from the settings store: nothing or a number.
using Reading = std::optional<double>;
// Registers std::optional<double> so that addColumn and QFETCH can store and compare it in a data
// column.
Q_DECLARE_METATYPE(Reading)

class TestStoredNumbers : public QObject {
    Q_OBJECT

private slots:
    void readsOnlyWholeNumberTexts_data();
    void readsOnlyWholeNumberTexts();
    void positionsAre16BitWholeNumbers_data();
    void positionsAre16BitWholeNumbers();
    void averagingCountFromTheRate_data();
    void averagingCountFromTheRate();
};

void TestStoredNumbers::readsOnlyWholeNumberTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reading>("expected");

    // Accepted: a decimal with an optional sign, a point at either end, an exponent, and spaces or
    // tabs around it.
    QTest::newRow("whole") << "10044" << Reading(10044);
    QTest::newRow("blanks around") << " \t6 " << Reading(6);
    QTest::newRow("signs") << "+6" << Reading(6);
    QTest::newRow("negative fraction") << "-2.5" << Reading(-2.5);
    QTest::newRow("point first") << ".5" << Reading(0.5);
    QTest::newRow("point last") << "6." << Reading(6);
    QTest::newRow("exponent") << "1.5E3" << Reading(1500);
    // Rejected rows give nothing, not a partial number: leftover characters, a comma, an exponent
    // without digits, hex, a value beyond double, non-ASCII digits and a no-break space.
    QTest::newRow("empty") << "" << Reading();
    QTest::newRow("blanks only") << "  " << Reading();
    QTest::newRow("word") << "PSI" << Reading();
    QTest::newRow("number and word") << "6abc" << Reading();
    QTest::newRow("decimal comma") << "1,5" << Reading();
    QTest::newRow("exponent without digits") << "1e" << Reading();
    QTest::newRow("hexadecimal") << "0x10" << Reading();
    QTest::newRow("beyond double") << "1e400" << Reading();
    QTest::newRow("digits of another script") << QStringLiteral("\u0666") << Reading();
    QTest::newRow("no-break space") << QStringLiteral("\u00A06") << Reading();
}

void TestStoredNumbers::readsOnlyWholeNumberTexts()
{
    QFETCH(QString, text);
    QFETCH(Reading, expected);
    QCOMPARE(storednumbers::readNumber(text), expected);
}

void TestStoredNumbers::positionsAre16BitWholeNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");  // -1 stands for no number; no row reads -1
    QTest::newRow("top of the range") << "32767" << 32767;
    QTest::newRow("above the range") << "32768" << -1;
    QTest::newRow("bottom of the range") << "-32768" << -32768;
    QTest::newRow("below the range") << "-32769" << -1;
    // Rounding is half to even and comes before the range check, so 32767.5 becomes 32768 and is
    // refused, while 32767.4 is kept.
    QTest::newRow("half to even, down") << "6.5" << 6;
    QTest::newRow("half to even, up") << "7.5" << 8;
    QTest::newRow("rounds into the range's end") << "32767.4" << 32767;
    QTest::newRow("rounds out of the range") << "32767.5" << -1;
    QTest::newRow("not a number") << "18x" << -1;
}

void TestStoredNumbers::positionsAre16BitWholeNumbers()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    const std::optional<qint16> position = storednumbers::readInt16(text);
    // Presence is compared before the value, so a row that expects nothing fails here when a
    // number comes back.
    QCOMPARE(position.has_value(), expected != -1);
    if (position)
        QCOMPARE(int(*position), expected);
}

void TestStoredNumbers::averagingCountFromTheRate_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<int>("count");  // 0 stands for a rate that cannot be averaged
    QTest::newRow("default rate") << 10044.0 << 162;
    // The rows agree with the rate divided by 62, rounded half to even and kept only from 1 to
    // 255: 93 gives 1.5 and so 2, 155 gives 2.5 and so 2, 31 gives 0.5 and so 0, and 15841 gives
    // 255.5 and so 256; the last two are refused.
    QTest::newRow("one block and a half, to even") << 93.0 << 2;
    QTest::newRow("two blocks and a half, to even") << 155.0 << 2;
    QTest::newRow("lowest rate") << 32.0 << 1;
    QTest::newRow("below the lowest rate") << 31.0 << 0;
    QTest::newRow("highest rate") << 15840.0 << 255;
    QTest::newRow("above the highest rate") << 15841.0 << 0;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("negative") << -10044.0 << 0;
}

void TestStoredNumbers::averagingCountFromTheRate()
{
    QFETCH(double, rate);
    QFETCH(int, count);
    const std::optional<qint16> averaging = storednumbers::averagingCountFor(rate);
    QCOMPARE(averaging.has_value(), count != 0);
    if (averaging)
        QCOMPARE(int(*averaging), count);
}

// Builds a main that runs these tests without creating an application object.
QTEST_APPLESS_MAIN(TestStoredNumbers)
#include "tst_storednumbers.moc"
