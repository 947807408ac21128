#include "platform/SimulatedHydraulicTest.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kChannels = 3;

constexpr double kIdleNoiseVolts = 0.002;

}  // namespace

SimulatedHydraulicTest::SimulatedHydraulicTest(quint32 seed) : random_(seed) {}

float SimulatedHydraulicTest::toVolts(const SensorLine& line, double value, double clipVolts)
{
    // A calibration without a usable slope cannot say what the sensor puts out: show an idle input.
    const bool usable = std::isfinite(line.unitsPerVolt) && std::isfinite(line.zeroVolts)
        && std::abs(line.unitsPerVolt) > 1e-9;
    const double volts = usable ? line.zeroVolts + value / line.unitsPerVolt : noise(kIdleNoiseVolts);
    return static_cast<float>(std::clamp(volts, -clipVolts, clipVolts));
}

double SimulatedHydraulicTest::basePressurePsi(double t)
{
    // Two slow swings of unrelated periods, so the profile does not repeat every few minutes.
    return 2250.0 + 600.0 * std::sin(kTwoPi * t / 240.0) + 150.0 * std::sin(kTwoPi * t / 97.0 + 1.0);
}

double SimulatedHydraulicTest::flowGpm(double basePressurePsi)
{
    // Flow through a fixed restriction grows with the square root of the pressure drop.
    return 60.0 * std::sqrt(std::max(basePressurePsi, 0.0) / 3000.0);
}

double SimulatedHydraulicTest::temperatureC(double t)
{
    return 55.0 - 30.0 * std::exp(-t / 1200.0);
}

void SimulatedHydraulicTest::fillBlock(std::span<float> interleaved, double t0, double dt,
                                       const std::optional<SensorLines>& lines, double clipVolts)
{
    const std::size_t samples = interleaved.size() / kChannels;
    if (!lines) {
        for (float& volts : interleaved)
            volts = static_cast<float>(std::clamp(noise(kIdleNoiseVolts), -clipVolts, clipVolts));
        return;
    }

    // The oil warms over minutes: one temperature serves the whole block.
    const double temperature = temperatureC(t0);
    for (std::size_t i = 0; i < samples; ++i) {
        const double t = t0 + static_cast<double>(i) * dt;
        const double base = basePressurePsi(t);
        const double phase = kTwoPi * kPulsationHz * t;
        const double pulsation = kPulsationDepth * std::sin(phase) + 0.008 * std::sin(2.0 * phase + 0.7);
        const double pressure = base * (1.0 + pulsation) + noise(3.0);
        const double flow = flowGpm(base) * (1.0 + 0.005 * std::sin(phase + 1.1)) + noise(0.08);
        const double temp = temperature + noise(0.02);

        float* sample = interleaved.data() + i * kChannels;
        sample[0] = toVolts(lines->pressure, pressure, clipVolts);
        sample[1] = toVolts(lines->temperature, temp, clipVolts);
        sample[2] = toVolts(lines->flow, flow, clipVolts);
    }
}
