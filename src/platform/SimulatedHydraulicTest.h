#pragma once

#include <QtGlobal>

#include <optional>
#include <random>
#include <span>

// How one sensor turns its reading into volts: volts = zeroVolts + value / unitsPerVolt.
struct SensorLine {
    double zeroVolts = 0.0;
    double unitsPerVolt = 0.0;
};

struct SensorLines {
    SensorLine pressure;     // psi
    SensorLine temperature;  // degrees Celsius
    SensorLine flow;         // gpm
};

// The hydraulic test the simulated instrument is attached to: a pressure that rises and falls
// over minutes between about 1500 and 3000 psi with the pump's pulsation on top, a flow that
// follows the pressure (about 42 to 60 gpm) and oil that warms from 25 toward 55 degrees C.
// Noise comes from a seeded generator, so a run can be repeated exactly.
class SimulatedHydraulicTest {
public:
    static constexpr quint32 kDefaultSeed = 20240117;
    static constexpr double kPulsationHz = 23.0;
    static constexpr double kPulsationDepth = 0.03;

    explicit SimulatedHydraulicTest(quint32 seed = kDefaultSeed);

    // The slow course of the test at t seconds after power-on, without pulsation or noise.
    static double basePressurePsi(double t);
    static double flowGpm(double basePressurePsi);
    static double temperatureC(double t);

    // One block of samples interleaved by channel (pressure, temperature, flow), the first at
    // t0 seconds and the others spaced by dt, clipped to +/- clipVolts. Without sensor lines
    // (an instrument that does not answer) every channel carries only noise around 0 V.
    void fillBlock(std::span<float> interleaved, double t0, double dt,
                   const std::optional<SensorLines>& lines, double clipVolts);

private:
    double noise(double deviation) { return deviation * unitNoise_(random_); }
    float toVolts(const SensorLine& line, double value, double clipVolts);

    std::mt19937 random_;
    std::normal_distribution<double> unitNoise_{0.0, 1.0};
};
