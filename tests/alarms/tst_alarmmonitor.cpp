/*
 * Tests how AlarmMonitor reacts to Measurements out of range while a run is going. Each test
 * starts the program, sets the temperature low limit, presses Run, and then fixes the run start
 * time so that history rows carry known times. Measurements are delivered as channel voltages. The
 * tests then check four things: the latched alarm flags; the history grids and counts; the LEDs
 * and captions, which are lit only in the flasher's lit phase; the reset controls; and the grid
 * scrolling.
 */
#include "alarms/AlarmMonitor.h"
#include "alarms/frmAlarmHistory.h"
#include "alarms/frmAlarmSettings.h"
#include "display/frmSensorArray.h"
#include "platform/Grid.h"
#include "platform/Led.h"
#include "platform/UpDown.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <vector>

namespace {

// A caption shows red in the lit phase of an alarm and black otherwise.
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

QColor captionColour(const QLabel& caption)
{
    return caption.palette().color(QPalette::WindowText);
}

// Reads the four columns of a history row: seconds, level, alarm word and time.
QStringList rowOf(const Grid& grid, int row)
{
    QStringList cells;
    for (int column = 0; column < 4; ++column)
        cells.append(grid.textMatrix(row, column));
    return cells;
}

// Runs the flasher until its lit phase.
void tickToLitPhase(frmSensorArray& window)
{
    // The phase alternates on each tick, so at most two ticks reach the lit phase.
    window.alarms().TimerAlarmFlash_Timer();
    if (!window.alarms().flashOn())
        window.alarms().TimerAlarmFlash_Timer();
}

// The start-up limits: pressure 9000 PSI high, temperature 260 F high, flow 180 GPM high.
// Raising the temperature low position to 2 makes its low limit 40 F.
frmSensorArray& startRunning(TestProgram& program)
{
    frmSensorArray& window = program.start();
    program.context().alarmSettings().UpDownTmin->setValue(2);
    window.recording().btnRun_Click();
    // The start time is overwritten after Run, so the first Measurement's row reads one second
    // later, 1:02:04 PM.
    program.state().run.RunStartTime = QStringLiteral("01:02:03 PM");
    return window;
}

// 9.5 V is 9500 PSI (above 9000); 0.02 V is 2 C, 35.6 F (below 40); 1.05 V is 10.5 GPM (in range).
void deliverPressureHighTemperatureLow(TestProgram& program)
{
    program.deliverMeasurement(9.5f, 0.02f, 1.05f);
}

}  // namespace

class AlarmMonitorTest : public QObject {
    Q_OBJECT
private slots:
    void aMeasurementInAlarmLatchesBlinksAndIsListed();
    void pressureHighAndLowInOneMeasurementShareCountAndGrid();
    void aLastingAlarmAddsARowForEveryMeasurement();
    void theTwentyNinthRowScrollsTheGrid_data();
    void theTwentyNinthRowScrollsTheGrid();
    void resetDarkensUntilTheNextViolation_data();
    void resetDarkensUntilTheNextViolation();
    void theHiddenHistoryWindowRecordsAlarms();
};

void AlarmMonitorTest::aMeasurementInAlarmLatchesBlinksAndIsListed()
{
    TestProgram program;
    frmSensorArray& window = startRunning(program);
    deliverPressureHighTemperatureLow(program);

    const AlarmFlags& flags = program.state().alarmFlags;
    QVERIFY(flags.PHighAlarm);
    QVERIFY(flags.TLowAlarm);
    QVERIFY(!flags.PLowAlarm && !flags.THighAlarm && !flags.QHighAlarm && !flags.QLowAlarm);

    frmAlarmHistory& history = program.context().alarmHistory();
    QCOMPARE(history.lblAlarmCount1->text(), QStringLiteral("1"));
    QCOMPARE(history.lblAlarmCount2->text(), QStringLiteral("1"));
    QCOMPARE(history.lblAlarmCount3->text(), QStringLiteral("0"));
    QCOMPARE(history.GridPressure->rows(), 2);
    // A row holds seconds 1, the level 9500, "   High" with three leading blanks, and the time.
    QCOMPARE(rowOf(*history.GridPressure, 1), (QStringList{"1", "9500", "   High", "1:02:04 PM"}));
    QCOMPARE(history.GridTemp->rows(), 2);
    QCOMPARE(rowOf(*history.GridTemp, 1), (QStringList{"1", "35.6", "   Low", "1:02:04 PM"}));
    // A flow of 10.5 GPM is in range, so the flow grid holds only its header.
    QCOMPARE(history.GridFlow->rows(), 1);

    // The evaluation latches; only the flasher shows.
    const SensorArrayView& view = window.view;
    const std::vector<Led*> latched = {view.LedPmax, view.LedTmin};
    const std::vector<Led*> clear = {view.LedPmin, view.LedTmax, view.LedQmax, view.LedQmin};
    // Before any flasher tick, the latched LEDs are still dark.
    for (const Led* led : latched)
        QVERIFY(!led->isLit());

    window.alarms().TimerAlarmFlash_Timer();
    // The starting phase is not assumed; the loop only checks that two ticks give opposite phases.
    const bool firstPhase = window.alarms().flashOn();
    for (int tick = 0; tick < 2; ++tick) {
        if (tick > 0)
            window.alarms().TimerAlarmFlash_Timer();
        const bool lit = window.alarms().flashOn();
        QCOMPARE(lit, tick == 0 ? firstPhase : !firstPhase);
        for (const Led* led : latched)
            QCOMPARE(led->isLit(), lit);
        for (const Led* led : clear)
            QVERIFY(!led->isLit());
        QCOMPARE(captionColour(*view.lblAlarmPres), lit ? kRed : kBlack);
        QCOMPARE(captionColour(*view.lblAlarmTemp), lit ? kRed : kBlack);
        QCOMPARE(captionColour(*view.lblAlarmFlow), kBlack);
    }
}

void AlarmMonitorTest::pressureHighAndLowInOneMeasurementShareCountAndGrid()
{
    TestProgram program;
    startRunning(program);
    // Low position 2 gives a 1000 PSI low pressure limit, set after Run has started.
    program.context().alarmSettings().UpDownPmin->setValue(2);  // 1000 PSI
    // Half the block at 0.5 V and half at 9.5 V: PMin 500 PSI, PMax 9500 PSI.
    std::vector<float> pressure(62, 0.5f);
    std::fill(pressure.begin() + 31, pressure.end(), 9.5f);
    const std::vector<float> temperature(62, 0.5f);
    const std::vector<float> flow(62, 5.0f);
    // One delivery of 62 samples per channel gives one Measurement, since both rows below carry
    // second 1.
    program.scan().deliverSamples(pressure, temperature, flow);

    QVERIFY(program.state().alarmFlags.PHighAlarm);
    QVERIFY(program.state().alarmFlags.PLowAlarm);
    const frmAlarmHistory& history = program.context().alarmHistory();
    QCOMPARE(history.lblAlarmCount1->text(), QStringLiteral("2"));
    QCOMPARE(history.GridPressure->rows(), 3);
    // When both pressure alarms come from one Measurement, the High row comes before the Low row.
    QCOMPARE(rowOf(*history.GridPressure, 1), (QStringList{"1", "9500", "   High", "1:02:04 PM"}));
    QCOMPARE(rowOf(*history.GridPressure, 2), (QStringList{"1", "500", "   Low", "1:02:04 PM"}));
    QCOMPARE(history.lblAlarmCount2->text(), QStringLiteral("0"));
    QCOMPARE(history.lblAlarmCount3->text(), QStringLiteral("0"));
}

void AlarmMonitorTest::aLastingAlarmAddsARowForEveryMeasurement()
{
    TestProgram program;
    startRunning(program);
    // Five Measurements with the same violation give five rows each, not one merged row.
    for (int second = 0; second < 5; ++second)
        deliverPressureHighTemperatureLow(program);

    const frmAlarmHistory& history = program.context().alarmHistory();
    QCOMPARE(history.lblAlarmCount1->text(), QStringLiteral("5"));
    QCOMPARE(history.lblAlarmCount2->text(), QStringLiteral("5"));
    QCOMPARE(history.GridPressure->rows(), 6);
    for (int row = 1; row <= 5; ++row) {
        QCOMPARE(history.GridPressure->textMatrix(row, 0), QString::number(row));
        // The row for second n shows the time 1:02:0(3+n) PM, one second per Measurement from the
        // fixed start time.
        QCOMPARE(history.GridPressure->textMatrix(row, 3), QStringLiteral("1:02:0%1 PM").arg(3 + row));
    }
}

void AlarmMonitorTest::theTwentyNinthRowScrollsTheGrid_data()
{
    QTest::addColumn<int>("alarms");
    QTest::addColumn<bool>("shownBefore");
    QTest::addColumn<bool>("scrolled");
    QTest::newRow("28 rows, window open") << 28 << true << false;
    QTest::newRow("29 rows, window open") << 29 << true << true;
    QTest::newRow("28 rows, window opened later") << 28 << false << false;
    // The grid scrolls at 29 rows whether the window was shown before the alarms or only
    // afterwards.
    QTest::newRow("29 rows, window opened later") << 29 << false << true;
}

void AlarmMonitorTest::theTwentyNinthRowScrollsTheGrid()
{
    QFETCH(int, alarms);
    QFETCH(bool, shownBefore);
    QFETCH(bool, scrolled);
    TestProgram program;
    startRunning(program);
    frmAlarmHistory& history = program.context().alarmHistory();
    // Short enough that 28 rows do not fit, so only the scroll request brings the newest ones up.
    history.resize(900, 300);
    if (shownBefore)
        history.show();
    for (int second = 0; second < alarms; ++second)
        program.deliverMeasurement(9.5f, 0.5f, 5.0f);
    history.show();

    QCOMPARE(history.GridPressure->rows(), alarms + 1);
    // topRow above 1 means the grid has scrolled past its first data row.
    QCOMPARE(history.GridPressure->topRow() > 1, scrolled);
    QCOMPARE(history.GridTemp->topRow(), 1);
}

void AlarmMonitorTest::resetDarkensUntilTheNextViolation_data()
{
    QTest::addColumn<bool>("fromMenu");
    // The button and the menu item must reset in the same way.
    QTest::newRow("Reset Alarms button") << false;
    QTest::newRow("View > Reset Alarms") << true;
}

void AlarmMonitorTest::resetDarkensUntilTheNextViolation()
{
    QFETCH(bool, fromMenu);
    TestProgram program;
    frmSensorArray& window = startRunning(program);
    const SensorArrayView& view = window.view;
    deliverPressureHighTemperatureLow(program);
    // The LED must be lit first, so the darkening that follows shows the effect of the reset.
    tickToLitPhase(window);
    QVERIFY(view.LedPmax->isLit());

    if (fromMenu)
        view.mnuResetAlarms->trigger();
    else
        view.btnReset->click();

    const AlarmFlags& flags = program.state().alarmFlags;
    QVERIFY(!flags.PHighAlarm && !flags.PLowAlarm && !flags.THighAlarm && !flags.TLowAlarm && !flags.QHighAlarm
            && !flags.QLowAlarm);
    const std::vector<Led*> leds = {view.LedPmax, view.LedPmin, view.LedTmax,
                                    view.LedTmin, view.LedQmax, view.LedQmin};
    const std::vector<QLabel*> captions = {view.lblAlarmPres, view.lblAlarmTemp, view.lblAlarmFlow};
    for (const Led* led : leds)
        QVERIFY(!led->isLit());
    for (const QLabel* caption : captions)
        QCOMPARE(captionColour(*caption), kBlack);
    // The reset leaves the flasher's phase alone.
    QVERIFY(window.alarms().flashOn());
    // The history stays.
    const frmAlarmHistory& history = program.context().alarmHistory();
    QCOMPARE(history.lblAlarmCount1->text(), QStringLiteral("1"));
    QCOMPARE(history.GridPressure->rows(), 2);
    QCOMPARE(history.GridTemp->rows(), 2);

    // Dark through both phases until the condition is seen again.
    for (int tick = 0; tick < 2; ++tick) {
        window.alarms().TimerAlarmFlash_Timer();
        for (const Led* led : leds)
            QVERIFY(!led->isLit());
        for (const QLabel* caption : captions)
            QCOMPARE(captionColour(*caption), kBlack);
    }

    // The next Measurement in alarm latches the flags again; in the lit phase its LEDs and caption
    // light, and the count goes from 1 to 2.
    deliverPressureHighTemperatureLow(program);
    QVERIFY(flags.PHighAlarm && flags.TLowAlarm);
    tickToLitPhase(window);
    QVERIFY(view.LedPmax->isLit());
    QVERIFY(view.LedTmin->isLit());
    QCOMPARE(captionColour(*view.lblAlarmPres), kRed);
    QCOMPARE(history.lblAlarmCount1->text(), QStringLiteral("2"));
}

void AlarmMonitorTest::theHiddenHistoryWindowRecordsAlarms()
{
    TestProgram program;
    frmSensorArray& window = startRunning(program);
    // The history window is loaded at start but hidden, and alarms still go into its grids.
    QVERIFY(program.context().isLoaded(ProgramContext::Window::AlarmHistory));
    frmAlarmHistory& history = program.context().alarmHistory();
    QVERIFY(!history.isVisible());

    deliverPressureHighTemperatureLow(program);
    deliverPressureHighTemperatureLow(program);
    QVERIFY(!history.isVisible());

    window.view.mnuAlarmHistory->trigger();
    QVERIFY(history.isVisible());
    QCOMPARE(history.GridPressure->rows(), 3);
    // Opening the window from the menu shows both earlier rows; the second row carries second 2
    // and 1:02:05 PM.
    QCOMPARE(rowOf(*history.GridPressure, 2), (QStringList{"2", "9500", "   High", "1:02:05 PM"}));
    QCOMPARE(history.lblAlarmCount2->text(), QStringLiteral("2"));
}

QTEST_MAIN(AlarmMonitorTest)
#include "tst_alarmmonitor.moc"
