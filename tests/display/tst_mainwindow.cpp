/*
 * Qt Test suite for the main sensor-array window, run against the window that a fresh TestProgram
 * builds and hands back from start() in each test slot. The helpers in the anonymous namespace do
 * three jobs: they flatten the menu bar into indented text lines, they resize the window by its
 * outer frame as a drag would, and they snapshot control placements as "name position size" lines
 * so that two layouts can be compared whole. The slots check menus, the start state, look, design
 * geometry in twips, the width and height resize rules, hiding the menu bar, the Ctrl+Shift+F7
 * chord and how calibration treats the scan. Each slot ending in _data fills rows that its partner
 * reads with QFETCH. No window is shared between slots, so their order doesn't matter.
 */
#include "calibration/frmCalibration.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "platform/Led.h"
#include "platform/StripChart.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "recording/RecordingControl.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <utility>

// Lefts in twips by control name, as the resize rules compute them.
using Twips = QList<std::pair<QString, double>>;

namespace {

// The menu tree as text, one entry a line, indented by depth; a checkable entry ends in its
// check mark, a separator is "-".
void listMenu(const QList<QAction*>& actions, const QString& indent, QStringList& lines)
{
    // Depth-first in menu order, so each submenu's lines sit directly under the entry that opens
    // it, and the text captures both order and nesting.
    for (const QAction* action : actions) {
        // A separator has no text, so it gets "-" to keep its position in the compared tree.
        if (action->isSeparator()) {
            lines << indent + QStringLiteral("-");
            continue;
        }
        QString line = indent + action->text();
        // Only checkable entries get a mark, so a plain entry ("Clear Graph") can be told apart
        // from an unchecked one ("Show Graph Gridlines [ ]").
        if (action->isCheckable())
            line += action->isChecked() ? QStringLiteral(" [x]") : QStringLiteral(" [ ]");
        lines << line;
        // A submenu's actions recurse with two more spaces: "Options", then "  Record Mode", then
        // "    Record All Points [x]".
        if (action->menu())
            listMenu(action->menu()->actions(), indent + QStringLiteral("  "), lines);
    }
}

// Top-level entries start with an empty indent, so they carry no leading spaces.
QStringList menuTree(const QMenuBar& bar)
{
    QStringList lines;
    listMenu(bar.actions(), QString(), lines);
    return lines;
}

// Pre-order flat list of every action at any depth, including separators and the actions that open
// submenus, so per-entry checks reach all of them.
QList<QAction*> allEntries(const QList<QAction*>& actions)
{
    QList<QAction*> entries;
    for (QAction* action : actions) {
        entries << action;
        if (action->menu())
            entries << allEntries(action->menu()->actions());
    }
    return entries;
}

// Gives the window this outer size in pixels (frame included), as the operator would by
// dragging its edge; the platform then runs the resize handler.
bool resizeOuter(frmSensorArray& window, int width, int height)
{
    // The window is shown first because the window manager's decoration is only known once the
    // window is on screen; before that, frame and geometry can match.
    window.show();
    // The decoration's size is the outer size minus the client size. If it adds 16 px of width, a
    // request for 801 px outer resizes the window to 785 px.
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.resize(QSize(width, height) - frame);
    // This is false when the platform clamps or refuses the size. Callers QVERIFY it, because
    // every position check after it assumes the exact outer size.
    return window.frameGeometry().size() == QSize(width, height);
}

QWidget* control(frmSensorArray& window, const QString& name)
{
    // findChild searches recursively by object name, so controls nested in Frame2 or Frame4 are
    // found too. A wrong name gives null, which callers dereference without a check.
    return window.view.client->findChild<QWidget*>(name);
}

// The horizontal placement of every control the resize rules move.
QStringList horizontalPlacement(frmSensorArray& window)
{
    QStringList lines;
    // The table's order fixes the line order, so two snapshots can be compared line by line and a
    // mismatch names its control.
    for (const SensorArrayControl& entry : kSensorArrayControls) {
        const QWidget* widget = control(window, QString::fromLatin1(entry.name));
        // One line per control: name, left and width, in pixels.
        lines << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(entry.name)).arg(widget->x()).arg(widget->width());
    }
    return lines;
}

QStringList verticalPlacement(frmSensorArray& window)
{
    QStringList lines;
    for (const SensorArrayControl& entry : kSensorArrayControls) {
        const QWidget* widget = control(window, QString::fromLatin1(entry.name));
        // The vertical counterpart: name, top and height, so width-only changes leave it equal.
        lines << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(entry.name)).arg(widget->y()).arg(widget->height());
    }
    return lines;
}

QColor background(const QWidget& widget)
{
    // The colour comes from the widget's own background role, which is what autoFillBackground
    // paints with.
    return widget.palette().color(widget.backgroundRole());
}

QColor textColour(const QWidget& widget)
{
    // This always reads WindowText, whatever the widget's foreground role is.
    return widget.palette().color(QPalette::WindowText);
}

}  // namespace

// Private slots are run by QTest in declaration order. Each slot named with _data supplies the
// rows for the slot of the same name without the suffix.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuTreeIsAsDesigned();
    void menuEntriesAreTheNamedOnes();
    void controlsStartInTheirDesignState();
    void controlsLookAsDesigned();
    void captionsFitTheirRoom();
    void controlsStandAtTheirDesignPositions();
    void theWindowOpensAtItsDesignSize();

    void widthRulesPlaceTheControls_data();
    void widthRulesPlaceTheControls();
    void heightRulesPlaceTheControls_data();
    void heightRulesPlaceTheControls();
    void aNarrowWindowKeepsTheHorizontalPositions();
    void aLowWindowKeepsTheVerticalPositions();

    void hidingTheMenuBarGivesTheFrameItsHeight();

    void theChordTogglesTheResetsCount_data();
    void theChordTogglesTheResetsCount();
    void otherKeysReachTheFocusedControl();

    void calibrationStopsTheScanBeforeShowing_data();
    void calibrationStopsTheScanBeforeShowing();
};

void MainWindowTest::theMenuTreeIsAsDesigned()
{
    // start() returns the window unshown, as controlsStandAtTheirDesignPositions checks; this slot
    // never shows it.
    TestProgram program;
    frmSensorArray& window = program.start();
    const QStringList expected = {
        QStringLiteral("File"),
        QStringLiteral("  Open Setup Configuration..."),
        QStringLiteral("  Save Setup Configuration..."),
        QStringLiteral("  -"),
        QStringLiteral("  Record To..."),
        QStringLiteral("  -"),
        QStringLiteral("  Exit"),
        QStringLiteral("View"),
        QStringLiteral("  Alarm History"),
        QStringLiteral("  Alarm Settings"),
        QStringLiteral("  Reset Alarms"),
        QStringLiteral("  -"),
        QStringLiteral("  Show Graph Gridlines [ ]"),
        QStringLiteral("  View Histrory Graph [ ]"),
        QStringLiteral("  Clear Graph"),
        QStringLiteral("Options"),
        QStringLiteral("  Record Mode"),
        QStringLiteral("    Record All Points [x]"),
        QStringLiteral("    Capture Points Manually [ ]"),
        QStringLiteral("  -"),
        QStringLiteral("  Pressure Units"),
        QStringLiteral("    PSI [x]"),
        QStringLiteral("    Bar [ ]"),
        QStringLiteral("    KPa [ ]"),
        QStringLiteral("    MPa [ ]"),
        QStringLiteral("    Kg/cm2 [ ]"),
        QStringLiteral("  Temperature Units"),
        QStringLiteral("    Fahrenheit [x]"),
        QStringLiteral("    Celsius [ ]"),
        QStringLiteral("  Flow Units"),
        QStringLiteral("    GPM [x]"),
        QStringLiteral("    LPM [ ]"),
        QStringLiteral("  Power Units"),
        QStringLiteral("    HP [x]"),
        QStringLiteral("    kW [ ]"),
        QStringLiteral("Tools"),
        QStringLiteral("  Calibration"),
        QStringLiteral("About"),
    };
    // Comparing the whole list at once checks order, nesting, separators and the default check
    // marks together, and QCOMPARE reports where the lists first differ.
    QCOMPARE(menuTree(*window.menuBar()), expected);

    // Every entry is reachable by the mouse only: no shortcut, no mnemonic.
    for (const QAction* entry : allEntries(window.menuBar()->actions())) {
        // The entry's text names the failing item; a separator fails with an empty message.
        QVERIFY2(entry->isVisible() && entry->isEnabled(), qPrintable(entry->text()));
        QVERIFY2(entry->shortcut().isEmpty(), qPrintable(entry->text()));
        // An '&' in a QAction text would set a mnemonic, so its absence means no Alt-letter
        // access.
        QVERIFY2(!entry->text().contains(u'&'), qPrintable(entry->text()));
    }
}

void MainWindowTest::menuEntriesAreTheNamedOnes()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // v holds the named pointers to the window's controls and menu actions.
    const SensorArrayView& v = window.view;
    // Entries are tied to view members rather than tree positions, so a member wired to the wrong
    // action fails even when the tree text matches. For a submenu, menuAction() is its entry in
    // the parent menu.
    const std::pair<const QAction*, QString> entries[] = {
        {v.mnuFile->menuAction(), QStringLiteral("File")},
        {v.mnOpenSetupConfig, QStringLiteral("Open Setup Configuration...")},
        {v.mnuSaveSetupConfig, QStringLiteral("Save Setup Configuration...")},
        {v.mnuRecord, QStringLiteral("Record To...")},
        {v.mnuExit, QStringLiteral("Exit")},
        {v.mnuView->menuAction(), QStringLiteral("View")},
        {v.mnuAlarmHistory, QStringLiteral("Alarm History")},
        {v.mnuAlarmSettings, QStringLiteral("Alarm Settings")},
        {v.mnuResetAlarms, QStringLiteral("Reset Alarms")},
        {v.mnuShowGridlines, QStringLiteral("Show Graph Gridlines")},
        {v.mnuViewHistory, QStringLiteral("View Histrory Graph")},
        {v.mnuClearGraph, QStringLiteral("Clear Graph")},
        {v.mnuOptions->menuAction(), QStringLiteral("Options")},
        {v.mnuRecordMode->menuAction(), QStringLiteral("Record Mode")},
        {v.mnuRecordAll, QStringLiteral("Record All Points")},
        {v.mnuCaptureSingle, QStringLiteral("Capture Points Manually")},
        {v.mnuOptPressure->menuAction(), QStringLiteral("Pressure Units")},
        {v.mnuPSI, QStringLiteral("PSI")},
        {v.mnuBar, QStringLiteral("Bar")},
        {v.mnuKpa, QStringLiteral("KPa")},
        {v.mnuMpa, QStringLiteral("MPa")},
        {v.mnuKgCm2, QStringLiteral("Kg/cm2")},
        {v.mnuOptTemp->menuAction(), QStringLiteral("Temperature Units")},
        {v.mnuF, QStringLiteral("Fahrenheit")},
        {v.mnuC, QStringLiteral("Celsius")},
        {v.mnuOptFlow->menuAction(), QStringLiteral("Flow Units")},
        {v.mnuGPM, QStringLiteral("GPM")},
        {v.mnuLPM, QStringLiteral("LPM")},
        {v.mnuPower->menuAction(), QStringLiteral("Power Units")},
        {v.mnuHP, QStringLiteral("HP")},
        {v.mnuKW, QStringLiteral("kW")},
        {v.mnuTools->menuAction(), QStringLiteral("Tools")},
        {v.mnuCalibration, QStringLiteral("Calibration")},
        {v.mnuAbout, QStringLiteral("About")},
    };
    // The loop stops at the first caption that differs.
    for (const auto& [entry, caption] : entries)
        QCOMPARE(entry->text(), caption);
}

void MainWindowTest::controlsStartInTheirDesignState()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const SensorArrayView& v = window.view;

    // Pairs of actual and expected text; a null QString for lblRecording means it starts blank.
    // lblSeconds "14400" equals 4 hours and 0 minutes at 3600 seconds an hour.
    const std::pair<QString, QString> texts[] = {
        {v.btnRun->text(), QStringLiteral("Run")},
        {v.btnClear->text(), QStringLiteral("Clear Graph")},
        {v.btnStart->text(), QStringLiteral("Record")},
        {v.btnStop->text(), QStringLiteral("Stop")},
        {v.btnReset->text(), QStringLiteral("Reset Alarms")},
        {v.Frame4->title(), QStringLiteral("Log Interval")},
        {v.Frame5->title(), QStringLiteral("Test Period")},
        {v.lblHours->text(), QStringLiteral("4")},
        {v.lblMinutes->text(), QStringLiteral("0")},
        {v.lblSeconds->text(), QStringLiteral("14400")},
        {v.Label9[1]->text(), QStringLiteral("Hours")},
        {v.Label9[2]->text(), QStringLiteral("Minutes")},
        {v.Label9[4]->text(), QStringLiteral("Seconds")},
        {v.lblRecording->text(), QString()},
        {v.lblResets->text(), QStringLiteral("0")},
        {v.lblPressure->text(), QStringLiteral("Pressure")},
        {v.lblTemperature->text(), QStringLiteral("Temp")},
        {v.lblFlow->text(), QStringLiteral("Flow")},
        {v.lblPower->text(), QStringLiteral("HorsePower")},
        {v.lblAlarmPres->text(), QStringLiteral("Alarms High/Low")},
        {v.lblAlarmTemp->text(), QStringLiteral("Alarms High/Low")},
        {v.lblAlarmFlow->text(), QStringLiteral("Alarms High/Low")},
        {v.CheckHistory->text(), QStringLiteral("View History")},
        {v.CheckP->text(), QStringLiteral("Pressure Avg")},
        {v.CheckPmin->text(), QStringLiteral("Pressure Min")},
        {v.CheckPmax->text(), QStringLiteral("Pressure Max")},
        {v.CheckTemp->text(), QStringLiteral("Temp")},
        {v.CheckFlow->text(), QStringLiteral("Flow")},
        {v.lblScales->text(), QStringLiteral("Scale Adjustments")},
        {v.lblTime->text(), QStringLiteral("Elapsed Time:  00:00:00")},
        // The units as the settings restore leaves them with an empty store.
        {v.DVMPressure->unitText(), QStringLiteral("PSI")},
        {v.DVMTemp->unitText(), QStringLiteral("\u00B0F")},
        {v.DVMFlow->unitText(), QStringLiteral("GPM")},
        {v.DVMPower->unitText(), QStringLiteral("HP")},
    };
    for (const auto& [actual, expected] : texts)
        QCOMPARE(actual, expected);

    // Stop is the only command button disabled at start.
    QVERIFY(v.btnRun->isEnabled());
    QVERIFY(v.btnClear->isEnabled());
    QVERIFY(v.btnStart->isEnabled());
    QVERIFY(!v.btnStop->isEnabled());
    QVERIFY(v.btnReset->isEnabled());
    // The resets count starts hidden; the chord tests below show it toggling.
    QVERIFY(v.lblResets->isHidden());
    QVERIFY(!v.CheckHistory->isChecked());
    // All five trace switches start checked.
    for (const QCheckBox* trace : {v.CheckP, v.CheckPmin, v.CheckPmax, v.CheckTemp, v.CheckFlow})
        QVERIFY2(trace->isChecked(), qPrintable(trace->text()));

    // Each tuple holds minimum, maximum and value, and every up-down steps by 1. Hours runs 0 to
    // 11 and starts at 4, matching lblHours.
    const std::tuple<const UpDown*, int, int, int> upDowns[] = {
        {v.UpDownHours, 0, 11, 4},  {v.UpDownMinutes, 0, 59, 0}, {v.UpDownScaleP, 1, 7, 6},
        {v.UpDownScaleT, 1, 6, 6}, {v.UpDownScaleQ, 1, 6, 6},
    };
    for (const auto& [upDown, minimum, maximum, value] : upDowns) {
        QCOMPARE(upDown->minimum(), minimum);
        QCOMPARE(upDown->maximum(), maximum);
        QCOMPARE(upDown->increment(), 1);
        QCOMPARE(upDown->value(), value);
    }

    // Each timer has its design interval in milliseconds, but only the alarm flash timer is
    // already running after start().
    const std::tuple<const QTimer*, int, bool> timers[] = {
        {&window.Timer1, 100, false},
        {&window.Timer2, 1000, false},
        {&window.TimerAlarmFlash, 500, true},
        {&window.TimerLED, 160, false},
    };
    for (const auto& [timer, interval, active] : timers) {
        QCOMPARE(timer->interval(), interval);
        QCOMPARE(timer->isActive(), active);
    }
    // No alarm LED or Led1 is lit at start.
    for (const Led* led : {v.LedPmax, v.LedPmin, v.LedTmax, v.LedTmin, v.LedQmax, v.LedQmin, v.Led1})
        QVERIFY(!led->isLit());
}

void MainWindowTest::controlsLookAsDesigned()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const SensorArrayView& v = window.view;

    // Meter headings: bold 12 pt, centred, in their quantity's colour on black.
    const std::pair<const QLabel*, QColor> headings[] = {
        {v.lblPressure, QColor(0x00, 0xFF, 0x00)},
        {v.lblTemperature, QColor(0x00, 0xFF, 0xFF)},
        {v.lblFlow, QColor(0xFF, 0xFF, 0x00)},
        {v.lblPower, QColor(0xFF, 0x80, 0x00)},
    };
    // autoFillBackground must be on, or the black in the palette is never painted behind the
    // heading.
    for (const auto& [heading, colour] : headings) {
        QVERIFY(heading->autoFillBackground());
        QCOMPARE(background(*heading), QColor(Qt::black));
        QCOMPARE(textColour(*heading), colour);
        QVERIFY(heading->font().bold());
        QCOMPARE(heading->font().pointSizeF(), 12.0);
        // The vertical bits are masked off so that only horizontal alignment is compared.
        QCOMPARE(heading->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }

    // Trace switches: bold text in the window's text colour on their trace's colour.
    const std::tuple<const QCheckBox*, QColor, QString> traces[] = {
        {v.CheckP, QColor(0x00, 0xFF, 0x00), QStringLiteral("Display / Hide the Average Pressure Graph")},
        {v.CheckPmin, QColor(0x00, 0xC0, 0x00), QStringLiteral("Display / Hide the Min Pressure Graph")},
        {v.CheckPmax, QColor(0x00, 0xC0, 0x00), QStringLiteral("Display / Hide the Max Pressure Graph")},
        {v.CheckTemp, QColor(0x00, 0xFF, 0xFF), QStringLiteral("Display / Hide the Temperature Graph")},
        {v.CheckFlow, QColor(0xFF, 0xFF, 0x00), QStringLiteral("Display / Hide the Flow Rate Graph")},
    };
    // The switches take the window palette's text colour, not a fixed one.
    const QColor systemText = window.palette().color(QPalette::WindowText);
    for (const auto& [check, colour, tip] : traces) {
        QVERIFY(check->autoFillBackground());
        QCOMPARE(background(*check), colour);
        QCOMPARE(textColour(*check), systemText);
        QVERIFY(check->font().bold());
        QCOMPARE(check->toolTip(), tip);
    }
    // Shape1's dark band sits behind the switches. It spans 1695 to 2130 twips down, and the
    // switches sit at 1755 to 2010 twips inside it.
    QCOMPARE(background(*v.Shape1), QColor(0x40, 0x40, 0x40));
    QVERIFY(v.Shape1->autoFillBackground());

    // An explicit initializer_list is needed because a QCheckBox* and a QLabel* in one braced list
    // deduce no common type.
    for (const QWidget* caption : std::initializer_list<const QWidget*>{v.CheckHistory, v.lblScales}) {
        QCOMPARE(textColour(*caption), QColor(Qt::black));
        QVERIFY(caption->font().bold());
    }
    QCOMPARE(textColour(*v.lblRecording), QColor(Qt::red));
    // A plain braced list works here because every element is a QLabel*.
    for (const QLabel* bold : {v.lblHours, v.lblMinutes, v.Label9[1], v.Label9[2]})
        QVERIFY(bold->font().bold());
    QCOMPARE(v.lblHours->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(v.lblMinutes->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(v.lblResets->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(v.lblSeconds->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(v.lblTime->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // The command buttons show an icon above the caption; Run explains how to record.
    for (const QToolButton* button : {v.btnRun, v.btnClear, v.btnStart, v.btnStop, v.btnReset}) {
        // The button text names the failing button.
        QVERIFY2(!button->icon().isNull(), qPrintable(button->text()));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    // The window must carry an icon as well.
    QVERIFY(!window.windowIcon().isNull());
    // The tooltip is compared in full, escaped quotes included.
    QCOMPARE(v.btnRun->toolTip(), QStringLiteral("Tip:  To be able to press the Record button while in run mode, "
                                                 "first select the file name to \"Record to\" under the File menu."));
}

void MainWindowTest::captionsFitTheirRoom()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const SensorArrayView& v = window.view;

    // Each caption must fit on one line: its advance in its own font is at most the label's width
    // in pixels.
    for (const QLabel* label : {v.Label9[1], v.Label9[2], v.Label9[4], v.lblScales, v.lblHours, v.lblMinutes,
                                v.lblSeconds, v.lblPressure, v.lblTemperature, v.lblFlow, v.lblPower}) {
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
    }
    // "Hours" and "Minutes" share one size.
    QCOMPARE(v.Label9[1]->font(), v.Label9[2]->font());

    // The wrapped alarm captions end above their LEDs.
    for (const QLabel* caption : {v.lblAlarmPres, v.lblAlarmTemp, v.lblAlarmFlow}) {
        // Word wrap plus top alignment lets the alarm caption run over two lines from its top
        // edge.
        QVERIFY(caption->wordWrap());
        QCOMPARE(caption->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        // The caption's width is fixed and the height of 1000 is ample, so wrapping alone decides
        // the lines and the height they take.
        const QRect text = QFontMetrics(caption->font())
                               .boundingRect(QRect(0, 0, caption->width(), 1000), Qt::TextWordWrap, caption->text());
        QVERIFY(text.width() <= caption->width());
        // Every caption is checked against LedPmax because all three max LEDs share a top of 840
        // twips. A caption at 420 twips (28 px) thus has 28 px of text height before 56 px.
        QVERIFY(caption->y() + text.height() <= v.LedPmax->y());
    }

    // Each check box shows its whole check mark.
    for (const QCheckBox* check : {v.CheckHistory, v.CheckP, v.CheckPmin, v.CheckPmax, v.CheckTemp, v.CheckFlow}) {
        // The indicator height comes from the check box's own style, so the check follows the
        // platform style.
        const int indicator = check->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, check);
        QVERIFY2(check->height() > indicator, qPrintable(check->text()));
    }
}

void MainWindowTest::controlsStandAtTheirDesignPositions()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const SensorArrayView& v = window.view;

    // Before the window first shows, nothing has been laid out for its size yet.
    QVERIFY(!window.isVisible());
    // twipsRect turns a design rectangle in twips into pixels. The parent is listed because each
    // rectangle is relative to it.
    const std::tuple<const QWidget*, QWidget*, QRect> placed[] = {
        {v.btnRun, v.client, twipsRect(50, 105, 1260, 810)},
        {v.btnClear, v.client, twipsRect(1395, 105, 1260, 810)},
        {v.btnStart, v.client, twipsRect(2745, 105, 1260, 810)},
        {v.btnStop, v.client, twipsRect(4095, 105, 1260, 810)},
        {v.btnReset, v.client, twipsRect(5445, 105, 1260, 810)},
        {v.Frame4, v.client, twipsRect(6795, 100, 3480, 800)},
        {v.Frame5, v.client, twipsRect(10350, 105, 1500, 795)},
        {v.Frame2, v.client, twipsRect(50, 900, 11835, 6975)},
        {v.UpDownHours, v.Frame4, twipsRect(150, 255, 240, 495)},
        {v.lblHours, v.Frame4, twipsRect(390, 420, 315, 315)},
        {v.Label9[1], v.Frame4, twipsRect(765, 420, 795, 315)},
        {v.UpDownMinutes, v.Frame4, twipsRect(1725, 255, 240, 495)},
        {v.lblMinutes, v.Frame4, twipsRect(1980, 420, 390, 315)},
        {v.Label9[2], v.Frame4, twipsRect(2430, 420, 795, 315)},
        {v.Led1, v.Frame4, twipsRect(3195, 180, 210, 195)},
        {v.Label9[4], v.Frame5, twipsRect(405, 270, 735, 255)},
        {v.lblSeconds, v.Frame5, twipsRect(315, 495, 855, 255)},
        {v.lblRecording, v.Frame2, twipsRect(90, 135, 3300, 195)},
        {v.lblResets, v.Frame2, twipsRect(6480, 135, 1335, 180)},
        {v.lblPressure, v.Frame2, twipsRect(165, 360, 2475, 315)},
        {v.lblTemperature, v.Frame2, twipsRect(3660, 360, 1755, 315)},
        {v.lblFlow, v.Frame2, twipsRect(6540, 360, 1755, 315)},
        {v.lblPower, v.Frame2, twipsRect(9300, 360, 2160, 315)},
        {v.DVMPressure, v.Frame2, twipsRect(105, 660, 2535, 795)},
        {v.DVMTemp, v.Frame2, twipsRect(3600, 660, 1815, 795)},
        {v.DVMFlow, v.Frame2, twipsRect(6480, 660, 1815, 795)},
        {v.DVMPower, v.Frame2, twipsRect(9240, 660, 2220, 795)},
        {v.lblAlarmPres, v.Frame2, twipsRect(2655, 420, 915, 510)},
        {v.lblAlarmTemp, v.Frame2, twipsRect(5460, 420, 915, 510)},
        {v.lblAlarmFlow, v.Frame2, twipsRect(8295, 420, 915, 510)},
        {v.LedPmax, v.Frame2, twipsRect(2730, 840, 675, 285)},
        {v.LedPmin, v.Frame2, twipsRect(2730, 1155, 675, 285)},
        {v.LedTmax, v.Frame2, twipsRect(5565, 840, 675, 285)},
        {v.LedTmin, v.Frame2, twipsRect(5565, 1155, 675, 285)},
        {v.LedQmax, v.Frame2, twipsRect(8400, 840, 675, 285)},
        {v.LedQmin, v.Frame2, twipsRect(8400, 1155, 675, 285)},
        {v.Shape1, v.Frame2, twipsRect(60, 1695, 11655, 435)},
        {v.CheckP, v.Frame2, twipsRect(180, 1755, 1755, 255)},
        {v.CheckPmin, v.Frame2, twipsRect(2040, 1755, 1755, 255)},
        {v.CheckPmax, v.Frame2, twipsRect(3900, 1755, 1755, 255)},
        {v.CheckTemp, v.Frame2, twipsRect(9180, 1755, 1125, 255)},
        {v.CheckFlow, v.Frame2, twipsRect(10440, 1755, 1125, 255)},
        {v.StripChart1, v.Frame2, twipsRect(60, 2100, 11655, 4395)},
        {v.UpDownScaleP, v.Frame2, twipsRect(240, 6660, 555, 225)},
        {v.lblScales, v.Frame2, twipsRect(960, 6690, 1755, 255)},
        {v.lblTime, v.Frame2, twipsRect(7080, 6675, 2595, 195)},
        {v.UpDownScaleT, v.Frame2, twipsRect(9840, 6660, 555, 225)},
        {v.UpDownScaleQ, v.Frame2, twipsRect(10740, 6660, 555, 225)},
    };
    // The parent is checked first, so a control placed in the wrong container fails there, not on
    // its coordinates.
    for (const auto& [widget, parent, rect] : placed) {
        QCOMPARE(widget->parentWidget(), parent);
        QCOMPARE(widget->geometry(), rect);
    }
    // The device ID line starts at its design place and grows to the right with the tag.
    QCOMPARE(v.lblTagID->pos(), twipsRect(4005, 6660, 765, 195).topLeft());
    QVERIFY(v.lblTagID->width() >= twipsToPixels(765));
    // The history switch keeps its place and width; its height may grow to show the check mark.
    QCOMPARE(v.CheckHistory->pos(), twipsRect(105, 1470, 1635, 180).topLeft());
    QCOMPARE(v.CheckHistory->width(), twipsToPixels(1635));
    // The switch's bottom may run at most one pixel past the top of Shape1.
    QVERIFY(v.CheckHistory->y() + v.CheckHistory->height() <= v.Shape1->y() + 1);
}

void MainWindowTest::theWindowOpensAtItsDesignSize()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // Showing the window triggers its first layout for the opening size.
    window.show();
    // The client area opens at 13335 × 9090 twips, which is 889 × 606 px at 15 twips a pixel.
    QCOMPARE(window.centralWidget()->size(), QSize(twipsToPixels(13335), twipsToPixels(9090)));
    // Its first showing lays it out for that size: the display frame spans the window.
    QCOMPARE(window.view.Frame2->width(), twipsToPixels(pixelsToTwips(window.frameGeometry().width()) - 185));
}

void MainWindowTest::widthRulesPlaceTheControls_data()
{
    // Outer width in pixels; the height is fixed at 700 by the test slot.
    QTest::addColumn<int>("outerWidth");
    // Expected widths in twips. StripChart1 is Frame2 minus 115 and Shape1 is Frame2 minus 95: for
    // 801 px, 11830 − 115 = 11715 and 11830 − 95 = 11735.
    QTest::addColumn<Twips>("widths");
    // Expected lefts in twips, built from the fifth F of Frame2's width: DVMPressure F − 2300,
    // DVMTemp 2F − 1050, DVMFlow 3F − 500, DVMPower 4F + 40, lblTagID 2F. The headings sit 40
    // right of their meters, LedPmax is F + 355, and each alarm caption is 100 left of its LEDs.
    // At 801 px, F = 2366 gives 66, 3682, 6598, 9504 and 4732.
    QTest::addColumn<Twips>("lefts");

    // 801 px is 12015 twips: the display frame is 11830 wide and a fifth of it 2366.
    QTest::newRow("just above the threshold")
        << 801
        << Twips{{"Frame2", 11830}, {"StripChart1", 11715}, {"Shape1", 11735}}
        << Twips{{"DVMPressure", 66},     {"DVMTemp", 3682},       {"DVMFlow", 6598},       {"DVMPower", 9504},
                 {"LedPmax", 2721},       {"LedPmin", 2721},       {"lblAlarmPres", 2621},  {"LedTmax", 5617},
                 {"LedTmin", 5617},       {"lblAlarmTemp", 5517},  {"LedQmax", 8533},       {"LedQmin", 8533},
                 {"lblAlarmFlow", 8433},  {"lblPressure", 106},    {"lblTemperature", 3722}, {"lblFlow", 6638},
                 {"lblPower", 9544},      {"CheckTemp", 9295},     {"CheckFlow", 10535},    {"UpDownScaleT", 10030},
                 {"UpDownScaleQ", 11030}, {"lblTime", 7030},       {"lblTagID", 4732},      {"Shape1", 60}};
    // 1400 px is 21000 twips: the frame is 20815 wide and a fifth of it 4163.
    QTest::newRow("wide")
        << 1400
        << Twips{{"Frame2", 20815}, {"StripChart1", 20700}, {"Shape1", 20720}}
        << Twips{{"DVMPressure", 1863},   {"DVMTemp", 7276},        {"DVMFlow", 11989},      {"DVMPower", 16692},
                 {"LedPmax", 4518},       {"LedPmin", 4518},        {"lblAlarmPres", 4418},  {"LedTmax", 9211},
                 {"LedTmin", 9211},       {"lblAlarmTemp", 9111},   {"LedQmax", 13924},      {"LedQmin", 13924},
                 {"lblAlarmFlow", 13824}, {"lblPressure", 1903},    {"lblTemperature", 7316}, {"lblFlow", 12029},
                 {"lblPower", 16732},     {"CheckTemp", 18280},     {"CheckFlow", 19520},    {"UpDownScaleT", 19015},
                 {"UpDownScaleQ", 20015}, {"lblTime", 16015},       {"lblTagID", 8326},      {"Shape1", 60}};
}

// The height stays at 700 so that only the width rules differ between rows.
void MainWindowTest::widthRulesPlaceTheControls()
{
    // At 801 px the width is just above the threshold; at 1400 px it is wide.
    QFETCH(int, outerWidth);
    QFETCH(Twips, widths);
    QFETCH(Twips, lefts);
    TestProgram program;
    frmSensorArray& window = program.start();
    // If the platform won't give this exact size, the test fails here instead of on a misleading
    // position.
    QVERIFY(resizeOuter(window, outerWidth, 700));

    // CheckFlow is Frame2 minus 1295 and UpDownScaleQ Frame2 minus 800, with CheckTemp 1240 and
    // UpDownScaleT 1000 left of them; lblTime is Frame2 minus 4800.
    for (const auto& [name, twips] : widths)
        QCOMPARE(std::make_pair(name, control(window, name)->width()), std::make_pair(name, twipsToPixels(twips)));
    for (const auto& [name, twips] : lefts)
        QCOMPARE(std::make_pair(name, control(window, name)->x()), std::make_pair(name, twipsToPixels(twips)));
    // The rule along the top of the client area reaches the window's right edge.
    QCOMPARE(window.view.Line1->width(), outerWidth);
}

void MainWindowTest::heightRulesPlaceTheControls_data()
{
    // Outer height in pixels; the width stays at 900 px (13500 twips) in the test slot.
    QTest::addColumn<int>("outerHeight");
    // When false, the menu bar is hidden before the resize.
    QTest::addColumn<bool>("menuBarShown");
    // Frame2's height is the outer height in twips minus 1750, plus 300 when the menu bar is
    // hidden: 10500 − 1750 = 8750.
    QTest::addColumn<double>("frameHeight");
    // The chart is the frame height minus 2450: 8750 − 2450 = 6300.
    QTest::addColumn<double>("chartHeight");
    // The controls below the chart start at its top of 2100, plus its height, plus 40: 2100 + 6300
    // + 40 = 8440.
    QTest::addColumn<double>("belowChart");

    // 700 px is 10500 twips; the chart starts 2100 twips down the frame.
    QTest::newRow("menu bar shown") << 700 << true << 8750.0 << 6300.0 << 8440.0;
    // Hiding the menu bar adds 300 twips at every step: 9050, 6600 and 8740.
    QTest::newRow("menu bar hidden") << 700 << false << 9050.0 << 6600.0 << 8740.0;
    // 1000 px is 15000 twips: 15000 − 1750 = 13250, chart 10800, below 12940.
    QTest::newRow("tall") << 1000 << true << 13250.0 << 10800.0 << 12940.0;
}

void MainWindowTest::heightRulesPlaceTheControls()
{
    QFETCH(int, outerHeight);
    QFETCH(bool, menuBarShown);
    QFETCH(double, frameHeight);
    QFETCH(double, chartHeight);
    QFETCH(double, belowChart);
    TestProgram program;
    frmSensorArray& window = program.start();
    // The menu bar is hidden before the resize, so the height rule sees the extra room.
    if (!menuBarShown)
        window.HideMenuBar();
    // The width is held at 900 px, above the 800 px threshold, so the width rules run too, but
    // they are not checked here.
    QVERIFY(resizeOuter(window, 900, outerHeight));

    const SensorArrayView& v = window.view;
    QCOMPARE(v.Frame2->height(), twipsToPixels(frameHeight));
    QCOMPARE(v.StripChart1->height(), twipsToPixels(chartHeight));
    // All controls under the chart share one top.
    for (const QWidget* below : std::initializer_list<const QWidget*>{v.UpDownScaleP, v.UpDownScaleT, v.UpDownScaleQ,
                                                                       v.lblTime, v.lblScales, v.lblTagID})
        QCOMPARE(below->y(), twipsToPixels(belowChart));
    // What the rules leave alone stays where it was designed.
    QCOMPARE(v.Frame2->y(), twipsToPixels(900));
    // The chart's top stays put; only its height follows the window.
    QCOMPARE(v.StripChart1->y(), twipsToPixels(2100));
    // CheckP's rectangle keeps its design value after this resize.
    QCOMPARE(v.CheckP->geometry(), twipsRect(180, 1755, 1755, 255));
    // The command buttons keep their design rectangle after the resize.
    QCOMPARE(v.btnRun->geometry(), twipsRect(50, 105, 1260, 810));
}

void MainWindowTest::aNarrowWindowKeepsTheHorizontalPositions()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // The first snapshot is taken at a width well above the threshold.
    QVERIFY(resizeOuter(window, 1000, 700));
    const QStringList wide = horizontalPlacement(window);
    // Line1's width is saved so that the narrow resizes can be shown to leave it alone.
    const int lineWidth = window.view.Line1->width();

    // 800 px is exactly 12000 twips: no horizontal rule runs, the height rules still do.
    QVERIFY(resizeOuter(window, 800, 650));
    QCOMPARE(horizontalPlacement(window), wide);
    QCOMPARE(window.view.Line1->width(), lineWidth);
    // The height rule still ran: 650 px is 9750 twips, and 9750 − 1750 gives 8000 twips for
    // Frame2.
    QCOMPARE(window.view.Frame2->height(), twipsToPixels(650 * 15 - 1750));

    // A width further below the threshold keeps the same snapshot, so the old positions hold for
    // any narrow width.
    QVERIFY(resizeOuter(window, 700, 650));
    QCOMPARE(horizontalPlacement(window), wide);
}

void MainWindowTest::aLowWindowKeepsTheVerticalPositions()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // The snapshot is taken at a height above the threshold.
    QVERIFY(resizeOuter(window, 900, 700));
    const QStringList tall = verticalPlacement(window);

    // 400 px is exactly 6000 twips: no vertical rule runs, the width rules still do.
    QVERIFY(resizeOuter(window, 1000, 400));
    QCOMPARE(verticalPlacement(window), tall);
    // The width rule still ran: 1000 px is 15000 twips, and 15000 − 185 gives 14815 twips for
    // Frame2.
    QCOMPARE(window.view.Frame2->width(), twipsToPixels(15000 - 185));
}

void MainWindowTest::hidingTheMenuBarGivesTheFrameItsHeight()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    // The window is brought to a known size, so the outer frame and Frame2's height can serve as
    // the reference.
    QVERIFY(resizeOuter(window, 900, 700));
    const int frameHeight = window.view.Frame2->height();
    const QRect outer = window.frameGeometry();

    // The About entry is a plain action, not a submenu, so it is used directly.
    const QList<QAction*> topLevel = {window.view.mnuFile->menuAction(), window.view.mnuView->menuAction(),
                                      window.view.mnuOptions->menuAction(), window.view.mnuTools->menuAction(),
                                      window.view.mnuAbout};
    QStringList changes;
    for (QAction* entry : topLevel) {
        // Each visibility change is logged in the order it is emitted, as the entry text plus '+'
        // or '-'.
        connect(entry, &QAction::visibleChanged, this,
                [&changes, entry] { changes << entry->text() + (entry->isVisible() ? u'+' : u'-'); });
    }

    window.HideMenuBar();
    // HideMenuBar hides every top-level entry once, About before Tools.
    QCOMPARE(changes, QStringList({"File-", "View-", "Options-", "About-", "Tools-"}));
    QVERIFY(window.menuBar()->isHidden());
    // The outer frame doesn't shrink; the menu bar's 300 twips (20 px) go to Frame2.
    QCOMPARE(window.frameGeometry(), outer);
    QCOMPARE(window.view.Frame2->height(), frameHeight + twipsToPixels(300));

    changes.clear();
    // ShowMenuBar restores the entries in the same order and gives the 300 twips back.
    window.ShowMenuBar();
    QCOMPARE(changes, QStringList({"File+", "View+", "Options+", "About+", "Tools+"}));
    QVERIFY(!window.menuBar()->isHidden());
    QCOMPARE(window.frameGeometry(), outer);
    // Frame2 is back to its exact earlier height.
    QCOMPARE(window.view.Frame2->height(), frameHeight);
}

void MainWindowTest::theChordTogglesTheResetsCount_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("toggles");

    // Ctrl and Shift must both be held.
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Shift+F7") << int(Qt::Key_F7) << ctrlShift << true;
    // An extra Alt still toggles; extra modifiers don't block the chord.
    QTest::newRow("Ctrl+Shift+Alt+F7") << int(Qt::Key_F7) << (ctrlShift | Qt::AltModifier) << true;
    // Either one of Ctrl or Shift alone is not enough.
    QTest::newRow("Ctrl+F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
    QTest::newRow("Shift+F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    QTest::newRow("Alt+Shift+F7") << int(Qt::Key_F7) << (Qt::AltModifier | Qt::ShiftModifier) << false;
    QTest::newRow("F7") << int(Qt::Key_F7) << Qt::KeyboardModifiers() << false;
    // The right modifiers on another key do nothing.
    QTest::newRow("Ctrl+Shift+F6") << int(Qt::Key_F6) << ctrlShift << false;
}

void MainWindowTest::theChordTogglesTheResetsCount()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, toggles);
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    // The key goes to a control, not to the window: the window previews it.
    QCheckBox& focused = *window.view.CheckP;
    // Focus is set so that keyClick reaches CheckP first.
    focused.setFocus();

    // The first press shows the count only when the row's chord matches.
    QTest::keyClick(&focused, Qt::Key(key), modifiers);
    QCOMPARE(!window.view.lblResets->isHidden(), toggles);
    // A second identical press hides it again, or leaves it hidden, so every row ends hidden.
    QTest::keyClick(&focused, Qt::Key(key), modifiers);
    QVERIFY(window.view.lblResets->isHidden());
    // The check box keeps its checked state through both presses.
    QVERIFY(focused.isChecked());
}

void MainWindowTest::otherKeysReachTheFocusedControl()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    UpDown& hours = *window.view.UpDownHours;
    // The hours up-down takes focus, so ordinary keys go to it.
    hours.setFocus();

    // Up steps 4 to 5 by the increment of 1, and lblHours follows.
    QTest::keyClick(&hours, Qt::Key_Up);
    QCOMPARE(hours.value(), 5);
    QCOMPARE(window.view.lblHours->text(), QStringLiteral("5"));

    // The chord is the window's own: the focused control never sees it.
    QTest::keyClick(&hours, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    // The chord showed the resets count.
    QVERIFY(!window.view.lblResets->isHidden());
    // The hours value is still 5 after the chord.
    QCOMPARE(hours.value(), 5);
}

void MainWindowTest::calibrationStopsTheScanBeforeShowing_data()
{
    QTest::addColumn<bool>("acquiring");
    // From the menu, reachable only while stopped; called directly, while acquisition runs.
    QTest::newRow("stopped") << false;
    // The acquiring row calls the handler directly, since the menu entry can't be used then.
    QTest::newRow("acquiring") << true;
}

void MainWindowTest::calibrationStopsTheScanBeforeShowing()
{
    QFETCH(bool, acquiring);
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    // The Run handler starts acquisition before calibration is asked for.
    if (acquiring)
        window.recording().btnRun_Click();
    // ScriptedScan counts starts and stops and reports whether it is running.
    ScriptedScan& scan = program.scan();
    QCOMPARE(scan.isRunning(), acquiring);
    // Baselines are taken after Run, so only what calibration itself does is measured.
    const int starts = scan.starts();
    const int stops = scan.stops();

    frmCalibration& calibration = program.context().calibration();
    std::optional<bool> scanRunningWhileShown;
    // For the checks below to pass, this timer must fire while the calibration form is being
    // shown, before the triggering call returns. It records the scan state then and closes the
    // form.
    QTimer::singleShot(0, &calibration, [&] {
        if (calibration.isVisible())
            scanRunningWhileShown = scan.isRunning();
        calibration.hide();
    });
    if (acquiring)
        window.mnuCalibration_Click();
    else
        window.view.mnuCalibration->trigger();

    // A missing value means the form was never visible when the timer fired.
    QVERIFY(scanRunningWhileShown.has_value());
    QVERIFY(!*scanRunningWhileShown);
    // Exactly one stop, so a stopped scan was still stopped once more.
    QCOMPARE(scan.stops(), stops + 1);
    // Nothing restarts acquisition afterwards.
    QCOMPARE(scan.starts(), starts);
    QVERIFY(!scan.isRunning());
    // The timer's hide left the form closed.
    QVERIFY(calibration.isHidden());
}

// QTEST_MAIN creates the application object and runs the slots. The .moc include is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
