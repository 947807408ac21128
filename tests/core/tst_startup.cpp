/*
 * Drives the program's start-up through TestProgram, with a scripted memory board and scripted
 * message boxes, and checks what each path leaves behind. The paths covered are the order of the
 * load, the version in the captions, the absent-instrument warning, board and load errors, the
 * device ID line, the About box, the two ways out and the splash timer. Each test builds its own
 * TestProgram, and options set before construction shape the board or the scan. Prompt answers
 * must be queued before start(), because the boxes come up inside it.
 */
#include "alarms/frmAlarmHistory.h"
#include "calibration/frmCalibration.h"
#include "core/frmSplash.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/Led.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using Window = ProgramContext::Window;

namespace {

// What the program looked like when a message box came up.
struct Snapshot {
    QString text;
    QString mainCaption;
    bool alarmHistoryLoaded;
    // Word reads the board had recorded by then; zero shows the question came before the
    // calibration was read.
    qsizetype wordReads;
};

TestProgram::Options absentInstrument()
{
    TestProgram::Options options;
    options.prepareBoard = [](MemoryBoard& board) { board.setAbsent(1); };
    return options;
}

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void loadSequenceRunsInOrder();
    void captionsShowTheVersion_data();
    void captionsShowTheVersion();
    void yesToTheWarningEndsBeforeAnyLoad();
    void aBoardErrorIsReportedAndStartupGoesOn();
    void deviceIdLine_data();
    void deviceIdLine();
    void aboutReusesTheStartUpWindow();
    void fileExitWritesNoSettings();
    void closingTheMainWindowWritesSettings();
    void secondaryWindowsHideWhileAnotherIsVisible();
    void theLastVisibleSecondaryWindowEndsTheProgram();
    void aFailingLoadStepIsReportedAndStartupGoesOn();
    void theSplashTimerOpensTheMainWindowOnce();
};

void StartupTest::loadSequenceRunsInOrder()
{
    TestProgram program(absentInstrument());
    std::optional<Snapshot> atWarning;
    // The handler runs while a box is up. It ignores any box but the WARNING, and any shown before
    // the sensor array window is loaded, then records the program's state at that moment.
    program.prompts().onShow([&](const Message& message) {
        if (message.title != QStringLiteral("WARNING") || !program.context().isLoaded(Window::SensorArray))
            return;
        atWarning = Snapshot{message.text, program.window().windowTitle(),
                             program.context().isLoaded(Window::AlarmHistory),
                             program.board().addresses(MemoryBoard::CallKind::ReadWord).size()};
    });
    // No to the exit question lets start-up go on; it is queued first because the box comes up
    // inside start().
    program.prompts().answerNext(PromptAnswer::No);
    // The splash is shown first so that the test can check that start-up hides it again.
    program.context().splash().show();
    frmSensorArray& window = program.start();

    // At the warning the caption has no version yet, the alarm history is not loaded and no word
    // has been read, so the question comes before every load.
    QVERIFY(atWarning.has_value());
    QCOMPARE(atWarning->mainCaption, QStringLiteral("Quenby Tarvex"));
    QVERIFY(!atWarning->alarmHistoryLoaded);
    QCOMPARE(atWarning->wordReads, 0);

    // After the question: the caption, the load, the restored units, the hidden windows.
    QCOMPARE(window.windowTitle(), QStringLiteral("Quenby Tarvex  v3.00"));
    const std::vector<MemoryBoard::Call>& calls = program.board().calls();
    QVERIFY(!calls.empty());
    // The channel queue is set up before anything else touches the board.
    QCOMPARE(calls.front().kind, MemoryBoard::CallKind::LoadChannelQueue);
    QVERIFY(program.board().addresses(MemoryBoard::CallKind::ReadWord).size() > 0);
    QCOMPARE(window.view.DVMPressure->unitText(), QStringLiteral("PSI"));
    QCOMPARE(program.state().run.AveragingCount, qint16(1));
    // The secondary windows are loaded but left hidden, the splash is gone and nothing has asked
    // to quit.
    for (const Window loaded : {Window::AlarmHistory, Window::AlarmSettings, Window::Calibration})
        QVERIFY(program.context().isLoaded(loaded));
    QVERIFY(!program.context().alarmHistory().isVisible());
    QVERIFY(!program.context().calibration().isVisible());
    QVERIFY(!program.context().splash().isVisible());
    QVERIFY(window.keyPreview());
    QCOMPARE(program.quitRequests(), 0);
    // The alarm LEDs start unlit.
    for (Led* led : {window.view.LedPmax, window.view.LedPmin, window.view.LedQmin})
        QVERIFY(!led->isLit());
}

// The version is major, a dot, then minor and revision run together: 3, 0, 0 gives 3.00 and 3, 1,
// 12 gives 3.112.
void StartupTest::captionsShowTheVersion_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("version");
    QTest::newRow("3.0.0") << 3 << 0 << 0 << "3.00";
    QTest::newRow("3.1.12") << 3 << 1 << 12 << "3.112";
}

void StartupTest::captionsShowTheVersion()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, version);
    TestProgram::Options options;
    options.version = {major, minor, revision};
    TestProgram program(options);
    frmSplash& splash = program.context().splash();
    splash.show();
    // The splash label and the main caption carry the same version text; the caption puts two
    // spaces before the v.
    QCOMPARE(splash.lblVersion->text(), QStringLiteral("Software Version ") + version);
    QCOMPARE(program.start().windowTitle(), QStringLiteral("Quenby Tarvex  v") + version);
}

void StartupTest::yesToTheWarningEndsBeforeAnyLoad()
{
    TestProgram program(absentInstrument());
    // Yes to exit stops start-up at the question.
    program.prompts().answerNext(PromptAnswer::Yes);
    frmSensorArray& window = program.start();

    // Only the warning came up, one quit was asked for and the program ended. No word was read, no
    // alarm history was loaded and no setting was stored, and the caption stays without the
    // version.
    QCOMPARE(program.prompts().messages().size(), 1);
    const Message& warning = program.prompts().messages().front();
    QCOMPARE(warning.title, QStringLiteral("WARNING"));
    QCOMPARE(warning.buttons, PromptButtons::YesNo);
    QCOMPARE(program.quitRequests(), 1);
    QVERIFY(program.context().hasEnded());
    QCOMPARE(window.windowTitle(), QStringLiteral("Quenby Tarvex"));
    QVERIFY(program.board().addresses(MemoryBoard::CallKind::ReadWord).isEmpty());
    QVERIFY(!program.context().isLoaded(Window::AlarmHistory));
    QVERIFY(!program.storedSetting(QStringLiteral("PressureUnit")).has_value());
}

void StartupTest::aBoardErrorIsReportedAndStartupGoesOn()
{
    TestProgram::Options options;
    // A stored instrument keeps the warning away, while the channel queue answers 6.
    options.prepareBoard = [](MemoryBoard& board) {
        TestProgram::storeInstrument(board, TestProgram::testCalibration(), {});
        board.setQueueResult(6);
    };
    TestProgram program(options);
    frmSensorArray& window = program.start();
    QCOMPARE(program.prompts().messages().size(), 1);
    const Message& error = program.prompts().messages().front();
    QCOMPARE(error.icon, PromptIcon::Critical);
    QCOMPARE(error.title, kProgramTitle);
    // A queue result outside 0 to 3 is reported with its code; start-up still finishes, with the
    // versioned caption and no quit.
    QVERIFY(error.text.startsWith(QStringLiteral("Error setting board gains!  Error: 6\n")));
    QCOMPARE(window.windowTitle(), QStringLiteral("Quenby Tarvex  v3.00"));
    QCOMPARE(program.quitRequests(), 0);
}

void StartupTest::deviceIdLine_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("line");
    // An empty tag gives an empty line, not a bare prefix; a tag gets two spaces after the colon.
    QTest::newRow("empty tag leaves the line empty") << "" << "";
    QTest::newRow("tag") << "AB" << "Device ID:  AB";
}

void StartupTest::deviceIdLine()
{
    QFETCH(QString, tag);
    QFETCH(QString, line);
    TestProgram::Options options;
    options.prepareBoard = [tag](MemoryBoard& board) {
        TestProgram::storeInstrument(board, TestProgram::testCalibration(), {QString(), QString(), tag, false});
    };
    TestProgram program(options);
    QCOMPARE(program.start().view.lblTagID->text(), line);
}

void StartupTest::aboutReusesTheStartUpWindow()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    frmSplash& splash = program.context().splash();
    bool wasModal = false;
    // mnuAbout_Click returns only once the box is closed. The checks and the Close click therefore
    // run from a zero-delay timer that fires inside its modal loop, and wasModal being set after
    // the call proves it did.
    QTimer::singleShot(0, &splash, [&] {
        wasModal = splash.isModal() && splash.isVisible();
        QVERIFY(splash.btnClose->isVisible());
        QCOMPARE(splash.lblVersion->text(), QStringLiteral("Software Version 3.00"));
        splash.btnClose->click();
    });
    window.mnuAbout_Click();
    // Afterwards the splash is hidden again, while the main window stays and the program goes on.
    QVERIFY(wasModal);
    QVERIFY(!splash.isVisible());
    QVERIFY(window.isVisible());
    QVERIFY(!program.context().hasEnded());
}

void StartupTest::fileExitWritesNoSettings()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    // Switching to Bar leaves an unsaved change that Exit must drop.
    window.view.mnuBar->trigger();
    QCOMPARE(window.view.DVMPressure->unitText(), QStringLiteral("Bar"));
    // Exit quits once, hides the window, stores no PressureUnit and stops the scan.
    window.view.mnuExit->trigger();
    QCOMPARE(program.quitRequests(), 1);
    QVERIFY(!window.isVisible());
    QVERIFY(!program.storedSetting(QStringLiteral("PressureUnit")).has_value());
    QVERIFY(!window.AnalogInScan1->isRunning());
}

void StartupTest::closingTheMainWindowWritesSettings()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    window.view.mnuBar->trigger();
    // Closing the main window stores the units in force: Bar as chosen, and F for the untouched
    // temperature unit.
    window.close();
    QCOMPARE(program.storedSetting(QStringLiteral("PressureUnit")), QStringLiteral("Bar"));
    QCOMPARE(program.storedSetting(QStringLiteral("TempUnit")), QStringLiteral("F"));
    QCOMPARE(program.quitRequests(), 1);
}

void StartupTest::secondaryWindowsHideWhileAnotherIsVisible()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    window.view.mnuAlarmHistory->trigger();
    frmAlarmHistory& history = program.context().alarmHistory();
    QVERIFY(history.isVisible());
    history.lblAlarmCount1->setText(QStringLiteral("7"));
    // While the main window is visible, closing the alarm history is refused (close returns
    // false), yet the window hides and nothing quits.
    QVERIFY(!history.close());
    QVERIFY(!history.isVisible());
    QCOMPARE(program.quitRequests(), 0);
    // Reopening shows the same window with its label text kept, so the close did not rebuild it.
    window.view.mnuAlarmHistory->trigger();
    QCOMPARE(history.lblAlarmCount1->text(), QStringLiteral("7"));
}

void StartupTest::theLastVisibleSecondaryWindowEndsTheProgram()
{
    TestProgram program;
    // The main window is never shown here, so the alarm history becomes the last visible window.
    program.start();
    frmAlarmHistory& history = program.context().alarmHistory();
    history.show();
    history.close();
    QCOMPARE(program.quitRequests(), 1);
    QVERIFY(program.context().hasEnded());
}

void StartupTest::aFailingLoadStepIsReportedAndStartupGoesOn()
{
    TestProgram::Options options;
    // The next scan rate setting throws with this text, and the failure shows as a single critical
    // box.
    options.prepareScan = [](ScriptedScan& scan) { scan.failNextRate(QStringLiteral("The board refused the rate.")); };
    TestProgram program(options);
    frmSensorArray& window = program.start();
    QCOMPARE(program.prompts().messages().size(), 1);
    const Message& report = program.prompts().messages().front();
    QCOMPARE(report.icon, PromptIcon::Critical);
    QVERIFY(report.text.contains(QStringLiteral("The board refused the rate.")));
    // Later steps still run: the calibration window is loaded, the splash is hidden and the
    // caption is versioned.
    QVERIFY(program.context().isLoaded(Window::Calibration));
    QVERIFY(!program.context().splash().isVisible());
    QCOMPARE(window.windowTitle(), QStringLiteral("Quenby Tarvex  v3.00"));
}

void StartupTest::theSplashTimerOpensTheMainWindowOnce()
{
    TestProgram program;
    frmSplash& splash = program.context().splash();
    splash.show();
    // Showing the splash arms its 2000 ms timer.
    QVERIFY(splash.TimerSplash.isActive());
    QCOMPARE(splash.TimerSplash.interval(), 2000);
    // Firing it by hand stops the timer, so it cannot open the main window a second time, then
    // shows the main window and hides the splash.
    splash.TimerSplash_Timer();
    QVERIFY(!splash.TimerSplash.isActive());
    QVERIFY(program.window().isVisible());
    QVERIFY(!splash.isVisible());
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
