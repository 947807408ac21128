/*
 * Checks resizedLayout, which takes a SensorArrayLayout, an outer window size in twips and a menu
 * bar state, and returns the control rectangles for that size. Each test starts from
 * SensorArrayLayout::design() or from an earlier result. This shows the rules read positions back
 * from the layout passed in rather than from fixed design values. The expected data show two
 * independent groups: widths above 12000 recompute horizontal positions, heights above 6000
 * recompute vertical ones, and a group that is not triggered leaves its values untouched.
 * differences and VERIFY_SAME_LAYOUT compare whole layouts through kSensorArrayControls, the list
 * of names paired with pointers to rectangle members.
 */
#include "display/rules/SensorArrayLayout.h"

#include <QSet>
#include <QStringList>
#include <QTest>

// Registers MenuBar with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(MenuBar)

// Twips are compared as doubles: QCOMPARE on floats forgives a relative 1e-5, which would hide
// a layout computed in double precision or rounded to whole twips.
#define COMPARE_TWIPS(actual, expected) QCOMPARE(static_cast<double>(actual), static_cast<double>(expected))

namespace {

// Formats a rectangle for failure messages. Nine significant digits tell any two distinct float
// values apart, so a rectangle that is off by one float step never prints as equal to the expected
// one.
QString text(const TwipsRect& rect)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(rect.left, 0, 'g', 9)
        .arg(rect.top, 0, 'g', 9)
        .arg(rect.width, 0, 'g', 9)
        .arg(rect.height, 0, 'g', 9);
}

// One line per control whose rectangle differs in any of the chosen parts.
enum class Parts { All, Horizontal, Vertical };

// Builds one message line per mismatch. With Parts::Horizontal only left, width and the x ends of
// Line1 count; with Parts::Vertical only top, height and the y ends. This lets a test pin one axis
// while the other changes.
QStringList differences(const SensorArrayLayout& actual, const SensorArrayLayout& expected,
                        Parts parts = Parts::All)
{
    QStringList lines;
    const bool horizontal = parts != Parts::Vertical;
    const bool vertical = parts != Parts::Horizontal;
    // Line1 is held as two end points rather than a TwipsRect, so it is checked apart from the
    // control list.
    if ((horizontal && (actual.Line1.x1 != expected.Line1.x1 || actual.Line1.x2 != expected.Line1.x2))
        || (vertical && (actual.Line1.y1 != expected.Line1.y1 || actual.Line1.y2 != expected.Line1.y2))) {
        lines << QStringLiteral("Line1 differs");
    }
    for (const auto& control : kSensorArrayControls) {
        // control.rect is a pointer to a TwipsRect member, applied with .* to each of the two
        // layouts.
        const TwipsRect& a = actual.*control.rect;
        const TwipsRect& e = expected.*control.rect;
        const bool differs = (horizontal && (a.left != e.left || a.width != e.width))
            || (vertical && (a.top != e.top || a.height != e.height));
        if (differs) {
            lines << QStringLiteral("%1 is %2, expected %3").arg(control.name, text(a), text(e));
        }
    }
    return lines;
}

// The do/while(false) wrapper makes the macro a single statement. On failure the message names
// every differing control at once, joined by semicolons.
#define VERIFY_SAME_LAYOUT(actual, expected, parts)                              \
    do {                                                                         \
        const QStringList lines = differences((actual), (expected), (parts));    \
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QStringLiteral("; ")))); \
    } while (false)

float rightOf(const TwipsRect& rect)
{
    return rect.left + rect.width;
}

float bottomOf(const TwipsRect& rect)
{
    return rect.top + rect.height;
}

}  // namespace

class TestSensorArrayLayout : public QObject {
    Q_OBJECT

private slots:
    void controlListNamesEveryRectangleOnce();

    void designWidthLaysOutEveryControl();
    void horizontalRules_data();
    void horizontalRules();
    void meterCompanionsFollowTheirMeter_data();
    void meterCompanionsFollowTheirMeter();

    void heightRules_data();
    void heightRules();
    void hiddenMenuBarGivesTheFrame300TwipsMore_data();
    void hiddenMenuBarGivesTheFrame300TwipsMore();

    void noHorizontalChangeAtOrBelow12000_data();
    void noHorizontalChangeAtOrBelow12000();
    void noVerticalChangeAtOrBelow6000_data();
    void noVerticalChangeAtOrBelow6000();
    void smallWindowKeepsTheLastLayout();

    void readsBackWhatEarlierStepsWrote();

    void largeWindowsStayPositiveOrderedAndInsideTheFrame_data();
    void largeWindowsStayPositiveOrderedAndInsideTheFrame();
};

// A duplicated name or a rectangle listed twice would leave some control out of the list, and
// every whole-layout comparison would then skip that control without notice.
void TestSensorArrayLayout::controlListNamesEveryRectangleOnce()
{
    QSet<QString> names;
    // Default-constructed, so the check below holds only if each left starts at 0 and is visited
    // exactly once, giving 1.
    SensorArrayLayout marked;
    for (const auto& control : kSensorArrayControls) {
        names.insert(QString::fromLatin1(control.name));
        (marked.*control.rect).left += 1.0f;
    }
    // Equal counts mean no name appears twice.
    QCOMPARE(names.size(), qsizetype(kSensorArrayControls.size()));
    // A member listed twice would be marked twice and another not at all.
    for (const auto& control : kSensorArrayControls) {
        QVERIFY2((marked.*control.rect).left == 1.0f, control.name);
    }
}

void TestSensorArrayLayout::designWidthLaysOutEveryControl()
{
    // 12020 wide gives the frame its design width 11835, so each fifth is 2367.
    const SensorArrayLayout actual = resizedLayout(SensorArrayLayout::design(), 12020, 9090, MenuBar::Shown);

    // The expected lefts fit these rules, with a fifth of 2367: meters at a fifth minus 2300 (67),
    // two fifths minus 1050 (3684), three fifths minus 500 (6601) and four fifths plus 40 (9508),
    // and lblTagID at two fifths (4734). Headings sit 40 right of their meter. LEDs sit 120 and
    // alarm captions 20 right of the meter's right end, so LedPmax is at 67 + 2535 + 120 = 2722.
    SensorArrayLayout expected;
    // Line1 spans the full outer width.
    expected.Line1 = {0, 0, 12020, 0};
    // Frame width is outer width minus 185 and, with the menu shown, frame height is outer height
    // minus 1750: 12020 - 185 = 11835 and 9090 - 1750 = 7340.
    expected.Frame2 = {50, 900, 11835, 7340};
    // Chart width is outer width minus 300, and chart height is frame height minus 2450: 7340 -
    // 2450 = 4890.
    expected.StripChart1 = {60, 2100, 11720, 4890};
    expected.Shape1 = {60, 1695, 11740, 435};
    expected.CheckTemp = {9300, 1755, 1125, 255};
    expected.CheckFlow = {10540, 1755, 1125, 255};
    expected.DVMPressure = {67, 660, 2535, 795};
    expected.DVMTemp = {3684, 660, 1815, 795};
    expected.DVMFlow = {6601, 660, 1815, 795};
    expected.DVMPower = {9508, 660, 2220, 795};
    expected.lblPressure = {107, 360, 2475, 315};
    expected.lblTemperature = {3724, 360, 1755, 315};
    expected.lblFlow = {6641, 360, 1755, 315};
    expected.lblPower = {9548, 360, 2160, 315};
    expected.LedPmax = {2722, 840, 675, 285};
    expected.LedPmin = {2722, 1155, 675, 285};
    expected.LedTmax = {5619, 840, 675, 285};
    expected.LedTmin = {5619, 1155, 675, 285};
    expected.LedQmax = {8536, 840, 675, 285};
    expected.LedQmin = {8536, 1155, 675, 285};
    expected.lblAlarmPres = {2622, 420, 915, 510};
    expected.lblAlarmTemp = {5519, 420, 915, 510};
    expected.lblAlarmFlow = {8436, 420, 915, 510};
    // The row under the chart sits 40 below it: 2100 + 4890 + 40 = 7030. UpDownScaleQ,
    // UpDownScaleT and lblTime keep 800, 1800 and 4800 from the frame's right end.
    expected.UpDownScaleP = {240, 7030, 555, 225};
    expected.UpDownScaleT = {10035, 7030, 555, 225};
    expected.UpDownScaleQ = {11035, 7030, 555, 225};
    expected.lblScales = {960, 7030, 1755, 255};
    expected.lblTagID = {4734, 7030, 765, 195};
    expected.lblTime = {7035, 7030, 2595, 195};

    VERIFY_SAME_LAYOUT(actual, expected, Parts::All);
}

void TestSensorArrayLayout::horizontalRules_data()
{
    QTest::addColumn<float>("outerWidth");
    QTest::addColumn<double>("frameWidth");
    QTest::addColumn<double>("pressureLeft");
    QTest::addColumn<double>("tempLeft");
    QTest::addColumn<double>("flowLeft");
    QTest::addColumn<double>("powerLeft");
    QTest::addColumn<double>("tagLeft");

    // Where a fifth of the frame is not a whole number, the values are the single-precision
    // results: in double precision the pressure meter would sit at 263.20001220703125, and
    // rounding to whole twips would lose the fraction altogether.
    QTest::newRow("just above the threshold") << 12001.0f << 11816.0 << 63.199951171875 << 3676.39990234375
                                              << 6589.599609375 << 9492.7998046875 << 4726.39990234375;
    // 11835 / 5 = 2367 exactly, so every meter lands on a whole twip.
    QTest::newRow("design frame width")
        << 12020.0f << 11835.0 << 67.0 << 3684.0 << 6601.0 << 9508.0 << 4734.0;
    // 12816 / 5 = 2563.2, giving pressure 2563.2 - 2300 = 263.2 before float rounding.
    QTest::newRow("fractional fifths") << 13001.0f << 12816.0 << 263.199951171875 << 4076.39990234375
                                       << 7189.599609375 << 10292.7998046875 << 5126.39990234375;
    QTest::newRow("design rule length")
        << 15180.0f << 14995.0 << 699.0 << 4948.0 << 8497.0 << 12036.0 << 5998.0;
    // 23815 / 5 = 4763, so pressure is at 4763 - 2300 = 2463 and power at 4 * 4763 + 40 = 19092.
    QTest::newRow("large") << 24000.0f << 23815.0 << 2463.0 << 8476.0 << 13789.0 << 19092.0 << 9526.0;
}

void TestSensorArrayLayout::horizontalRules()
{
    QFETCH(float, outerWidth);
    QFETCH(double, frameWidth);
    QFETCH(double, pressureLeft);
    QFETCH(double, tempLeft);
    QFETCH(double, flowLeft);
    QFETCH(double, powerLeft);
    QFETCH(double, tagLeft);

    const SensorArrayLayout design = SensorArrayLayout::design();
    // The design height 9090 makes the vertical group reproduce the design values, so only the
    // horizontal rules change what this test reads.
    const SensorArrayLayout l = resizedLayout(design, outerWidth, 9090, MenuBar::Shown);

    COMPARE_TWIPS(l.Line1.x2, outerWidth);
    COMPARE_TWIPS(l.Frame2.width, frameWidth);
    COMPARE_TWIPS(l.DVMPressure.left, pressureLeft);
    COMPARE_TWIPS(l.DVMTemp.left, tempLeft);
    COMPARE_TWIPS(l.DVMFlow.left, flowLeft);
    COMPARE_TWIPS(l.DVMPower.left, powerLeft);
    COMPARE_TWIPS(l.lblTagID.left, tagLeft);

    // Controls kept at a fixed distance from the frame's or the chart's right end.
    const double chartWidth = outerWidth - 300.0;
    COMPARE_TWIPS(l.StripChart1.width, chartWidth);
    COMPARE_TWIPS(l.UpDownScaleQ.left, frameWidth - 800);
    COMPARE_TWIPS(l.UpDownScaleT.left, frameWidth - 1800);
    COMPARE_TWIPS(l.lblTime.left, frameWidth - 4800);
    // Shape1 takes its left from the chart's left; readsBackWhatEarlierStepsWrote moves the chart
    // to show that this value is read, not fixed.
    COMPARE_TWIPS(l.Shape1.left, design.StripChart1.left);
    COMPARE_TWIPS(l.Shape1.width, chartWidth + 20);
    // Both check boxes are placed from Shape1's right end, which is chartWidth + 20 here.
    COMPARE_TWIPS(l.CheckTemp.left, chartWidth + 20 - 2440);
    COMPARE_TWIPS(l.CheckFlow.left, chartWidth + 20 - 1200);
}

void TestSensorArrayLayout::meterCompanionsFollowTheirMeter_data()
{
    QTest::addColumn<float>("outerWidth");
    QTest::newRow("just above the threshold") << 12001.0f;
    QTest::newRow("fractional fifths") << 13001.0f;
    QTest::newRow("large") << 24000.0f;
}

void TestSensorArrayLayout::meterCompanionsFollowTheirMeter()
{
    QFETCH(float, outerWidth);
    const SensorArrayLayout l = resizedLayout(SensorArrayLayout::design(), outerWidth, 9090, MenuBar::Shown);

    struct Companions {
        const char* meter;
        const TwipsRect* dvm;
        const TwipsRect* heading;
        const TwipsRect* ledHigh;
        const TwipsRect* ledLow;
        const TwipsRect* caption;
    };
    const Companions all[] = {
        {"pressure", &l.DVMPressure, &l.lblPressure, &l.LedPmax, &l.LedPmin, &l.lblAlarmPres},
        {"temperature", &l.DVMTemp, &l.lblTemperature, &l.LedTmax, &l.LedTmin, &l.lblAlarmTemp},
        {"flow", &l.DVMFlow, &l.lblFlow, &l.LedQmax, &l.LedQmin, &l.lblAlarmFlow},
        {"power", &l.DVMPower, &l.lblPower, nullptr, nullptr, nullptr},
    };
    // The power meter has no LEDs or alarm caption, so only its heading is checked.
    for (const Companions& c : all) {
        QVERIFY2(c.heading->left == c.dvm->left + 40.0f, c.meter);
        if (c.ledHigh != nullptr) {
            const float right = rightOf(*c.dvm);
            QVERIFY2(c.ledHigh->left == right + 120.0f, c.meter);
            QVERIFY2(c.ledLow->left == right + 120.0f, c.meter);
            QVERIFY2(c.caption->left == right + 20.0f, c.meter);
        }
    }
    // One case written out, so that a wrong meter width cannot hide behind the relations.
    if (outerWidth == 13001.0f) {
        COMPARE_TWIPS(l.LedPmax.left, 2918.199951171875);
        COMPARE_TWIPS(l.lblAlarmTemp.left, 5911.39990234375);
        COMPARE_TWIPS(l.LedQmin.left, 9124.599609375);
        COMPARE_TWIPS(l.lblPower.left, 10332.7998046875);
    }
}

void TestSensorArrayLayout::heightRules_data()
{
    QTest::addColumn<float>("outerHeight");
    QTest::addColumn<MenuBar>("menuBar");
    QTest::addColumn<double>("frameHeight");
    QTest::addColumn<double>("chartHeight");
    QTest::addColumn<double>("belowChart");

    // The chart's top stays at 2100, so the row under it is at 2100 + chart height + 40.
    QTest::newRow("just above, menu shown") << 6001.0f << MenuBar::Shown << 4251.0 << 1801.0 << 3941.0;
    // Hiding the menu bar adds 300 to the frame: 6001 - 1750 + 300 = 4551. The chart is then 4551
    // - 2450 = 2101, and the lower row sits at 2100 + 2101 + 40 = 4241.
    QTest::newRow("just above, menu hidden") << 6001.0f << MenuBar::Hidden << 4551.0 << 2101.0 << 4241.0;
    QTest::newRow("design height, menu shown") << 9090.0f << MenuBar::Shown << 7340.0 << 4890.0 << 7030.0;
    QTest::newRow("design height, menu hidden") << 9090.0f << MenuBar::Hidden << 7640.0 << 5190.0 << 7330.0;
    QTest::newRow("tall, menu shown") << 16000.0f << MenuBar::Shown << 14250.0 << 11800.0 << 13940.0;
}

void TestSensorArrayLayout::heightRules()
{
    QFETCH(float, outerHeight);
    QFETCH(MenuBar, menuBar);
    QFETCH(double, frameHeight);
    QFETCH(double, chartHeight);
    QFETCH(double, belowChart);

    const SensorArrayLayout design = SensorArrayLayout::design();
    // Width 13335 is above 12000, so the horizontal rules also run; this test reads only vertical
    // values.
    const SensorArrayLayout l = resizedLayout(design, 13335, outerHeight, menuBar);

    COMPARE_TWIPS(l.Frame2.height, frameHeight);
    COMPARE_TWIPS(l.StripChart1.height, chartHeight);
    COMPARE_TWIPS(l.StripChart1.top, design.StripChart1.top);
    for (const TwipsRect* below :
         {&l.UpDownScaleP, &l.UpDownScaleT, &l.UpDownScaleQ, &l.lblTime, &l.lblScales, &l.lblTagID}) {
        COMPARE_TWIPS(below->top, belowChart);
    }
    // Nothing else moves vertically.
    SensorArrayLayout expected = design;
    expected.Frame2.height = l.Frame2.height;
    expected.StripChart1.height = l.StripChart1.height;
    for (TwipsRect* below : {&expected.UpDownScaleP, &expected.UpDownScaleT, &expected.UpDownScaleQ,
                             &expected.lblTime, &expected.lblScales, &expected.lblTagID}) {
        below->top = static_cast<float>(belowChart);
    }
    VERIFY_SAME_LAYOUT(l, expected, Parts::Vertical);
}

void TestSensorArrayLayout::hiddenMenuBarGivesTheFrame300TwipsMore_data()
{
    QTest::addColumn<float>("outerWidth");
    QTest::addColumn<float>("outerHeight");
    QTest::newRow("small") << 12500.0f << 6100.0f;
    QTest::newRow("design") << 13335.0f << 9090.0f;
    QTest::newRow("large") << 24000.0f << 16000.0f;
}

// The menu bar state must change only vertical values, and by exactly 300 in the frame, the chart
// and the lower row.
void TestSensorArrayLayout::hiddenMenuBarGivesTheFrame300TwipsMore()
{
    QFETCH(float, outerWidth);
    QFETCH(float, outerHeight);
    const SensorArrayLayout design = SensorArrayLayout::design();
    const SensorArrayLayout shown = resizedLayout(design, outerWidth, outerHeight, MenuBar::Shown);
    const SensorArrayLayout hidden = resizedLayout(design, outerWidth, outerHeight, MenuBar::Hidden);

    COMPARE_TWIPS(hidden.Frame2.height - shown.Frame2.height, 300);
    COMPARE_TWIPS(hidden.StripChart1.height - shown.StripChart1.height, 300);
    COMPARE_TWIPS(hidden.lblTime.top - shown.lblTime.top, 300);
    VERIFY_SAME_LAYOUT(hidden, shown, Parts::Horizontal);
}

void TestSensorArrayLayout::noHorizontalChangeAtOrBelow12000_data()
{
    QTest::addColumn<float>("outerWidth");
    QTest::newRow("exactly 12000") << 12000.0f;
    QTest::newRow("just below") << 11999.0f;
    QTest::newRow("narrow") << 6000.0f;
}

void TestSensorArrayLayout::noHorizontalChangeAtOrBelow12000()
{
    QFETCH(float, outerWidth);
    // Start from a wide layout: the narrow window must keep it, not fall back to the design.
    const SensorArrayLayout wide = resizedLayout(SensorArrayLayout::design(), 16000, 8000, MenuBar::Shown);
    const SensorArrayLayout l = resizedLayout(wide, outerWidth, 9090, MenuBar::Shown);

    VERIFY_SAME_LAYOUT(l, wide, Parts::Horizontal);
    // Height 9090 is above 6000, so the vertical rules still run: the frame is 7340 high and
    // lblTagID is back on the design row, 2100 + 4890 + 40.
    COMPARE_TWIPS(l.Frame2.height, 9090 - 1750);
    COMPARE_TWIPS(l.lblTagID.top, 2100 + (9090 - 1750 - 2450) + 40);
}

void TestSensorArrayLayout::noVerticalChangeAtOrBelow6000_data()
{
    QTest::addColumn<float>("outerHeight");
    QTest::addColumn<MenuBar>("menuBar");
    QTest::newRow("exactly 6000") << 6000.0f << MenuBar::Shown;
    QTest::newRow("exactly 6000, menu hidden") << 6000.0f << MenuBar::Hidden;
    QTest::newRow("low") << 3000.0f << MenuBar::Shown;
}

void TestSensorArrayLayout::noVerticalChangeAtOrBelow6000()
{
    QFETCH(float, outerHeight);
    QFETCH(MenuBar, menuBar);
    const SensorArrayLayout tall = resizedLayout(SensorArrayLayout::design(), 13000, 12000, MenuBar::Shown);
    const SensorArrayLayout l = resizedLayout(tall, 14000, outerHeight, menuBar);

    VERIFY_SAME_LAYOUT(l, tall, Parts::Vertical);
    // 14000 - 185 = 13815; a fifth of it is 2763, and lblTagID sits at two fifths, 5526.
    COMPARE_TWIPS(l.Frame2.width, 14000 - 185);
    COMPARE_TWIPS(l.lblTagID.left, 5526);
}

void TestSensorArrayLayout::smallWindowKeepsTheLastLayout()
{
    const SensorArrayLayout design = SensorArrayLayout::design();
    // Neither threshold is crossed, since both rules need a size strictly above them, so the
    // result must equal the input exactly.
    QVERIFY(resizedLayout(design, 12000, 6000, MenuBar::Shown) == design);

    const SensorArrayLayout large = resizedLayout(design, 24000, 16000, MenuBar::Hidden);
    VERIFY_SAME_LAYOUT(resizedLayout(large, 8000, 4000, MenuBar::Shown), large, Parts::All);
}

void TestSensorArrayLayout::readsBackWhatEarlierStepsWrote()
{
    // A layout whose chart, one meter and the frame's stale size differ from the design shows
    // which values the rules take from the controls and which from the window size.
    SensorArrayLayout start = SensorArrayLayout::design();
    // Each changed value feeds a different rule. The chart's left moves Shape1, the chart's top
    // moves the lower row, and DVMTemp's width moves its LEDs and caption. The stale Frame2 size
    // must give way to the size derived from the window.
    start.StripChart1.left = 75;
    start.StripChart1.top = 2200;
    start.DVMTemp.width = 2000;
    start.Frame2 = {50, 900, 5000, 3000};

    const SensorArrayLayout l = resizedLayout(start, 12020, 9090, MenuBar::Shown);

    COMPARE_TWIPS(l.Shape1.left, 75);
    // 800 from the new frame width 11835, not from the stale 5000.
    COMPARE_TWIPS(l.UpDownScaleQ.left, 11835 - 800);
    COMPARE_TWIPS(l.LedTmax.left, 3684 + 2000 + 120);
    COMPARE_TWIPS(l.lblAlarmTemp.left, 3684 + 2000 + 20);
    // The pressure meter is untouched, so the LED stays at the design's 67 + 2535 + 120.
    COMPARE_TWIPS(l.LedPmax.left, 2722);
    COMPARE_TWIPS(l.StripChart1.height, 7340 - 2450);
    // The row uses the chart top read from the layout, 2200, plus the new chart height 4890 and
    // the gap of 40.
    COMPARE_TWIPS(l.UpDownScaleP.top, 2200 + 4890 + 40);
}

void TestSensorArrayLayout::largeWindowsStayPositiveOrderedAndInsideTheFrame_data()
{
    QTest::addColumn<float>("outerWidth");
    QTest::addColumn<float>("outerHeight");
    QTest::addColumn<MenuBar>("menuBar");
    // 12001 by 6001 is one twip past each strict threshold, the tightest size at which both groups
    // run.
    QTest::newRow("smallest that runs both groups") << 12001.0f << 6001.0f << MenuBar::Shown;
    QTest::newRow("design client size") << 13335.0f << 9090.0f << MenuBar::Hidden;
    QTest::newRow("wide and low") << 20000.0f << 6500.0f << MenuBar::Shown;
    QTest::newRow("large") << 24000.0f << 16000.0f << MenuBar::Shown;
    QTest::newRow("large, menu hidden") << 24000.0f << 16000.0f << MenuBar::Hidden;
}

void TestSensorArrayLayout::largeWindowsStayPositiveOrderedAndInsideTheFrame()
{
    QFETCH(float, outerWidth);
    QFETCH(float, outerHeight);
    QFETCH(MenuBar, menuBar);
    const SensorArrayLayout l = resizedLayout(SensorArrayLayout::design(), outerWidth, outerHeight, menuBar);

    QVERIFY(l.Line1.x2 > 0);
    for (const auto& control : kSensorArrayControls) {
        const TwipsRect& r = l.*control.rect;
        QVERIFY2(r.left > 0 && r.top > 0 && r.width > 0 && r.height > 0, control.name);
        // Frame2 is skipped because it would be compared with its own size.
        if (control.rect != &SensorArrayLayout::Frame2) {
            QVERIFY2(rightOf(r) < l.Frame2.width && bottomOf(r) < l.Frame2.height, control.name);
        }
    }

    // Meters left to right, and each meter's LEDs and caption clear of the next meter.
    QVERIFY(rightOf(l.LedPmax) < l.DVMTemp.left);
    QVERIFY(rightOf(l.lblAlarmPres) < l.DVMTemp.left);
    QVERIFY(rightOf(l.LedTmax) < l.DVMFlow.left);
    QVERIFY(rightOf(l.lblAlarmTemp) < l.DVMFlow.left);
    QVERIFY(rightOf(l.LedQmax) < l.DVMPower.left);
    QVERIFY(rightOf(l.lblAlarmFlow) < l.DVMPower.left);

    // The right-hand trace switches stay on their band, and the row under the chart below it.
    QVERIFY(l.CheckTemp.left > l.Shape1.left && rightOf(l.CheckFlow) < rightOf(l.Shape1));
    QVERIFY(l.CheckTemp.left < l.CheckFlow.left);
    QVERIFY(l.UpDownScaleP.top > bottomOf(l.StripChart1));
}

// Only layout arithmetic runs, so no QApplication is created.
QTEST_APPLESS_MAIN(TestSensorArrayLayout)
#include "tst_sensorarraylayout.moc"
