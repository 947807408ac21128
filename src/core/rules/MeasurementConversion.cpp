#include "core/rules/MeasurementConversion.h"

#include "core/rules/NumberText.h"

namespace conversion {

namespace {

constexpr float NoiseBandPSI = 15;
constexpr float FahrenheitOffset = 32;
constexpr float PsiGpmPerHorsepower = 1714;
constexpr double BarPerPsi = 0.06894757;
constexpr double LitresPerGallon = 3.785412;
constexpr double BarLitresPerMinutePerKilowatt = 600;

// The meters' patterns "0" and "0.0". Adding +0 turns a rounded -0 into 0, as the pattern's
// text never shows "-0".
float round0(double value)
{
    return static_cast<float>(numtext::roundHalfAway(value, 0) + 0.0);
}

float round1(double value)
{
    return static_cast<float>(numtext::roundHalfAway(value, 1) + 0.0);
}

// A maximum or minimum that lies within 15 PSI of the average is ripple: the average is shown
// in its place. The decision is taken in PSI with the extreme rounded to whole PSI, as a PSI
// meter shows it; with PSI on display that is the shown value itself, so a maximum 15 PSI or
// more above the average is shown and one less than 15 PSI above it is not. Taking the
// decision on the value rounded to whole display units instead would make it depend on the
// unit: one bar is 14.5 PSI, so a minimum 20 PSI below the average can round to within the
// band and a maximum 10 PSI above it can round out of it. Comparing the PSI average with a
// value in bar or MPa directly would hide nearly every maximum.
void applyNoiseBand(Measurement& m, float avgPSI, float maxPSI, float minPSI)
{
    if (avgPSI + NoiseBandPSI > round0(maxPSI))
        m.PMax = m.PAvg;
    if (avgPSI - NoiseBandPSI < round0(minPSI))
        m.PMin = m.PAvg;
}

}  // namespace

TemperatureUnit temperatureUnitFromChecks(bool fahrenheitChecked, bool celsiusChecked)
{
    if (celsiusChecked)
        return TemperatureUnit::Celsius;
    return fahrenheitChecked ? TemperatureUnit::Fahrenheit : TemperatureUnit::Unchecked;
}

PowerUnit powerUnitFromText(QStringView unitText)
{
    if (unitText == u"HP")
        return PowerUnit::HP;
    if (unitText == u"kW")
        return PowerUnit::kW;
    return PowerUnit::Other;
}

Measurement convert(const ScanBlock& block, const Inputs& inputs)
{
    Measurement m = inputs.previous;
    if (block.BlockScans == 0)
        return m;

    const UnitSelection& units = inputs.units;
    const CalibrationSet& cal = inputs.calibration;
    // Divided by the blocks actually gathered, which is the averaging count unless the count
    // was lowered while a block was partly filled.
    const float blocks = block.BlockScans;

    const float vAvg = block.PAvgSum / blocks;
    const float pAvgVolts = vAvg - cal.pMSvolts;
    const float pMaxVolts = block.PMaxVolts - cal.pMSvolts;
    const float pMinVolts = block.PMinVolts - cal.pMSvolts;
    m.PAvg = round0(pAvgVolts * units.PressureFactor);
    m.PMax = round0(pMaxVolts * units.PressureFactor);
    m.PMin = round0(pMinVolts * units.PressureFactor);

    const float avgPSI = pAvgVolts * cal.mScaleFactorPSI;
    const float maxPSI = pMaxVolts * cal.mScaleFactorPSI;
    const float minPSI = pMinVolts * cal.mScaleFactorPSI;
    applyNoiseBand(m, avgPSI, maxPSI, minPSI);

    // After the noise band: a maximum that took the average's value keeps it even when the
    // average itself is cut.
    const bool pressureCut = avgPSI < cal.pCutoff;
    if (pressureCut)
        m.PAvg = 0;
    if (maxPSI < cal.pCutoff)
        m.PMax = 0;
    if (minPSI < cal.pCutoff)
        m.PMin = 0;

    const float tUnits = (block.TAvgSum / blocks - cal.tMSvolts) * units.TempFactor;
    switch (inputs.temperatureUnit) {
    case TemperatureUnit::Fahrenheit:
        m.Temp = round1(tUnits + FahrenheitOffset);
        break;
    case TemperatureUnit::Celsius:
        m.Temp = round1(tUnits);
        break;
    case TemperatureUnit::Unchecked:
        break;
    }

    const float qVolts = block.QAvgSum / blocks - cal.qMSvolts;
    const float flowGPM = qVolts * cal.mScaleFactorGPM;
    const bool flowCut = flowGPM < cal.qCutoff;
    m.Flow = flowCut ? 0.0f : round1(qVolts * units.FlowFactor);

    switch (inputs.powerUnit) {
    case PowerUnit::HP:
        m.Power = round1(avgPSI * flowGPM / PsiGpmPerHorsepower);
        break;
    case PowerUnit::kW:
        m.Power = round1((avgPSI * BarPerPsi) * (flowGPM * LitresPerGallon) / BarLitresPerMinutePerKilowatt);
        break;
    case PowerUnit::Other:
        break;
    }
    if (pressureCut || flowCut)
        m.Power = 0;

    return m;
}

}  // namespace conversion
