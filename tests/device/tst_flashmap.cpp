/*
 * Checks the flash-map helpers that turn calibration floats and text into 16-bit device words and
 * back. IntegerWord and FractionWord split a float into a signed whole word and a fraction word of
 * ten-thousandths (0 to 9999), and joinPair rejoins them. The whole word is floored, so for
 * negatives the fraction is added upward. Text becomes one 8-bit character per word, padded with
 * spaces and cut to the record size, and unpackText reverses it. bankWords and textWords attach
 * even flash addresses to such words, and a factory bank is shifted by 100.
 */
#include "core/rules/NumberText.h"
#include "device/rules/FlashMap.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Floats are compared exactly: QCOMPARE would compare them fuzzily.
QByteArray exact(float value)
{
    // Nine significant digits tell any two floats apart, so equal strings mean the same float, and
    // 0 and -0 still differ.
    return QByteArray::number(static_cast<double>(value), 'g', 9);
}

// Stores a value and reads it back. The qint16 whole word is cast to its unsigned two's-complement
// word, so -274 becomes 65262. ok() is not checked, so callers pass only storable values.
float roundTrip(float value)
{
    const Expected<qint16> whole = flashmap::IntegerWord(value);
    return flashmap::joinPair(static_cast<quint16>(*whole), flashmap::FractionWord(value));
}

// Builds a record of count identical words, used for space padding (32) and for filler patterns.
std::vector<quint16> repeated(quint16 word, int count)
{
    return std::vector<quint16>(static_cast<std::size_t>(count), word);
}

}  // namespace

// Each data-driven test pairs a _data slot that adds rows with a slot of the same name that
// QFETCHes one row per run.
class TestFlashMap : public QObject {
    Q_OBJECT

private slots:
    void splitsIntoWholeAndTenThousandths_data();
    void splitsIntoWholeAndTenThousandths();
    void refusesWholePartsBeyondSixteenBits_data();
    void refusesWholePartsBeyondSixteenBits();
    void fractionWordStaysInRangeForUnstorableValues();
    void joinsAPair_data();
    void joinsAPair();
    void negativeValuesReadBackAsStored_data();
    void negativeValuesReadBackAsStored();
    void everyWholeNumberAndEveryFractionRoundTrips();
    void packsOneCharacterPerWord_data();
    void packsOneCharacterPerWord();
    void unpacksAndTrims_data();
    void unpacksAndTrims();
    void aBanksWordsLeaveTheUnusedAndReservedWordsAlone();
    void aBankWithAnUnstorableValueGivesNoWords();
    void textWordsSitAtEvenAddresses();
};

// Rows pin down rounding to four decimals and flooring of negatives. -273.15 floors to -274 and
// leaves 0.85, hence 8500. -0.00005 rounds away to -0.0001, stored as -1 plus 0.9999.
void TestFlashMap::splitsIntoWholeAndTenThousandths_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("integerWord");
    QTest::addColumn<int>("fractionWord");

    QTest::newRow("zero") << 0.0f << 0 << 0;
    QTest::newRow("whole") << 4.0f << 4 << 0;
    QTest::newRow("half") << 0.5f << 0 << 5000;
    QTest::newRow("small fraction, zero padded") << 0.0012f << 0 << 12;
    QTest::newRow("whole and fraction") << 1250.25f << 1250 << 2500;
    QTest::newRow("below four decimals") << 0.00004f << 0 << 0;
    // 2.99996 rounds to 3.0000, so the carry moves into the whole word instead of giving fraction
    // 10000.
    QTest::newRow("rounds up to the next whole") << 2.99996f << 3 << 0;
    QTest::newRow("half a ten-thousandth rounds away") << 0.00005f << 0 << 1;
    QTest::newRow("exponent text") << 1e-05f << 0 << 0;
    // The float here lies just below 12345.67, so expecting 6700 rather than 6699 shows the split
    // reads seven significant digits of text.
    QTest::newRow("seven digits of text") << 12345.67f << 12345 << 6700;
    QTest::newRow("largest whole") << 32767.0f << 32767 << 0;
    QTest::newRow("negative half") << -0.5f << -1 << 5000;
    QTest::newRow("negative whole") << -1.0f << -1 << 0;
    QTest::newRow("negative small fraction") << -0.0012f << -1 << 9988;
    QTest::newRow("negative whole and fraction") << -273.15f << -274 << 8500;
    // Rounds to zero before flooring, so the whole word is 0 and not -1.
    QTest::newRow("negative below four decimals") << -0.00004f << 0 << 0;
    QTest::newRow("negative half a ten-thousandth") << -0.00005f << -1 << 9999;
    QTest::newRow("smallest whole") << -32768.0f << -32768 << 0;
    QTest::newRow("just above the smallest whole") << -32767.5f << -32768 << 5000;
}

void TestFlashMap::splitsIntoWholeAndTenThousandths()
{
    QFETCH(float, value);
    QFETCH(int, integerWord);
    QFETCH(int, fractionWord);

    const Expected<qint16> whole = flashmap::IntegerWord(value);
    // error() is consulted only when ok() is false.
    QVERIFY2(whole.ok(), qPrintable(whole.ok() ? QString() : whole.error()));
    QCOMPARE(int(*whole), integerWord);
    QCOMPARE(int(flashmap::FractionWord(value)), fractionWord);
}

// 32767.999 becomes 32768 after rounding and -32768.5 floors to -32769, both one step outside
// qint16. NaN and both infinities are refused too.
void TestFlashMap::refusesWholePartsBeyondSixteenBits_data()
{
    QTest::addColumn<float>("value");

    QTest::newRow("40000") << 40000.0f;
    QTest::newRow("one past the largest") << 32768.0f;
    QTest::newRow("seven-digit text rounds up past the largest") << 32767.999f;
    QTest::newRow("-40000") << -40000.0f;
    QTest::newRow("fraction below the smallest") << -32768.5f;
    QTest::newRow("huge") << 1e30f;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity();
    QTest::newRow("negative infinity") << -std::numeric_limits<float>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
}

void TestFlashMap::refusesWholePartsBeyondSixteenBits()
{
    QFETCH(float, value);
    const Expected<qint16> whole = flashmap::IntegerWord(value);
    QVERIFY(!whole.ok());
    // Every refusal must name overflow in its message.
    QVERIFY(whole.error().contains(u"Overflow"));
}

// A store calls FractionWord only for values it can split, but the word must never leave its
// range whatever it is given.
void TestFlashMap::fractionWordStaysInRangeForUnstorableValues()
{
    for (const float value : {1e30f, -1e30f, 3.4e38f, -3.4e38f, 123456.7f, -98765.43f}) {
        const quint16 fraction = flashmap::FractionWord(value);
        QVERIFY2(fraction <= 9999, qPrintable(QString::number(double(value))));
    }
    // -98765.43 floors to -98766 and leaves 0.57, so the fraction is still computed even though
    // the whole part could not be stored.
    QCOMPARE(int(flashmap::FractionWord(-98765.43f)), 5700);
}

// Word 65262 is 65536 - 274, read back as -274 and added to 0.85 to give -273.15. Word 65535 is
// -1, so adding 0.5 gives -0.5.
void TestFlashMap::joinsAPair_data()
{
    QTest::addColumn<int>("integerWord");
    QTest::addColumn<int>("fractionWord");
    QTest::addColumn<float>("value");

    QTest::newRow("3 and 7") << 3 << 7 << 3.0007f;
    QTest::newRow("zero") << 0 << 0 << 0.0f;
    QTest::newRow("largest") << 32767 << 9999 << 32767.9999f;
    QTest::newRow("word 65535 is -1") << 65535 << 5000 << -0.5f;
    QTest::newRow("word 32768 is the smallest") << 32768 << 0 << -32768.0f;
    QTest::newRow("negative with fraction") << 65262 << 8500 << -273.15f;
}

void TestFlashMap::joinsAPair()
{
    QFETCH(int, integerWord);
    QFETCH(int, fractionWord);
    QFETCH(float, value);
    QCOMPARE(exact(flashmap::joinPair(quint16(integerWord), quint16(fractionWord))), exact(value));
}

// Negative values take a floored whole word and a fraction added upward, and must still come back
// as the same float. The last two rows cover the positive top of the range.
void TestFlashMap::negativeValuesReadBackAsStored_data()
{
    QTest::addColumn<float>("value");

    QTest::newRow("-0.0001") << -0.0001f;
    QTest::newRow("-0.5") << -0.5f;
    QTest::newRow("-1.25") << -1.25f;
    QTest::newRow("-2.3456") << -2.3456f;
    QTest::newRow("-40 (a zero point below freezing)") << -40.0f;
    QTest::newRow("-273.15") << -273.15f;
    QTest::newRow("-9999.999") << -9999.999f;
    QTest::newRow("-32767.9") << -32767.9f;
    QTest::newRow("-32767.99") << -32767.99f;
    QTest::newRow("-32768") << -32768.0f;
    QTest::newRow("32767.5") << 32767.5f;
    QTest::newRow("32767.99") << 32767.99f;
}

void TestFlashMap::negativeValuesReadBackAsStored()
{
    QFETCH(float, value);
    QCOMPARE(exact(roundTrip(value)), exact(value));
}

void TestFlashMap::everyWholeNumberAndEveryFractionRoundTrips()
{
    // All 65536 whole words are tried, and QFAIL stops the test at the first mismatch and names
    // the value.
    for (int whole = -32768; whole <= 32767; ++whole) {
        const float value = float(whole);
        if (roundTrip(value) != value)
            QFAIL(qPrintable(QStringLiteral("whole number %1").arg(whole)));
    }
    // Every fraction word, below zero and above it.
    for (int tenThousandths = 0; tenThousandths < 10000; ++tenThousandths) {
        // Wholes -2 to 1 cover fractions on both sides of zero, including the -1 word that small
        // negative values use.
        for (const int whole : {-1, 0, -2, 1}) {
            // The sum is formed in double and then narrowed, so each value is the float nearest
            // whole + n/10000.
            const float value = float(whole + tenThousandths / 10000.0);
            if (roundTrip(value) != value)
                QFAIL(qPrintable(QStringLiteral("%1 + %2/10000").arg(whole).arg(tenThousandths)));
        }
    }
}

void TestFlashMap::packsOneCharacterPerWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wordCount");
    QTest::addColumn<std::vector<quint16>>("words");

    // Each character takes one word holding its code, and unused words are spaces (32). 'AB' in 20
    // words is 65, 66, then 18 spaces.
    std::vector<quint16> ab = repeated(32, 20);
    ab[0] = 65;
    ab[1] = 66;
    QTest::newRow("AB in a tag record") << QStringLiteral("AB") << 20 << ab;
    QTest::newRow("empty text is all spaces") << QString() << 12 << repeated(32, 12);

    const std::vector<quint16> cut{65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76};
    QTest::newRow("longer than the record is cut")
        << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ") << 12 << cut;

    std::vector<quint16> degree = repeated(32, 4);
    degree[0] = 57;
    degree[1] = 176;
    // U+00B0 is stored as its 8-bit code 176 in a single word.
    QTest::newRow("degree sign as its 8-bit code") << QStringLiteral("9\u00B0") << 4 << degree;
}

void TestFlashMap::packsOneCharacterPerWord()
{
    QFETCH(QString, text);
    QFETCH(int, wordCount);
    QFETCH(std::vector<quint16>, words);
    QCOMPARE(flashmap::packText(text, wordCount), words);
}

void TestFlashMap::unpacksAndTrims_data()
{
    QTest::addColumn<std::vector<quint16>>("words");
    QTest::addColumn<QString>("text");

    QTest::newRow("AB tag") << flashmap::packText(u"AB", 20) << QStringLiteral("AB");
    QTest::newRow("all 256") << repeated(256, 20) << QString();
    QTest::newRow("all 65535") << repeated(65535, 12) << QString();
    QTest::newRow("all spaces") << repeated(32, 20) << QString();
    // Words of 256 or above are dropped rather than read as characters, so 65, 256, 66, 4000, 67
    // reads as ABC. A record of only such words reads as empty.
    QTest::newRow("words of 256 or more are skipped") << std::vector<quint16>{65, 256, 66, 4000, 67} << QStringLiteral("ABC");
    // Trimming strips both ends, so leading spaces written by packText do not survive.
    QTest::newRow("leading spaces are lost") << flashmap::packText(u"  SN-42", 12) << QStringLiteral("SN-42");
    QTest::newRow("inner spaces stay") << flashmap::packText(u"Model 7 B", 20) << QStringLiteral("Model 7 B");
    QTest::newRow("degree sign") << std::vector<quint16>{57, 176, 67} << QStringLiteral("9\u00B0C");
    QTest::newRow("longer text comes back cut") << flashmap::packText(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ", 12)
                                                << QStringLiteral("ABCDEFGHIJKL");
}

void TestFlashMap::unpacksAndTrims()
{
    QFETCH(std::vector<quint16>, words);
    QFETCH(QString, text);
    QCOMPARE(flashmap::unpackText(words), text);
}

void TestFlashMap::aBankWithAnUnstorableValueGivesNoWords()
{
    // A qCutoff of 40000 cannot fit the whole word, so the whole bank is refused and the error
    // names the value.
    CalibrationSet calibration;
    calibration.qCutoff = 40000.0f;
    const auto words = flashmap::bankWords(calibration, false);
    QVERIFY(!words.ok());
    QVERIFY(words.error().contains(QStringLiteral("40000")));
}

void TestFlashMap::aBanksWordsLeaveTheUnusedAndReservedWordsAlone()
{
    CalibrationSet calibration;
    calibration.pFSvolts = 4.5f;
    calibration.mScaleFactorGPM = 25.0f;
    for (const bool factory : {false, true}) {
        const auto words = flashmap::bankWords(calibration, factory);
        QVERIFY(words.ok());
        QCOMPARE(words.value().size(), std::size_t{34});
        const int offset = factory ? 100 : 0;
        QList<int> expected;
        // Addresses run from 512 to 584 in steps of 2, which is 37 slots. Skipping 536, 558 and
        // 560 leaves the 34 words, and a factory bank shifts each address by 100.
        for (int address = 512; address <= 584; address += 2) {
            if (address != 536 && address != 558 && address != 560)
                expected.append(address + offset);
        }
        QList<int> addresses;
        for (const flashmap::AddressedWord& word : words.value())
            addresses.append(word.address);
        QCOMPARE(addresses, expected);
        // pFSvolts 4.5 is the first pair: whole 4 at 512 and fraction 5000 at 514. Index 32 at 582
        // holds the whole word 25 of mScaleFactorGPM.
        QCOMPARE(words.value().front(), (flashmap::AddressedWord{512 + offset, 4}));
        QCOMPARE(words.value()[1], (flashmap::AddressedWord{514 + offset, 5000}));
        QCOMPARE(words.value()[32], (flashmap::AddressedWord{582 + offset, 25}));
    }
}

void TestFlashMap::textWordsSitAtEvenAddresses()
{
    // Characters go to consecutive even addresses from the base, two apart, and the third word is
    // space padding.
    const std::vector<flashmap::AddressedWord> words = flashmap::textWords(u"AB", 800, 3);
    const std::vector<flashmap::AddressedWord> expected = {{800, 65}, {802, 66}, {804, 32}};
    QCOMPARE(words, expected);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object, since none of these
// checks needs an event loop.
QTEST_APPLESS_MAIN(TestFlashMap)
#include "tst_flashmap.moc"
