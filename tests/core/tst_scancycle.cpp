/*
 * Drives the whole sensor-array window through TestProgram, which starts it and feeds voltages,
 * and checks what a scan cycle leaves behind: meter readings, strip-chart points, the elapsed-time
 * label, run state and the two timers. Each test presses Run before delivering data.
 * deliverMeasurement yields one measurement per call, as the elapsed seconds counting up once per
 * call show, while scan().deliverVolts hands over a single block, so averaging and timer tests use
 * it. Run state sits in program.state(), which tests also preset to stage an earlier run.
 */
#include "calibration/frmCalibration.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

class ScanCycleTest : public QObject {
    Q_OBJECT
private slots:
    void aMeasurementReachesMetersChartAndClock();
    void blocksAreAveragedIntoOneMeasurement();
    void theTestPeriodStopsTheRun_data();
    void theTestPeriodStopsTheRun();
    void aRunOnFromAnEarlierRunStopsAtOnce();
    void negativeValuesAreShownAndChartedAsZero();
    void nothingChangesWhileCalibrating();
    void everyBlockRearmsTheWatchdogAndLightsTheActivityTimer();
};

void ScanCycleTest::aMeasurementReachesMetersChartAndClock()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    // Set after pressing Run, so this is the value the sample time counts from: 01:02:03 PM plus
    // the one elapsed second gives 1:02:04 PM.
    program.state().run.RunStartTime = QStringLiteral("01:02:03 PM");
    // 2.5 V is 2500 PSI; 0.3 V is 30 C (86 F); 4.2 V is 42 GPM.
    program.deliverMeasurement(2.5f, 0.3f, 4.2f);

    const SensorArrayView& view = window.view;
    QCOMPARE(view.DVMPressure->reading(), QStringLiteral("2500"));
    // 30 C shows in Fahrenheit here: 30 × 1.8 + 32 = 86.0.
    QCOMPARE(view.DVMTemp->reading(), QStringLiteral("86.0"));
    QCOMPARE(view.DVMFlow->reading(), QStringLiteral("42.0"));
    QCOMPARE(view.DVMPower->reading(), QStringLiteral("61.3"));
    QCOMPARE(view.lblTime->text(), QStringLiteral("Elapsed Time = 00:00:01"));
    QCOMPARE(program.state().run.ElapsedSeconds, 1);
    QCOMPARE(program.state().run.SampleTime, QStringLiteral("1:02:04 PM"));

    const StripChart& chart = *view.StripChart1;
    // Steady volts make the average, highest and lowest pressure equal, so traces 0, 3 and 4 all
    // hold 2500; trace 1 holds flow and trace 2 the Fahrenheit temperature.
    const std::array<float, 5> expected = {2500.0f, 42.0f, 86.0f, 2500.0f, 2500.0f};
    for (int trace = 0; trace < 5; ++trace) {
        QCOMPARE(chart.pointCount(trace), 1);
        QCOMPARE(chart.pointAt(trace, 0), expected[static_cast<std::size_t>(trace)]);
    }
}

void ScanCycleTest::blocksAreAveragedIntoOneMeasurement()
{
    TestProgram::Options options;
    options.blocksPerMeasurement = 3;
    TestProgram program(options);
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    program.scan().deliverVolts(1.0f, 0.0f, 1.0f);
    program.scan().deliverVolts(2.0f, 0.0f, 1.0f);
    // Two of the three blocks only accumulate, and nothing reaches the chart until the third.
    QCOMPARE(window.view.StripChart1->pointCount(0), 0);
    program.scan().deliverVolts(3.0f, 0.0f, 1.0f);
    QCOMPARE(window.view.StripChart1->pointCount(0), 1);
    // 1, 2 and 3 V are 1000, 2000 and 3000 PSI: the meter shows their mean, and the extremes span
    // all three blocks.
    QCOMPARE(window.view.DVMPressure->reading(), QStringLiteral("2000"));
    QCOMPARE(program.state().measurement.PMax, 3000.0f);
    QCOMPARE(program.state().measurement.PMin, 1000.0f);
}

void ScanCycleTest::theTestPeriodStopsTheRun_data()
{
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("measurements");
    QTest::newRow("one minute stops at the 60th") << 0 << 1 << 60;
    QTest::newRow("no period stops at the first") << 0 << 0 << 1;
}

void ScanCycleTest::theTestPeriodStopsTheRun()
{
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, measurements);
    TestProgram program;
    frmSensorArray& window = program.start();
    window.view.UpDownHours->setValue(hours);
    window.view.UpDownMinutes->setValue(minutes);
    window.recording().btnRun_Click();
    // One measurement short of the period: for one minute that is 59 measurements and 59 elapsed
    // seconds; for no period the loop does not run at all.
    for (int i = 1; i < measurements; ++i)
        program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QVERIFY(window.Timer1.isActive());
    QVERIFY(window.view.lblRecording->text().isEmpty());

    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QCOMPARE(program.state().run.ElapsedSeconds, measurements);
    // Reaching the period stops Timer1 and the scan, and swaps which of Run and Stop is enabled.
    QVERIFY(!window.Timer1.isActive());
    QVERIFY(!program.scan().isRunning());
    QVERIFY(window.view.btnRun->isEnabled());
    QVERIFY(!window.view.btnStop->isEnabled());
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Stopped...  Log Interval Time Reached"));
    // The cycle still completes for the Measurement in hand.
    QCOMPARE(window.view.StripChart1->pointCount(0), measurements);
}

void ScanCycleTest::aRunOnFromAnEarlierRunStopsAtOnce()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.view.UpDownHours->setValue(0);
    window.view.UpDownMinutes->setValue(1);
    // Elapsed seconds survive pressing Run, so the first measurement makes 61, past the one-minute
    // period, and stops the run at once.
    program.state().run.ElapsedSeconds = 60;
    window.recording().btnRun_Click();
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QVERIFY(!window.Timer1.isActive());
    QCOMPARE(program.state().run.ElapsedSeconds, 61);
}

void ScanCycleTest::negativeValuesAreShownAndChartedAsZero()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    // Negative pressure, temperature and flow volts all come back as 0, and the temperature meter
    // shows 0.0 rather than 32.0, so the clamp acts on the shown unit.
    program.deliverMeasurement(-0.5f, -0.4f, -1.0f);
    const Measurement& m = program.state().measurement;
    for (const float value : {m.PAvg, m.PMax, m.PMin, m.Temp, m.Flow, m.Power})
        QCOMPARE(value, 0.0f);
    QCOMPARE(window.view.DVMPressure->reading(), QStringLiteral("0"));
    QCOMPARE(window.view.DVMTemp->reading(), QStringLiteral("0.0"));
    QCOMPARE(window.view.StripChart1->pointAt(3, 0), 0.0f);
}

void ScanCycleTest::nothingChangesWhileCalibrating()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    const QString reading = window.view.DVMPressure->reading();
    const QString clock = window.view.lblTime->text();

    // While the calibration form is shown, delivered measurements leave the meters, clock, chart
    // and elapsed seconds as they were.
    program.context().calibration().show();
    for (int i = 0; i < 5; ++i)
        program.deliverMeasurement(4.0f, 0.9f, 8.0f);
    QCOMPARE(window.view.DVMPressure->reading(), reading);
    QCOMPARE(window.view.lblTime->text(), clock);
    QCOMPARE(window.view.StripChart1->pointCount(0), 1);
    QCOMPARE(program.state().run.ElapsedSeconds, 1);
}

void ScanCycleTest::everyBlockRearmsTheWatchdogAndLightsTheActivityTimer()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // Neither timer runs before Run; one block after Run is enough to start both.
    QVERIFY(!window.Timer1.isActive());
    QVERIFY(!window.TimerLED.isActive());
    window.recording().btnRun_Click();
    program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    QVERIFY(window.Timer1.isActive());
    QVERIFY(window.TimerLED.isActive());
}

QTEST_MAIN(ScanCycleTest)
#include "tst_scancycle.moc"
