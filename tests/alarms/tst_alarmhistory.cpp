/*
 * Tests the alarm history window built by TestProgram. The first test checks that each of the
 * three sections starts with only its grid header, a count of 0 and a caption in its own colour on
 * a dark grey background. The second test runs three Measurements that set off an alarm in every
 * quantity. It then checks that Clear History empties only its own section and puts the shorter
 * header in place. Counting in that section then restarts, while the seconds column keeps running
 * time.
 */
#include "alarms/frmAlarmHistory.h"
#include "alarms/frmAlarmSettings.h"
#include "display/frmSensorArray.h"
#include "platform/Grid.h"
#include "platform/UpDown.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using alarmrules::Quantity;

Q_DECLARE_METATYPE(alarmrules::Quantity)

namespace {

// These are the headers shown at start; Clear History replaces them with the shorter texts of
// kClearedHeader.
const QStringList kDesignHeader = {" Seconds", "       Level  ", "    Alarm", "          Time     "};
const QStringList kClearedHeader = {"Seconds", "  Level", " Alarm", "    Time"};

// Reads row 0 across however many columns the grid has.
QStringList headerOf(const Grid& grid)
{
    QStringList cells;
    for (int column = 0; column < grid.columns(); ++column)
        cells.append(grid.textMatrix(0, column));
    return cells;
}

}  // namespace

class AlarmHistoryTest : public QObject {
    Q_OBJECT
private slots:
    void sectionsStartEmptyWithTheirCaptions_data();
    void sectionsStartEmptyWithTheirCaptions();
    void clearHistoryEmptiesOnlyItsSection_data();
    void clearHistoryEmptiesOnlyItsSection();
};

void AlarmHistoryTest::sectionsStartEmptyWithTheirCaptions_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QColor>("colour");
    // Each data row pairs a quantity with the caption text and caption colour its section must
    // show.
    QTest::newRow("pressure") << Quantity::Pressure << "Alarm History - Pressure" << QColor(0, 255, 0);
    QTest::newRow("temperature") << Quantity::Temperature << "Alarm History - Temp" << QColor(0, 255, 255);
    QTest::newRow("flow") << Quantity::Flow << "Alarm History - Flow" << QColor(255, 255, 0);
}

void AlarmHistoryTest::sectionsStartEmptyWithTheirCaptions()
{
    QFETCH(Quantity, quantity);
    QFETCH(QString, title);
    QFETCH(QColor, colour);
    TestProgram program;
    frmAlarmHistory& window = program.context().alarmHistory();
    QCOMPARE(window.windowTitle(), QStringLiteral("Alarm History"));

    const frmAlarmHistory::Section& section = window.section(quantity);
    QCOMPARE(section.title->text(), title);
    QCOMPARE(section.title->palette().color(QPalette::WindowText), colour);
    QVERIFY(section.title->autoFillBackground());
    const QColor background = section.title->palette().color(QPalette::Window);
    // Any dark grey passes: the three channels are equal and the lightness is below 100.
    QVERIFY(background.red() == background.green() && background.green() == background.blue());
    QVERIFY(background.lightness() < 100);

    // One header row and no data rows at start.
    QCOMPARE(section.grid->columns(), 4);
    QCOMPARE(section.grid->rows(), 1);
    QCOMPARE(headerOf(*section.grid), kDesignHeader);
    QCOMPARE(section.count->text(), QStringLiteral("0"));
    QCOMPARE(section.clear->text(), QStringLiteral("Clear History"));
    // One count caption is expected per section, counted across the whole window.
    qsizetype countCaptions = 0;
    for (const QLabel* label : window.findChildren<QLabel*>())
        countCaptions += label->text() == QStringLiteral("Alarm Count =") ? 1 : 0;
    QCOMPARE(countCaptions, 3);
}

void AlarmHistoryTest::clearHistoryEmptiesOnlyItsSection_data()
{
    QTest::addColumn<Quantity>("quantity");
    QTest::newRow("pressure") << Quantity::Pressure;
    QTest::newRow("temperature") << Quantity::Temperature;
    QTest::newRow("flow") << Quantity::Flow;
}

void AlarmHistoryTest::clearHistoryEmptiesOnlyItsSection()
{
    QFETCH(Quantity, quantity);
    TestProgram program;
    frmSensorArray& main = program.start();
    // Low position 2 gives a 40 F low temperature limit, so 0.02 V (35.6 F) is in alarm.
    program.context().alarmSettings().UpDownTmin->setValue(2);  // 40 F
    main.recording().btnRun_Click();
    // 9500 PSI high, 35.6 F low, 185 GPM high, two seconds running.
    program.deliverMeasurement(9.5f, 0.02f, 18.5f);
    program.deliverMeasurement(9.5f, 0.02f, 18.5f);

    frmAlarmHistory& window = program.context().alarmHistory();
    window.section(quantity).clear->click();

    for (const Quantity each : {Quantity::Pressure, Quantity::Temperature, Quantity::Flow}) {
        const frmAlarmHistory::Section& section = window.section(each);
        if (each == quantity) {
            QCOMPARE(section.grid->rows(), 1);
            QCOMPARE(headerOf(*section.grid), kClearedHeader);
            QCOMPARE(section.count->text(), QStringLiteral("0"));
        } else {
            // A section that was not cleared keeps its header, its two data rows and a count of 2.
            QCOMPARE(section.grid->rows(), 3);
            QCOMPARE(headerOf(*section.grid), kDesignHeader);
            QCOMPARE(section.count->text(), QStringLiteral("2"));
        }
    }
    // Clearing a section's history leaves the latched alarm flags set.
    const AlarmFlags& flags = program.state().alarmFlags;
    QVERIFY(flags.PHighAlarm && flags.TLowAlarm && flags.QHighAlarm);

    // Counting starts over below the short header.
    program.deliverMeasurement(9.5f, 0.02f, 18.5f);
    const frmAlarmHistory::Section& cleared = window.section(quantity);
    QCOMPARE(cleared.count->text(), QStringLiteral("1"));
    QCOMPARE(cleared.grid->rows(), 2);
    // The new row's seconds column reads 3, the third Measurement since Run, not 1 after the
    // clear.
    QCOMPARE(cleared.grid->textMatrix(1, 0), QStringLiteral("3"));
    QCOMPARE(headerOf(*cleared.grid), kClearedHeader);
}

QTEST_MAIN(AlarmHistoryTest)
#include "tst_alarmhistory.moc"
