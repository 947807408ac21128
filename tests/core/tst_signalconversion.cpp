/*
 * Tests how ScanAccumulator turns raw channel voltages into a Measurement: averaging of blocks,
 * the pressure noise band, cut-offs, unit scaling, rounding and the refusal of bad blocks. Helpers
 * build Inputs with a round calibration, turn engineering values back into the volts that
 * calibration maps to them, and wrap addBlock so each outcome reads as accumulated, a Measurement
 * or a Failure. A block either joins the current averaging block or, when it completes it, yields
 * a Measurement and empties the accumulator; a refused block leaves the accumulator untouched.
 */
#include "core/rules/MeasurementConversion.h"
#include "core/rules/ScanAccumulator.h"

#include <QTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace conversion;

namespace {

// Samples per channel in a usual block; pressureBlock and the extremes test index within it.
constexpr int Samples = 62;

// A calibration that turns realistic voltages into round readings: pressure 1250 PSI
// per volt above 0.5 V, temperature 40 degrees C per volt above 1 V, flow 2.5 GPM per volt
// above 0.2 V.
constexpr float PsiPerVolt = 1250;
constexpr float PressureZero = 0.5f;
constexpr float CelsiusPerVolt = 40;
constexpr float TemperatureZero = 1.0f;
constexpr float GpmPerVolt = 2.5f;
constexpr float FlowZero = 0.2f;

// Unit factors as the calibration derives them from its slopes.
constexpr double Psi = 1;
constexpr double Bar = 0.06894757;
constexpr double KPa = 6.894757;
constexpr double MPa = 0.006894757293;
constexpr double KgCm2 = 0.07030696;
// Litres per US gallon, used on flow rather than pressure.
constexpr double Lpm = 3.785412;

Inputs baseInputs()
{
    Inputs inputs;
    // Count 1 makes each block a whole averaging block, as measureOnce needs.
    inputs.averagingCount = 1;
    inputs.calibration.mScaleFactorPSI = PsiPerVolt;
    inputs.calibration.pMSvolts = PressureZero;
    inputs.calibration.mScaleFactorC = CelsiusPerVolt;
    // The Fahrenheit slope is the Celsius slope times 1.8, which is 72 degrees F per volt.
    inputs.calibration.mScaleFactorF = static_cast<float>(CelsiusPerVolt * 1.8);
    inputs.calibration.tMSvolts = TemperatureZero;
    inputs.calibration.mScaleFactorGPM = GpmPerVolt;
    inputs.calibration.qMSvolts = FlowZero;
    // Display factors start as the bare slopes, so readings come out in PSI, Celsius and GPM until
    // a test rescales them.
    inputs.units.PressureFactor = PsiPerVolt;
    inputs.units.TempFactor = CelsiusPerVolt;
    inputs.units.FlowFactor = GpmPerVolt;
    inputs.temperatureUnit = TemperatureUnit::Celsius;
    inputs.powerUnit = PowerUnit::HP;
    return inputs;
}

void setPressureUnit(Inputs& inputs, double unitsPerPsi)
{
    // For bar, 1250 PSI per volt × 0.06894757 gives about 86.18 bar per volt.
    inputs.units.PressureFactor = static_cast<float>(inputs.calibration.mScaleFactorPSI * unitsPerPsi);
}

// These invert the calibration: 1000 PSI is 0.5 + 1000 / 1250 = 1.3 V, 20 C is 1.5 V and 10 GPM is
// 4.2 V.
float pressureVolts(double psi) { return static_cast<float>(PressureZero + psi / PsiPerVolt); }
float temperatureVolts(double celsius) { return static_cast<float>(TemperatureZero + celsius / CelsiusPerVolt); }
float flowVolts(double gpm) { return static_cast<float>(FlowZero + gpm / GpmPerVolt); }

std::vector<float> constant(float volts, int samples = Samples) { return std::vector<float>(samples, volts); }

// A pressure block with the given highest and lowest samples whose mean is the given average.
std::vector<float> pressureBlock(double avgPsi, double maxPsi, double minPsi)
{
    // The other 60 samples share one value chosen so the 62-sample mean is avgPsi: for 1000.4,
    // 1014.9 and 990 each is (62024.8 − 2004.9) / 60 ≈ 1000.33.
    const double rest = (Samples * avgPsi - maxPsi - minPsi) / (Samples - 2);
    std::vector<float> block(Samples, pressureVolts(rest));
    block[10] = pressureVolts(maxPsi);
    block[40] = pressureVolts(minPsi);
    return block;
}

struct Block {
    std::vector<float> pressure;
    std::vector<float> temperature;
    std::vector<float> flow;
};

Block steadyBlock(double psi, double celsius, double gpm)
{
    return {constant(pressureVolts(psi)), constant(temperatureVolts(celsius)), constant(flowVolts(gpm))};
}

BlockOutcome add(ScanAccumulator& accumulator, const Block& block, const Inputs& inputs)
{
    return accumulator.addBlock(block.pressure, block.temperature, block.flow, inputs);
}

// Accumulated means addBlock kept the block without completing a Measurement.
bool accumulated(const BlockOutcome& outcome) { return std::holds_alternative<Accumulated>(outcome); }

std::optional<Measurement> measurementOf(const BlockOutcome& outcome)
{
    // Empty for the Accumulated and Failure outcomes, so a QVERIFY on the result checks that a
    // Measurement came.
    const auto* measurement = std::get_if<Measurement>(&outcome);
    return measurement ? std::optional(*measurement) : std::nullopt;
}

}  // namespace

class TestSignalConversion : public QObject {
    Q_OBJECT

private:
    // A fresh accumulator, averaging count 1: the block is the whole averaging block, and the
    // accumulator must be empty again after it.
    static std::optional<Measurement> measureOnce(const Block& block, const Inputs& inputs)
    {
        ScanAccumulator accumulator;
        const auto measurement = measurementOf(add(accumulator, block, inputs));
        // Returning nothing when state remains makes a leak fail the same QVERIFY as a missing
        // Measurement.
        return accumulator.block() == ScanBlock{} ? measurement : std::nullopt;
    }

private slots:
    void pressure_data();
    void pressure();
    void flowAndPower_data();
    void flowAndPower();
    void temperature_data();
    void temperature();
    void roundsHalvesAwayFromZero_data();
    void roundsHalvesAwayFromZero();
    void extremesSpanEveryBlockOfTheAveragingBlock_data();
    void extremesSpanEveryBlockOfTheAveragingBlock();
    void averagesTheBlockMeansOverTheAveragingCount();
    void partlyFilledBlockIsCompletedLater();
    void loweredCountCompletesWithTheBlocksGathered();
    void acceptsTheLimits();
    void refusesBlocksItCannotAccumulate_data();
    void refusesBlocksItCannotAccumulate();
};

void TestSignalConversion::pressure_data()
{
    QTest::addColumn<double>("unitsPerPsi");
    QTest::addColumn<double>("cutoff");
    QTest::addColumn<double>("avgPsi");
    QTest::addColumn<double>("maxPsi");
    QTest::addColumn<double>("minPsi");
    QTest::addColumn<float>("pAvg");
    QTest::addColumn<float>("pMax");
    QTest::addColumn<float>("pMin");

    // PSI on display: 1015 is not above 1015.4, 990 is above 985.4, 985 is not above 985.4.
    QTest::newRow("psi: ripple within the band") << Psi << 0.0 << 1000.4 << 1014.9 << 990.0 << 1000.f << 1000.f << 1000.f;
    QTest::newRow("psi: minimum 15.2 below") << Psi << 0.0 << 1000.4 << 1008.0 << 985.2 << 1000.f << 1000.f << 985.f;
    QTest::newRow("psi: maximum 20 above") << Psi << 0.0 << 1000.0 << 1020.0 << 998.0 << 1000.f << 1020.f << 1000.f;
    // The band tests the shown extreme: 1015.55 rounds to 1016, which is above 1000.6 + 15 =
    // 1015.6, so it shows, though 1015.55 itself is not above 1015.6.
    QTest::newRow("psi: shown maximum 1016 is not below 1015.6") << Psi << 0.0 << 1000.6 << 1015.55 << 1000.0 << 1001.f << 1016.f << 1001.f;

    // Every unit takes the same decision as PSI would: 20 PSI off the average is shown, 10 is not.
    QTest::newRow("bar: maximum 20 above") << Bar << 0.0 << 1000.0 << 1020.0 << 1000.0 << 69.f << 70.f << 69.f;
    // 1010 PSI is 69.64 bar and would show 70, but at 10 PSI above the average it is inside the
    // band and shows the average, 69.
    QTest::newRow("bar: maximum 10 above") << Bar << 0.0 << 1000.0 << 1010.0 << 1000.0 << 69.f << 69.f << 69.f;
    QTest::newRow("bar: minimum 20 below") << Bar << 0.0 << 1000.0 << 1000.0 << 980.0 << 69.f << 69.f << 68.f;
    QTest::newRow("kPa: maximum 20 above") << KPa << 0.0 << 1000.0 << 1020.0 << 1000.0 << 6895.f << 7033.f << 6895.f;
    QTest::newRow("kPa: maximum 10 above") << KPa << 0.0 << 1000.0 << 1010.0 << 1000.0 << 6895.f << 6895.f << 6895.f;
    // 986 PSI is 14 below the average, inside the 15 PSI band, even though 14 PSI is about 97 kPa.
    QTest::newRow("kPa: minimum 14 below") << KPa << 0.0 << 1000.0 << 1000.0 << 986.0 << 6895.f << 6895.f << 6895.f;
    // 10072.8 PSI is about 69.45 MPa, just under a half, so 10 PSI more (69.52) would round to 70
    // if the band were not taken in PSI.
    QTest::newRow("MPa: maximum 20 above") << MPa << 0.0 << 10072.8 << 10092.8 << 10072.8 << 69.f << 70.f << 69.f;
    QTest::newRow("MPa: maximum 10 above") << MPa << 0.0 << 10072.8 << 10082.8 << 10072.8 << 69.f << 69.f << 69.f;
    QTest::newRow("kg/cm2: maximum 20 above") << KgCm2 << 0.0 << 1000.0 << 1020.0 << 1000.0 << 70.f << 72.f << 70.f;
    QTest::newRow("kg/cm2: maximum 10 above") << KgCm2 << 0.0 << 1000.0 << 1010.0 << 1000.0 << 70.f << 70.f << 70.f;

    // Cut-offs compare PSI after the noise band.
    QTest::newRow("average below cut-off") << Psi << 50.0 << 40.0 << 80.0 << 10.0 << 0.f << 80.f << 0.f;
    // Under the 45 PSI cut-off the 40 PSI average reads 0, yet the 50 PSI maximum, inside the
    // band, takes the average's 40 and keeps it.
    QTest::newRow("band value kept when the average is cut") << Psi << 45.0 << 40.0 << 50.0 << 39.0 << 0.f << 40.f << 0.f;
    // 970 PSI is 66.88 bar and shows 67: the 100 cut-off is in PSI, or every bar reading below 100
    // would be cut.
    QTest::newRow("cut-off compares PSI while bar is shown") << Bar << 100.0 << 1000.0 << 1020.0 << 970.0 << 69.f << 70.f << 67.f;
}

void TestSignalConversion::pressure()
{
    QFETCH(double, unitsPerPsi);
    QFETCH(double, cutoff);
    QFETCH(double, avgPsi);
    QFETCH(double, maxPsi);
    QFETCH(double, minPsi);

    Inputs inputs = baseInputs();
    setPressureUnit(inputs, unitsPerPsi);
    inputs.calibration.pCutoff = static_cast<float>(cutoff);
    // Steady temperature and flow, so only the pressure channel varies.
    Block block = steadyBlock(0, 20, 10);
    block.pressure = pressureBlock(avgPsi, maxPsi, minPsi);

    const auto m = measureOnce(block, inputs);
    QVERIFY(m);
    QTEST(m->PAvg, "pAvg");
    QTEST(m->PMax, "pMax");
    QTEST(m->PMin, "pMin");
}

void TestSignalConversion::flowAndPower_data()
{
    QTest::addColumn<double>("psi");
    QTest::addColumn<double>("pressureCutoff");
    QTest::addColumn<double>("gpm");
    QTest::addColumn<double>("flowCutoff");
    QTest::addColumn<double>("unitsPerGpm");
    QTest::addColumn<QString>("powerText");  // the power meter's unit text
    QTest::addColumn<float>("flow");
    QTest::addColumn<float>("power");

    const double gpm = 1;
    // 1000 PSI and 10 GPM give 5.8 HP or 4.3 kW.
    QTest::newRow("HP") << 1000.0 << 0.0 << 10.0 << 0.0 << gpm << "HP" << 10.f << 5.8f;
    QTest::newRow("kW") << 1000.0 << 0.0 << 10.0 << 0.0 << gpm << "kW" << 10.f << 4.3f;
    // 10 GPM shows as 37.9 LPM, yet power stays 4.3 kW, so power comes from GPM and not from the
    // shown flow.
    QTest::newRow("kW with LPM shown") << 1000.0 << 0.0 << 10.0 << 0.0 << Lpm << "kW" << 37.9f << 4.3f;
    // Pressure below its cut-off zeroes power but leaves flow as it is.
    QTest::newRow("pressure cut, HP") << 40.0 << 50.0 << 10.0 << 0.0 << gpm << "HP" << 10.f << 0.f;
    QTest::newRow("pressure cut, kW") << 40.0 << 50.0 << 30.0 << 0.0 << gpm << "kW" << 30.f << 0.f;
    QTest::newRow("flow cut, HP") << 1000.0 << 0.0 << 1.5 << 2.0 << gpm << "HP" << 0.f << 0.f;
    // 1.5 GPM is under the 2 GPM cut-off although 5.7 LPM would not be, so flow cuts compare GPM.
    QTest::newRow("flow cut in GPM while LPM is shown") << 1000.0 << 0.0 << 1.5 << 2.0 << Lpm << "kW" << 0.f << 0.f;
    // Flow equal to its cut-off is kept, and power is 1.2 HP.
    QTest::newRow("flow at its cut-off") << 1000.0 << 0.0 << 2.0 << 2.0 << gpm << "HP" << 2.f << 1.2f;
    // powerUnitFromText matches only the exact texts HP and kW, so KW, an empty text and hp name
    // no unit; power then keeps its previous 7.7 unless flow is cut, as the hp row shows.
    QTest::newRow("other power text keeps the previous power") << 1000.0 << 0.0 << 10.0 << 0.0 << gpm << "KW" << 10.f << 7.7f;
    QTest::newRow("empty power text keeps the previous power") << 1000.0 << 0.0 << 10.0 << 0.0 << gpm << "" << 10.f << 7.7f;
    QTest::newRow("other power text, flow cut") << 1000.0 << 0.0 << 1.0 << 2.0 << gpm << "hp" << 0.f << 0.f;
}

void TestSignalConversion::flowAndPower()
{
    QFETCH(double, psi);
    QFETCH(double, pressureCutoff);
    QFETCH(double, gpm);
    QFETCH(double, flowCutoff);
    QFETCH(double, unitsPerGpm);
    QFETCH(QString, powerText);

    Inputs inputs = baseInputs();
    inputs.calibration.pCutoff = static_cast<float>(pressureCutoff);
    inputs.calibration.qCutoff = static_cast<float>(flowCutoff);
    // Flow display factor in shown units per volt: the GPM slope times units per GPM.
    inputs.units.FlowFactor = static_cast<float>(GpmPerVolt * unitsPerGpm);
    inputs.powerUnit = powerUnitFromText(powerText);
    // The value power keeps when no power unit applies.
    inputs.previous.Power = 7.7f;

    const auto m = measureOnce(steadyBlock(psi, 20, gpm), inputs);
    QVERIFY(m);
    QTEST(m->Flow, "flow");
    QTEST(m->Power, "power");
}

void TestSignalConversion::temperature_data()
{
    QTest::addColumn<bool>("fahrenheitChecked");
    QTest::addColumn<bool>("celsiusChecked");
    QTest::addColumn<double>("celsius");
    QTest::addColumn<float>("temp");

    // The zero-point voltage is 0 C, which reads 32 F; 60 C reads 60 × 1.8 + 32 = 140 F.
    QTest::newRow("Fahrenheit at the zero-point voltage") << true << false << 0.0 << 32.0f;
    QTest::newRow("Celsius at the zero-point voltage") << false << true << 0.0 << 0.0f;
    QTest::newRow("Fahrenheit") << true << false << 60.0 << 140.0f;
    QTest::newRow("Celsius") << false << true << 60.0 << 60.0f;
    QTest::newRow("both checked: Celsius applied last") << true << true << 60.0 << 60.0f;
    // With neither box checked, temperature keeps its previous 21.5.
    QTest::newRow("neither checked keeps the previous") << false << false << 60.0 << 21.5f;
}

void TestSignalConversion::temperature()
{
    QFETCH(bool, fahrenheitChecked);
    QFETCH(bool, celsiusChecked);
    QFETCH(double, celsius);

    Inputs inputs = baseInputs();
    inputs.temperatureUnit = temperatureUnitFromChecks(fahrenheitChecked, celsiusChecked);
    // The Fahrenheit slope is used only when Fahrenheit alone is checked, matching the unit that
    // wins when both are.
    inputs.units.TempFactor = fahrenheitChecked && !celsiusChecked ? inputs.calibration.mScaleFactorF
                                                                   : inputs.calibration.mScaleFactorC;
    inputs.previous.Temp = 21.5f;

    const auto m = measureOnce(steadyBlock(1000, celsius, 10), inputs);
    QVERIFY(m);
    QTEST(m->Temp, "temp");
}

void TestSignalConversion::roundsHalvesAwayFromZero_data()
{
    // Volts are display units here, so exact binary halves reach the rounding unchanged.
    QTest::addColumn<float>("volts");
    QTest::addColumn<float>("pAvg");
    QTest::addColumn<float>("temp");

    // Pressure rounds to whole units and temperature to tenths, halves going away from zero: 2.5
    // gives 3 and 2.5; 0.25 gives 0 and 0.3.
    QTest::newRow("2.5") << 2.5f << 3.f << 2.5f;
    QTest::newRow("-2.5") << -2.5f << -3.f << -2.5f;
    QTest::newRow("0.25") << 0.25f << 0.f << 0.3f;
    QTest::newRow("-0.25") << -0.25f << 0.f << -0.3f;
    QTest::newRow("0.5") << 0.5f << 1.f << 0.5f;
    // -0.04 rounds to zero in tenths and must come back as positive 0.
    QTest::newRow("-0.04") << -0.04f << 0.f << 0.f;
}

void TestSignalConversion::roundsHalvesAwayFromZero()
{
    QFETCH(float, volts);

    Inputs inputs = baseInputs();
    // Zero-points of 0 and slopes of 1 make each reading equal its volts, and the -1000 cut-off
    // keeps negative pressure from being cut.
    inputs.calibration.pMSvolts = 0;
    inputs.calibration.tMSvolts = 0;
    inputs.calibration.mScaleFactorPSI = 1;
    inputs.calibration.pCutoff = -1000;
    inputs.units.PressureFactor = 1;
    inputs.units.TempFactor = 1;

    const auto m = measureOnce({constant(volts), constant(volts), constant(flowVolts(1))}, inputs);
    QVERIFY(m);
    QTEST(m->PAvg, "pAvg");
    QTEST(m->Temp, "temp");
    // The meters' text never shows "-0", and neither may the value read back from it.
    QVERIFY(!std::signbit(m->PAvg) || m->PAvg != 0);
    QVERIFY(!std::signbit(m->Temp) || m->Temp != 0);
}

void TestSignalConversion::extremesSpanEveryBlockOfTheAveragingBlock_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("sample");

    QTest::newRow("first block, first sample") << 0 << 0;
    QTest::newRow("first block, last sample") << 0 << Samples - 1;
    QTest::newRow("second block, middle sample") << 1 << 30;
    QTest::newRow("third block, first sample") << 2 << 0;
}

void TestSignalConversion::extremesSpanEveryBlockOfTheAveragingBlock()
{
    QFETCH(int, block);
    QFETCH(int, sample);

    Inputs inputs = baseInputs();
    inputs.averagingCount = 3;
    ScanAccumulator accumulator;

    // An earlier averaging block with a deeper minimum and a higher maximum must not leak in.
    Block earlier = steadyBlock(1000, 20, 10);
    // 500 and 1500 PSI sit only in the earlier averaging block, and its Measurement must clear
    // them.
    earlier.pressure[5] = pressureVolts(500);
    earlier.pressure[6] = pressureVolts(1500);
    // The third add yields a Measurement, not a Failure; only refusal matters here.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!std::holds_alternative<Failure>(add(accumulator, earlier, inputs)));

    BlockOutcome outcome;
    for (int i = 0; i < 3; ++i) {
        Block b = steadyBlock(1000, 20, 10);
        if (i == block) {
            b.pressure[static_cast<std::size_t>(sample)] = pressureVolts(900);
            // The maximum goes in the sample after the minimum, wrapping to sample 0 when the
            // minimum is the last sample.
            b.pressure[static_cast<std::size_t>((sample + 1) % Samples)] = pressureVolts(1100);
        }
        outcome = add(accumulator, b, inputs);
    }
    const auto m = measurementOf(outcome);
    QVERIFY(m);
    QCOMPARE(m->PMin, 900.f);
    QCOMPARE(m->PMax, 1100.f);
}

void TestSignalConversion::averagesTheBlockMeansOverTheAveragingCount()
{
    Inputs inputs = baseInputs();
    inputs.averagingCount = 3;
    ScanAccumulator accumulator;

    // Each block counts once, whatever its length: 1000, 1030 and 1060 average to 1030 even
    // though the second block carries half the samples.
    Block second = steadyBlock(1030, 30, 14);
    second.pressure.resize(31);
    second.temperature.resize(31);
    second.flow.resize(31);

    QVERIFY(accumulated(add(accumulator, steadyBlock(1000, 20, 10), inputs)));
    // BlockScans counts the blocks gathered so far.
    QCOMPARE(accumulator.block().BlockScans, quint8(1));
    QVERIFY(accumulated(add(accumulator, second, inputs)));
    QCOMPARE(accumulator.block().BlockScans, quint8(2));
    const auto m = measurementOf(add(accumulator, steadyBlock(1060, 40, 18), inputs));
    QVERIFY(m);
    QCOMPARE(m->PAvg, 1030.f);
    // Steady blocks make each block's extremes equal its mean, so 1060 and 1000 are the highest
    // and lowest; temperature is (20 + 30 + 40) / 3 = 30 and flow (10 + 14 + 18) / 3 = 14.
    QCOMPARE(m->PMax, 1060.f);
    QCOMPARE(m->PMin, 1000.f);
    QCOMPARE(m->Temp, 30.f);
    QCOMPARE(m->Flow, 14.f);
    QCOMPARE(accumulator.block(), ScanBlock{});

    // The next averaging block starts from nothing.
    QVERIFY(accumulated(add(accumulator, steadyBlock(2000, 20, 10), inputs)));
    QCOMPARE(accumulator.block().BlockScans, quint8(1));
    // The minimum restarts at this block's own 2000 PSI volts, not the lower 1000 PSI of the
    // finished averaging block.
    QCOMPARE(accumulator.block().PMinVolts, pressureVolts(2000));
}

void TestSignalConversion::partlyFilledBlockIsCompletedLater()
{
    Inputs inputs = baseInputs();
    inputs.averagingCount = 4;
    ScanAccumulator accumulator;
    QVERIFY(accumulated(add(accumulator, steadyBlock(1000, 20, 10), inputs)));
    QVERIFY(accumulated(add(accumulator, steadyBlock(1000, 20, 10), inputs)));

    // A later run completes it, under the units in force when it completes.
    Inputs later = inputs;
    setPressureUnit(later, Bar);
    later.temperatureUnit = TemperatureUnit::Fahrenheit;
    later.units.TempFactor = later.calibration.mScaleFactorF;
    // Volts gathered while PSI and Celsius were in force are converted at completion with bar and
    // Fahrenheit; flow averages (10 + 10 + 14 + 14) / 4 = 12.
    QVERIFY(accumulated(add(accumulator, steadyBlock(1200, 40, 14), later)));
    const auto m = measurementOf(add(accumulator, steadyBlock(1200, 40, 14), later));
    QVERIFY(m);
    QCOMPARE(m->PAvg, 76.f);  // 1100 PSI
    QCOMPARE(m->PMax, 83.f);  // 1200 PSI
    QCOMPARE(m->PMin, 69.f);  // 1000 PSI
    QCOMPARE(m->Temp, 86.f);  // 30 degrees C
    QCOMPARE(m->Flow, 12.f);
}

void TestSignalConversion::loweredCountCompletesWithTheBlocksGathered()
{
    Inputs inputs = baseInputs();
    inputs.averagingCount = 10;
    ScanAccumulator accumulator;
    for (int i = 0; i < 5; ++i)
        QVERIFY(accumulated(add(accumulator, steadyBlock(1000, 20, 10), inputs)));

    inputs.averagingCount = 3;
    // Lowering the count below the five blocks already gathered completes on the next block with
    // all six: (5 × 1000 + 1600) / 6 = 1100.
    const auto m = measurementOf(add(accumulator, steadyBlock(1600, 20, 10), inputs));
    QVERIFY(m);
    QCOMPARE(m->PAvg, 1100.f);  // six blocks gathered, not three
    QCOMPARE(accumulator.block(), ScanBlock{});
}

void TestSignalConversion::acceptsTheLimits()
{
    Inputs inputs = baseInputs();
    inputs.averagingCount = MaxAveragingCount;
    // The largest count and the longest channels still complete: every block but the last
    // accumulates, and BlockScans ends one short of the count.
    const Block block = {constant(pressureVolts(1000), MaxSamplesPerChannel),
                         constant(temperatureVolts(20), MaxSamplesPerChannel),
                         constant(flowVolts(10), MaxSamplesPerChannel)};
    ScanAccumulator accumulator;
    for (int i = 1; i < MaxAveragingCount; ++i)
        QVERIFY(accumulated(add(accumulator, block, inputs)));
    QCOMPARE(accumulator.block().BlockScans, quint8(MaxAveragingCount - 1));

    const auto m = measurementOf(add(accumulator, block, inputs));
    QVERIFY(m);
    QCOMPARE(m->PAvg, 1000.f);
    QCOMPARE(m->Temp, 20.f);
    QCOMPARE(m->Flow, 10.f);
    QCOMPARE(accumulator.block(), ScanBlock{});
}

void TestSignalConversion::refusesBlocksItCannotAccumulate_data()
{
    QTest::addColumn<int>("averagingCount");
    QTest::addColumn<int>("pressureSamples");
    QTest::addColumn<int>("temperatureSamples");
    QTest::addColumn<int>("flowSamples");
    QTest::addColumn<QString>("named");  // the figure the failure text must name

    // Counts of 0 or less, 256 and 300 are refused, as are 257 samples, empty channels and
    // channels of unequal length; the failure text must name the offending figure.
    QTest::newRow("count 0") << 0 << Samples << Samples << Samples << "0";
    QTest::newRow("count -1") << -1 << Samples << Samples << Samples << "-1";
    QTest::newRow("count 256") << 256 << Samples << Samples << Samples << "256";
    QTest::newRow("count 300") << 300 << Samples << Samples << Samples << "300";
    QTest::newRow("257 samples") << 3 << 257 << 257 << 257 << "257";
    QTest::newRow("empty block") << 3 << 0 << 0 << 0 << "0";
    QTest::newRow("short temperature channel") << 3 << Samples << 61 << Samples << "61";
    QTest::newRow("long flow channel") << 3 << Samples << Samples << 300 << "300";
}

void TestSignalConversion::refusesBlocksItCannotAccumulate()
{
    QFETCH(int, averagingCount);
    QFETCH(int, pressureSamples);
    QFETCH(int, temperatureSamples);
    QFETCH(int, flowSamples);
    QFETCH(QString, named);

    Inputs inputs = baseInputs();
    // A valid averaging block with one block gathered; refused differs from it only in the
    // averaging count.
    inputs.averagingCount = 3;
    ScanAccumulator accumulator;
    QVERIFY(accumulated(add(accumulator, steadyBlock(1000, 20, 10), inputs)));
    const ScanBlock before = accumulator.block();

    Inputs refused = inputs;
    refused.averagingCount = averagingCount;
    // Values of 100 PSI and 90 C would show in the averages if any part of the refused block
    // leaked in.
    const Block bad = {constant(pressureVolts(100), pressureSamples), constant(temperatureVolts(90), temperatureSamples),
                       constant(flowVolts(1), flowSamples)};
    const BlockOutcome outcome = add(accumulator, bad, refused);
    const auto* failure = std::get_if<Failure>(&outcome);
    QVERIFY(failure);
    QVERIFY2(failure->description.contains(named), qPrintable(failure->description));
    // The refused block leaves the accumulator exactly as it was.
    QCOMPARE(accumulator.block(), before);

    // The averaging block goes on as if the refused block had never come.
    QVERIFY(accumulated(add(accumulator, steadyBlock(1000, 20, 10), inputs)));
    const auto m = measurementOf(add(accumulator, steadyBlock(1030, 20, 10), inputs));
    QVERIFY(m);
    // Only the three valid blocks count: (1000 + 1000 + 1030) / 3 = 1010, and temperature stays 20
    // with no trace of 90.
    QCOMPARE(m->PAvg, 1010.f);
    QCOMPARE(m->Temp, 20.f);
}

QTEST_GUILESS_MAIN(TestSignalConversion)
#include "tst_signalconversion.moc"
