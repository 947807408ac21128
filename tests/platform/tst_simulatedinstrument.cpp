/*
 * Tests the simulated hardware behind the program's acquisition. The switch string is parsed into
 * SimulationOptions, directly or from the environment. SimulatedInstrument keeps parameter memory
 * in a text file and reads time from a supplied clock. SimulatedBoardLibrary reads and writes
 * 16-bit words of that memory, and SimulatedAnalogInScan emits blockReady for each block the clock
 * says is due. ManualClock lets a test move time by hand and then call deliverDueBlocks.
 * BlockCollector unpacks each block into per-channel samples, so the voltages can be checked
 * against calibration. init gives every test a fresh folder and a clock at zero.
 */
#include "core/rules/InstrumentState.h"
#include "device/rules/FlashMap.h"
#include "platform/Acquisition.h"
#include "platform/BlockUnpack.h"
#include "platform/SimulatedAnalogInScan.h"
#include "platform/SimulatedBoardLibrary.h"
#include "platform/SimulatedInstrument.h"
#include "platform/SimulationOptions.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

namespace {

// Nanoseconds, the unit the clock reports.
constexpr qint64 kSecond = 1'000'000'000;
// Channel 0 carries pressure, channel 1 temperature and channel 2 flow, as the voltage tests read
// them.
constexpr std::array<qint16, 3> kChannels{0, 1, 2};
// Gain code 16 on every channel; channelQueue shows that code 3 is refused.
constexpr std::array<qint16, 3> kGains{16, 16, 16};

// A clock the test moves by hand; every copy reads the same time.
struct ManualClock {
    // Shared so that every copy and every clock lambda handed out reads and moves the same
    // counter.
    std::shared_ptr<qint64> ns = std::make_shared<qint64>(0);
    SimulatedInstrument::Clock clock() const
    {
        // Captures the shared pointer by value, so an instrument's clock stays valid after the
        // ManualClock that made it is replaced.
        return [time = ns] { return *time; };
    }
    // const because only the shared value changes, not the pointer.
    void advance(qint64 by) const { *ns += by; }
    void set(qint64 to) const { *ns = to; }
};

// A stored float takes two words, at address and address + 2; the addresses step by 2 per word.
// Board number 1 is the one that answers.
float readValue(BoardLibrary& board, int address)
{
    return flashmap::joinPair(board.ReadWord(1, address), board.ReadWord(1, address + 2));
}

// Looks the field up in kBankLayout and adds its offset to the working bank base plus the factory
// or working bank offset. The field must appear in that layout.
int addressOf(float CalibrationSet::*field, bool factory)
{
    const auto slot = std::find_if(flashmap::kBankLayout.begin(), flashmap::kBankLayout.end(),
                                   [field](const flashmap::ValueSlot& s) { return s.field == field; });
    return flashmap::WorkingBankBase + flashmap::bankOffset(factory) + slot->offset;
}

float readField(BoardLibrary& board, float CalibrationSet::*field, bool factory)
{
    return readValue(board, addressOf(field, factory));
}

// Reads a run of consecutive words, each 2 addresses apart, and unpacks them into text.
QString readText(BoardLibrary& board, int first, int words)
{
    std::vector<quint16> packed;
    for (int i = 0; i < words; ++i)
        packed.push_back(board.ReadWord(1, first + 2 * i));
    return flashmap::unpackText(packed);
}

// Writes the integer word and then the fraction word into the working bank. IntegerWord fails for
// values it cannot hold, and because of ||, the fraction word is not written if the integer word
// is refused.
Status writeField(BoardLibrary& board, float CalibrationSet::*field, float value)
{
    const int address = addressOf(field, false);
    const Expected<qint16> whole = flashmap::IntegerWord(value);
    if (!whole)
        return Failure{whole.error()};
    if (board.WriteWord(1, address, static_cast<quint16>(*whole)) != 0
        || board.WriteWord(1, address + 2, flashmap::FractionWord(value)) != 0)
        return Failure{QStringLiteral("write refused")};
    return Status::success();
}

struct ChannelStats {
    float min = 0;
    float max = 0;
    double mean = 0;
};

// The samples of every block the scan delivers, one list per channel.
class BlockCollector {
public:
    // The scan is the connection's context object, so the connection ends when the scan is
    // destroyed.
    explicit BlockCollector(SimulatedAnalogInScan& scan) : scan_(scan)
    {
        QObject::connect(&scan, &AnalogInScan::blockReady, &scan, [this] { collect(); });
    }

    int blocks() const { return blocks_; }
    bool allBlocksFullSize() const { return allFullSize_; }
    const std::vector<float>& samples(int channel) const { return samples_[static_cast<std::size_t>(channel)]; }

    // Empty channels give all zeros. The mean is accumulated as a double, from 0.0, so rounding
    // over thousands of float samples stays small.
    ChannelStats stats(int channel) const
    {
        const std::vector<float>& s = samples(channel);
        if (s.empty())
            return {};
        const auto [low, high] = std::minmax_element(s.begin(), s.end());
        return {*low, *high, std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size())};
    }

private:
    void collect()
    {
        ++blocks_;
        const ScanData data = scan_.data();
        // Once any block has the wrong channel count or block length, the flag stays false.
        allFullSize_ = allFullSize_ && data.channelCount() == kScanChannelCount
            && data.samplesPerChannel() == kSamplesPerBlock;
        // One unpacker serves every channel: setChannel, then unpack, then append that channel's
        // output.
        BlockUnpack unpack;
        unpack.setInput(data);
        for (qint16 channel = 0; channel < kScanChannelCount; ++channel) {
            unpack.setChannel(channel);
            unpack.unpack();
            auto& into = samples_[static_cast<std::size_t>(channel)];
            into.insert(into.end(), unpack.output().begin(), unpack.output().end());
        }
    }

    SimulatedAnalogInScan& scan_;
    int blocks_ = 0;
    bool allFullSize_ = true;
    std::array<std::vector<float>, kScanChannelCount> samples_;
};

}  // namespace

class TestSimulatedInstrument : public QObject {
    Q_OBJECT

private:
    // The subfolder is not created by the tests, so creating the memory file is up to the
    // instrument.
    QString memoryPath() const { return dir_->filePath(QStringLiteral("instrument/memory.txt")); }
    // Each call makes a new instrument on the same memory file and the shared clock, so a second
    // instrument acts like the same device after a restart.
    std::shared_ptr<SimulatedInstrument> instrument(const QString& switches = {})
    {
        return std::make_shared<SimulatedInstrument>(memoryPath(), parseSimulationOptions(switches), clock_.clock());
    }

    std::unique_ptr<QTemporaryDir> dir_;
    ManualClock clock_;

private slots:
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // A new counter at zero, so each test starts at time zero.
        clock_ = ManualClock{};
    }

    // Switches

    void switchesAreParsed_data()
    {
        // stallAfter uses -1 for "no stall". warns marks rows that must log a warning.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<bool>("boardError");
        QTest::addColumn<bool>("failAll");
        QTest::addColumn<QList<int>>("failing");
        QTest::addColumn<int>("stallAfter");  // -1: none
        QTest::addColumn<bool>("warns");

        QTest::newRow("empty") << "" << false << false << false << QList<int>{} << -1 << false;
        QTest::newRow("absent") << "absent" << true << false << false << QList<int>{} << -1 << false;
        // Names are trimmed and matched without regard to case.
        QTest::newRow("spaces and case") << " Absent , BOARD-ERROR " << true << true << false << QList<int>{} << -1
                                         << false;
        QTest::newRow("addresses") << "fail-writes=512:590" << false << false << false << QList<int>{512, 590}
                                   << -1 << false;
        // A repeated switch merges its addresses, and duplicates are dropped: 512 then 514:512
        // gives {512, 514}.
        QTest::newRow("repeated") << "fail-writes=512,fail-writes=514:512" << false << false << false
                                  << QList<int>{512, 514} << -1 << false;
        QTest::newRow("all writes") << "fail-writes=all" << false << false << true << QList<int>{} << -1 << false;
        // An unreadable address is skipped with a warning while the valid ones are kept.
        QTest::newRow("bad address") << "fail-writes=abc:700" << false << false << false << QList<int>{700} << -1
                                     << true;
        QTest::newRow("stall at once") << "stall-after=0" << false << false << false << QList<int>{} << 0 << false;
        QTest::newRow("stall later") << "absent,stall-after=162" << true << false << false << QList<int>{} << 162
                                     << false;
        // A negative count is rejected with a warning and leaves the stall unset.
        QTest::newRow("negative stall") << "stall-after=-3" << false << false << false << QList<int>{} << -1
                                        << true;
        // An unknown word warns, but the other switches still apply.
        QTest::newRow("unknown word") << "bogus,board-error" << false << true << false << QList<int>{} << -1
                                      << true;
        QTest::newRow("value on a plain switch") << "absent=1" << false << false << false << QList<int>{} << -1
                                                 << true;
    }

    void switchesAreParsed()
    {
        QFETCH(QString, text);
        QFETCH(bool, warns);
        // ignoreMessage makes the test fail if the expected warning, prefixed with the variable
        // name, never appears.
        if (warns)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^TARVEX_SIMULATION: ")));

        const SimulationOptions options = parseSimulationOptions(text);

        QTEST(options.absent, "absent");
        QTEST(options.boardError, "boardError");
        QTEST(options.failAllWrites, "failAll");
        QTEST(options.failWriteAddresses, "failing");
        QTEST(options.stallAfterBlocks.value_or(-1), "stallAfter");
    }

    // The variable is restored before any check, so a failing assertion cannot leave it set for
    // later tests. createDefaultAcquisition must pick up the absent switch too, which makes
    // LoadChannelQueue report 1.
    void switchesComeFromTheEnvironment()
    {
        const QByteArray saved = qgetenv("TARVEX_SIMULATION");
        qputenv("TARVEX_SIMULATION", "absent,stall-after=7");
        const SimulationOptions options = simulationOptionsFromEnvironment();
        const Acquisition acquisition = createDefaultAcquisition(memoryPath());
        const int queueResult = acquisition.board->LoadChannelQueue(1, kChannels, kGains, 3);
        qputenv("TARVEX_SIMULATION", saved);

        QVERIFY(options.absent);
        QCOMPARE(options.stallAfterBlocks, std::optional<int>(7));
        QCOMPARE(queueResult, 1);
    }

    // Parameter memory

    void newMemoryHoldsAPlausibleFactoryCalibration()
    {
        // The memory file is created, holding a factory calibration, when the first board is built
        // on it.
        QVERIFY(!QFile::exists(memoryPath()));
        SimulatedBoardLibrary board(instrument());

        QVERIFY(QFile::exists(memoryPath()));
        QCOMPARE(board.ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
        // Checks both the working bank (false) and the factory bank (true).
        for (const bool factory : {false, true}) {
            QCOMPARE(readField(board, &CalibrationSet::pMSvolts, factory), 0.5F);
            QCOMPARE(readField(board, &CalibrationSet::mScaleFactorPSI, factory), 1250.0F);
            QCOMPARE(readField(board, &CalibrationSet::pCutoff, factory), 25.0F);
            QCOMPARE(readField(board, &CalibrationSet::tMSvolts, factory), 0.5F);
            QCOMPARE(readField(board, &CalibrationSet::mScaleFactorC, factory), 37.5F);
            QCOMPARE(readField(board, &CalibrationSet::mScaleFactorGPM, factory), 25.0F);
            QCOMPARE(readField(board, &CalibrationSet::qCutoff, factory), 0.5F);
        }
        // Every stored value is the same in both banks, and each sensor's slope runs through its
        // two points.
        for (const flashmap::ValueSlot& slot : flashmap::kBankLayout) {
            // Slots without a CalibrationSet field are skipped.
            if (slot.field != nullptr)
                QCOMPARE(readField(board, slot.field, true), readField(board, slot.field, false));
        }
        // Slope is (full-scale units − mid-scale units) / (full-scale volts − mid-scale volts).
        // For pressure, with 0 psi at 0.5 V and 4.5 V full scale, 1250 psi per volt requires 5000
        // psi at full scale.
        const auto slopeOf = [&board](auto fsV, auto fsU, auto msV, auto msU) {
            return (readField(board, fsU, false) - readField(board, msU, false))
                / (readField(board, fsV, false) - readField(board, msV, false));
        };
        QCOMPARE(slopeOf(&CalibrationSet::pFSvolts, &CalibrationSet::pFSunits, &CalibrationSet::pMSvolts,
                         &CalibrationSet::pMSunits),
                 1250.0F);
        QCOMPARE(slopeOf(&CalibrationSet::tFSvolts, &CalibrationSet::tFSunits, &CalibrationSet::tMSvolts,
                         &CalibrationSet::tMSunits),
                 37.5F);
        QCOMPARE(slopeOf(&CalibrationSet::qFSvolts, &CalibrationSet::qFSunits, &CalibrationSet::qMSvolts,
                         &CalibrationSet::qMSunits),
                 25.0F);

        QVERIFY(!readText(board, flashmap::SerialNumberAddress, flashmap::SerialNumberWords).isEmpty());
        QVERIFY(!readText(board, flashmap::ModelNumberAddress, flashmap::ModelNumberWords).isEmpty());
        QVERIFY(!readText(board, flashmap::TagIdAddress, flashmap::TagIdWords).isEmpty());
    }

    // The first board goes out of scope before the program's own path reopens the same file.
    void writesSurviveARestart()
    {
        {
            SimulatedBoardLibrary board(instrument());
            QVERIFY(writeField(board, &CalibrationSet::mScaleFactorPSI, 1312.5F).ok());
            // The tag is packed into exactly TagIdWords words and written one word at a time, 2
            // addresses apart.
            const std::vector<quint16> tag = flashmap::packText(u"Rig 7", flashmap::TagIdWords);
            for (int i = 0; i < flashmap::TagIdWords; ++i)
                QCOMPARE(board.WriteWord(1, flashmap::TagIdAddress + 2 * i, tag[static_cast<std::size_t>(i)]), 0);
        }
        // The program's own way in reads the same file.
        const Acquisition acquisition = createDefaultAcquisition(memoryPath());
        QCOMPARE(readField(*acquisition.board, &CalibrationSet::mScaleFactorPSI, false), 1312.5F);
        // writeField only touches the working bank, so the factory value stays 1250.
        QCOMPARE(readField(*acquisition.board, &CalibrationSet::mScaleFactorPSI, true), 1250.0F);
        QCOMPARE(readText(*acquisition.board, flashmap::TagIdAddress, flashmap::TagIdWords), QStringLiteral("Rig 7"));
    }

    // Each row breaks one rule a loadable memory keeps: a header line, then address=value lines
    // with an even address inside the memory and a value that fits 16 bits.
    void damagedMemoryIsReplacedByAFactoryMemory_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not a memory image") << QByteArray("\x01\x02garbage\n590=1234\n");
        QTest::newRow("line without a value") << QByteArray("Tarvex simulated parameter memory\n590\n");
        QTest::newRow("odd address") << QByteArray("Tarvex simulated parameter memory\n591=1\n");
        QTest::newRow("address past the end") << QByteArray("Tarvex simulated parameter memory\n1024=1\n");
        QTest::newRow("word too large") << QByteArray("Tarvex simulated parameter memory\n512=70000\n");
    }

    void damagedMemoryIsReplacedByAFactoryMemory()
    {
        QFETCH(QByteArray, content);
        // The memory folder does not exist yet, so it is made before the file is planted.
        QVERIFY(QDir().mkpath(QFileInfo(memoryPath()).absolutePath()));
        QFile file(memoryPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
        file.close();

        // Loading must warn that the memory is damaged and replace it with factory contents.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
        {
            SimulatedBoardLibrary board(instrument());
            QCOMPARE(board.ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
            QCOMPARE(readField(board, &CalibrationSet::mScaleFactorPSI, false), 1250.0F);
            // The replacement memory must accept writes; the next instrument reads this word back
            // without any warning.
            QCOMPARE(board.WriteWord(1, 512, 3), 0);
        }
        // The replacement is a sound file: it loads without a warning and keeps the write.
        SimulatedBoardLibrary board(instrument());
        QCOMPARE(board.ReadWord(1, 512), quint16{3});
        QCOMPARE(board.ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
    }

    void aMemoryThatCannotBeSavedRefusesWrites()
    {
        // A folder where the file should be: neither readable as a memory nor replaceable.
        QVERIFY(QDir().mkpath(memoryPath()));
        // A folder at the memory path can neither be loaded nor overwritten, so two warnings are
        // expected on load.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be saved")));
        SimulatedBoardLibrary board(instrument());

        // Reads are still served from factory contents held in memory.
        QCOMPARE(board.ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
        // Writes that cannot be saved are refused with a warning and leave the value at its
        // factory 4.5.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot save")));
        QVERIFY(board.WriteWord(1, 512, 3) != 0);
        QCOMPARE(readField(board, &CalibrationSet::pFSvolts, false), 4.5F);
    }

    // Negative, odd and out-of-range addresses read as 0 and refuse writes. Other board numbers
    // read 0, refuse writes, and get an error code of 4 or more from LoadChannelQueue.
    void wordsOutsideTheMemoryOrBoard()
    {
        SimulatedBoardLibrary board(instrument());
        for (const int address : {-2, 513, 1024, 4096})
            QCOMPARE(board.ReadWord(1, address), quint16{0});
        for (const int address : {-2, 513, 1024})
            QVERIFY(board.WriteWord(1, address, 7) != 0);
        QCOMPARE(board.ReadWord(2, flashmap::MarkerAddress), quint16{0});
        QVERIFY(board.WriteWord(0, 512, 7) != 0);
        QCOMPARE(readField(board, &CalibrationSet::pFSvolts, false), 4.5F);
        QVERIFY(board.LoadChannelQueue(2, kChannels, kGains, 3) >= 4);
    }

    void channelQueue_data()
    {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QList<qint16>>("gains");
        // -1 accepts any board error, meaning any code of 4 or more.
        QTest::addColumn<int>("expected");  // -1: any board error (4 or more)
        QTest::newRow("healthy") << "" << QList<qint16>{16, 16, 16} << 0;
        QTest::newRow("absent") << "absent" << QList<qint16>{16, 16, 16} << 1;
        QTest::newRow("board error") << "board-error" << QList<qint16>{16, 16, 16} << 6;
        // With both switches set, the board error code 6 is reported rather than absence.
        QTest::newRow("board error beats absence") << "absent,board-error" << QList<qint16>{16, 16, 16} << 6;
        QTest::newRow("a gain the board lacks") << "" << QList<qint16>{16, 3, 16} << -1;
    }

    void channelQueue()
    {
        QFETCH(QString, switches);
        QFETCH(QList<qint16>, gains);
        QFETCH(int, expected);
        SimulatedBoardLibrary board(instrument(switches));
        // Only the first three gains are passed, as a span over the list.
        const int result = board.LoadChannelQueue(1, kChannels, std::span<const qint16>(gains.data(), 3), 3);
        if (expected < 0)
            QVERIFY(result >= 4);
        else
            QCOMPARE(result, expected);
    }

    // Only the listed addresses refuse writes, and a refused write leaves the stored word
    // unchanged, as the restarted instrument shows.
    void chosenWritesFail()
    {
        SimulatedBoardLibrary board(instrument(QStringLiteral("fail-writes=512:590")));
        QVERIFY(board.WriteWord(1, 512, 9) != 0);
        QVERIFY(board.WriteWord(1, flashmap::MarkerAddress, 0) != 0);
        QCOMPARE(board.WriteWord(1, 514, 9), 0);

        SimulatedBoardLibrary restarted(instrument());
        // Word 512 still holds its factory value, while 514 kept the write.
        QCOMPARE(restarted.ReadWord(1, 512), quint16{4});
        QCOMPARE(restarted.ReadWord(1, 514), quint16{9});
        QCOMPARE(restarted.ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
    }

    // Every write is refused, yet reads keep working.
    void allWritesFail()
    {
        SimulatedBoardLibrary board(instrument(QStringLiteral("fail-writes=all")));
        for (const int address : {512, 590, 700, 800})
            QVERIFY(board.WriteWord(1, address, 1) != 0);
        QCOMPARE(board.ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
    }

    // An absent instrument reads 0 everywhere, refuses writes and reports 1 from LoadChannelQueue,
    // all without touching the memory file.
    void anAbsentInstrumentReadsZeroAndRefusesWrites()
    {
        SimulatedBoardLibrary board(instrument(QStringLiteral("absent")));
        QCOMPARE(board.LoadChannelQueue(1, kChannels, kGains, 3), 1);
        QCOMPARE(board.ReadWord(1, flashmap::MarkerAddress), quint16{0});
        QCOMPARE(board.ReadWord(1, 512), quint16{0});
        QVERIFY(board.WriteWord(1, 512, 1) != 0);

        // The memory behind it is untouched.
        SimulatedBoardLibrary present(instrument());
        QCOMPARE(present.ReadWord(1, 512), quint16{4});
    }

    // Scan pacing

    void blocksFollowTheClock_data()
    {
        // Blocks owed = elapsed ns × rate / (62 × kSecond), rounded down. At 10044 Hz one block
        // takes about 6'172'839.5 ns, so 6'172'839 ns owes 0 blocks and 6'172'840 ns owes 1. At
        // 150 Hz, 1 s owes 2 and 4 s owes 600 / 62 = 9.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<qint64>("elapsedNs");
        QTest::addColumn<int>("blocks");
        QTest::newRow("main scan, one second") << "10044" << kSecond << 162;
        QTest::newRow("main scan, just short of one block") << "10044" << qint64{6'172'839} << 0;
        QTest::newRow("main scan, one block") << "10044" << qint64{6'172'840} << 1;
        QTest::newRow("calibration scan, one second") << "150" << kSecond << 2;
        QTest::newRow("calibration scan, four seconds") << "150" << 4 * kSecond << 9;
        QTest::newRow("one block a second") << "62" << 3 * kSecond << 3;
    }

    void blocksFollowTheClock()
    {
        QFETCH(QString, rate);
        QFETCH(qint64, elapsedNs);
        QFETCH(int, blocks);
        SimulatedAnalogInScan scan(instrument(), 10044);
        QVERIFY(scan.setRate(rate));
        BlockCollector collector(scan);
        // Starting at 42 s shows that counting runs from start(), not from clock zero.
        clock_.set(42 * kSecond);

        scan.start();
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 0);
        clock_.advance(elapsedNs);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), blocks);
        QVERIFY(collector.allBlocksFullSize());
        // A second call with no time passed delivers nothing, so no block is sent twice.
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), blocks);
    }

    // The running totals of 5 ms, 10 ms, 410 ms and 1000 ms owe 0, 1, 66 and 162 blocks, no matter
    // how the time was split.
    void catchingUpDeliversEveryOwedBlockOnce()
    {
        SimulatedAnalogInScan scan(instrument(), 10044);
        BlockCollector collector(scan);
        scan.start();
        int expected = 0;
        // Uneven gaps, as a busy event loop leaves them: the total is what counts.
        for (const qint64 gap : {qint64{5'000'000}, qint64{5'000'000}, qint64{400'000'000}, qint64{590'000'000}}) {
            clock_.advance(gap);
            scan.deliverDueBlocks();
            // The products stay far below the qint64 limit; one second gives 10044 × 10⁹.
            expected = static_cast<int>((*clock_.ns) * 10044 / (62 * kSecond));
            QCOMPARE(collector.blocks(), expected);
        }
        QCOMPARE(collector.blocks(), 162);
    }

    // A 60 s gap owes 9720 blocks but delivers only 810. Pacing then goes on from the current
    // time, so one more second adds 162.
    void aLongGapLosesWhatTheBufferCannotHold()
    {
        SimulatedAnalogInScan scan(instrument(), 10044);
        BlockCollector collector(scan);
        scan.start();
        clock_.advance(60 * kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 810);  // five seconds of blocks
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 810 + 162);
    }

    void theTimerDeliversWhileRunning()
    {
        // QTRY_COMPARE spins the event loop until the scan's own timer has delivered the 2 blocks
        // owed at 150 Hz.
        SimulatedAnalogInScan scan(instrument(), 150);
        QSignalSpy spy(&scan, &AnalogInScan::blockReady);
        QVERIFY(!scan.isPacing());
        scan.start();
        QVERIFY(scan.isPacing());
        clock_.advance(kSecond);
        QTRY_COMPARE(spy.count(), 2);
        scan.stop();
        QVERIFY(!scan.isPacing());
    }

    // stop() inside the handler drops the rest of the 162 owed blocks at once, and later calls
    // deliver nothing.
    void nothingFollowsStop()
    {
        SimulatedAnalogInScan scan(instrument(), 10044);
        int blocks = 0;
        connect(&scan, &AnalogInScan::blockReady, this, [&] {
            if (++blocks == 10)
                scan.stop();
        });
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(blocks, 10);
        QVERIFY(!scan.isRunning());
        QVERIFY(!scan.isPacing());
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(blocks, 10);
    }

    // stop() then start() at block 5 discards what was still owed. The fresh run counts from the
    // current time, so the same-time call adds nothing and the next second adds 162.
    void aRestartInsideTheHandlerStartsAFreshRun()
    {
        SimulatedAnalogInScan scan(instrument(), 10044);
        int blocks = 0;
        connect(&scan, &AnalogInScan::blockReady, this, [&] {
            if (++blocks == 5) {
                scan.stop();
                scan.start();
            }
        });
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(blocks, 5);
        scan.deliverDueBlocks();
        QCOMPARE(blocks, 5);
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(blocks, 5 + 162);
    }

    // Half a second at 10044 Hz owes 81 blocks. The new rate of 6200 Hz, which is 100 blocks per
    // second, applies only from the change onward.
    void aRateChangeWhileRunningPacesTheRest()
    {
        SimulatedAnalogInScan scan(instrument(), 10044);
        BlockCollector collector(scan);
        scan.start();
        clock_.advance(kSecond / 2);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 81);
        QVERIFY(scan.setRate(QStringLiteral("6200")));
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 81 + 100);
    }

    // After the chosen number of blocks the scan still counts as running but stops pacing. A stop
    // and start gives one more batch of the same size before it stalls again.
    void aStallSilencesTheScanUntilItIsStartedAgain_data()
    {
        QTest::addColumn<int>("stallAfter");
        QTest::newRow("never delivers") << 0;
        QTest::newRow("after a hundred blocks") << 100;
    }

    void aStallSilencesTheScanUntilItIsStartedAgain()
    {
        QFETCH(int, stallAfter);
        SimulatedAnalogInScan scan(instrument(QStringLiteral("stall-after=%1").arg(stallAfter)), 10044);
        BlockCollector collector(scan);
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), stallAfter);
        QVERIFY(scan.isRunning());
        QVERIFY(!scan.isPacing());
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), stallAfter);

        scan.stop();
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 2 * stallAfter);
    }

    // A leading number is accepted, with trailing text ignored and exponents allowed, if it is
    // above 0 and at most 100000. Rejected text leaves the rate the scan was built with, 777.
    void rateText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<double>("rate");
        QTest::newRow("design rate") << "10044" << true << 10044.0;
        QTest::newRow("leading number") << " 150.5 Hz" << true << 150.5;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("highest") << "100000" << true << 100000.0;
        QTest::newRow("too high") << "100001" << false << 777.0;
        QTest::newRow("zero") << "0" << false << 777.0;
        QTest::newRow("negative") << "-150" << false << 777.0;
        QTest::newRow("empty") << "" << false << 777.0;
        QTest::newRow("not a number") << "fast" << false << 777.0;
    }

    void rateText()
    {
        QFETCH(QString, text);
        SimulatedAnalogInScan scan(instrument(), 777);
        QTEST(scan.setRate(text), "accepted");
        QTEST(scan.rate(), "rate");
    }

    void onlyTheTenVoltRangeExists()
    {
        SimulatedAnalogInScan scan(instrument(), 150);
        QCOMPARE(scan.rangeCode(), AnalogInScan::kDesignRangeCode);
        // Every other code tried, including a negative one, is refused; 16 is accepted.
        for (const int code : {0, 1, 15, 17, -16})
            QVERIFY(!scan.setRangeCode(code));
        QVERIFY(scan.setRangeCode(16));
        QCOMPARE(scan.rangeCode(), 16);
    }

    // Voltages

    void voltagesTellARealisticTest_data()
    {
        // The start time places the one-second window along the simulated run's temperature rise.
        QTest::addColumn<qint64>("startNs");
        QTest::addColumn<double>("lowestC");
        QTest::addColumn<double>("highestC");
        QTest::newRow("just switched on") << qint64{0} << 24.0 << 27.0;
        QTest::newRow("after ten minutes") << 600 * kSecond << 35.0 << 40.0;
        QTest::newRow("after an hour") << 3600 * kSecond << 52.0 << 55.0;
    }

    void voltagesTellARealisticTest()
    {
        QFETCH(qint64, startNs);
        QFETCH(double, lowestC);
        QFETCH(double, highestC);
        SimulatedAnalogInScan scan(instrument(), 10044);
        BlockCollector collector(scan);
        clock_.set(startNs);
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 162);

        // Pressure: 0.5 V is 0 psi and 1250 psi per volt; pulsation spreads one second's samples.
        const ChannelStats p = collector.stats(0);
        QVERIFY(p.min >= 0.5F && p.max <= 4.5F);
        // Inverts the factory calibration, (V − 0.5) × 1250. For example, a 2.1 V mean is 2000
        // psi.
        const double averagePsi = (p.mean - 0.5) * 1250.0;
        QVERIFY2(averagePsi > 1400.0 && averagePsi < 3100.0, qPrintable(QString::number(averagePsi)));
        // The profile is sampled at the middle of the one-second window, since the mean averages
        // over all of it.
        const double profile = SimulatedHydraulicTest::basePressurePsi(static_cast<double>(startNs) / kSecond + 0.5);
        QVERIFY(std::abs(averagePsi - profile) < 0.02 * profile);
        // Pulsation must reach more than 30 psi above and below the mean.
        QVERIFY((p.max - p.mean) * 1250.0 > 30.0);
        QVERIFY((p.mean - p.min) * 1250.0 > 30.0);

        const ChannelStats t = collector.stats(1);
        // (V − 0.5) × 37.5. For example, 1.2 V is 26.25 °C.
        const double celsius = (t.mean - 0.5) * 37.5;
        QVERIFY2(celsius > lowestC && celsius < highestC, qPrintable(QString::number(celsius)));
        // Temperature hardly moves within a second: the spread is under 0.5 °C.
        QVERIFY((t.max - t.min) * 37.5 < 0.5);

        const ChannelStats q = collector.stats(2);
        const double gpm = (q.mean - 0.5) * 25.0;
        QVERIFY2(gpm > 20.0 && gpm < 62.0, qPrintable(QString::number(gpm)));
        // Flow follows the pressure profile through flowGpm, to within 1 gpm.
        QVERIFY(std::abs(gpm - SimulatedHydraulicTest::flowGpm(profile)) < 1.0);
    }

    // The board and the scan share one instrument, so the working calibration written here shapes
    // the voltages. Decoding with the new 1.0 V and 2500 psi per volt must recover the same
    // pressure profile.
    void voltagesFollowTheWorkingCalibration()
    {
        auto shared = instrument();
        SimulatedBoardLibrary board(shared);
        QVERIFY(writeField(board, &CalibrationSet::pMSvolts, 1.0F).ok());
        QVERIFY(writeField(board, &CalibrationSet::mScaleFactorPSI, 2500.0F).ok());

        SimulatedAnalogInScan scan(shared, 10044);
        BlockCollector collector(scan);
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();

        const double averagePsi = (collector.stats(0).mean - 1.0) * 2500.0;
        const double profile = SimulatedHydraulicTest::basePressurePsi(0.5);
        QVERIFY2(std::abs(averagePsi - profile) < 0.02 * profile, qPrintable(QString::number(averagePsi)));
    }

    void anAbsentInstrumentScansNoiseAroundZero()
    {
        SimulatedAnalogInScan scan(instrument(QStringLiteral("absent")), 10044);
        BlockCollector collector(scan);
        scan.start();
        clock_.advance(kSecond);
        scan.deliverDueBlocks();
        QCOMPARE(collector.blocks(), 162);
        for (int channel = 0; channel < kScanChannelCount; ++channel) {
            const ChannelStats s = collector.stats(channel);
            QVERIFY(s.min < s.max);
            // Absent channels carry varying noise, never a constant, and stay within ±0.05 V.
            QVERIFY(s.min > -0.05F && s.max < 0.05F);
        }
    }

    void theSameClockGivesTheSameSamples()
    {
        // Each run uses its own memory file but the same clock times, and 0.1 s gives 16 blocks.
        const auto run = [this](const QString& folder) {
            SimulatedAnalogInScan scan(std::make_shared<SimulatedInstrument>(dir_->filePath(folder + "/memory.txt"),
                                                                             SimulationOptions{}, clock_.clock()),
                                       10044);
            BlockCollector collector(scan);
            // Reset so that both runs see identical times.
            clock_.set(0);
            scan.start();
            clock_.advance(kSecond / 10);
            scan.deliverDueBlocks();
            return collector.samples(0);
        };
        const std::vector<float> first = run(QStringLiteral("a"));
        QVERIFY(!first.empty());
        QVERIFY(first == run(QStringLiteral("b")));
    }

    // The program's acquisition

    void theDefaultAcquisitionMakesScansOnTheSimulatedBoard()
    {
        const Acquisition acquisition = createDefaultAcquisition(memoryPath());
        QObject owner;
        // Scans are parented to the given owner, which deletes them, and start at the requested
        // rate.
        AnalogInScan* main = acquisition.createScan(10044, &owner);
        AnalogInScan* calibration = acquisition.createScan(150, &owner);
        QCOMPARE(main->parent(), &owner);
        QCOMPARE(main->rate(), 10044.0);
        QCOMPARE(calibration->rate(), 150.0);
        QCOMPARE(acquisition.board->LoadChannelQueue(1, kChannels, kGains, 3), 0);
        QCOMPARE(acquisition.board->ReadWord(1, flashmap::MarkerAddress), flashmap::MarkerValue);
    }
};

QTEST_GUILESS_MAIN(TestSimulatedInstrument)
#include "tst_simulatedinstrument.moc"
