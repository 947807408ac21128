// Cost of one block-ready event through the real scan cycle of a whole program (doubles only
// for the board, the scan control and the prompts), with the main window shown. At the default
// rate a block arrives every 6.2 ms: 161 of 162 blocks only accumulate, the last one turns the
// average into a Measurement and feeds the clock, the chart, the meters and the alarms.
#include "QtBenchmarkMain.h"
#include "display/ChartScaling.h"
#include "display/frmSensorArray.h"
#include "platform/ScanData.h"
#include "platform/StripChart.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <optional>
#include <utility>

namespace {

constexpr int kBlocksPerMeasurement = 162;  // 10044 samples per second in blocks of 62
// The chart is cleared, as an operator clears it, after an hour of Measurements: the traces
// stay as long as in a real hour-long run without growing across millions of iterations.
constexpr int kMeasurementsPerClear = 3600;

// Pump pulsation on a working pressure of about 2500 PSI, a flow that follows it and a steady
// temperature, in the volts of TestProgram's calibration; all below the first-start alarm limits.
ScanData hydraulicBlock()
{
    QVector<float> volts;
    volts.reserve(kSamplesPerBlock * kScanChannelCount);
    for (int i = 0; i < kSamplesPerBlock; ++i) {
        const auto pulse = static_cast<float>(std::sin(i * 0.7));
        volts << 2.5f + 0.08f * pulse << 0.4f << 4.2f + 0.05f * pulse;
    }
    return ScanData(std::move(volts), kScanChannelCount);
}

TestProgram::Options programOptions()
{
    TestProgram::Options options;
    options.blocksPerMeasurement = kBlocksPerMeasurement;
    return options;
}

// A running program and where its scan stands in the current Measurement.
class RunningProgram {
public:
    RunningProgram() : window_(program_.start())
    {
        window_.show();
        window_.recording().btnRun_Click();
        QCoreApplication::processEvents();
    }

    // Why the program does not do the work measured, or nothing when it does: the first
    // Measurement must arrive on exactly the last block, land on the chart and raise no alarm.
    std::optional<QString> checkCycle()
    {
        for (int i = 0; i < kBlocksPerMeasurement - 1; ++i)
            deliverBlock();
        if (program_.state().run.ElapsedSeconds != 0)
            return QStringLiteral("a Measurement came before its last block");
        deliverBlock();
        settle();
        if (program_.state().run.ElapsedSeconds != 1 || window_.view.StripChart1->pointCount(0) != 1)
            return QStringLiteral("the last block of the Measurement did not reach the chart");
        const AlarmFlags& flags = program_.state().alarmFlags;
        if (flags.PHighAlarm || flags.PLowAlarm || flags.THighAlarm || flags.TLowAlarm || flags.QHighAlarm
            || flags.QLowAlarm)
            return QStringLiteral("the block raises an alarm");
        return std::nullopt;
    }

    // One block-ready event.
    void deliverBlock()
    {
        program_.scan().deliver(block_);
        if (++gathered_ == kBlocksPerMeasurement) {
            gathered_ = 0;
            measurementPending_ = true;
        }
    }

    bool nextCompletesMeasurement() const { return gathered_ == kBlocksPerMeasurement - 1; }

    // Outside the timing, after a Measurement: whatever it left for the event loop, the timers
    // that came due, and now and then a clear of the chart.
    void settle()
    {
        if (!std::exchange(measurementPending_, false))
            return;
        QCoreApplication::processEvents();
        if (++measurements_ % kMeasurementsPerClear == 0)
            window_.chartScaling().mnuClearGraph_Click();
    }

private:
    TestProgram program_{programOptions()};
    frmSensorArray& window_;
    const ScanData block_ = hydraulicBlock();
    int gathered_ = 0;  // blocks of the current Measurement delivered so far
    bool measurementPending_ = false;
    int measurements_ = 0;
};

// A block that is only added to the running averages.
void BM_BlockThatAccumulates(benchmark::State& state)
{
    RunningProgram program;
    if (const std::optional<QString> problem = program.checkCycle()) {
        state.SkipWithError(qPrintable(*problem));
        return;
    }
    for (auto _ : state) {
        if (program.nextCompletesMeasurement()) {
            state.PauseTiming();
            program.deliverBlock();
            program.settle();
            state.ResumeTiming();
        }
        program.deliverBlock();
    }
}
BENCHMARK(BM_BlockThatAccumulates)->Unit(benchmark::kNanosecond);

// The block that completes a Measurement: the run clock, the chart's five points, the four
// meters, the alarm check and the data log writer's decision. The pressure meter's repaint is
// immediate and brings the window's other pending updates with it, the chart's included, so
// this is the whole once-a-second cost of the display.
void BM_BlockThatCompletesMeasurement(benchmark::State& state)
{
    RunningProgram program;
    if (const std::optional<QString> problem = program.checkCycle()) {
        state.SkipWithError(qPrintable(*problem));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        program.settle();
        while (!program.nextCompletesMeasurement())
            program.deliverBlock();
        state.ResumeTiming();
        program.deliverBlock();
    }
}
BENCHMARK(BM_BlockThatCompletesMeasurement)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
