/*
 * Checks how choosing an engineering unit from the sensor window's menus reaches the digital meter
 * caption, the chart's axis label, top and alarm markers, the alarm settings window's captions,
 * step, bounds and limits, and the calibration factor copied into instrument state. Most tests
 * start a fresh TestProgram, select a starting unit, set alarm positions, select the target unit
 * and compare. The kPressureUnits table holds the expected values for each pressure unit, so one
 * data-driven test covers all five. The expected numbers treat an alarm limit as its position
 * times the unit's step, e.g. PSI high position 10 times 500 gives 5000.
 */
#include "alarms/frmAlarmSettings.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QLabel>
#include <QTest>

#include <array>

namespace {

// Latin-1 degree sign, prefixed to the temperature unit letter in meter and alarm captions.
const QString kDegree(QChar(0xB0));

// Expected values for one pressure unit; the pointers-to-member pick its menu action on the view
// and its factor in the calibration set.
struct PressureUnit {
    // Serves as the data row name, the lookup key in pressureEntry and the expected meter and
    // alarm captions.
    QString meterText;
    QAction* SensorArrayView::*entry;
    float CalibrationSet::*factor;
    // Carries the leading space that the chart's axis label is expected to have.
    QString axisLabel;
    // Expected alarm window Pscale, the pressure limit added per position.
    float step;
    // Ten steps, e.g. 3.5 MPa times 10 gives 35.
    int highAtPosition10;
    // Expected chart top at scale position 6, the position the scale holds after start-up.
    int topAtPosition6;
};

// Order matters: pressureUnit first selects the next entry, wrapping from Kg/cm2 back to PSI, so
// every row switches from a different unit.
const std::array<PressureUnit, 5> kPressureUnits = {{
    {"PSI", &SensorArrayView::mnuPSI, &CalibrationSet::mScaleFactorPSI, " PSI", 500, 5000, 7500},
    {"Bar", &SensorArrayView::mnuBar, &CalibrationSet::mScaleFactorBar, " Bar", 40, 400, 600},
    {"KPa", &SensorArrayView::mnuKpa, &CalibrationSet::mScaleFactorKPA, " KPa", 3500, 35000, 60000},
    {"MPa", &SensorArrayView::mnuMpa, &CalibrationSet::mScaleFactorMPA, " MPa", 3.5f, 35, 60},
    {"Kg/cm2", &SensorArrayView::mnuKgCm2, &CalibrationSet::mScaleFactorKgcm2, " Kg/cm2", 35, 350, 500},
}};

// Returns null for any caption missing from the table, and callers use the result directly.
QAction* pressureEntry(frmSensorArray& window, const QString& meterText)
{
    for (const PressureUnit& unit : kPressureUnits) {
        if (unit.meterText == meterText)
            return window.view.*unit.entry;
    }
    return nullptr;
}

}  // namespace

// Each private slot is a test function; a _data slot fills the rows for the slot of the same name.
class TestEngineeringUnits : public QObject {
    Q_OBJECT

private slots:
    void pressureUnit_data();
    void pressureUnit();
    void mpaLimitsAreWholeNumbers_data();
    void mpaLimitsAreWholeNumbers();
    void pressureMarkersShowTheLimitsOffTheScale_data();
    void pressureMarkersShowTheLimitsOffTheScale();
    void temperatureUnit_data();
    void temperatureUnit();
    void flowUnit_data();
    void flowUnit();
    void powerUnit_data();
    void powerUnit();
    void choosingTheSelectedUnitRunsTheWholeSequence();
    void aFactorIsCopiedOnlyAtSelection();
};

void TestEngineeringUnits::pressureUnit_data()
{
    QTest::addColumn<int>("unit");
    // The column holds the table index, and the row is named by the unit's meter caption.
    for (int i = 0; i < int(kPressureUnits.size()); ++i)
        QTest::newRow(qPrintable(kPressureUnits[std::size_t(i)].meterText)) << i;
}

void TestEngineeringUnits::pressureUnit()
{
    QFETCH(int, unit);
    const PressureUnit& chosen = kPressureUnits[std::size_t(unit)];
    // The following entry, wrapping at the end, is selected first so that choosing the chosen unit
    // is always a real change.
    const PressureUnit& before = kPressureUnits[std::size_t(unit + 1) % kPressureUnits.size()];
    TestProgram program;
    frmSensorArray& window = program.start();
    SensorArrayView& view = window.view;
    frmAlarmSettings& alarms = program.context().alarmSettings();
    (view.*before.entry)->trigger();
    // The positions are set under the previous unit; the comparisons below expect them to carry
    // over unchanged.
    alarms.UpDownPmax->setValue(10);
    alarms.UpDownPmin->setValue(2);

    (view.*chosen.entry)->trigger();

    for (const PressureUnit& other : kPressureUnits)
        QCOMPARE((view.*other.entry)->isChecked(), other.entry == chosen.entry);
    QCOMPARE(view.DVMPressure->unitText(), chosen.meterText);
    QCOMPARE(view.StripChart1->labelUnit(StripChart::kPressureAxis), chosen.axisLabel);
    const InstrumentState& state = program.state();
    // Requiring a positive factor keeps the comparison below from passing on two zeros.
    QVERIFY(state.units.PressureFactor > 0);
    QCOMPARE(state.units.PressureFactor, state.calibration.*chosen.factor);

    QCOMPARE(alarms.lblPmax->text(), chosen.meterText);
    QCOMPARE(alarms.lblPmin->text(), chosen.meterText);
    QCOMPARE(alarms.Pscale, chosen.step);
    // The pressure bounds, 20 high and 10 low, are the same for every pressure unit.
    QCOMPARE(alarms.UpDownPmax->maximum(), 20);
    QCOMPARE(alarms.UpDownPmin->maximum(), 10);

    // The positions carry over; the limits are the new unit's steps.
    const int high = chosen.highAtPosition10;
    // Low position 2 is a fifth of high position 10, e.g. Bar 400 over 5 gives 80 and MPa 35 over
    // 5 gives 7.
    const int low = high / 5;
    QCOMPARE(alarms.UpDownPmax->value(), 10);
    QCOMPARE(alarms.UpDownPmin->value(), 2);
    QCOMPARE(state.alarmLimits.PHighLimit, high);
    QCOMPARE(state.alarmLimits.PLowLimit, low);
    QCOMPARE(alarms.lblPvalHi->text(), QString::number(high));
    QCOMPARE(alarms.lblPValLow->text(), QString::number(low));
    QCOMPARE(view.StripChart1->highAlarmValue(StripChart::kPressureAxis), double(high));
    QCOMPARE(view.StripChart1->lowAlarmValue(StripChart::kPressureAxis), float(low));
    // No scale position is set here, so the scale stays at 6 and the top is the unit's
    // topAtPosition6.
    QCOMPARE(view.UpDownScaleP->value(), 6);
    QCOMPARE(view.StripChart1->maxValue(StripChart::kPressureAxis), double(chosen.topAtPosition6));
    QVERIFY(program.prompts().messages().isEmpty());
}

void TestEngineeringUnits::mpaLimitsAreWholeNumbers_data()
{
    QTest::addColumn<int>("highPosition");
    QTest::addColumn<int>("lowPosition");
    QTest::addColumn<int>("highLimit");
    QTest::addColumn<int>("lowLimit");
    // 3.5, 10.5, 17.5 and 24.5 go to the even neighbour.
    QTest::newRow("positions 3 over 1") << 3 << 1 << 10 << 4;
    // 7 times 3.5 is 24.5, giving 24; 5 times 3.5 is 17.5, giving 18.
    QTest::newRow("positions 7 over 5") << 7 << 5 << 24 << 18;
}

// The positions are set under the PSI unit the program starts with; choosing MPa then recomputes
// both limits with the 3.5 step.
void TestEngineeringUnits::mpaLimitsAreWholeNumbers()
{
    QFETCH(int, highPosition);
    QFETCH(int, lowPosition);
    QFETCH(int, highLimit);
    QFETCH(int, lowLimit);
    TestProgram program;
    frmSensorArray& window = program.start();
    frmAlarmSettings& alarms = program.context().alarmSettings();
    alarms.UpDownPmax->setValue(highPosition);
    alarms.UpDownPmin->setValue(lowPosition);
    window.view.mnuMpa->trigger();
    QCOMPARE(program.state().alarmLimits.PHighLimit, highLimit);
    QCOMPARE(program.state().alarmLimits.PLowLimit, lowLimit);
    QCOMPARE(alarms.lblPvalHi->text(), QString::number(highLimit));
    QCOMPARE(alarms.lblPValLow->text(), QString::number(lowLimit));
}

void TestEngineeringUnits::pressureMarkersShowTheLimitsOffTheScale_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("scalePosition");
    QTest::addColumn<int>("highPosition");
    QTest::addColumn<int>("lowPosition");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("highMarker");
    QTest::addColumn<int>("lowMarker");
    // High position 20 times the 40 Bar step is 800, above the 700 top at position 7, yet the
    // marker is expected at 800.
    QTest::newRow("bar limit above the highest bar top") << "Bar" << 7 << 20 << 0 << 700 << 800 << 0;
    // The scale position set beforehand survives a pressure unit change, so KPa position 1 gives a
    // 5000 top, while the low marker sits at 2 times 3500, i.e. 7000, above it.
    QTest::newRow("kPa low limit above the top") << "KPa" << 1 << 20 << 2 << 5000 << 70000 << 7000;
    // 18 times 500 is 9000 and 2 times 500 is 1000; both markers stay on the limits although the
    // top is 500.
    QTest::newRow("PSI low limit above the top") << "PSI" << 1 << 18 << 2 << 500 << 9000 << 1000;
}

void TestEngineeringUnits::pressureMarkersShowTheLimitsOffTheScale()
{
    QFETCH(QString, unit);
    QFETCH(int, scalePosition);
    QFETCH(int, highPosition);
    QFETCH(int, lowPosition);
    QFETCH(int, top);
    QFETCH(int, highMarker);
    QFETCH(int, lowMarker);
    TestProgram program;
    frmSensorArray& window = program.start();
    frmAlarmSettings& alarms = program.context().alarmSettings();
    // Scale and limit positions are set under the start-up unit, then the unit change is expected
    // to rescale everything from those positions.
    window.view.UpDownScaleP->setValue(scalePosition);
    alarms.UpDownPmax->setValue(highPosition);
    alarms.UpDownPmin->setValue(lowPosition);
    pressureEntry(window, unit)->trigger();
    const StripChart& chart = *window.view.StripChart1;
    QCOMPARE(chart.maxValue(StripChart::kPressureAxis), double(top));
    QCOMPARE(chart.highAlarmValue(StripChart::kPressureAxis), double(highMarker));
    QCOMPARE(chart.lowAlarmValue(StripChart::kPressureAxis), float(lowMarker));
}

void TestEngineeringUnits::temperatureUnit_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("highPosition");
    QTest::addColumn<int>("lowPosition");
    QTest::addColumn<int>("highLimit");
    QTest::addColumn<int>("lowLimit");
    QTest::addColumn<int>("top");
    // The smaller Celsius step must not refuse a high position that lay above the low one.
    QTest::newRow("F to C keeps 3 over 2") << "F" << "C" << 3 << 2 << 30 << 20 << 150;
    // With the Fahrenheit step of 20, positions 3 and 2 give 60 and 40, and the top 300 is
    // Fahrenheit position 6.
    QTest::newRow("C to F") << "C" << "F" << 3 << 2 << 60 << 40 << 300;
    // Positions 15 and 13 sit on both bounds and give 150 and 130.
    QTest::newRow("F to C with the high position at its bound") << "F" << "C" << 15 << 13 << 150 << 130 << 150;
    // Choosing the unit already selected still recomputes: 4 times 20 is 80 and 1 times 20 is 20.
    QTest::newRow("F again") << "F" << "F" << 4 << 1 << 80 << 20 << 300;
}

void TestEngineeringUnits::temperatureUnit()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, highPosition);
    QFETCH(int, lowPosition);
    QFETCH(int, highLimit);
    QFETCH(int, lowLimit);
    QFETCH(int, top);
    TestProgram program;
    frmSensorArray& window = program.start();
    SensorArrayView& view = window.view;
    frmAlarmSettings& alarms = program.context().alarmSettings();
    // Any letter other than C maps to the Fahrenheit entry.
    const auto entry = [&view](const QString& letter) { return letter == u"C" ? view.mnuC : view.mnuF; };
    entry(from)->trigger();
    alarms.UpDownTmax->setValue(highPosition);
    alarms.UpDownTmin->setValue(lowPosition);
    // The temperature scale is moved off 6 here so the comparison below shows the unit change
    // putting it back to 6.
    view.UpDownScaleT->setValue(2);

    entry(to)->trigger();

    QCOMPARE(view.mnuC->isChecked(), to == u"C");
    QCOMPARE(view.mnuF->isChecked(), to == u"F");
    QCOMPARE(view.DVMTemp->unitText(), kDegree + to);
    // The axis label is a space, the degree sign and the letter, while the meter and alarm
    // captions drop the space.
    QCOMPARE(view.StripChart1->labelUnit(StripChart::kTemperatureAxis), u' ' + kDegree + to);
    QCOMPARE(alarms.lblTmax->text(), kDegree + to);
    QCOMPARE(alarms.lblTmin->text(), kDegree + to);
    const InstrumentState& state = program.state();
    const float factor = to == u"C" ? state.calibration.mScaleFactorC : state.calibration.mScaleFactorF;
    QVERIFY(factor > 0);
    QCOMPARE(state.units.TempFactor, factor);
    QCOMPARE(alarms.Tscale, to == u"C" ? 10.0f : 20.0f);
    // Both temperature units share the bounds 15 high and 13 low.
    QCOMPARE(alarms.UpDownTmax->maximum(), 15);
    QCOMPARE(alarms.UpDownTmin->maximum(), 13);

    QCOMPARE(view.UpDownScaleT->value(), 6);
    QCOMPARE(view.StripChart1->maxValue(StripChart::kTemperatureAxis), double(top));

    QCOMPARE(alarms.UpDownTmax->value(), highPosition);
    QCOMPARE(alarms.UpDownTmin->value(), lowPosition);
    // The positions are stored in state next to the limits derived from them.
    QCOMPARE(state.alarmLimits.AlarmTmax, highPosition);
    QCOMPARE(state.alarmLimits.AlarmTmin, lowPosition);
    QCOMPARE(state.alarmLimits.THighLimit, highLimit);
    QCOMPARE(state.alarmLimits.TLowLimit, lowLimit);
    QCOMPARE(alarms.lblTvalHi->text(), QString::number(highLimit));
    QCOMPARE(alarms.lblTvalLow->text(), QString::number(lowLimit));
    QCOMPARE(view.StripChart1->highAlarmValue(StripChart::kTemperatureAxis), double(highLimit));
    QCOMPARE(view.StripChart1->lowAlarmValue(StripChart::kTemperatureAxis), float(lowLimit));
    QCOMPARE(program.prompts().messages().size(), 0);
}

void TestEngineeringUnits::flowUnit_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("highPosition");
    QTest::addColumn<int>("lowPosition");
    QTest::addColumn<int>("highAfter");
    QTest::addColumn<int>("highLimit");
    QTest::addColumn<int>("lowLimit");
    QTest::addColumn<int>("highBound");
    QTest::addColumn<int>("lowAfter");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("refusals");
    // LPM steps by 50: 5 and 4 give 250 and 200, the high bound drops to 16, and the top 800 is
    // LPM position 6.
    QTest::newRow("GPM to LPM") << "GPM" << "LPM" << 5 << 4 << 5 << 250 << 200 << 16 << 4 << 800 << 0;
    // GPM steps by 10: 5 and 4 give 50 and 40, with a high bound of 20 and a 200 top.
    QTest::newRow("LPM to GPM keeps 5 over 4") << "LPM" << "GPM" << 5 << 4 << 5 << 50 << 40 << 20 << 4 << 200 << 0;
    // Position 18 is clamped to LPM's bound 16, which gives 16 times 50, i.e. 800.
    QTest::newRow("a high position of 18 meets LPM's bound")
        << "GPM" << "LPM" << 18 << 0 << 16 << 800 << 0 << 16 << 0 << 800 << 0;
    // The low position has to come down too; while the high one meets the low one on the way,
    // the operator is told once.
    QTest::newRow("both positions above LPM's bounds")
        << "GPM" << "LPM" << 18 << 17 << 16 << 800 << 700 << 16 << 14 << 800 << 1;
    // GPM's bounds are 20 and 18, so positions already on them stay there and give 200 and 180.
    QTest::newRow("GPM again at the bound") << "GPM" << "GPM" << 20 << 18 << 20 << 200 << 180 << 20 << 18 << 200 << 0;
}

void TestEngineeringUnits::flowUnit()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, highPosition);
    QFETCH(int, lowPosition);
    QFETCH(int, highAfter);
    QFETCH(int, highLimit);
    QFETCH(int, lowLimit);
    QFETCH(int, highBound);
    QFETCH(int, lowAfter);
    QFETCH(int, top);
    QFETCH(int, refusals);
    TestProgram program;
    frmSensorArray& window = program.start();
    SensorArrayView& view = window.view;
    frmAlarmSettings& alarms = program.context().alarmSettings();
    const auto entry = [&view](const QString& unit) { return unit == u"LPM" ? view.mnuLPM : view.mnuGPM; };
    entry(from)->trigger();
    alarms.UpDownQmax->setValue(highPosition);
    alarms.UpDownQmin->setValue(lowPosition);
    // The flow scale is moved to 3 so the change can be seen putting it back to 6.
    view.UpDownScaleQ->setValue(3);

    entry(to)->trigger();

    QCOMPARE(view.mnuLPM->isChecked(), to == u"LPM");
    QCOMPARE(view.mnuGPM->isChecked(), to == u"GPM");
    QCOMPARE(view.DVMFlow->unitText(), to);
    QCOMPARE(view.StripChart1->labelUnit(StripChart::kFlowAxis), u' ' + to);
    QCOMPARE(alarms.lblQmax->text(), to);
    QCOMPARE(alarms.lblQmin->text(), to);
    const InstrumentState& state = program.state();
    const float factor = to == u"LPM" ? state.calibration.mScaleFactorLPM : state.calibration.mScaleFactorGPM;
    QVERIFY(factor > 0);
    QCOMPARE(state.units.FlowFactor, factor);
    QCOMPARE(alarms.Qscale, to == u"LPM" ? 50.0f : 10.0f);
    QCOMPARE(alarms.UpDownQmax->maximum(), highBound);
    // The low bound is always two under the high bound: 18 for GPM, 14 for LPM.
    QCOMPARE(alarms.UpDownQmin->maximum(), highBound - 2);

    QCOMPARE(view.UpDownScaleQ->value(), 6);
    QCOMPARE(view.StripChart1->maxValue(StripChart::kFlowAxis), double(top));

    QCOMPARE(alarms.UpDownQmax->value(), highAfter);
    QCOMPARE(alarms.UpDownQmin->value(), lowAfter);
    QCOMPARE(state.alarmLimits.AlarmQmax, highAfter);
    QCOMPARE(state.alarmLimits.AlarmQmin, lowAfter);
    QCOMPARE(state.alarmLimits.QHighLimit, highLimit);
    QCOMPARE(state.alarmLimits.QLowLimit, lowLimit);
    QCOMPARE(alarms.lblQvalHi->text(), QString::number(highLimit));
    QCOMPARE(alarms.lblQvalLow->text(), QString::number(lowLimit));
    QCOMPARE(view.StripChart1->highAlarmValue(StripChart::kFlowAxis), double(highLimit));
    QCOMPARE(view.StripChart1->lowAlarmValue(StripChart::kFlowAxis), float(lowLimit));
    // The high-limit warning flag is expected to be clear after the change, whether or not a
    // refusal was shown.
    QCOMPARE(alarms.WarnedQmax, false);
    // Every message recorded during the change counts as a refusal, so the count must match the
    // row exactly.
    QCOMPARE(program.prompts().messages().size(), refusals);
}

void TestEngineeringUnits::powerUnit_data()
{
    QTest::addColumn<bool>("kilowatts");
    QTest::addColumn<QString>("unitText");
    QTest::addColumn<QString>("heading");
    QTest::newRow("HP") << false << "HP" << "HorsePower";
    QTest::newRow("kW") << true << "kW" << "Kilowatts";
}

void TestEngineeringUnits::powerUnit()
{
    QFETCH(bool, kilowatts);
    QFETCH(QString, unitText);
    QFETCH(QString, heading);
    TestProgram program;
    frmSensorArray& window = program.start();
    SensorArrayView& view = window.view;
    (kilowatts ? view.mnuHP : view.mnuKW)->trigger();
    view.DVMPower->setReading(QStringLiteral("12.5"));
    // The pressure limit is saved before the switch to show that choosing a power unit leaves it
    // untouched.
    const qint32 pressureHigh = program.state().alarmLimits.PHighLimit;

    (kilowatts ? view.mnuKW : view.mnuHP)->trigger();

    QCOMPARE(view.mnuKW->isChecked(), kilowatts);
    QCOMPARE(view.mnuHP->isChecked(), !kilowatts);
    QCOMPARE(view.DVMPower->unitText(), unitText);
    QCOMPARE(view.lblPower->text(), heading);
    // The reading already shown is not recomputed; nothing else depends on the power unit.
    QCOMPARE(view.DVMPower->reading(), QStringLiteral("12.5"));
    QCOMPARE(program.state().alarmLimits.PHighLimit, pressureHigh);
    // The pressure caption is still the start-up PSI, because only power captions change.
    QCOMPARE(view.DVMPressure->unitText(), QStringLiteral("PSI"));
}

void TestEngineeringUnits::choosingTheSelectedUnitRunsTheWholeSequence()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    SensorArrayView& view = window.view;
    frmAlarmSettings& alarms = program.context().alarmSettings();
    InstrumentState& state = program.state();
    QVERIFY(view.mnuPSI->isChecked());
    // Every pressure item is overwritten with a placeholder so that re-choosing the already
    // checked PSI entry can be seen to set each one again.
    view.StripChart1->setLabelUnit(StripChart::kPressureAxis, QStringLiteral("?"));
    view.StripChart1->setMaxValue(StripChart::kPressureAxis, 1);
    view.DVMPressure->setUnitText(QStringLiteral("?"));
    alarms.lblPmax->setText(QStringLiteral("?"));
    alarms.lblPvalHi->setText(QStringLiteral("?"));
    alarms.Pscale = 1;
    state.units.PressureFactor = 0;
    state.alarmLimits.PHighLimit = 1;

    view.mnuPSI->trigger();

    QVERIFY(view.mnuPSI->isChecked());
    QCOMPARE(view.StripChart1->labelUnit(StripChart::kPressureAxis), QStringLiteral(" PSI"));
    // 7500 is the PSI top at the start-up scale position 6.
    QCOMPARE(view.StripChart1->maxValue(StripChart::kPressureAxis), 7500.0);
    QCOMPARE(view.DVMPressure->unitText(), QStringLiteral("PSI"));
    QCOMPARE(alarms.lblPmax->text(), QStringLiteral("PSI"));
    QCOMPARE(alarms.Pscale, 500.0f);
    QCOMPARE(state.units.PressureFactor, state.calibration.mScaleFactorPSI);
    // 9000 is the start-up high position 18 times the 500 PSI step.
    QCOMPARE(state.alarmLimits.PHighLimit, 9000);
    QCOMPARE(alarms.lblPvalHi->text(), QStringLiteral("9000"));
}

void TestEngineeringUnits::aFactorIsCopiedOnlyAtSelection()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    InstrumentState& state = program.state();
    window.view.mnuLPM->trigger();
    const float selected = state.units.FlowFactor;
    QVERIFY(selected > 0);
    // Changing the calibration value leaves the selected factor as it was; only triggering the
    // entry again copies the new value.
    state.calibration.mScaleFactorLPM = selected * 2;
    QCOMPARE(state.units.FlowFactor, selected);
    window.view.mnuLPM->trigger();
    QCOMPARE(state.units.FlowFactor, selected * 2);
}

// QTEST_MAIN supplies main() to run every slot; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestEngineeringUnits)
#include "tst_engineeringunits.moc"
