#include "core/rules/ScanAccumulator.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

using namespace conversion;

namespace {

constexpr int Samples = 62;
constexpr int AveragingCount = 162;  // 10044 samples per second in blocks of 62

struct Block {
    std::array<float, Samples> pressure;
    std::array<float, Samples> temperature;
    std::array<float, Samples> flow;
};

// A pulsating pressure, a steady temperature and a flow that follows the pressure.
Block hydraulicBlock()
{
    Block block{};
    for (int i = 0; i < Samples; ++i) {
        const float pulse = static_cast<float>(std::sin(i * 0.7));
        block.pressure[static_cast<std::size_t>(i)] = 1.3f + 0.02f * pulse;
        block.temperature[static_cast<std::size_t>(i)] = 2.0f;
        block.flow[static_cast<std::size_t>(i)] = 4.2f + 0.05f * pulse;
    }
    return block;
}

Inputs hydraulicInputs()
{
    Inputs inputs;
    inputs.averagingCount = AveragingCount;
    inputs.calibration.mScaleFactorPSI = 1250;
    inputs.calibration.pMSvolts = 0.5f;
    inputs.calibration.tMSvolts = 1.0f;
    inputs.calibration.mScaleFactorGPM = 2.5f;
    inputs.calibration.qMSvolts = 0.2f;
    inputs.calibration.pCutoff = 50;
    inputs.calibration.qCutoff = 1;
    inputs.units = {1250, 72, 2.5f};
    inputs.temperatureUnit = TemperatureUnit::Fahrenheit;
    inputs.powerUnit = PowerUnit::HP;
    return inputs;
}

// An accumulator holding the given number of blocks of the current averaging block.
ScanAccumulator primed(const Block& block, const Inputs& inputs, int blocks)
{
    ScanAccumulator accumulator;
    for (int i = 0; i < blocks; ++i)
        benchmark::DoNotOptimize(accumulator.addBlock(block.pressure, block.temperature, block.flow, inputs));
    return accumulator;
}

// Each iteration takes one block into a copy of a primed accumulator (a copy of six numbers),
// so every iteration does the same work.
void runBlock(benchmark::State& state, int blocksAlreadyGathered)
{
    const Block block = hydraulicBlock();
    const Inputs inputs = hydraulicInputs();
    const ScanAccumulator start = primed(block, inputs, blocksAlreadyGathered);
    const bool completes = blocksAlreadyGathered + 1 == inputs.averagingCount;
    ScanAccumulator check = start;
    const BlockOutcome first = check.addBlock(block.pressure, block.temperature, block.flow, inputs);
    if (std::holds_alternative<Measurement>(first) != completes || std::holds_alternative<Failure>(first)) {
        state.SkipWithError("the block does not lead to the outcome measured");
        return;
    }
    for (auto _ : state) {
        ScanAccumulator accumulator = start;
        BlockOutcome outcome = accumulator.addBlock(block.pressure, block.temperature, block.flow, inputs);
        benchmark::DoNotOptimize(outcome);
        benchmark::DoNotOptimize(accumulator);
    }
}

void BM_BlockThatAccumulates(benchmark::State& state) { runBlock(state, 1); }
void BM_BlockThatCompletesMeasurement(benchmark::State& state) { runBlock(state, AveragingCount - 1); }

}  // namespace

BENCHMARK(BM_BlockThatAccumulates);
BENCHMARK(BM_BlockThatCompletesMeasurement);

BENCHMARK_MAIN();
