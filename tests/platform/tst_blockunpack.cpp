/*
 * Tests BlockUnpack, which receives an interleaved ScanData block through setInput and a channel
 * number through setChannel. On unpack it fills output with that channel's samples in acquisition
 * order. The unpacked helper always calls setChannel, then unpack, then copies output, the order
 * in which the class is driven.
 */
#include "platform/BlockUnpack.h"

#include <QTest>

#include <vector>

namespace {

// Sample i of channel c holds c * 100 + i, so a mixed-up channel or order shows at once.
ScanData numberedBlock(int channels, int samples)
{
    // Samples are stored one sample at a time with channels innermost, so the value c * 100 + i
    // sits at index i * channels + c.
    QVector<float> volts;
    for (int i = 0; i < samples; ++i) {
        for (int c = 0; c < channels; ++c)
            volts.append(static_cast<float>(c * 100 + i));
    }
    return ScanData(volts, channels);
}

std::vector<float> unpacked(BlockUnpack& unpack, qint16 channel)
{
    unpack.setChannel(channel);
    unpack.unpack();
    // Copies output so the result stays valid after the next unpack.
    return {unpack.output().begin(), unpack.output().end()};
}

}  // namespace

class TestBlockUnpack : public QObject {
    Q_OBJECT

private slots:
    void takesOneChannelInAcquisitionOrder_data()
    {
        QTest::addColumn<int>("channel");
        QTest::newRow("pressure") << 0;
        QTest::newRow("temperature") << 1;
        QTest::newRow("flow") << 2;
    }

    void takesOneChannelInAcquisitionOrder()
    {
        QFETCH(int, channel);
        BlockUnpack unpack;
        unpack.setInput(numberedBlock(kScanChannelCount, kSamplesPerBlock));
        const std::vector<float> samples = unpacked(unpack, static_cast<qint16>(channel));
        QCOMPARE(samples.size(), std::size_t{kSamplesPerBlock});
        for (int i = 0; i < kSamplesPerBlock; ++i)
            QCOMPARE(samples[static_cast<std::size_t>(i)], static_cast<float>(channel * 100 + i));
    }

    void aChannelTheBlockLacksGivesNothing()
    {
        BlockUnpack unpack;
        unpack.setInput(numberedBlock(kScanChannelCount, kSamplesPerBlock));
        // Channel 3 is past the block's channels and -1 is negative. Both, like an empty block,
        // must give an empty output.
        QVERIFY(unpacked(unpack, 3).empty());
        QVERIFY(unpacked(unpack, -1).empty());
        unpack.setInput(ScanData());
        QVERIFY(unpacked(unpack, 0).empty());
    }

    void eachBlockReplacesTheLast()
    {
        BlockUnpack unpack;
        unpack.setInput(numberedBlock(kScanChannelCount, kSamplesPerBlock));
        QCOMPARE(unpacked(unpack, 1).size(), std::size_t{kSamplesPerBlock});
        // The shorter four-sample block must leave no trailing samples from the previous block.
        unpack.setInput(numberedBlock(kScanChannelCount, 4));
        QCOMPARE(unpacked(unpack, 1), (std::vector<float>{100, 101, 102, 103}));
    }
};

QTEST_GUILESS_MAIN(TestBlockUnpack)
#include "tst_blockunpack.moc"
