/*
 * Checks the main window's scan watchdog. Timer1 is rearmed by every block of volts the scan
 * delivers. When it fires, the scan is stopped and started again and the restart is counted in
 * lblResets, while TimerLED blinks Led1 to show activity. Runs begin and end through the recording
 * control's Run, Stop and Start, and blocks come from the scripted scan through deliverVolts.
 * Timer handlers are called directly instead of waiting for real timers. Switches observes on and
 * off changes that isActive alone cannot tell apart.
 */
#include "core/ScanWatchdog.h"
#include "display/frmSensorArray.h"
#include "platform/Led.h"
#include "platform/StripChart.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProperty>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

// Counts how often a timer is switched on or off. Restarting a running timer switches it off
// and on again, which leaves no other trace: it may even get its old timer id back.
class Switches {
public:
    // The notifier fires on each change of the timer's active property; count_ is declared first,
    // so it is zero before any notification.
    explicit Switches(QTimer& timer) : notifier_(timer.bindableActive().addNotifier([this] { ++count_; })) {}
    int count() const { return count_; }

private:
    int count_ = 0;
    // Held as a member, so the subscription lasts as long as the Switches does.
    QPropertyNotifier notifier_;
};

}  // namespace

class WatchdogTest : public QObject {
    Q_OBJECT
private slots:
    void blocksKeepTheCountAndRearmTheWatchdog();
    void aTickRestartsTheScan();
    void ticksAreCounted_data();
    void ticksAreCounted();
    void aRestartLeavesTheRunWhereItWas();
    void runAndRecordResetTheCountAndStopKeepsIt();
    void theRestartLimit_data();
    void theRestartLimit();
    void theActivityLedBlinks();
    void blocksKeepTheBlinkGoingWithoutRestartingIt();
    void runArmsAndStopDisarms();
};

void WatchdogTest::blocksKeepTheCountAndRearmTheWatchdog()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    QVERIFY(window.Timer1.isActive());
    // Counting starts only after Run has armed the watchdog, so only the switches made by blocks
    // are seen.
    const Switches watchdog(window.Timer1);

    for (int block = 1; block <= 3; ++block) {
        program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
        // Every block starts a full interval anew: off and on again.
        QCOMPARE(watchdog.count(), 2 * block);
        QVERIFY(window.Timer1.isActive());
    }
    // Blocks alone are never counted as restarts: the scan was started once and never stopped.
    QCOMPARE(window.view.lblResets->text(), QStringLiteral("0"));
    QCOMPARE(program.scan().starts(), 1);
    QCOMPARE(program.scan().stops(), 0);
}

void WatchdogTest::aTickRestartsTheScan()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    // One blink first, so that the test can see a restart put the LED out.
    window.watchdog().TimerLED_Timer();
    QVERIFY(window.view.Led1->isLit());
    QVERIFY(window.TimerLED.isActive());
    ScriptedScan& scan = program.scan();
    const int starts = scan.starts();
    const int stops = scan.stops();
    // Counting starts only now, so the 2 below belongs to the restart alone.
    const Switches watchdog(window.Timer1);

    window.watchdog().Timer1_Timer();

    QCOMPARE(window.view.lblResets->text(), QStringLiteral("1"));
    QCOMPARE(scan.stops(), stops + 1);
    QCOMPARE(scan.starts(), starts + 1);
    // Stopped first, started last.
    QVERIFY(scan.isRunning());
    QVERIFY(!window.TimerLED.isActive());
    QVERIFY(!window.view.Led1->isLit());
    // A fresh interval: switched off and on again.
    QCOMPARE(watchdog.count(), 2);
    QVERIFY(window.Timer1.isActive());
    // The run goes on.
    QVERIFY(window.view.btnStop->isEnabled());
    QVERIFY(window.menuBar()->isHidden());
}

void WatchdogTest::ticksAreCounted_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("resets");
    QTest::newRow("one") << 1 << QStringLiteral("1");
    QTest::newRow("two") << 2 << QStringLiteral("2");
    QTest::newRow("twelve") << 12 << QStringLiteral("12");
}

void WatchdogTest::ticksAreCounted()
{
    QFETCH(int, ticks);
    QFETCH(QString, resets);
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    const int starts = program.scan().starts();
    // Ticks with no block between them each count and each restart the scan: 12 ticks give the
    // label 12 and 12 more starts.
    for (int i = 0; i < ticks; ++i)
        window.watchdog().Timer1_Timer();
    QCOMPARE(window.view.lblResets->text(), resets);
    QCOMPARE(program.scan().starts(), starts + ticks);
    QVERIFY(program.scan().isRunning());
    // Counted whether the count shows or not.
    QVERIFY(window.view.lblResets->isHidden());
}

void WatchdogTest::aRestartLeavesTheRunWhereItWas()
{
    TestProgram::Options options;
    // Two blocks make one Measurement, so a restart between them must not drop the first block.
    options.blocksPerMeasurement = 2;
    TestProgram program(options);
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    window.watchdog().Timer1_Timer();
    program.scan().deliverVolts(3.0f, 0.2f, 2.0f);

    // The block before the restart still counts towards the Measurement.
    QCOMPARE(window.view.StripChart1->pointCount(0), 1);
    // PAvg and ElapsedSeconds are those of a whole Measurement of both blocks.
    QCOMPARE(program.state().measurement.PAvg, 2000.0f);
    QCOMPARE(program.state().run.ElapsedSeconds, 1);
}

void WatchdogTest::runAndRecordResetTheCountAndStopKeepsIt()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    RecordingControl& recording = window.recording();
    recording.btnRun_Click();
    window.watchdog().Timer1_Timer();
    window.watchdog().Timer1_Timer();
    // Stop leaves the count on show; Run begins again from 0.
    QCOMPARE(window.view.lblResets->text(), QStringLiteral("2"));

    recording.btnStop_Click();
    QCOMPARE(window.view.lblResets->text(), QStringLiteral("2"));
    recording.btnRun_Click();
    QCOMPARE(window.view.lblResets->text(), QStringLiteral("0"));

    window.watchdog().Timer1_Timer();
    recording.btnStop_Click();
    QCOMPARE(window.view.lblResets->text(), QStringLiteral("1"));
    const QTemporaryDir folder;
    // The file path is queued before Start because the file box comes up during the click.
    // Starting a recording also arms the watchdog and clears the count.
    program.prompts().chooseNext(folder.filePath(QStringLiteral("run.csv")));
    recording.btnStart_Click();
    QVERIFY(window.Timer1.isActive());
    QCOMPARE(window.view.lblResets->text(), QStringLiteral("0"));
}

void WatchdogTest::theRestartLimit_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("runGoesOn");
    // 64999 plus one is still within the limit; 65000 plus one is past it.
    QTest::newRow("65000 restarts are allowed") << QStringLiteral("64999") << QStringLiteral("65000") << true;
    QTest::newRow("the one beyond stops the run") << QStringLiteral("65000") << QStringLiteral("65001") << false;
}

void WatchdogTest::theRestartLimit()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, runGoesOn);
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    // The count goes on from the label's text, so setting it puts the run at the limit without
    // 65000 ticks.
    window.view.lblResets->setText(before);

    window.watchdog().Timer1_Timer();

    // Past the limit the run ends: watchdog off, scan stopped, Stop disabled, Run enabled, menu
    // bar and File menu back.
    QCOMPARE(window.view.lblResets->text(), after);
    QCOMPARE(window.Timer1.isActive(), runGoesOn);
    QCOMPARE(program.scan().isRunning(), runGoesOn);
    QCOMPARE(window.view.btnStop->isEnabled(), runGoesOn);
    QCOMPARE(window.view.btnRun->isEnabled(), !runGoesOn);
    QCOMPARE(window.menuBar()->isHidden(), runGoesOn);
    QCOMPARE(window.view.mnuFile->menuAction()->isVisible(), !runGoesOn);
}

void WatchdogTest::theActivityLedBlinks()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    Led& led = *window.view.Led1;
    QVERIFY(!led.isLit());
    // Each call toggles the LED: lit, unlit, lit.
    window.watchdog().TimerLED_Timer();
    QVERIFY(led.isLit());
    window.watchdog().TimerLED_Timer();
    QVERIFY(!led.isLit());
    window.watchdog().TimerLED_Timer();
    QVERIFY(led.isLit());
}

void WatchdogTest::blocksKeepTheBlinkGoingWithoutRestartingIt()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.recording().btnRun_Click();
    // Run does not start the blink; the first block does.
    QVERIFY(!window.TimerLED.isActive());
    const Switches blink(window.TimerLED);

    program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    QVERIFY(window.TimerLED.isActive());
    QCOMPARE(blink.count(), 1);

    // A running blink keeps its interval, or blocks faster than it would never let it fire.
    for (int i = 0; i < 5; ++i)
        program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    QVERIFY(window.TimerLED.isActive());
    QCOMPARE(blink.count(), 1);

    // After a restart switched it off, the next block switches it on again.
    window.watchdog().Timer1_Timer();
    QVERIFY(!window.TimerLED.isActive());
    program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    QVERIFY(window.TimerLED.isActive());
    // Three switches: on with the first block, off in the restart and on again with the next
    // block.
    QCOMPARE(blink.count(), 3);
}

void WatchdogTest::runArmsAndStopDisarms()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // Hidden beforehand, so that Run is seen to make the LED visible.
    window.view.Led1->hide();
    window.recording().btnRun_Click();
    QVERIFY(!window.view.Led1->isHidden());
    QVERIFY(window.Timer1.isActive());
    program.scan().deliverVolts(1.0f, 0.2f, 2.0f);
    window.watchdog().TimerLED_Timer();
    QVERIFY(window.view.Led1->isLit());

    // Stop disarms both timers, puts the LED out and stops the scan.
    window.recording().btnStop_Click();
    QVERIFY(!window.Timer1.isActive());
    QVERIFY(!window.TimerLED.isActive());
    QVERIFY(!window.view.Led1->isLit());
    QVERIFY(!program.scan().isRunning());
}

QTEST_MAIN(WatchdogTest)
#include "tst_watchdog.moc"
