/*
 * Each addBlock call checks a block and folds its pressure extremes and per-channel means into the
 * held ScanBlock. When the gathered count reaches the averaging count, it hands the block to
 * convert and clears it. With an averaging count of 3, the first two calls return Accumulated and
 * the third a Measurement.
 */
#include "core/rules/ScanAccumulator.h"

#include <numeric>
#include <optional>

namespace conversion {

namespace {

std::optional<Failure> refusal(std::span<const float> pressure, std::span<const float> temperature,
                               std::span<const float> flow, int averagingCount)
{
    // The checks run in this order and only the first failing one is reported, so a bad averaging
    // count hides wrong channel sizes.
    if (averagingCount < 1 || averagingCount > MaxAveragingCount)
        return Failure{QStringLiteral("The averaging count is %1 scan blocks; it must lie between 1 and %2. "
                                      "Choose a scan rate that gives such a count.")
                           .arg(averagingCount)
                           .arg(MaxAveragingCount)};

    const auto samples = pressure.size();
    if (temperature.size() != samples || flow.size() != samples)
        return Failure{QStringLiteral("A scan block must carry the same number of samples on every channel; "
                                      "this one carries %1 pressure, %2 temperature and %3 flow samples.")
                           .arg(pressure.size())
                           .arg(temperature.size())
                           .arg(flow.size())};

    // Reached only with equal sizes, so pressure's size stands for all three channels; it also
    // guarantees front() below a sample.
    if (samples < 1 || samples > MaxSamplesPerChannel)
        return Failure{QStringLiteral("A scan block must carry 1 to %1 samples per channel; this one carries %2.")
                           .arg(MaxSamplesPerChannel)
                           .arg(samples)};
    return std::nullopt;
}

// The mean of a channel's samples, summed in single precision.
float blockMean(std::span<const float> samples)
{
    // Blocks with no samples are refused earlier, so the division never has a zero count.
    const float sum = std::accumulate(samples.begin(), samples.end(), 0.0f);
    return sum / static_cast<float>(samples.size());
}

}  // namespace

BlockOutcome ScanAccumulator::addBlock(std::span<const float> pressure, std::span<const float> temperature,
                                       std::span<const float> flow, const Inputs& inputs)
{
    if (auto failure = refusal(pressure, temperature, flow, inputs.averagingCount))
        return *std::move(failure);

    // The lowest pressure starts from the averaging block's first sample; the highest from 0 V.
    if (block_.BlockScans == 0)
        block_.PMinVolts = pressure.front();
    for (const float x : pressure) {
        if (x > block_.PMaxVolts)
            block_.PMaxVolts = x;
        if (x < block_.PMinVolts)
            block_.PMinVolts = x;
    }
    block_.PAvgSum += blockMean(pressure);
    block_.TAvgSum += blockMean(temperature);
    block_.QAvgSum += blockMean(flow);

    // The count may have been lowered below the blocks already gathered: the block completes
    // then too, so BlockScans never passes 255.
    ++block_.BlockScans;
    // With the count lowered from 5 to 2 while 5 blocks are held, the next block makes 6 and
    // completes; convert then divides by 6.
    if (block_.BlockScans < inputs.averagingCount)
        return Accumulated{};

    const Measurement measurement = convert(block_, inputs);
    // Cleared only after convert has read it, so the next averaging block starts from a 0 V
    // maximum and a fresh minimum.
    block_ = ScanBlock{};
    return measurement;
}

}  // namespace conversion
