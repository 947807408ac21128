/*
 * Copies one channel out of an interleaved block, where sample i of channel c sits at index i *
 * channels + c.
 */
#include "platform/BlockUnpack.h"

void BlockUnpack::unpack()
{
    // Cleared first, so a channel the block lacks yields no samples rather than the previous
    // block's.
    output_.clear();
    const int channels = input_.channelCount();
    if (channel_ < 0 || channel_ >= channels)
        return;
    const int samples = input_.samplesPerChannel();
    output_.reserve(static_cast<std::size_t>(samples));
    for (int i = 0; i < samples; ++i)
        output_.push_back(input_.volts_[i * channels + channel_]);
}
