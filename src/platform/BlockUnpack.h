#pragma once

#include "platform/ScanData.h"

#include <QtGlobal>

#include <span>
#include <vector>

// Takes one channel's samples out of a scan block, in volts and acquisition order.
// Used as: channel, input, unpack, then read the output. The output buffer is reused from
// block to block, so unpacking allocates nothing once it has seen a block of full size.
class BlockUnpack {
public:
    void setChannel(qint16 channel) { channel_ = channel; }
    qint16 channel() const { return channel_; }
    void setInput(const ScanData& data) { input_ = data; }

    // A channel that the block does not carry gives no samples.
    void unpack();
    std::span<const float> output() const { return output_; }

private:
    qint16 channel_ = 0;
    ScanData input_;
    std::vector<float> output_;
};
