// Cost of one strip chart update with five long traces: the scan cycle adds a point to each
// trace and the chart repaints once a second, so a frame must stay far below the 16 ms of a
// screen refresh however long the run has been.
#include "QtBenchmarkMain.h"
#include "platform/StripChart.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <memory>

namespace {

constexpr int kTwelveHours = 12 * 3600;
const QSize kFrameSize(1280, 480);

// Pump pulsation on a slowly drifting pressure, flow following it, temperature warming up.
std::array<float, StripChart::kTraceCount> sampleAt(int second)
{
    const double t = second;
    const auto pressure = static_cast<float>(2500 + 400 * std::sin(t / 600) + 80 * std::sin(t * 1.7));
    return {pressure,
            static_cast<float>(40 + 5 * std::sin(t / 600 + 0.5) + 1.5 * std::sin(t * 2.3)),
            static_cast<float>(90 + 20 * (1 - std::exp(-t / 3600)) + 0.3 * std::sin(t)),
            pressure - 250,
            pressure + 250};
}

std::unique_ptr<StripChart> filledChart(int points, bool history)
{
    auto chart = std::make_unique<StripChart>();
    chart->resize(kFrameSize);
    chart->setMaxValue(0, 7500);
    chart->setLabelUnit(0, QStringLiteral(" PSI"));
    chart->setHighAlarmValue(0, 5000);
    chart->setLowAlarmValue(0, 1000);
    chart->setMaxValue(1, 200);
    chart->setLabelUnit(1, QStringLiteral(" GPM"));
    chart->setMaxValue(2, 300);
    chart->setLabelUnit(2, QStringLiteral(" \u00B0F"));
    chart->setShowMajorGrid(0, true);
    chart->setHistoryView(history);
    for (int second = 0; second < points; ++second) {
        const auto sample = sampleAt(second);
        for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
            chart->addPoint(trace, 1, sample[trace]);
    }
    return chart;
}

void paintFrame(const StripChart& chart, QImage& image)
{
    QPainter painter(&image);
    chart.paint(painter, image.rect());
}

// One scan-cycle update: a point on each trace, then the live view repainted.
void BM_LiveUpdate(benchmark::State& state)
{
    const auto chart = filledChart(static_cast<int>(state.range(0)), false);
    QImage image(kFrameSize, QImage::Format_RGB32);
    int second = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto sample = sampleAt(second++);
        for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
            chart->addPoint(trace, 1, sample[trace]);
        chart->draw();
        paintFrame(*chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_LiveUpdate)->Arg(kTwelveHours)->Unit(benchmark::kMillisecond);

// The whole stored history compressed to the plot width; the second size is the bound of
// what a trace keeps.
void BM_HistoryView(benchmark::State& state)
{
    const auto chart = filledChart(static_cast<int>(state.range(0)), true);
    QImage image(kFrameSize, QImage::Format_RGB32);
    for (auto _ : state) {
        paintFrame(*chart, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_HistoryView)->Arg(kTwelveHours)->Arg(StripChart::kHistoryPoints)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return runQtBenchmarks(argc, argv);
}
