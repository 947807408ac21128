/*
 * Drives the sensor array window through its unit menus, scale and limit up/downs, trace check
 * boxes, gridline and history controls and clear commands, then checks what the strip chart,
 * meters, LEDs and shared instrument state show. Each test builds its own TestProgram and starts
 * it, so nothing carries over between tests or data rows. The helpers in the anonymous namespace
 * turn a unit caption, an axis number or a trace number into the widget a test drives. Each data
 * function fills a table whose column names and types must match the QFETCH calls in the test of
 * the same name.
 */
#include "alarms/frmAlarmSettings.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/Led.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <array>

namespace {

// These values are passed straight to the chart's per-axis getters, so they double as the chart's
// axis indices.
enum Axis { Pressure = 0, Flow = 1, Temperature = 2 };

// The unit entry, the scale up/down and the limit up/downs of an axis.
QAction* unitEntry(SensorArrayView& view, const QString& unit)
{
    // Linear search over nine caption/action pairs; an unknown caption yields null, and the result
    // is used without a check, so every unit a data row names must appear here.
    const std::array<std::pair<QString, QAction*>, 9> entries = {{
        {"PSI", view.mnuPSI},
        {"KPa", view.mnuKpa},
        {"Bar", view.mnuBar},
        {"MPa", view.mnuMpa},
        {"Kg/cm2", view.mnuKgCm2},
        {"F", view.mnuF},
        {"C", view.mnuC},
        {"GPM", view.mnuGPM},
        {"LPM", view.mnuLPM},
    }};
    for (const auto& [name, entry] : entries) {
        if (name == unit)
            return entry;
    }
    return nullptr;
}

UpDown* scaleUpDown(SensorArrayView& view, int axis)
{
    // Any axis other than Pressure or Flow selects the temperature scale.
    return axis == Pressure ? view.UpDownScaleP : axis == Flow ? view.UpDownScaleQ : view.UpDownScaleT;
}

// The pair is (high, low); as with the scale lookup, any axis other than Pressure or Flow falls
// through to temperature.
std::pair<UpDown*, UpDown*> limitUpDowns(frmAlarmSettings& alarms, int axis)
{
    if (axis == Pressure)
        return {alarms.UpDownPmax, alarms.UpDownPmin};
    if (axis == Flow)
        return {alarms.UpDownQmax, alarms.UpDownQmin};
    return {alarms.UpDownTmax, alarms.UpDownTmin};
}

using TraceCheck = QCheckBox* SensorArrayView::*;
// Check boxes by the trace they switch.
const std::array<TraceCheck, 5> kTraceChecks = {&SensorArrayView::CheckP, &SensorArrayView::CheckFlow,
                                                &SensorArrayView::CheckTemp, &SensorArrayView::CheckPmin,
                                                &SensorArrayView::CheckPmax};

}  // namespace

// Each private slot is a test function; a slot ending in _data fills the table that the slot of
// the same name then runs once per row.
class TestChartScaling : public QObject {
    Q_OBJECT

private slots:
    void topsByUnitAndPosition_data();
    void topsByUnitAndPosition();
    void alarmMarkers_data();
    void alarmMarkers();
    void eachCheckBoxSwitchesItsOwnTrace_data();
    void eachCheckBoxSwitchesItsOwnTrace();
    void gridlinesOnThePressureAxisOnly();
    void historyMenuAndCheckBoxAgree();
    void clearGraph_data();
    void clearGraph();
};

// Each row lists the chart top for scale positions 1 to n in order: seven positions for the
// pressure units, six for temperature and flow.
void TestChartScaling::topsByUnitAndPosition_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("axis");
    QTest::addColumn<QList<int>>("tops");
    QTest::newRow("PSI") << "PSI" << int(Pressure) << QList<int>{500, 1000, 2000, 5000, 6000, 7500, 10000};
    QTest::newRow("KPa") << "KPa" << int(Pressure) << QList<int>{5000, 10000, 20000, 30000, 40000, 60000, 70000};
    QTest::newRow("Bar") << "Bar" << int(Pressure) << QList<int>{50, 100, 200, 300, 400, 600, 700};
    QTest::newRow("MPa") << "MPa" << int(Pressure) << QList<int>{5, 10, 20, 30, 40, 60, 70};
    QTest::newRow("Kg/cm2") << "Kg/cm2" << int(Pressure) << QList<int>{36, 70, 150, 300, 400, 500, 700};
    QTest::newRow("F") << "F" << int(Temperature) << QList<int>{50, 100, 150, 200, 250, 300};
    QTest::newRow("C") << "C" << int(Temperature) << QList<int>{50, 60, 80, 100, 110, 150};
    QTest::newRow("GPM") << "GPM" << int(Flow) << QList<int>{50, 80, 100, 120, 150, 200};
    QTest::newRow("LPM") << "LPM" << int(Flow) << QList<int>{50, 100, 200, 400, 600, 800};
}

void TestChartScaling::topsByUnitAndPosition()
{
    QFETCH(QString, unit);
    QFETCH(int, axis);
    QFETCH(QList<int>, tops);
    TestProgram program;
    frmSensorArray& window = program.start();
    // The scale is checked only after the unit is chosen, because its range and tops depend on the
    // unit.
    unitEntry(window.view, unit)->trigger();
    UpDown& scale = *scaleUpDown(window.view, axis);
    // The scale's maximum equals the number of tops, so positions run from 1 to tops.size() and
    // tops[position - 1] is the top at a position, e.g. PSI at position 6 expects 7500.
    QCOMPARE(scale.maximum(), int(tops.size()));
    // Down by the operator's arrows from 6 to 1, then up to the last position.
    for (int position = 6; position >= 1; --position) {
        QCOMPARE(scale.value(), position);
        QCOMPARE(window.view.StripChart1->maxValue(axis), double(tops[position - 1]));
        scale.stepDown();
    }
    // The sixth stepDown, taken at position 1, is expected to leave the scale at 1, so the first
    // stepUp here lands on position 2.
    for (int position = 2; position <= tops.size(); ++position) {
        scale.stepUp();
        QCOMPARE(window.view.StripChart1->maxValue(axis), double(tops[position - 1]));
    }
}

void TestChartScaling::alarmMarkers_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("scalePosition");
    QTest::addColumn<int>("lowPosition");
    QTest::addColumn<double>("markerBefore");  // negative: the marker the alarm window left
    QTest::addColumn<float>("lowMarker");
    QTest::addColumn<double>("highMarker");
    QTest::addColumn<double>("top");
    // The high markers stay at the restored high limits (position 18 or 13), off the scale or not.
    QTest::newRow("PSI top 500, low limit 1000") << int(Pressure) << 1 << 2 << -1.0 << 495.0f << 9000.0 << 500.0;
    QTest::newRow("PSI low limit at the top") << int(Pressure) << 2 << 2 << -1.0 << 990.0f << 9000.0 << 1000.0;
    // With the 1000 limit under the 2000 top, the marker sits on the limit itself.
    QTest::newRow("PSI low limit below the top") << int(Pressure) << 3 << 2 << -1.0 << 1000.0f << 9000.0 << 2000.0;
    QTest::newRow("PSI marker above the top, limit below") << int(Pressure) << 1 << 0 << 600.0 << 495.0f << 9000.0
                                                           << 500.0;
    QTest::newRow("PSI limit above the top, marker below") << int(Pressure) << 1 << 2 << 0.0 << 495.0f << 9000.0
                                                           << 500.0;
    // Step 20 puts low position 3 at 60 F, above the 50 top, so the marker is 49.5.
    QTest::newRow("F top 50, low limit 60") << int(Temperature) << 1 << 3 << -1.0 << 49.5f << 260.0 << 50.0;
    QTest::newRow("F low limit below the top") << int(Temperature) << 2 << 3 << -1.0 << 60.0f << 260.0 << 100.0;
    // Step 10 puts low position 6 at 60 GPM.
    QTest::newRow("GPM top 50, low limit 60") << int(Flow) << 1 << 6 << -1.0 << 49.5f << 180.0 << 50.0;
    QTest::newRow("GPM low limit below the top") << int(Flow) << 2 << 6 << -1.0 << 60.0f << 180.0 << 80.0;
}

void TestChartScaling::alarmMarkers()
{
    QFETCH(int, axis);
    QFETCH(int, scalePosition);
    QFETCH(int, lowPosition);
    QFETCH(double, markerBefore);
    QFETCH(float, lowMarker);
    QFETCH(double, highMarker);
    QFETCH(double, top);
    TestProgram program;
    frmSensorArray& window = program.start();
    StripChart& chart = *window.view.StripChart1;
    // The low limit goes in through the alarm window first, and the optional marker override after
    // it, so both are in place before the scale moves.
    limitUpDowns(program.context().alarmSettings(), axis).second->setValue(lowPosition);
    if (markerBefore >= 0)
        chart.setLowAlarmValue(axis, markerBefore);
    // The scale is set last, so the expected markers are the ones the scale change computes.
    scaleUpDown(window.view, axis)->setValue(scalePosition);
    QCOMPARE(chart.maxValue(axis), top);
    QCOMPARE(chart.lowAlarmValue(axis), lowMarker);
    QCOMPARE(chart.highAlarmValue(axis), highMarker);
}

void TestChartScaling::eachCheckBoxSwitchesItsOwnTrace_data()
{
    QTest::addColumn<int>("trace");
    QTest::addColumn<QString>("caption");
    // The captions follow the order of kTraceChecks, so a row's index is also the chart trace its
    // box switches.
    const std::array<const char*, 5> captions = {"Pressure Avg", "Flow", "Temp", "Pressure Min", "Pressure Max"};
    for (int trace = 0; trace < 5; ++trace)
        QTest::newRow(captions[std::size_t(trace)]) << trace << QString::fromLatin1(captions[std::size_t(trace)]);
}

void TestChartScaling::eachCheckBoxSwitchesItsOwnTrace()
{
    QFETCH(int, trace);
    QFETCH(QString, caption);
    TestProgram program;
    frmSensorArray& window = program.start();
    QCheckBox& check = *(window.view.*kTraceChecks[std::size_t(trace)]);
    const StripChart& chart = *window.view.StripChart1;
    QCOMPARE(check.text(), caption);
    // Every trace box is expected to start checked.
    QVERIFY(check.isChecked());

    // One click unchecks this box; the loop then expects only this trace hidden and every other
    // trace still shown.
    check.click();
    for (int other = 0; other < StripChart::kTraceCount; ++other)
        QCOMPARE(chart.traceVisible(other), other != trace);

    // A grey box shows its trace like a checked one.
    check.setTristate(true);
    check.setCheckState(Qt::PartiallyChecked);
    QVERIFY(chart.traceVisible(trace));
    check.setCheckState(Qt::Unchecked);
    QVERIFY(!chart.traceVisible(trace));
    check.setCheckState(Qt::Checked);
    QVERIFY(chart.traceVisible(trace));
}

void TestChartScaling::gridlinesOnThePressureAxisOnly()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const StripChart& chart = *window.view.StripChart1;
    QAction& entry = *window.view.mnuShowGridlines;
    // The gridline entry starts unchecked, and each trigger toggles it; only the pressure axis
    // follows, while flow and temperature keep no major grid.
    QVERIFY(!entry.isChecked());
    for (const bool shown : {true, false, true}) {
        entry.trigger();
        QCOMPARE(entry.isChecked(), shown);
        QCOMPARE(chart.showMajorGrid(Pressure), shown);
        QVERIFY(!chart.showMajorGrid(Flow));
        QVERIFY(!chart.showMajorGrid(Temperature));
    }
}

void TestChartScaling::historyMenuAndCheckBoxAgree()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    QAction& entry = *window.view.mnuViewHistory;
    QCheckBox& check = *window.view.CheckHistory;
    const StripChart& chart = *window.view.StripChart1;
    // Both controls and the chart start with history off.
    QVERIFY(!entry.isChecked());
    QVERIFY(!check.isChecked());
    QVERIFY(!chart.historyView());

    // Each step uses either control; afterwards both agree with the chart.
    const std::array<std::pair<bool, bool>, 5> steps = {{
        {true, true},    // menu: on
        {false, false},  // box: off
        {false, true},   // box: on
        {true, false},   // menu: off
        {true, true},    // menu: on
    }};
    // The first value picks the control (true for the menu entry, false for the box); the second
    // is the expected state after the toggle.
    for (const auto& [byMenu, shown] : steps) {
        if (byMenu)
            entry.trigger();
        else
            check.click();
        QCOMPARE(entry.isChecked(), shown);
        QCOMPARE(check.isChecked(), shown);
        QCOMPARE(chart.historyView(), shown);
    }
}

void TestChartScaling::clearGraph_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("button, Yes") << false << true << true;
    QTest::newRow("button, No") << false << false << false;
    // The menu path asks no question, so the queued No is never read and the graph is cleared.
    QTest::newRow("menu asks nothing") << true << false << true;
}

void TestChartScaling::clearGraph()
{
    QFETCH(bool, fromMenu);
    QFETCH(bool, answerYes);
    QFETCH(bool, cleared);
    TestProgram program;
    frmSensorArray& window = program.start();
    SensorArrayView& view = window.view;
    InstrumentState& state = program.state();
    StripChart& chart = *view.StripChart1;
    // Every item the clear should reset is first given a non-zero or non-empty value, so a reset
    // shows up in the comparisons.
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        chart.addPoint(trace, 3, 1.5f);
    view.lblRecording->setText(QStringLiteral("Recording"));
    state.run.ElapsedSeconds = 42;
    state.alarmFlags.PHighAlarm = true;
    state.alarmFlags.QLowAlarm = true;
    view.LedPmax->setLit(true);
    view.DVMPressure->setValue(1500);
    view.DVMTemp->setValue(80);
    view.DVMFlow->setValue(12);
    view.DVMPower->setValue(3);
    // The answer is queued before the action; the message list then records any question that was
    // shown.
    program.prompts().answerNext(answerYes ? PromptAnswer::Yes : PromptAnswer::No);

    if (fromMenu)
        view.mnuClearGraph->trigger();
    else
        view.btnClear->click();

    if (fromMenu) {
        QVERIFY(program.prompts().messages().isEmpty());
    } else {
        // The button asks exactly one Yes/No question, and its answer decides whether anything is
        // cleared.
        QCOMPARE(program.prompts().messages().size(), 1);
        const Message& question = program.prompts().messages().front();
        QCOMPARE(question.title, QStringLiteral("Clear Graph?"));
        QCOMPARE(question.text, QStringLiteral("Do you wish to clear the Graph?"));
        QCOMPARE(question.buttons, PromptButtons::YesNo);
        QCOMPARE(question.icon, PromptIcon::Question);
    }
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        QCOMPARE(chart.pointCount(trace), cleared ? 0 : 3);
    // A clear empties the recording label, zeroes elapsed time, drops the alarm flags and the Pmax
    // LED, and zeroes the pressure, temperature and flow meters.
    QCOMPARE(view.lblRecording->text(), cleared ? QString() : QStringLiteral("Recording"));
    QCOMPARE(state.run.ElapsedSeconds, cleared ? 0 : 42);
    QCOMPARE(state.alarmFlags.PHighAlarm, !cleared);
    QCOMPARE(state.alarmFlags.QLowAlarm, !cleared);
    QCOMPARE(view.LedPmax->isLit(), !cleared);
    QCOMPARE(view.DVMPressure->value(), cleared ? 0.0f : 1500.0f);
    QCOMPARE(view.DVMTemp->value(), cleared ? 0.0f : 80.0f);
    QCOMPARE(view.DVMFlow->value(), cleared ? 0.0f : 12.0f);
    // The power meter keeps its 3 in every row, cleared or not.
    QCOMPARE(view.DVMPower->value(), 3.0f);
}

// QTEST_MAIN supplies main() to run every slot; the moc include is needed because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(TestChartScaling)
#include "tst_chartscaling.moc"
