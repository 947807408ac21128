/*
 * Drives the main window's recording through a TestProgram harness. Each test starts the program,
 * queues answers to file dialogs and message boxes through prompts(), presses the window's buttons
 * and feeds readings with deliverMeasurement. It then reads the CSV file back and counts twelve
 * header lines ahead of the rows. While recording, each delivered measurement counts as one second
 * and adds one row, while manual capture adds one row per press. The hour and minute up/downs set
 * how many seconds a run lasts before it ends.
 */
#include "display/frmSensorArray.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// Reads a log back as Latin-1 and splits it on CRLF, dropping the empty piece after the final line
// end. A file that cannot be opened, including one never created, gives an empty list, which the
// tests take to mean nothing was written.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace

class RecordingTest : public QObject {
    Q_OBJECT
private slots:
    void recordAsksForAFileAndWritesHeaderAndRows();
    void cancellingTheFileRunsWithoutRecording();
    void stopForgetsTheFileAndTheNextRecordAsksAgain();
    void aSecondRecordAsksWhetherToEraseTheGraph_data();
    void aSecondRecordAsksWhetherToEraseTheGraph();
    void runWithoutAFileLeavesRecordDisabled();
    void captureManuallyWritesOneRowPerPress();
    void theTestPeriodWritesTheLastRowOfARecording();
    void aRunThatWasNotRecordingWritesNothingAtItsEnd();
    void aFailingWriteIsShownAndRetried();
    void theLogIntervalShowsTheTestPeriodInSeconds();

private:
    // One temporary folder serves the whole test object; each test uses its own file name in it so
    // tests do not see each other's files.
    QTemporaryDir folder_;
};

void RecordingTest::recordAsksForAFileAndWritesHeaderAndRows()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const QString path = folder_.filePath(QStringLiteral("run1.csv"));
    // The next save dialog is answered with this path.
    program.prompts().chooseNext(path);
    window.view.btnStart->click();

    QCOMPARE(program.prompts().dialogs().size(), 1);
    const FileDialogRequest& request = program.prompts().dialogs().front();
    QCOMPARE(request.kind, FileDialogRequest::Kind::Save);
    QCOMPARE(request.title, QStringLiteral("Record Data File to..."));
    QCOMPARE(request.filter, QStringLiteral("CSV (Comma Delimited) (*.csv)|*.csv"));
    QCOMPARE(request.defaultExtension, QStringLiteral("csv"));
    QVERIFY(request.confirmOverwrite);
    // The dialog opens in the data log folder under the documents tree.
    QVERIFY(request.initialFolder.endsWith(QStringLiteral("Quenby/Tarvex/Datalog")));
    QVERIFY(program.state().run.Recording);
    QVERIFY(program.scan().isRunning());
    QVERIFY(!window.view.btnStart->isEnabled());

    program.deliverMeasurement(2.5f, 0.3f, 4.2f);
    program.deliverMeasurement(2.6f, 0.3f, 4.2f);
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Recording..."));
    const QStringList lines = linesOf(path);
    // Twelve header lines plus one row per delivered measurement: 12 + 2 = 14.
    QCOMPARE(lines.size(), 14);
    QCOMPARE(lines.at(0), QStringLiteral("Device ID:  BENCH 1"));
    QCOMPARE(lines.at(6), QStringLiteral("Pressure Units:  PSI"));
    QCOMPARE(lines.at(11).left(15), QStringLiteral("   Time,Seconds"));
    const QStringList first = lines.at(12).split(u',');
    QCOMPARE(first.size(), 11);
    // The Seconds column counts delivered measurements from 1.
    QCOMPARE(first.at(1), QStringLiteral("1"));
    // The first argument of deliverMeasurement shows up in the P Avg field, 2.5 written as 2500.
    QCOMPARE(first.at(4), QStringLiteral("2500"));
    QCOMPARE(lines.at(13).split(u',').at(1), QStringLiteral("2"));
}

void RecordingTest::cancellingTheFileRunsWithoutRecording()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.view.btnStart->click();
    // With no path queued for the dialog, the run still starts but without a file, and the
    // operator is told so.
    QCOMPARE(program.prompts().messageTexts(), QStringList{QStringLiteral("A CSV log file will not be created")});
    QCOMPARE(program.prompts().messages().front().icon, PromptIcon::Exclamation);
    QVERIFY(program.state().run.LogFilePath.isEmpty());
    QVERIFY(!program.state().run.Recording);
    QVERIFY(program.scan().isRunning());
    QVERIFY(!window.view.btnStart->isEnabled());
    // The menu bar is hidden while a run is going and shown again on Stop.
    QVERIFY(window.menuBar()->isHidden());
}

void RecordingTest::stopForgetsTheFileAndTheNextRecordAsksAgain()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    program.prompts().chooseNext(folder_.filePath(QStringLiteral("run2.csv")));
    window.view.btnStart->click();
    window.view.btnStop->click();
    // Stop clears the file path, so the next Record opens the dialog again.
    QVERIFY(program.state().run.LogFilePath.isEmpty());
    QVERIFY(!program.state().run.Recording);
    QVERIFY(!window.menuBar()->isHidden());
    program.prompts().chooseNext(folder_.filePath(QStringLiteral("run3.csv")));
    // The second start also asks whether to erase the graph, and No answers that question.
    program.prompts().answerNext(PromptAnswer::No);
    window.view.btnStart->click();
    // Two save dialogs in all, one per Record.
    QCOMPARE(program.prompts().dialogs().size(), 2);
}

void RecordingTest::aSecondRecordAsksWhetherToEraseTheGraph_data()
{
    QTest::addColumn<bool>("erase");
    QTest::newRow("Yes erases") << true;
    QTest::newRow("No keeps") << false;
}

void RecordingTest::aSecondRecordAsksWhetherToEraseTheGraph()
{
    QFETCH(bool, erase);
    TestProgram program;
    frmSensorArray& window = program.start();
    program.prompts().chooseNext(folder_.filePath(QStringLiteral("a.csv")));
    window.view.btnStart->click();
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    window.view.btnStop->click();
    // Clears the prompts recorded so far, so the checks below see only what the second start
    // asked.
    program.prompts().forget();

    program.prompts().chooseNext(folder_.filePath(QStringLiteral("b.csv")));
    program.prompts().answerNext(erase ? PromptAnswer::Yes : PromptAnswer::No);
    window.view.btnStart->click();
    QCOMPARE(program.prompts().messages().size(), 1);
    QCOMPARE(program.prompts().messages().front().title, QStringLiteral("Continue or Erase Graph"));
    QCOMPARE(program.prompts().messages().front().text, QStringLiteral("Erase Current Graph?"));
    // Yes resets the elapsed seconds and the chart's first trace to zero; No keeps the one second
    // and the one point from the first recording.
    QCOMPARE(program.state().run.ElapsedSeconds, erase ? 0 : 1);
    QCOMPARE(window.view.StripChart1->pointCount(0), erase ? 0 : 1);
}

void RecordingTest::runWithoutAFileLeavesRecordDisabled()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // Run starts a run without asking for a file. Record stays disabled for that run and Stop is
    // enabled.
    window.view.btnRun->click();
    QVERIFY(!window.view.btnStart->isEnabled());
    QVERIFY(!window.view.btnRun->isEnabled());
    QVERIFY(window.view.btnStop->isEnabled());
    QVERIFY(!program.state().run.RunStartTime.isEmpty());
}

void RecordingTest::captureManuallyWritesOneRowPerPress()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const QString path = folder_.filePath(QStringLiteral("points.csv"));
    program.prompts().chooseNext(path);
    // Choosing manual capture asks for the file at once, and the queued path answers it. It also
    // swaps the check marks and relabels Start, which stays disabled until a run is going.
    window.view.mnuCaptureSingle->trigger();
    QVERIFY(window.view.mnuCaptureSingle->isChecked());
    QVERIFY(!window.view.mnuRecordAll->isChecked());
    QCOMPARE(window.view.btnStart->text(), QStringLiteral("Manual Capture"));
    QVERIFY(!window.view.btnStart->isEnabled());

    window.view.btnRun->click();
    QVERIFY(window.view.btnStart->isEnabled());
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    // Without a press, measurements write nothing in this mode.
    QVERIFY(linesOf(path).isEmpty());

    window.view.btnStart->click();
    program.deliverMeasurement(1.5f, 0.2f, 2.0f);
    program.deliverMeasurement(1.6f, 0.2f, 2.0f);
    const QStringList lines = linesOf(path);
    // One press wrote one row from the first measurement after it, 12 header lines + 1; the second
    // measurement adds nothing. The row shows 1.5 as 1500.
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines.at(11).left(13), QStringLiteral("   Time,Point"));
    QCOMPARE(lines.at(12).split(u',').at(4), QStringLiteral("1500"));
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Captured Point"));
    // Timer2 keeps Start disabled and the Captured Point text on screen until it fires.
    QVERIFY(window.Timer2.isActive());
    QVERIFY(!window.view.btnStart->isEnabled());

    // Calling the timer handler directly stands for the timer firing: it clears the label, stops
    // Timer2 and re-enables Start for the next capture.
    window.recording().Timer2_Timer();
    QVERIFY(window.view.lblRecording->text().isEmpty());
    QVERIFY(!window.Timer2.isActive());
    QVERIFY(window.view.btnStart->isEnabled());
}

void RecordingTest::theTestPeriodWritesTheLastRowOfARecording()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.view.UpDownHours->setValue(0);
    // A period of 0 h 1 min is 60 seconds, so 60 measurements end the run.
    window.view.UpDownMinutes->setValue(1);
    const QString path = folder_.filePath(QStringLiteral("period.csv"));
    program.prompts().chooseNext(path);
    window.view.btnStart->click();
    for (int i = 0; i < 60; ++i)
        program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QVERIFY(!window.Timer1.isActive());
    // The 60th measurement still writes its row before the run stops: 12 + 60 lines.
    QCOMPARE(linesOf(path).size(), 12 + 60);
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Stopped...  Log Interval Time Reached"));
}

void RecordingTest::aRunThatWasNotRecordingWritesNothingAtItsEnd()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const QString path = folder_.filePath(QStringLiteral("earlier.csv"));
    program.prompts().chooseNext(path);
    window.view.btnStart->click();
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    window.view.btnStop->click();
    const qsizetype written = linesOf(path).size();

    window.view.UpDownHours->setValue(0);
    // A period of zero ends the run at the first measurement.
    window.view.UpDownMinutes->setValue(0);
    window.view.btnRun->click();
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QVERIFY(!window.Timer1.isActive());
    // Stop cleared the path, so this run, started with Run, has no file, and the end of the period
    // must not append to the earlier log.
    QCOMPARE(linesOf(path).size(), written);
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Stopped...  Log Interval Time Reached"));
}

void RecordingTest::aFailingWriteIsShownAndRetried()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const QString missingFolder = folder_.filePath(QStringLiteral("gone"));
    // The chosen path lies in a folder that does not exist, so the first row cannot be written.
    program.prompts().chooseNext(missingFolder + QStringLiteral("/log.csv"));
    window.view.btnStart->click();
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Writing to Excel Error!"));
    // A failed write shows an error but leaves recording on, so the next measurement tries again.
    QVERIFY(program.state().run.Recording);

    QVERIFY(QDir().mkpath(missingFolder));
    program.deliverMeasurement(1.0f, 0.2f, 2.0f);
    QCOMPARE(window.view.lblRecording->text(), QStringLiteral("Recording..."));
    // Once the folder exists, the next write succeeds: 12 header lines + 1 row, and the row that
    // failed is not in the file.
    QCOMPARE(linesOf(missingFolder + QStringLiteral("/log.csv")).size(), 13);
}

void RecordingTest::theLogIntervalShowsTheTestPeriodInSeconds()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.view.UpDownHours->setValue(1);
    window.view.UpDownMinutes->setValue(30);
    QCOMPARE(window.view.lblHours->text(), QStringLiteral("1"));
    QCOMPARE(window.view.lblMinutes->text(), QStringLiteral("30"));
    // 1 h 30 min = 3600 + 1800 = 5400 seconds.
    QCOMPARE(window.view.lblSeconds->text(), QStringLiteral("5400"));
}

QTEST_MAIN(RecordingTest)
#include "tst_recording.moc"
