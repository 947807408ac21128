/*
 * Builds the main window's controls at their design positions in twips and then the menu bar. It
 * creates the command buttons, the log-interval and test-period groups, and a sunken panel holding
 * four digital meters, six alarm LEDs, trace check boxes, a strip chart and scale up-downs.
 * Widgets that the resize rules move are left unplaced at creation and get object names, because
 * applyLayout finds each one by name and places it. Fonts are fitted only after the design layout
 * is applied, since fitting reads each widget's final width and the LED tops. applyLayout and
 * showTagId both end by widening the device ID label, so a long ID is not clipped by a re-layout
 * or a new text.
 */
#include "display/SensorArrayView.h"

#include "display/CommandIcons.h"
#include "display/TextFit.h"
#include "display/rules/SensorArrayLayout.h"
#include "platform/DigitalMeter.h"
#include "platform/Led.h"
#include "platform/StripChart.h"
#include "platform/Twips.h"
#include "platform/UpDown.h"
#include "platform/WidgetColours.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace {

// Each quantity's colour is used for its meter heading text, its meter digits and the background
// of its trace check box, so the pieces of one quantity match on screen; the pressure min and max
// traces share the darker range colour.
const QColor kPressureColour(0x00, 0xFF, 0x00);
const QColor kPressureRangeColour(0x00, 0xC0, 0x00);
const QColor kTemperatureColour(0x00, 0xFF, 0xFF);
const QColor kFlowColour(0xFF, 0xFF, 0x00);
const QColor kPowerColour(0xFF, 0x80, 0x00);
const QColor kAlarmColour(0xFF, 0x00, 0x00);

// Starts from a copy of the widget's current font, so the family and other attributes stay and
// only the point size and weight change.
QFont sizedFont(const QWidget& widget, double points, bool bold)
{
    QFont font = widget.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The label is created with a parent, so Qt's parent-child ownership deletes it with that parent;
// the default alignment is left and vertically centred.
QLabel* label(QWidget* parent, const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* created = new QLabel(text, parent);
    created->setAlignment(alignment);
    return created;
}

// Same as the overload above, then placed at a design rectangle given in twips.
QLabel* label(QWidget* parent, const QString& text, double left, double top, double width, double height,
              Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    QLabel* created = label(parent, text, alignment);
    placeInTwips(*created, left, top, width, height);
    return created;
}

// Every command button shares the top of 105 twips and a 1260 × 810 twip size; callers step the
// left edge by about 1350 twips (50, 1395, 2745, 4095, 5445), leaving a gap of roughly 85–90 twips
// between buttons. The accessible name repeats the caption.
QToolButton* commandButton(QWidget* parent, const QString& caption, Command command, double left)
{
    auto* button = new QToolButton(parent);
    button->setText(caption);
    button->setAccessibleName(caption);
    button->setIcon(commandIcon(command));
    button->setIconSize(QSize(24, 24));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    placeInTwips(*button, left, 105, 1260, 810);
    return button;
}

// The step is always 1; the range is set before the starting value, so that value is given against
// the final limits.
UpDown* upDown(QWidget* parent, const QString& name, int minimum, int maximum, int value,
               Qt::Orientation orientation)
{
    auto* created = new UpDown(parent);
    created->setAccessibleName(name);
    created->setOrientation(orientation);
    created->setRange(minimum, maximum);
    created->setIncrement(1);
    created->setValue(value);
    return created;
}

// A bold 12-point centred caption in the quantity's colour on black, used above each meter.
QLabel* meterHeading(QWidget* parent, const QString& text, const QColor& colour)
{
    QLabel* heading = label(parent, text, Qt::AlignCenter);
    heading->setFont(sizedFont(*heading, 12, true));
    setBackgroundColour(*heading, Qt::black);
    setTextColour(*heading, colour);
    return heading;
}

// The unit text given here is only the starting unit; EngineeringUnits changes it when another
// unit is chosen.
DigitalMeter* meter(QWidget* parent, const QString& heading, const QString& unit, const QColor& colour)
{
    auto* created = new DigitalMeter(parent);
    created->setHeading(heading);
    created->setUnitText(unit);
    created->setDigitColor(colour);
    return created;
}

// Rectangular LEDs that light in the alarm red; the accessible name tells the six of them apart.
Led* alarmLed(QWidget* parent, const QString& name)
{
    auto* led = new Led(parent);
    led->setShape(Led::Shape::Rectangle);
    led->setOnColor(kAlarmColour);
    led->setAccessibleName(name);
    return led;
}

// Trace boxes start checked, so every trace is shown at first. The text takes the parent's normal
// text colour rather than the coloured background.
QCheckBox* traceCheck(QWidget* parent, const QString& caption, const QColor& background, const QString& tip)
{
    auto* check = new QCheckBox(caption, parent);
    check->setChecked(true);
    check->setToolTip(tip);
    check->setFont(sizedFont(*check, 9.75, true));
    setBackgroundColour(*check, background);
    setTextColour(*check, parent->palette().color(QPalette::WindowText));
    return check;
}

// A design height made for a smaller check mark would clip the platform's: the box grows
// downwards just enough to show it whole.
void showWholeIndicator(QCheckBox& check)
{
    const int indicator = check.style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, &check);
    // The box only ever grows and its width is kept; a box already taller than the indicator is
    // left as it is.
    if (check.height() <= indicator)
        check.resize(check.width(), indicator + 1);
}

// By default an entry is neither checkable nor checked; checked only matters when checkable is
// true.
QAction* entry(QMenu* menu, const QString& caption, bool checkable = false, bool checked = false)
{
    QAction* action = menu->addAction(caption);
    action->setCheckable(checkable);
    action->setChecked(checked);
    return action;
}

}  // namespace

// The client widget becomes the central widget and the parent of every control. Its minimum is
// half the 13335 × 9090 twip design size.
SensorArrayView::SensorArrayView(QMainWindow& window)
{
    window.setWindowIcon(programIcon());
    client = new QWidget(&window);
    window.setCentralWidget(client);
    client->setMinimumSize(twipsToPixels(13335) / 2, twipsToPixels(9090) / 2);

    btnRun = commandButton(client, QStringLiteral("Run"), Command::Run, 50);
    btnRun->setToolTip(QStringLiteral("Tip:  To be able to press the Record button while in run mode, first select "
                                      "the file name to \"Record to\" under the File menu."));
    btnClear = commandButton(client, QStringLiteral("Clear Graph"), Command::ClearGraph, 1395);
    btnStart = commandButton(client, QStringLiteral("Record"), Command::Record, 2745);
    btnStop = commandButton(client, QStringLiteral("Stop"), Command::Stop, 4095);
    // Stop is the only command button created disabled.
    btnStop->setEnabled(false);
    btnReset = commandButton(client, QStringLiteral("Reset Alarms"), Command::ResetAlarms, 5445);

    Frame4 = new QGroupBox(QStringLiteral("Log Interval"), client);
    placeInTwips(*Frame4, 6795, 100, 3480, 800);
    // Hours run 0–11 and Minutes 0–59. The starting 4 hours matches the "4" shown in lblHours, and
    // the 0 minutes matches lblMinutes.
    UpDownHours = upDown(Frame4, QStringLiteral("Hours"), 0, 11, 4, Qt::Vertical);
    placeInTwips(*UpDownHours, 150, 255, 240, 495);
    lblHours = label(Frame4, QStringLiteral("4"), 390, 420, 315, 315, Qt::AlignRight | Qt::AlignVCenter);
    lblHours->setFont(sizedFont(*lblHours, 9.75, true));
    // Label9 is filled only at elements 1, 2 and 4; elements 0 and 3 stay null from the header's
    // value-initialisation.
    Label9[1] = label(Frame4, QStringLiteral("Hours"), 765, 420, 795, 315);
    Label9[1]->setFont(sizedFont(*Label9[1], 9.75, true));
    UpDownMinutes = upDown(Frame4, QStringLiteral("Minutes"), 0, 59, 0, Qt::Vertical);
    placeInTwips(*UpDownMinutes, 1725, 255, 240, 495);
    lblMinutes = label(Frame4, QStringLiteral("0"), 1980, 420, 390, 315, Qt::AlignRight | Qt::AlignVCenter);
    lblMinutes->setFont(sizedFont(*lblMinutes, 9.75, true));
    Label9[2] = label(Frame4, QStringLiteral("Minutes"), 2430, 420, 795, 315);
    Label9[2]->setFont(sizedFont(*Label9[2], 9.75, true));
    // A small round green LED at the top right of the Log Interval group, named for scan activity.
    Led1 = new Led(Frame4);
    Led1->setShape(Led::Shape::Round);
    Led1->setOnColor(QColor(0x00, 0xE0, 0x00));
    Led1->setAccessibleName(QStringLiteral("Scan activity"));
    placeInTwips(*Led1, 3195, 180, 210, 195);

    Frame5 = new QGroupBox(QStringLiteral("Test Period"), client);
    placeInTwips(*Frame5, 10350, 105, 1500, 795);
    Label9[4] = label(Frame5, QStringLiteral("Seconds"), 405, 270, 735, 255);
    // The starting value equals the up-downs' starting interval in seconds: 4 × 3600 + 0 × 60 =
    // 14400.
    lblSeconds = label(Frame5, QStringLiteral("14400"), 315, 495, 855, 255, Qt::AlignCenter);

    // The sunken panel and the line are not placed here; applyLayout gives them their rectangles.
    Frame2 = new QFrame(client);
    Frame2->setFrameShape(QFrame::Box);
    Frame2->setFrameShadow(QFrame::Sunken);

    Line1 = new QFrame(client);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);

    // Recording status text, empty at start and drawn in red.
    lblRecording = label(Frame2, QString(), 90, 135, 3300, 195);
    setTextColour(*lblRecording, Qt::red);
    // The restart counter starts hidden; in the main window, Ctrl+Shift+F7 shows and hides it.
    lblResets = label(Frame2, QStringLiteral("0"), 6480, 135, 1335, 180, Qt::AlignRight | Qt::AlignVCenter);
    lblResets->setAccessibleName(QStringLiteral("Scan restarts"));
    lblResets->setVisible(false);

    // Headings, meters, alarm captions and LEDs get no position here; their rectangles come from
    // the layout applied further down.
    lblPressure = meterHeading(Frame2, QStringLiteral("Pressure"), kPressureColour);
    lblTemperature = meterHeading(Frame2, QStringLiteral("Temp"), kTemperatureColour);
    lblFlow = meterHeading(Frame2, QStringLiteral("Flow"), kFlowColour);
    lblPower = meterHeading(Frame2, QStringLiteral("HorsePower"), kPowerColour);

    // The starting units PSI, F, GPM and HP match the unit entries that the menu below creates
    // checked.
    DVMPressure = meter(Frame2, QStringLiteral("Pressure"), QStringLiteral("PSI"), kPressureColour);
    DVMTemp = meter(Frame2, QStringLiteral("Temp"), QStringLiteral("F"), kTemperatureColour);
    DVMFlow = meter(Frame2, QStringLiteral("Flow"), QStringLiteral("GPM"), kFlowColour);
    DVMPower = meter(Frame2, QStringLiteral("HorsePower"), QStringLiteral("HP"), kPowerColour);

    // The captions wrap onto two lines from the top, clear of the LEDs below them.
    const Qt::Alignment captionAlignment = Qt::AlignHCenter | Qt::AlignTop;
    lblAlarmPres = label(Frame2, QStringLiteral("Alarms High/Low"), captionAlignment);
    lblAlarmTemp = label(Frame2, QStringLiteral("Alarms High/Low"), captionAlignment);
    lblAlarmFlow = label(Frame2, QStringLiteral("Alarms High/Low"), captionAlignment);
    for (QLabel* caption : {lblAlarmPres, lblAlarmTemp, lblAlarmFlow})
        caption->setWordWrap(true);
    LedPmax = alarmLed(Frame2, QStringLiteral("Pressure high alarm"));
    LedPmin = alarmLed(Frame2, QStringLiteral("Pressure low alarm"));
    LedTmax = alarmLed(Frame2, QStringLiteral("Temperature high alarm"));
    LedTmin = alarmLed(Frame2, QStringLiteral("Temperature low alarm"));
    LedQmax = alarmLed(Frame2, QStringLiteral("Flow high alarm"));
    LedQmin = alarmLed(Frame2, QStringLiteral("Flow low alarm"));

    // Unlike the trace boxes, View History starts unchecked and has black text. It is placed here
    // directly and then grown to show the platform's whole check mark.
    CheckHistory = new QCheckBox(QStringLiteral("View History"), Frame2);
    CheckHistory->setFont(sizedFont(*CheckHistory, 8.25, true));
    setTextColour(*CheckHistory, Qt::black);
    placeInTwips(*CheckHistory, 105, 1470, 1635, 180);
    showWholeIndicator(*CheckHistory);

    // A dark grey backing shape inside the panel, placed by the layout.
    Shape1 = new QFrame(Frame2);
    setBackgroundColour(*Shape1, QColor(0x40, 0x40, 0x40));

    // The three pressure boxes sit in one row at 1860-twip steps (180, 2040, 3900), each 1755
    // twips wide. The temperature and flow boxes are placed by the layout.
    CheckP = traceCheck(Frame2, QStringLiteral("Pressure Avg"), kPressureColour,
                        QStringLiteral("Display / Hide the Average Pressure Graph"));
    placeInTwips(*CheckP, 180, 1755, 1755, 255);
    CheckPmin = traceCheck(Frame2, QStringLiteral("Pressure Min"), kPressureRangeColour,
                           QStringLiteral("Display / Hide the Min Pressure Graph"));
    placeInTwips(*CheckPmin, 2040, 1755, 1755, 255);
    CheckPmax = traceCheck(Frame2, QStringLiteral("Pressure Max"), kPressureRangeColour,
                           QStringLiteral("Display / Hide the Max Pressure Graph"));
    placeInTwips(*CheckPmax, 3900, 1755, 1755, 255);
    CheckTemp = traceCheck(Frame2, QStringLiteral("Temp"), kTemperatureColour,
                           QStringLiteral("Display / Hide the Temperature Graph"));
    CheckFlow = traceCheck(Frame2, QStringLiteral("Flow"), kFlowColour,
                           QStringLiteral("Display / Hide the Flow Rate Graph"));

    StripChart1 = new StripChart(Frame2);

    // The pressure scale runs 1–7 and starts at 6, while the temperature and flow scales run 1–6
    // and so start at their top step.
    UpDownScaleP = upDown(Frame2, QStringLiteral("Pressure scale"), 1, 7, 6, Qt::Horizontal);
    lblScales = label(Frame2, QStringLiteral("Scale Adjustments"));
    lblScales->setFont(sizedFont(*lblScales, 8.25, true));
    setTextColour(*lblScales, Qt::black);
    lblTagID = label(Frame2, QStringLiteral("Device ID:"));
    lblTime = label(Frame2, QStringLiteral("Elapsed Time:  00:00:00"), Qt::AlignRight | Qt::AlignVCenter);
    UpDownScaleT = upDown(Frame2, QStringLiteral("Temperature scale"), 1, 6, 6, Qt::Horizontal);
    UpDownScaleQ = upDown(Frame2, QStringLiteral("Flow scale"), 1, 6, 6, Qt::Horizontal);

    // Each name must be set before applyLayout, because applyLayout looks each laid-out control up
    // by its object name and places the widget it finds without a check.
    const std::initializer_list<std::pair<const char*, QWidget*>> laidOut = {
        {"Frame2", Frame2}, {"StripChart1", StripChart1}, {"Shape1", Shape1}, {"CheckTemp", CheckTemp},
        {"CheckFlow", CheckFlow}, {"DVMPressure", DVMPressure}, {"DVMTemp", DVMTemp}, {"DVMFlow", DVMFlow},
        {"DVMPower", DVMPower}, {"lblPressure", lblPressure}, {"lblTemperature", lblTemperature},
        {"lblFlow", lblFlow}, {"lblPower", lblPower}, {"LedPmax", LedPmax}, {"LedPmin", LedPmin},
        {"LedTmax", LedTmax}, {"LedTmin", LedTmin}, {"LedQmax", LedQmax}, {"LedQmin", LedQmin},
        {"lblAlarmPres", lblAlarmPres}, {"lblAlarmTemp", lblAlarmTemp}, {"lblAlarmFlow", lblAlarmFlow},
        {"UpDownScaleP", UpDownScaleP}, {"UpDownScaleT", UpDownScaleT}, {"UpDownScaleQ", UpDownScaleQ},
        {"lblScales", lblScales}, {"lblTagID", lblTagID}, {"lblTime", lblTime}};
    for (const auto& [name, widget] : laidOut)
        widget->setObjectName(QString::fromLatin1(name));
    // Fonts are fitted after this, because fitFontToWidth and fitWrappedFontToRoom measure against
    // the widths and positions the layout has just set.
    applyLayout(SensorArrayLayout::design());

    for (QLabel* caption : {Label9[1], Label9[2], Label9[4], lblScales})
        fitFontToWidth(*caption, caption->text());
    // "Hours" and "Minutes" read as one line: both take the size that fits the longer word.
    const QFont unitCaption = std::min(Label9[1]->font(), Label9[2]->font(), [](const QFont& a, const QFont& b) {
        return a.pointSizeF() < b.pointSizeF();
    });
    Label9[1]->setFont(unitCaption);
    Label9[2]->setFont(unitCaption);
    // Room beside each check box's text is reserved for the indicator plus the gap to its label,
    // so only the caption itself has to fit the rest of the width.
    const int indicator = CheckP->style()->pixelMetric(QStyle::PM_IndicatorWidth)
        + CheckP->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    for (QCheckBox* check : {CheckP, CheckPmin, CheckPmax, CheckTemp, CheckFlow, CheckHistory})
        fitFontToWidth(*check, check->text(), indicator);
    // Each alarm caption may use the height from its own top down to the LED row. A caption whose
    // top is at or below the LEDs gets no height, so it shrinks all the way to the smallest size.
    const int ledTop = LedPmax->y();
    for (QLabel* caption : {lblAlarmPres, lblAlarmTemp, lblAlarmFlow})
        fitWrappedFontToRoom(*caption, caption->text(), QSize(caption->width(), ledTop - caption->y()));
    // Pressure reads without a decimal place; the other three meters show one decimal place.
    DVMPressure->setReading(QStringLiteral("0"));
    for (DigitalMeter* meter : {DVMTemp, DVMFlow, DVMPower})
        meter->setReading(QStringLiteral("0.0"));

    // The unit entries are checkable but not grouped, so nothing in the toolkit keeps them
    // exclusive; the handlers in EngineeringUnits set the marks. PSI, Fahrenheit, GPM, HP and
    // Record All Points start checked.
    QMenuBar* bar = window.menuBar();
    mnuFile = bar->addMenu(QStringLiteral("File"));
    mnOpenSetupConfig = entry(mnuFile, QStringLiteral("Open Setup Configuration..."));
    mnuSaveSetupConfig = entry(mnuFile, QStringLiteral("Save Setup Configuration..."));
    mnuFile->addSeparator();
    mnuRecord = entry(mnuFile, QStringLiteral("Record To..."));
    mnuFile->addSeparator();
    mnuExit = entry(mnuFile, QStringLiteral("Exit"));

    mnuView = bar->addMenu(QStringLiteral("View"));
    mnuAlarmHistory = entry(mnuView, QStringLiteral("Alarm History"));
    mnuAlarmSettings = entry(mnuView, QStringLiteral("Alarm Settings"));
    mnuResetAlarms = entry(mnuView, QStringLiteral("Reset Alarms"));
    mnuView->addSeparator();
    mnuShowGridlines = entry(mnuView, QStringLiteral("Show Graph Gridlines"), true, false);
    mnuViewHistory = entry(mnuView, QStringLiteral("View Histrory Graph"), true, false);
    mnuClearGraph = entry(mnuView, QStringLiteral("Clear Graph"));

    mnuOptions = bar->addMenu(QStringLiteral("Options"));
    mnuRecordMode = mnuOptions->addMenu(QStringLiteral("Record Mode"));
    mnuRecordAll = entry(mnuRecordMode, QStringLiteral("Record All Points"), true, true);
    mnuCaptureSingle = entry(mnuRecordMode, QStringLiteral("Capture Points Manually"), true, false);
    mnuOptions->addSeparator();
    mnuOptPressure = mnuOptions->addMenu(QStringLiteral("Pressure Units"));
    mnuPSI = entry(mnuOptPressure, QStringLiteral("PSI"), true, true);
    mnuBar = entry(mnuOptPressure, QStringLiteral("Bar"), true);
    mnuKpa = entry(mnuOptPressure, QStringLiteral("KPa"), true);
    mnuMpa = entry(mnuOptPressure, QStringLiteral("MPa"), true);
    mnuKgCm2 = entry(mnuOptPressure, QStringLiteral("Kg/cm2"), true);
    mnuOptTemp = mnuOptions->addMenu(QStringLiteral("Temperature Units"));
    mnuF = entry(mnuOptTemp, QStringLiteral("Fahrenheit"), true, true);
    mnuC = entry(mnuOptTemp, QStringLiteral("Celsius"), true);
    mnuOptFlow = mnuOptions->addMenu(QStringLiteral("Flow Units"));
    mnuGPM = entry(mnuOptFlow, QStringLiteral("GPM"), true, true);
    mnuLPM = entry(mnuOptFlow, QStringLiteral("LPM"), true);
    mnuPower = mnuOptions->addMenu(QStringLiteral("Power Units"));
    mnuHP = entry(mnuPower, QStringLiteral("HP"), true, true);
    mnuKW = entry(mnuPower, QStringLiteral("kW"), true);

    mnuTools = bar->addMenu(QStringLiteral("Tools"));
    mnuCalibration = entry(mnuTools, QStringLiteral("Calibration"));
    // About is an action placed directly on the bar rather than a menu; the window hides and shows
    // it together with the four menus.
    mnuAbout = bar->addAction(QStringLiteral("About"));
}

// Line1's width is the distance between the layout's line ends, at a fixed 2-pixel height. Every
// control in kSensorArrayControls is placed from the layout member its entry points to.
void SensorArrayView::applyLayout(const SensorArrayLayout& layout)
{
    Line1->setGeometry(0, 0, twipsToPixels(layout.Line1.x2 - layout.Line1.x1), 2);
    for (const SensorArrayControl& control : kSensorArrayControls) {
        const TwipsRect& rect = layout.*control.rect;
        auto* widget = client->findChild<QWidget*>(QString::fromLatin1(control.name));
        placeInTwips(*widget, rect.left, rect.top, rect.width, rect.height);
    }
    // Placement resets the device ID label to its design width, so it is widened again to its
    // text.
    widenToText(*lblTagID);
}

// Takes empty text as well. Because widening never shrinks, a shorter ID keeps the wider label
// until the next applyLayout resets it to its design width.
void SensorArrayView::showTagId(const QString& text)
{
    lblTagID->setText(text);
    widenToText(*lblTagID);
}

// Takes the larger of the current width and the size hint's width; the height is kept.
void SensorArrayView::widenToText(QLabel& label)
{
    // The device ID is as long as the technician made it: the caption grows to the right.
    label.resize(std::max(label.width(), label.sizeHint().width()), label.height());
}
