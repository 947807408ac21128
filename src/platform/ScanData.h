#pragma once

#include <QVector>

// The scan controls deliver channels 0 (pressure), 1 (temperature) and 2 (flow) in blocks of
// 62 samples per channel.
inline constexpr int kScanChannelCount = 3;
inline constexpr int kSamplesPerBlock = 62;

// One acquired block, as the scan control hands it to the unpacker. Cheap to copy: the samples
// are shared, never changed after construction.
class ScanData {
public:
    ScanData() = default;
    // Samples in acquisition order, interleaved by channel: sample 0 of every channel, then
    // sample 1 of every channel, and so on; each in volts.
    ScanData(QVector<float> interleavedVolts, int channelCount)
        : volts_(std::move(interleavedVolts)), channelCount_(channelCount > 0 ? channelCount : 0)
    {
    }

    int channelCount() const { return channelCount_; }
    int samplesPerChannel() const
    {
        return channelCount_ == 0 ? 0 : static_cast<int>(volts_.size() / channelCount_);
    }

private:
    friend class BlockUnpack;
    QVector<float> volts_;
    int channelCount_ = 0;
};
