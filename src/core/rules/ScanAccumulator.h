#pragma once

#include "core/rules/Expected.h"
#include "core/rules/InstrumentState.h"
#include "core/rules/MeasurementConversion.h"

#include <span>
#include <variant>

namespace conversion {

// The block was taken in; the averaging block is not complete yet.
struct Accumulated {};

// What one scan block led to: nothing yet, a new Measurement, or a refusal of the block.
using BlockOutcome = std::variant<Accumulated, Measurement, Failure>;

// Gathers scan blocks until the averaging count is reached, then converts them into a
// Measurement and starts the next averaging block. Only a completed Measurement clears it, so
// a partly filled averaging block is completed by the blocks of a later run.
class ScanAccumulator {
public:
    // One block: the pressure, temperature and flow samples in volts, in acquisition order.
    // A block is refused, and leaves the accumulator as it was, when the averaging count lies
    // outside 1 to 255 or the channels do not carry the same number of samples, 1 to 256.
    BlockOutcome addBlock(std::span<const float> pressure, std::span<const float> temperature,
                          std::span<const float> flow, const Inputs& inputs);

    const ScanBlock& block() const { return block_; }

private:
    ScanBlock block_;
};

}  // namespace conversion
