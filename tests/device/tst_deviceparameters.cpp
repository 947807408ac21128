/*
 * Checks DeviceParameters against a recording memory board: which addresses a load reads and a
 * store writes, and in what order. It also checks how each float is split into an integer word and
 * a fraction word and read back, how the marker at 590 decides whether serial and model are read,
 * and which box each failure brings. The expected layouts are written out here by hand with evens,
 * bankReads and bankWrites. Each test uses a Rig whose DeviceParameters works on the Rig's own
 * board, prompts and state. Refused writes, throwing calls or an absent instrument are set on the
 * board before the call under test.
 */
#include "core/rules/InstrumentState.h"
#include "device/DeviceParameters.h"
#include "device/rules/FlashMap.h"
#include "support/MemoryBoard.h"
#include "support/ScriptedPrompts.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

using Kind = MemoryBoard::CallKind;

namespace {

// Addresses first, first + 2, ... last.
QList<int> evens(int first, int last)
{
    // Inclusive of last and empty when first is past it; evens(700, 722) gives 12 addresses.
    QList<int> addresses;
    for (int address = first; address <= last; address += 2)
        addresses.append(address);
    return addresses;
}

// The memory's own layout, written out here so that a wrong layout in the program shows.
// A load reads every pair of a bank, the reserved ones too, but not the unused word at +24.
QList<int> bankReads(int base)
{
    // 38 reads: 12 from +0 to +22, then 26 from +26 to +76.
    return evens(base, base + 22) + evens(base + 26, base + 76);
}

// A store writes the 17 value pairs only: not the unused word, not the reserved pairs at +46
// and +74.
QList<int> bankWrites(int base)
{
    // 34 words, two per value: 12 from +0 to +22, 10 from +26 to +44 and 12 from +50 to +72.
    return evens(base, base + 22) + evens(base + 26, base + 44) + evens(base + 50, base + 72);
}

// 12 serial words, 20 model words and 20 tag words, each at an even address.
const QList<int> kSerialWords = evens(700, 722);
const QList<int> kModelWords = evens(740, 778);
const QList<int> kTagWords = evens(800, 838);

struct StoredField {
    int offset;  // of the integer word, from the bank base
    // A member pointer, so one table drives the setting, reading and comparing of all 17 fields.
    float CalibrationSet::*field;
};

// Each value's fraction word sits at offset + 2; the gaps at 24, 46 and 74 are the unused word and
// the reserved pairs.
const std::array<StoredField, 17> kStoredFields{{
    {0, &CalibrationSet::pFSvolts},   {4, &CalibrationSet::pFSunits},         {8, &CalibrationSet::pMSvolts},
    {12, &CalibrationSet::pMSunits},  {16, &CalibrationSet::pCutoff},         {20, &CalibrationSet::mScaleFactorPSI},
    {26, &CalibrationSet::tFSvolts},  {30, &CalibrationSet::tFSunits},        {34, &CalibrationSet::tMSvolts},
    {38, &CalibrationSet::tMSunits},  {42, &CalibrationSet::mScaleFactorC},   {50, &CalibrationSet::qFSvolts},
    {54, &CalibrationSet::qFSunits},  {58, &CalibrationSet::qMSvolts},        {62, &CalibrationSet::qMSunits},
    {66, &CalibrationSet::qCutoff},   {70, &CalibrationSet::mScaleFactorGPM},
}};

// Floats are compared exactly: QCOMPARE would compare them fuzzily.
QByteArray exact(float value)
{
    // Nine significant digits tell any two floats apart, so equal text means equal values.
    return QByteArray::number(static_cast<double>(value), 'g', 9);
}

void putText(MemoryBoard& board, int firstAddress, int wordCount, const QString& text)
{
    // One packed word per even address from firstAddress, wordCount of them.
    const std::vector<quint16> words = flashmap::packText(text, wordCount);
    for (int i = 0; i < wordCount; ++i)
        board.setWord(firstAddress + 2 * i, words[static_cast<std::size_t>(i)]);
}

QString textAt(const MemoryBoard& board, int firstAddress, int wordCount)
{
    std::vector<quint16> words;
    for (int i = 0; i < wordCount; ++i)
        words.push_back(board.word(firstAddress + 2 * i));
    return flashmap::unpackText(words);
}

// The derived factors hold something no load would give, so a missed recomputation shows.
void spoilDerivedFactors(CalibrationSet& set)
{
    set.mScaleFactorKPA = set.mScaleFactorMPA = set.mScaleFactorBar = set.mScaleFactorKgcm2 = -7.0f;
    set.mScaleFactorF = set.mScaleFactorLPM = -7.0f;
}

// Identity written by stores and laid down by storeMemory; it differs from the Rig's old values,
// so a read shows.
const IdentityEntry kEntry{QStringLiteral("SN-1001"), QStringLiteral("RZ 300 Hydraulic"), QStringLiteral("Press 4")};

enum class Procedure { WriteFactoryIdentity, ReadFactoryIdentity, WriteTagId, ReadTagId };

}  // namespace

// One instrument, its memory and the operator's message boxes.
struct Rig {
    MemoryBoard board;
    ScriptedPrompts prompts;
    InstrumentState state;
    // Declared after board, prompts and state, so those are built before it is constructed from
    // them.
    DeviceParameters device{board, prompts, state};

    Rig()
    {
        // Old values that a load must replace, or keep where it skips a read.
        state.identity.SerialNumber = QStringLiteral("old serial");
        state.identity.ModelNumber = QStringLiteral("old model");
        state.identity.TagId = QStringLiteral("old tag");
    }

    // A stored memory: marker, identity and a calibration in the bank.
    void storeMemory(bool factory = false)
    {
        // The factory bank lies 100 words above the working bank. The marker still goes to 590,
        // the only place a load looks for it.
        const int base = 512 + (factory ? 100 : 0);
        for (std::size_t i = 0; i < kStoredFields.size(); ++i) {
            // Field i gets the whole 100 + i and the fraction 10i + 1; pMSvolts (i = 2) holds 102
            // and 21, which read as 102.0021.
            board.setWord(base + kStoredFields[i].offset, quint16(100 + i));
            board.setWord(base + kStoredFields[i].offset + 2, quint16(10 * i + 1));
        }
        board.setWord(590, 1234);
        putText(board, 700, 12, kEntry.serial);
        putText(board, 740, 20, kEntry.model);
        putText(board, 800, 20, kEntry.tag);
    }

    bool everyCallOnBoardOne() const
    {
        return std::all_of(board.calls().begin(), board.calls().end(),
                           [](const MemoryBoard::Call& call) { return call.boardNumber == 1; });
    }

    // Empty unless exactly one box came up, so an extra box also fails the comparison.
    QString onlyMessageText() const { return prompts.messages().size() == 1 ? prompts.messages()[0].text : QString(); }
};

class TestDeviceParameters : public QObject {
    Q_OBJECT

private slots:
    void loadReadsTheBankInOrder_data();
    void loadReadsTheBankInOrder();
    void loadSetsEachFieldFromItsPair_data();
    void loadSetsEachFieldFromItsPair();
    void markerDecidesWhetherSerialAndModelAreRead_data();
    void markerDecidesWhetherSerialAndModelAreRead();
    void loadDerivesTheUnitFactors_data();
    void loadDerivesTheUnitFactors();

    void storeWritesBankMarkerAndIdentityInOrder_data();
    void storeWritesBankMarkerAndIdentityInOrder();
    void storeSplitsValuesIntoWords();
    void storedValuesReadBackAsStored_data();
    void storedValuesReadBackAsStored();
    void failedWritesAreCountedAndNoIdentityIsWritten_data();
    void failedWritesAreCountedAndNoIdentityIsWritten();
    void unstorableValueStopsTheStore_data();
    void unstorableValueStopsTheStore();
    void saveFactorySettingsFillsBothBanks();

    void identityWritersReportEveryWordWritten_data();
    void identityWritersReportEveryWordWritten();
    void refusedIdentityWordsDoNotSpoilTheStore();
    void identityProcedureReportsItsOwnLibraryFailure_data();
    void identityProcedureReportsItsOwnLibraryFailure();
    void identityFailuresDoNotStopTheLoadOrTheStore();

    void libraryFailureStopsTheLoad_data();
    void libraryFailureStopsTheLoad();
    void libraryFailureStopsTheStore_data();
    void libraryFailureStopsTheStore();

    void setupChannelQueue_data();
    void setupChannelQueue();
    void setupChannelQueueReportsAFailingLibrary();
};

void TestDeviceParameters::loadReadsTheBankInOrder_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QList<int>>("reads");

    const QList<int> identity = kSerialWords + kModelWords + kTagWords;
    // Without the marker, only the tag words follow the marker read.
    QTest::newRow("working bank, marker") << false << true << bankReads(512) + QList<int>{590} + identity;
    QTest::newRow("working bank, no marker") << false << false << bankReads(512) + QList<int>{590} + kTagWords;
    QTest::newRow("factory bank, marker at 590") << true << true << bankReads(612) + QList<int>{590} + identity;
    QTest::newRow("factory bank, no marker") << true << false << bankReads(612) + QList<int>{590} + kTagWords;
}

void TestDeviceParameters::loadReadsTheBankInOrder()
{
    QFETCH(bool, factory);
    QFETCH(bool, marked);
    QFETCH(QList<int>, reads);

    Rig rig;
    rig.board.setWord(590, marked ? 1234 : 0);
    rig.board.setWord(690, marked ? 0 : 1234);  // the factory bank has no marker of its own
    rig.device.LoadParameters(factory);

    QCOMPARE(rig.board.addresses(Kind::ReadWord), reads);
    // 91 = 38 bank reads + 1 marker + 52 identity words; 59 = 38 + 1 + 20 tag words.
    QCOMPARE(reads.size(), marked ? 91 : 59);
    QCOMPARE(rig.board.calls().size(), std::size_t(reads.size()));  // nothing but reads
    QVERIFY(rig.everyCallOnBoardOne());
    // The flag is the inverse of finding the marker.
    QCOMPARE(rig.state.identity.FactoryRecordBlank, !marked);
    QCOMPARE(rig.prompts.messages().size(), 0);
}

void TestDeviceParameters::loadSetsEachFieldFromItsPair_data()
{
    QTest::addColumn<bool>("factory");
    QTest::newRow("working bank") << false;
    QTest::newRow("factory bank") << true;
}

void TestDeviceParameters::loadSetsEachFieldFromItsPair()
{
    QFETCH(bool, factory);

    Rig rig;
    rig.storeMemory(factory);
    // The other bank and the reserved pairs hold other numbers, which must land nowhere.
    const int base = factory ? 612 : 512;
    const int otherBase = factory ? 512 : 612;
    for (const int address : bankReads(otherBase))
        rig.board.setWord(address, 5);
    // The unused word and the reserved pairs are read but kept nowhere.
    for (const int address : {base + 24, base + 46, base + 48, base + 74, base + 76})
        rig.board.setWord(address, 7);
    // A negative integer word.
    rig.board.setWord(base + 8, quint16(-3));

    rig.device.LoadParameters(factory);

    for (std::size_t i = 0; i < kStoredFields.size(); ++i) {
        // The fraction is added even to a negative whole: -3 with 21 gives -2.9979, not -3.0021.
        const int whole = i == 2 ? -3 : int(100 + i);
        const float expected = float(whole + (10 * i + 1) / 10000.0);
        QVERIFY2(rig.state.calibration.*kStoredFields[i].field == expected,
                 qPrintable(QStringLiteral("field at offset %1 holds %2, not %3")
                                .arg(kStoredFields[i].offset)
                                .arg(double(rig.state.calibration.*kStoredFields[i].field), 0, 'g', 9)
                                .arg(double(expected), 0, 'g', 9)));
    }
    QCOMPARE(exact(rig.state.calibration.pMSvolts), exact(-2.9979f));
}

void TestDeviceParameters::markerDecidesWhetherSerialAndModelAreRead_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<int>("marker590");
    QTest::addColumn<int>("marker690");
    QTest::addColumn<bool>("blank");

    QTest::newRow("working, marker") << false << 1234 << 0 << false;
    QTest::newRow("working, 0 at 590") << false << 0 << 1234 << true;
    // Only the exact marker value counts; 1235 and an erased 0xFFFF both read as blank.
    QTest::newRow("working, another word at 590") << false << 1235 << 1234 << true;
    QTest::newRow("working, erased marker") << false << 0xFFFF << 1234 << true;
    QTest::newRow("factory, marker at 590") << true << 1234 << 0 << false;
    // The factory load also looks at 590, so a marker only at 690 leaves the record blank.
    QTest::newRow("factory, marker only at 690") << true << 0 << 1234 << true;
}

void TestDeviceParameters::markerDecidesWhetherSerialAndModelAreRead()
{
    QFETCH(bool, factory);
    QFETCH(int, marker590);
    QFETCH(int, marker690);
    QFETCH(bool, blank);

    Rig rig;
    rig.storeMemory(factory);
    rig.board.setWord(590, quint16(marker590));
    rig.board.setWord(690, quint16(marker690));
    // Starting from the opposite flag forces the load to set it.
    rig.state.identity.FactoryRecordBlank = !blank;

    rig.device.LoadParameters(factory);

    QCOMPARE(rig.state.identity.FactoryRecordBlank, blank);
    QCOMPARE(rig.state.identity.SerialNumber, blank ? QStringLiteral("old serial") : kEntry.serial);
    QCOMPARE(rig.state.identity.ModelNumber, blank ? QStringLiteral("old model") : kEntry.model);
    QCOMPARE(rig.state.identity.TagId, kEntry.tag);  // read either way
}

void TestDeviceParameters::loadDerivesTheUnitFactors_data()
{
    QTest::addColumn<QList<int>>("slopeWords");  // PSI, C and GPM pairs
    QTest::addColumn<bool>("absent");

    // Whole and fraction words per slope: 1250 and 2500 read as 1250.25.
    QTest::newRow("1250.25 psi, 26.6667 C, 2.5 gpm") << QList<int>{1250, 2500, 26, 6667, 2, 5000} << false;
    // 65535 read signed is -1, and with 5000 gives -0.5; 65526 gives -10; 65534 with 1 gives
    // -1.9999.
    QTest::newRow("negative slopes") << QList<int>{65535, 5000, 65526, 0, 65534, 1} << false;
    QTest::newRow("zero") << QList<int>{0, 0, 0, 0, 0, 0} << false;
    // With the board absent the slopes read are not checked, but the factors must still be derived
    // from whatever the slopes hold.
    QTest::newRow("absent instrument") << QList<int>{1250, 0, 26, 0, 2, 0} << true;
}

void TestDeviceParameters::loadDerivesTheUnitFactors()
{
    QFETCH(QList<int>, slopeWords);
    QFETCH(bool, absent);

    Rig rig;
    rig.board.setWord(532, quint16(slopeWords[0]));
    rig.board.setWord(534, quint16(slopeWords[1]));
    rig.board.setWord(554, quint16(slopeWords[2]));
    rig.board.setWord(556, quint16(slopeWords[3]));
    rig.board.setWord(582, quint16(slopeWords[4]));
    rig.board.setWord(584, quint16(slopeWords[5]));
    if (absent)
        rig.board.setAbsent();
    // Spoiled, so each factor checked below must have been recomputed.
    spoilDerivedFactors(rig.state.calibration);

    rig.device.LoadParameters(false);

    const CalibrationSet& set = rig.state.calibration;
    const double psi = set.mScaleFactorPSI;
    const double celsius = set.mScaleFactorC;
    const double gpm = set.mScaleFactorGPM;
    if (!absent)
        QCOMPARE(exact(set.mScaleFactorPSI), exact(float(qint16(slopeWords[0]) + slopeWords[1] / 10000.0)));
    QCOMPARE(exact(set.mScaleFactorKPA), exact(float(psi * 6.894757)));
    QCOMPARE(exact(set.mScaleFactorMPA), exact(float(psi * 0.006894757293)));
    QCOMPARE(exact(set.mScaleFactorBar), exact(float(psi * 0.06894757)));
    QCOMPARE(exact(set.mScaleFactorKgcm2), exact(float(psi * 0.07030696)));
    QCOMPARE(exact(set.mScaleFactorF), exact(float(celsius * 1.8)));
    QCOMPARE(exact(set.mScaleFactorLPM), exact(float(gpm * 3.785412)));
}

void TestDeviceParameters::storeWritesBankMarkerAndIdentityInOrder_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QString>("success");

    // The working store writes the tag and the factory store writes serial and model; the marker
    // comes between bank and identity.
    QTest::newRow("working bank") << false << bankWrites(512) + QList<int>{590} + kTagWords
                                  << QStringLiteral("Storing Calibration Parameters Successful");
    QTest::newRow("factory bank") << true << bankWrites(612) + QList<int>{590} + kSerialWords + kModelWords
                                  << QStringLiteral("Storing Factory Defaults Successful");
}

void TestDeviceParameters::storeWritesBankMarkerAndIdentityInOrder()
{
    QFETCH(bool, factory);
    QFETCH(QList<int>, writes);
    QFETCH(QString, success);

    Rig rig;
    rig.device.StoreParameters(factory, kEntry);

    QCOMPARE(rig.board.addresses(Kind::WriteWord), writes);
    // 67 = 34 value words + marker + 32 serial and model words; 55 = 34 + 1 + 20 tag words.
    QCOMPARE(writes.size(), factory ? 67 : 55);
    QCOMPARE(rig.board.calls().size(), std::size_t(writes.size()));  // nothing but writes
    QVERIFY(rig.everyCallOnBoardOne());
    QCOMPARE(rig.board.word(590), quint16(1234));

    QCOMPARE(rig.prompts.messages().size(), 1);
    const Message& message = rig.prompts.messages()[0];
    QCOMPARE(message.title, QStringLiteral("Download Successful"));
    QCOMPARE(message.text, success);
    QCOMPARE(message.icon, PromptIcon::None);
    QCOMPARE(message.buttons, PromptButtons::Ok);

    if (factory) {
        QCOMPARE(textAt(rig.board, 700, 12), kEntry.serial);
        QCOMPARE(textAt(rig.board, 740, 20), kEntry.model);
    } else {
        QCOMPARE(textAt(rig.board, 800, 20), kEntry.tag);
    }
}

void TestDeviceParameters::storeSplitsValuesIntoWords()
{
    Rig rig;
    CalibrationSet& set = rig.state.calibration;
    set.pFSvolts = 4.5f;
    set.mScaleFactorPSI = 1250.25f;
    set.tMSunits = -40.5f;
    set.qCutoff = 0.0012f;
    set.mScaleFactorGPM = 2.99996f;

    rig.device.StoreParameters(false, {QString(), QString(), QStringLiteral("AB")});

    // 4.5 gives 4 and 5000. -40.5 gives -41 (65495 unsigned) and 5000, so the fraction counts up
    // from the next lower whole. 0.0012 gives 0 and 12. 2.99996 rounds its fraction to 10000,
    // which carries into 3 and 0.
    const QList<std::pair<int, int>> expected{{512, 4},    {514, 5000}, {532, 1250}, {534, 2500}, {550, 65495},
                                              {552, 5000}, {578, 0},    {580, 12},   {582, 3},    {584, 0}};
    for (const auto& [address, word] : expected)
        QVERIFY2(rig.board.word(address) == word, qPrintable(QStringLiteral("word at %1").arg(address)));

    // The tag fills all 20 words: A and B, then spaces.
    QList<int> tag(20, 32);
    tag[0] = 65;
    tag[1] = 66;
    QList<int> written;
    for (const int address : kTagWords)
        written.append(rig.board.word(address));
    QCOMPARE(written, tag);
}

void TestDeviceParameters::storedValuesReadBackAsStored_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QList<float>>("values");

    // Negative values and values near the limits of a signed 16-bit integer word.
    const QList<float> values{-0.0001f, -0.5f,     -1.25f,     -40.0f, -273.15f, -32768.0f,  -32767.9f, 32767.5f, 32767.0f,
                              0.0f,     1250.25f,  -9999.999f, 4.5f,   -2.3456f, -32767.99f, 0.0012f,   32767.99f};
    QTest::newRow("working bank") << false << values;
    QTest::newRow("factory bank") << true << values;
}

void TestDeviceParameters::storedValuesReadBackAsStored()
{
    QFETCH(bool, factory);
    QFETCH(QList<float>, values);
    QCOMPARE(values.size(), qsizetype(kStoredFields.size()));

    Rig rig;
    for (std::size_t i = 0; i < kStoredFields.size(); ++i)
        rig.state.calibration.*kStoredFields[i].field = values[qsizetype(i)];
    rig.device.StoreParameters(factory, kEntry);
    QCOMPARE(rig.prompts.messages().size(), 1);
    QCOMPARE(rig.prompts.messages()[0].title, QStringLiteral("Download Successful"));

    // A fresh state, read through a second DeviceParameters on the same board, so only the memory
    // carries the values over.
    InstrumentState fresh;
    DeviceParameters reader(rig.board, rig.prompts, fresh);
    reader.LoadParameters(factory);
    for (std::size_t i = 0; i < kStoredFields.size(); ++i)
        QCOMPARE(exact(fresh.calibration.*kStoredFields[i].field), exact(values[qsizetype(i)]));
}

void TestDeviceParameters::failedWritesAreCountedAndNoIdentityIsWritten_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<QSet<int>>("failing");
    QTest::addColumn<bool>("everyWrite");
    QTest::addColumn<bool>("absent");
    QTest::addColumn<int>("count");

    // 512, 546 and 584 are value words of the working bank; 614, 640 and 684 are value words of
    // the factory bank.
    QTest::newRow("three value words") << false << QSet<int>{512, 546, 584} << false << false << 3;
    QTest::newRow("three value words, factory bank") << true << QSet<int>{614, 640, 684} << false << false << 3;
    QTest::newRow("only the marker") << false << QSet<int>{590} << false << false << 1;
    QTest::newRow("only the marker, factory bank") << true << QSet<int>{590} << false << false << 1;
    // 35 = 34 value words + marker; identity words are neither written nor counted.
    QTest::newRow("every write") << false << QSet<int>{} << true << false << 35;
    QTest::newRow("every write, factory bank") << true << QSet<int>{} << true << false << 35;
    // An absent instrument refuses every write, just as failEveryWrite does.
    QTest::newRow("absent instrument") << false << QSet<int>{} << false << true << 35;
}

void TestDeviceParameters::failedWritesAreCountedAndNoIdentityIsWritten()
{
    QFETCH(bool, factory);
    QFETCH(QSet<int>, failing);
    QFETCH(bool, everyWrite);
    QFETCH(bool, absent);
    QFETCH(int, count);

    Rig rig;
    rig.board.failWritesAt(failing);
    rig.board.failEveryWrite(everyWrite);
    if (absent)
        rig.board.setAbsent();

    rig.device.StoreParameters(factory, kEntry);

    // The store goes on past a refused word, and writes the marker whatever came before.
    QCOMPARE(rig.board.addresses(Kind::WriteWord), bankWrites(factory ? 612 : 512) + QList<int>{590});
    QCOMPARE(rig.prompts.messages().size(), 1);
    const Message& message = rig.prompts.messages()[0];
    QCOMPARE(message.title, QStringLiteral("Download Error!"));
    // The count of refused words is part of the text.
    QCOMPARE(message.text,
             QStringLiteral("Failed to Store ") + QString::number(count) +
                 QStringLiteral(" Calibration Parameters\n\nPlease Try Saving Again."));
    QCOMPARE(message.icon, PromptIcon::Critical);
    QCOMPARE(message.buttons, PromptButtons::Ok);
}

void TestDeviceParameters::unstorableValueStopsTheStore_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<int>("fieldIndex");
    QTest::addColumn<float>("value");
    QTest::addColumn<QList<int>>("writes");

    // tFSunits is field 7 at offset 30, so the pairs of fields 0 to 6 (up to 540) are written and
    // its own pair is not.
    QTest::newRow("40000 in tFSunits") << false << 7 << 40000.0f << evens(512, 534) + evens(538, 540);
    QTest::newRow("40000 in the first value") << false << 0 << 40000.0f << QList<int>{};
    // The last of the 17 pairs fails, so 32 of the 34 words are written.
    QTest::newRow("-40000 in the last value, factory bank") << true << 16 << -40000.0f << bankWrites(612).mid(0, 32);
    // 32768 is one past the signed 16-bit range of the integer word.
    QTest::newRow("32768 in pCutoff") << false << 4 << 32768.0f << evens(512, 526);
    // An infinite slope fails the same way, at field 5.
    QTest::newRow("infinite slope") << false << 5 << std::numeric_limits<float>::infinity() << evens(512, 530);
}

void TestDeviceParameters::unstorableValueStopsTheStore()
{
    QFETCH(bool, factory);
    QFETCH(int, fieldIndex);
    QFETCH(float, value);
    QFETCH(QList<int>, writes);

    Rig rig;
    rig.state.calibration.*kStoredFields[std::size_t(fieldIndex)].field = value;
    rig.device.StoreParameters(factory, kEntry);

    // The words before stay written; the marker and the identity are not written.
    QCOMPARE(rig.board.addresses(Kind::WriteWord), writes);
    // No marker means a later load treats the record as blank.
    QVERIFY(!rig.board.holds(590));

    QCOMPARE(rig.prompts.messages().size(), 1);
    const Message& message = rig.prompts.messages()[0];
    QCOMPARE(message.title, QStringLiteral("Calibration Error"));
    // The box carries the error text IntegerWord gives for the same value.
    QCOMPARE(message.text, QStringLiteral("Write Flash Error.\n\n") + flashmap::IntegerWord(value).error());
    QVERIFY(message.text.contains(u"Overflow"));
    QCOMPARE(message.icon, PromptIcon::Critical);
    QCOMPARE(message.buttons, PromptButtons::Ok);
}

// "Save Factory Settings": the factory bank, then the working bank.
void TestDeviceParameters::saveFactorySettingsFillsBothBanks()
{
    Rig rig;
    for (std::size_t i = 0; i < kStoredFields.size(); ++i)
        rig.state.calibration.*kStoredFields[i].field = float(i) * 1.5f - 4.25f;

    rig.device.StoreParameters(true, kEntry);
    rig.device.StoreParameters(false, kEntry);

    // The factory store comes first and the working store second, each with its own success box.
    QCOMPARE(rig.prompts.messageTexts(), (QStringList{QStringLiteral("Storing Factory Defaults Successful"),
                                                      QStringLiteral("Storing Calibration Parameters Successful")}));
    // Each working-bank word equals the factory-bank word 100 above it.
    for (const int address : bankWrites(512))
        QCOMPARE(rig.board.word(address + 100), rig.board.word(address));

    // A restore reads the factory bank and the identity back.
    InstrumentState fresh;
    DeviceParameters reader(rig.board, rig.prompts, fresh);
    reader.LoadParameters(true);
    for (std::size_t i = 0; i < kStoredFields.size(); ++i)
        QCOMPARE(exact(fresh.calibration.*kStoredFields[i].field), exact(float(i) * 1.5f - 4.25f));
    QCOMPARE(fresh.identity.SerialNumber, kEntry.serial);
    QCOMPARE(fresh.identity.ModelNumber, kEntry.model);
    QCOMPARE(fresh.identity.TagId, kEntry.tag);
    QCOMPARE(fresh.identity.FactoryRecordBlank, false);
}

void TestDeviceParameters::identityWritersReportEveryWordWritten_data()
{
    QTest::addColumn<Procedure>("procedure");
    QTest::addColumn<QSet<int>>("failing");
    QTest::addColumn<bool>("result");

    QTest::newRow("factory identity, all written") << Procedure::WriteFactoryIdentity << QSet<int>{} << true;
    QTest::newRow("factory identity, a serial word refused")
        << Procedure::WriteFactoryIdentity << QSet<int>{702} << false;
    QTest::newRow("factory identity, the last model word refused")
        << Procedure::WriteFactoryIdentity << QSet<int>{778} << false;
    QTest::newRow("tag, all written") << Procedure::WriteTagId << QSet<int>{} << true;
    QTest::newRow("tag, two words refused") << Procedure::WriteTagId << QSet<int>{800, 820} << false;
}

void TestDeviceParameters::identityWritersReportEveryWordWritten()
{
    QFETCH(Procedure, procedure);
    QFETCH(QSet<int>, failing);
    QFETCH(bool, result);

    Rig rig;
    rig.board.failWritesAt(failing);
    const bool factory = procedure == Procedure::WriteFactoryIdentity;
    // Both writers return false if any word was refused, yet still write every word and show no
    // box themselves.
    const bool written = factory ? rig.device.WriteFactoryIdentity(kEntry) : rig.device.WriteTagId(kEntry);

    QCOMPARE(written, result);
    // A refused word does not stop the others.
    QCOMPARE(rig.board.addresses(Kind::WriteWord), factory ? kSerialWords + kModelWords : kTagWords);
    QCOMPARE(rig.prompts.messages().size(), 0);
}

// The store's message speaks of the calibration; refused identity words do not change it.
void TestDeviceParameters::refusedIdentityWordsDoNotSpoilTheStore()
{
    Rig rig;
    rig.board.failWritesAt({804, 806});
    rig.device.StoreParameters(false, kEntry);
    // All 55 writes are made, and the success box ignores the two refused tag words.
    QCOMPARE(rig.board.addresses(Kind::WriteWord).size(), 55);
    QCOMPARE(rig.prompts.messageTexts(), QStringList{QStringLiteral("Storing Calibration Parameters Successful")});
}

void TestDeviceParameters::identityProcedureReportsItsOwnLibraryFailure_data()
{
    QTest::addColumn<Procedure>("procedure");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("address");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("callsMade");
    QTest::addColumn<QStringList>("identity");  // serial, model, tag afterwards

    const QStringList old{QStringLiteral("old serial"), QStringLiteral("old model"), QStringLiteral("old tag")};
    // The factory writer throws at 700 after one call, and at 740 after 12 serial words plus the
    // first model word; both give the serial-number text.
    QTest::newRow("write serial and model, fails at the first word")
        << Procedure::WriteFactoryIdentity << Kind::WriteWord << 700 << QStringLiteral("Write Serial Number Flash Error.")
        << 1 << old;
    QTest::newRow("write serial and model, fails in the model")
        << Procedure::WriteFactoryIdentity << Kind::WriteWord << 740 << QStringLiteral("Write Serial Number Flash Error.")
        << 13 << old;
    // A read throwing at 746 comes after 16 calls (12 serial, 4 model); the serial has been taken
    // but the model has not.
    QTest::newRow("read serial and model, fails in the model")
        << Procedure::ReadFactoryIdentity << Kind::ReadWord << 746 << QStringLiteral("Read Serial Number Flash Error.")
        << 16 << QStringList{kEntry.serial, old[1], old[2]};
    QTest::newRow("write tag, fails in the middle")
        << Procedure::WriteTagId << Kind::WriteWord << 810 << QStringLiteral("Write Tag ID Flash Error.") << 6 << old;
    QTest::newRow("read tag, fails at the last word")
        << Procedure::ReadTagId << Kind::ReadWord << 838 << QStringLiteral("Read Tag ID Flash Error.") << 20 << old;
}

void TestDeviceParameters::identityProcedureReportsItsOwnLibraryFailure()
{
    QFETCH(Procedure, procedure);
    QFETCH(Kind, kind);
    QFETCH(int, address);
    QFETCH(QString, firstLine);
    QFETCH(int, callsMade);
    QFETCH(QStringList, identity);

    Rig rig;
    rig.storeMemory();
    // The board call of this kind at this address throws, and its text is carried into the box.
    rig.board.throwOn(kind, address, QStringLiteral("The board library stopped answering."));

    switch (procedure) {
    case Procedure::WriteFactoryIdentity:
        QCOMPARE(rig.device.WriteFactoryIdentity(kEntry), false);
        break;
    case Procedure::WriteTagId:
        QCOMPARE(rig.device.WriteTagId(kEntry), false);
        break;
    case Procedure::ReadFactoryIdentity:
        rig.device.ReadFactoryIdentity();
        break;
    case Procedure::ReadTagId:
        rig.device.ReadTagId();
        break;
    }

    // It stops at the failing call.
    QCOMPARE(rig.board.calls().size(), std::size_t(callsMade));
    QCOMPARE(rig.board.calls().back().address, address);

    QCOMPARE(rig.prompts.messages().size(), 1);
    const Message& message = rig.prompts.messages()[0];
    QCOMPARE(message.title, QStringLiteral("Calibration Error"));
    QCOMPARE(message.text, firstLine + QStringLiteral("\n\nThe board library stopped answering."));
    QCOMPARE(message.icon, PromptIcon::Critical);
    QCOMPARE(message.buttons, PromptButtons::Ok);

    const DeviceIdentity& now = rig.state.identity;
    // The write rows leave the identity in state as it was; the read rows keep only what was
    // complete before the throw.
    QCOMPARE((QStringList{now.SerialNumber, now.ModelNumber, now.TagId}), identity);
}

void TestDeviceParameters::identityFailuresDoNotStopTheLoadOrTheStore()
{
    {
        Rig rig;
        rig.storeMemory();
        spoilDerivedFactors(rig.state.calibration);
        // A throwing serial read gives its own box and keeps the old serial, yet the tag is still
        // read, the marker still counts and the factors are derived.
        rig.board.throwOn(Kind::ReadWord, 700, QStringLiteral("Serial lost."));
        rig.device.LoadParameters(false);
        QCOMPARE(rig.prompts.messageTexts(), QStringList{QStringLiteral("Read Serial Number Flash Error.\n\nSerial lost.")});
        QCOMPARE(rig.state.identity.SerialNumber, QStringLiteral("old serial"));
        QCOMPARE(rig.state.identity.TagId, kEntry.tag);
        QCOMPARE(rig.state.identity.FactoryRecordBlank, false);
        QCOMPARE(exact(rig.state.calibration.mScaleFactorBar), exact(float(double(rig.state.calibration.mScaleFactorPSI) * 0.06894757)));
    }
    {
        Rig rig;
        // A throwing tag write gives two boxes: its error, then the usual success.
        rig.board.throwOn(Kind::WriteWord, 800, QStringLiteral("Tag lost."));
        rig.device.StoreParameters(false, kEntry);
        QCOMPARE(rig.prompts.messageTexts(), (QStringList{QStringLiteral("Write Tag ID Flash Error.\n\nTag lost."),
                                                          QStringLiteral("Storing Calibration Parameters Successful")}));
    }
}

void TestDeviceParameters::libraryFailureStopsTheLoad_data()
{
    QTest::addColumn<std::optional<int>>("address");
    QTest::addColumn<QList<int>>("reads");

    // With no address the first read throws, so only 512 is recorded.
    QTest::newRow("no library") << std::optional<int>{} << QList<int>{512};
    // 546 is the integer word of tMSvolts; reads stop there.
    QTest::newRow("fails at tMSvolts") << std::optional<int>{546} << evens(512, 534) + evens(538, 546);
    QTest::newRow("fails at the marker") << std::optional<int>{590} << bankReads(512) + QList<int>{590};
}

void TestDeviceParameters::libraryFailureStopsTheLoad()
{
    QFETCH(std::optional<int>, address);
    QFETCH(QList<int>, reads);

    Rig rig;
    rig.storeMemory();
    rig.state.calibration.tMSvolts = 9.0f;
    rig.state.identity.FactoryRecordBlank = true;
    spoilDerivedFactors(rig.state.calibration);
    rig.board.throwOn(Kind::ReadWord, address, QStringLiteral("Library not found."));

    rig.device.LoadParameters(false);

    QCOMPARE(rig.board.addresses(Kind::ReadWord), reads);
    QCOMPARE(rig.onlyMessageText(), QStringLiteral("Read Flash Error.\n\nLibrary not found."));
    QCOMPARE(rig.prompts.messages()[0].title, QStringLiteral("Calibration Error"));
    QCOMPARE(rig.prompts.messages()[0].icon, PromptIcon::Critical);

    // Pairs read before the failure keep their new values; the rest is as it was.
    const CalibrationSet& set = rig.state.calibration;
    // pFSvolts takes 100.0001 once 514 is read; tMSvolts (field 8) takes 108.0081 only if 548 was
    // read.
    QCOMPARE(exact(set.pFSvolts), exact(reads.contains(514) ? 100.0001f : 0.0f));
    QCOMPARE(exact(set.tMSvolts), exact(reads.contains(548) ? 108.0081f : 9.0f));
    // A failed load derives no factors and leaves the blank flag and the tag alone, even when only
    // the marker read failed.
    QCOMPARE(set.mScaleFactorBar, -7.0f);
    QCOMPARE(rig.state.identity.FactoryRecordBlank, true);
    QCOMPARE(rig.state.identity.TagId, QStringLiteral("old tag"));
}

void TestDeviceParameters::libraryFailureStopsTheStore_data()
{
    QTest::addColumn<bool>("factory");
    QTest::addColumn<std::optional<int>>("address");
    QTest::addColumn<QList<int>>("writes");

    QTest::newRow("no library") << false << std::optional<int>{} << QList<int>{512};
    QTest::newRow("fails at the marker") << false << std::optional<int>{590} << bankWrites(512) + QList<int>{590};
    // 650 is the integer word of tMSunits in the factory bank.
    QTest::newRow("fails in the factory bank") << true << std::optional<int>{650} << evens(612, 634) + evens(638, 650);
}

void TestDeviceParameters::libraryFailureStopsTheStore()
{
    QFETCH(bool, factory);
    QFETCH(std::optional<int>, address);
    QFETCH(QList<int>, writes);

    Rig rig;
    rig.board.throwOn(Kind::WriteWord, address, QStringLiteral("Library not found."));
    rig.device.StoreParameters(factory, kEntry);

    QCOMPARE(rig.board.addresses(Kind::WriteWord), writes);
    // After a throw the marker is never written.
    QVERIFY(!rig.board.holds(590));
    QCOMPARE(rig.onlyMessageText(), QStringLiteral("Write Flash Error.\n\nLibrary not found."));
    QCOMPARE(rig.prompts.messages()[0].title, QStringLiteral("Calibration Error"));
    QCOMPARE(rig.prompts.messages()[0].icon, PromptIcon::Critical);
}

void TestDeviceParameters::setupChannelQueue_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<std::optional<PromptAnswer>>("answer");
    QTest::addColumn<StartupChoice>("choice");
    QTest::addColumn<QString>("title");  // empty: no box
    QTest::addColumn<QString>("text");
    QTest::addColumn<PromptIcon>("icon");
    QTest::addColumn<PromptButtons>("buttons");

    const QString warning = QStringLiteral(
        "The Duriza Ravaz does not appear to be connected to the PC,\n\n"
        "You must connect the Duriza Ravaz to the PC before starting this program.\n"
        "Do you wish to exit?");
    const auto boardError = [](int code) {
        return QStringLiteral("Error setting board gains!  Error: ") + QString::number(code) +
               QStringLiteral("\nTry shutting down this software, reconnecting the USB cable, and reloading software");
    };
    const std::optional<PromptAnswer> none;

    // Result 0 asks nothing. 1 to 3 mean an absent instrument and ask whether to exit, where Yes
    // gives Exit. Any other code reports a board error and goes on.
    QTest::newRow("connected") << 0 << none << StartupChoice::GoOn << QString() << QString() << PromptIcon::None
                               << PromptButtons::Ok;
    QTest::newRow("absent (1), exit") << 1 << std::optional{PromptAnswer::Yes} << StartupChoice::Exit
                                      << QStringLiteral("WARNING") << warning << PromptIcon::None << PromptButtons::YesNo;
    QTest::newRow("absent (2), go on") << 2 << std::optional{PromptAnswer::No} << StartupChoice::GoOn
                                       << QStringLiteral("WARNING") << warning << PromptIcon::None << PromptButtons::YesNo;
    QTest::newRow("absent (3), exit") << 3 << std::optional{PromptAnswer::Yes} << StartupChoice::Exit
                                      << QStringLiteral("WARNING") << warning << PromptIcon::None << PromptButtons::YesNo;
    QTest::newRow("absent (3), go on") << 3 << std::optional{PromptAnswer::No} << StartupChoice::GoOn
                                       << QStringLiteral("WARNING") << warning << PromptIcon::None << PromptButtons::YesNo;
    QTest::newRow("board error 4") << 4 << none << StartupChoice::GoOn << kProgramTitle << boardError(4)
                                   << PromptIcon::Critical << PromptButtons::Ok;
    QTest::newRow("board error 117") << 117 << none << StartupChoice::GoOn << kProgramTitle << boardError(117)
                                     << PromptIcon::Critical << PromptButtons::Ok;
}

void TestDeviceParameters::setupChannelQueue()
{
    QFETCH(int, result);
    QFETCH(std::optional<PromptAnswer>, answer);
    QFETCH(StartupChoice, choice);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(PromptIcon, icon);
    QFETCH(PromptButtons, buttons);

    Rig rig;
    rig.board.setQueueResult(result);
    if (answer)
        rig.prompts.answerNext(*answer);

    QCOMPARE(rig.device.SetupChannelQueue(), choice);

    QCOMPARE(rig.board.calls().size(), std::size_t(1));
    QCOMPARE(rig.board.calls()[0].kind, Kind::LoadChannelQueue);
    QVERIFY(rig.everyCallOnBoardOne());
    // One queue load on board one: channels 0, 1 and 2, each with gain 16.
    const auto& request = rig.board.lastQueueRequest();
    QVERIFY(request.has_value());
    QCOMPARE(request->channels, (QList<qint16>{0, 1, 2}));
    QCOMPARE(request->gains, (QList<qint16>{16, 16, 16}));
    QCOMPARE(request->count, 3);

    if (title.isEmpty()) {
        QCOMPARE(rig.prompts.messages().size(), 0);
        return;
    }
    QCOMPARE(rig.prompts.messages().size(), 1);
    const Message& message = rig.prompts.messages()[0];
    QCOMPARE(message.title, title);
    QCOMPARE(message.text, text);
    QCOMPARE(message.icon, icon);
    QCOMPARE(message.buttons, buttons);
}

// A library that cannot run is reported, and start-up goes on as without the instrument.
void TestDeviceParameters::setupChannelQueueReportsAFailingLibrary()
{
    Rig rig;
    // Without an address, the queue load itself throws.
    rig.board.throwOn(Kind::LoadChannelQueue, std::nullopt, QStringLiteral("The board library is not installed."));

    // A throwing library still gives GoOn, with a critical Board Setup Error box.
    QCOMPARE(rig.device.SetupChannelQueue(), StartupChoice::GoOn);

    QCOMPARE(rig.onlyMessageText(), QStringLiteral("Board Setup Error.\n\nThe board library is not installed."));
    QCOMPARE(rig.prompts.messages()[0].title, QStringLiteral("Calibration Error"));
    QCOMPARE(rig.prompts.messages()[0].icon, PromptIcon::Critical);
    QCOMPARE(rig.prompts.messages()[0].buttons, PromptButtons::Ok);
}

QTEST_APPLESS_MAIN(TestDeviceParameters)
#include "tst_deviceparameters.moc"
