/*
 * Qt Test suite for StripChart and for chart::decimateMinMax. The first group of tests checks
 * stored data through the public getters: points kept per trace, bounded history, clear keeping
 * axis settings, visibility, the history switch and accessible text. The second group paints the
 * chart into an 800 by 400 RGB32 image and counts pixel colours inside and around the rect that
 * plotArea reports for the same bounds. The helpers configureAxes, fill, render, countColor and
 * rowSpan are shared by those tests. Each test builds its own chart, so no state passes from one
 * test to the next.
 */
#include "platform/ChartDecimation.h"
#include "platform/StripChart.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <type_traits>

namespace {

// Trace colours the render tests look for. The data rows pair kGreen with trace 0, kYellow with
// trace 1, kCyan with trace 2 and kDarkGreen with traces 3 and 4.
constexpr QRgb kGreen = 0x00FF00;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kCyan = 0x00FFFF;
constexpr QRgb kDarkGreen = 0x00C000;
// High and low alarm marker colours, compared the same way as the trace colours.
constexpr QRgb kHighMarker = 0xFF2020;
constexpr QRgb kLowMarker = 0xFFA000;

// Every render test paints into this rect and asks plotArea about the same rect, so the plot
// coordinates it returns index straight into the image.
const QRect kImageRect(0, 0, 800, 400);

// Gives axes 0, 1 and 2 tops of 7500, 200 and 300 with units, so on trace 0 a value of 7500
// belongs on the plot's top row and 0 on its bottom row.
void configureAxes(StripChart& chart)
{
    chart.setMaxValue(0, 7500);
    chart.setLabelUnit(0, QStringLiteral(" PSI"));
    chart.setMaxValue(1, 200);
    chart.setLabelUnit(1, QStringLiteral(" GPM"));
    chart.setMaxValue(2, 300);
    chart.setLabelUnit(2, QStringLiteral(" \u00B0F"));
}

// Makes count separate addPoint calls of count 1 rather than one bulk call, so the chart sees one
// update per point.
void fill(StripChart& chart, int trace, int count, float value)
{
    for (int i = 0; i < count; ++i)
        chart.addPoint(trace, 1, value);
}

QImage render(const StripChart& chart)
{
    // Format_RGB32 stores a fixed 0xFF top byte, which isColor masks away.
    QImage image(kImageRect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);  // the chart must cover all of it
    QPainter painter(&image);
    // paint is called on a const chart, so rendering cannot change the stored points a later
    // assertion reads.
    chart.paint(painter, kImageRect);
    return image;
}

bool isColor(const QImage& image, int x, int y, QRgb color)
{
    // Masking to the low 24 bits compares red, green and blue only, ignoring the top byte of the
    // stored pixel.
    return (image.pixel(x, y) & 0xFFFFFF) == color;
}

// Pixels of the colour within [left, right] x [top, bottom].
int countColor(const QImage& image, const QRect& area, QRgb color)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += isColor(image, x, y, color) ? 1 : 0;
    }
    return count;
}

QRect rowSpan(const QRect& plot, int y, double fromFraction, double toFraction)
{
    const int from = plot.left() + static_cast<int>(fromFraction * (plot.width() - 1));
    const int to = plot.left() + static_cast<int>(toFraction * (plot.width() - 1));
    return QRect(QPoint(from, y), QPoint(to, y));
}

}  // namespace

// Each private slot is run as one test by QTEST_MAIN, and a slot ending in _data feeds rows to the
// slot of the same name.
class TestStripChart : public QObject {
    Q_OBJECT

private slots:
    void storesPointsPerTraceInOrder();
    void addPointAppendsCopiesAndRejectsBadArguments();
    void clearErasesTracesAndKeepsAxes();
    void historyStaysBounded();
    void axisSettingsReadBack_data();
    void axisSettingsReadBack();
    void hiddenTraceKeepsReceivingPoints();
    void historyViewSwitch();
    void accessibleTextNamesVisibleNewestValues();

    void decimatorKeepsColumnExtremes_data();
    void decimatorKeepsColumnExtremes();

    void traceIsDrawnAgainstItsAxis_data();
    void traceIsDrawnAgainstItsAxis();
    void hiddenTraceDrawsNothing();
    void liveViewGrowsFromLeftThenScrolls();
    void historyViewShowsEveryStoredPoint();
    void denseHistoryDrawsEachColumnsRange();
    void clearedChartDrawsNoTraces();
    void majorGridDrawsOnlyWhenShown();
    void alarmMarkersAreDrawnOnTheirAxis_data();
    void alarmMarkersAreDrawnOnTheirAxis();
    void labelsFitBesideThePlot();
    void tinyRectsPaintWithoutFailing();
};

// Trace t at second s stores 100 * t + s + 0.5, so trace 2 at second 1 holds 201.5. Calling draw()
// between seconds shows that drawing leaves the stored points and their order untouched.
void TestStripChart::storesPointsPerTraceInOrder()
{
    StripChart chart;
    for (int second = 0; second < 3; ++second) {
        for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
            QVERIFY(chart.addPoint(trace, 1, static_cast<float>(100 * trace + second) + 0.5f));
        chart.draw();
    }
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace) {
        QCOMPARE(chart.pointCount(trace), 3);
        for (int second = 0; second < 3; ++second)
            QCOMPARE(chart.pointAt(trace, second), static_cast<float>(100 * trace + second) + 0.5f);
    }
}

// A count of 3 stores three copies, the last at index 2. A trace of -1 or kTraceCount, or a
// negative count, returns false and leaves every trace as it was.
void TestStripChart::addPointAppendsCopiesAndRejectsBadArguments()
{
    StripChart chart;
    QVERIFY(chart.addPoint(2, 3, 7.25f));
    QCOMPARE(chart.pointCount(2), 3);
    QCOMPARE(chart.pointAt(2, 2), 7.25f);
    QCOMPARE(chart.pointCount(1), 0);

    QVERIFY(!chart.addPoint(-1, 1, 1.0f));
    QVERIFY(!chart.addPoint(StripChart::kTraceCount, 1, 1.0f));
    QVERIFY(!chart.addPoint(0, -1, 1.0f));
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        QCOMPARE(chart.pointCount(trace), trace == 2 ? 3 : 0);
}

// clear empties the traces but keeps max values, both alarm values, units, the grid flag and trace
// visibility. Afterwards addPoint starts again at index 0.
void TestStripChart::clearErasesTracesAndKeepsAxes()
{
    StripChart chart;
    configureAxes(chart);
    chart.setHighAlarmValue(0, 5000);
    chart.setLowAlarmValue(0, 1000);
    chart.setShowMajorGrid(0, true);
    chart.setTraceVisible(3, false);
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        fill(chart, trace, 10, 42);

    chart.clear();

    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        QCOMPARE(chart.pointCount(trace), 0);
    QCOMPARE(chart.maxValue(0), 7500.0);
    QCOMPARE(chart.highAlarmValue(0), 5000.0);
    // The low alarm getter returns float, so it is compared against a float literal.
    QCOMPARE(chart.lowAlarmValue(0), 1000.0f);
    QCOMPARE(chart.labelUnit(2), QStringLiteral(" \u00B0F"));
    QVERIFY(chart.showMajorGrid(0));
    QVERIFY(!chart.traceVisible(3));

    chart.addPoint(0, 1, 9.0f);
    QCOMPARE(chart.pointCount(0), 1);
    QCOMPARE(chart.pointAt(0, 0), 9.0f);
}

// One point past kHistoryPoints forces trimming. The chart may drop up to kHistoryDropPoints at
// once, so the kept count lies in that band rather than at an exact number.
void TestStripChart::historyStaysBounded()
{
    StripChart chart;
    const int total = StripChart::kHistoryPoints + 1;
    for (int i = 0; i < total; ++i)
        chart.addPoint(0, 1, static_cast<float>(i));

    const int kept = chart.pointCount(0);
    QVERIFY(kept <= StripChart::kHistoryPoints);
    QVERIFY(kept >= StripChart::kHistoryPoints - StripChart::kHistoryDropPoints);
    // The oldest points went, the newest stay in order.
    QCOMPARE(chart.pointAt(0, kept - 1), static_cast<float>(total - 1));
    // Point i holds value i, so if kept points remain, points 0 to total - kept - 1 were dropped
    // from the front and index 0 holds total - kept.
    QCOMPARE(chart.pointAt(0, 0), static_cast<float>(total - kept));

    // A single call with a huge count is bounded too.
    QVERIFY(chart.addPoint(1, 2 * StripChart::kHistoryPoints, 3.0f));
    QVERIFY(chart.pointCount(1) <= StripChart::kHistoryPoints);
}

// Each row sets one axis and expects every value to read back as given, with the unit set on that
// axis alone.
void TestStripChart::axisSettingsReadBack_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("low");
    QTest::addColumn<QString>("unit");

    QTest::newRow("pressure, low marker a fraction of the top") << 0 << 500.0 << 1500.0 << 0.99 * 500 << " PSI";
    QTest::newRow("pressure in kPa") << 0 << 60000.0 << 34474.0 << 6895.0 << " kPa";
    // 0.99 * 800.1 has no exact single-precision form, so the float getter can only match the
    // value cast to float.
    QTest::newRow("flow, fraction not exact in single precision") << 1 << 800.0 << 600.0 << 0.99 * 800.1 << " LPM";
    QTest::newRow("temperature, degree sign") << 2 << 150.0 << 90.0 << 10.0 << " \u00B0C";
}

void TestStripChart::axisSettingsReadBack()
{
    QFETCH(int, axis);
    QFETCH(double, top);
    QFETCH(double, high);
    QFETCH(double, low);
    QFETCH(QString, unit);

    StripChart chart;
    // The low alarm is set before the top and some high alarms exceed the top (1500 over 500), so
    // the setters must keep values as given regardless of call order or the current top.
    chart.setLowAlarmValue(axis, low);
    chart.setMaxValue(axis, top);
    chart.setHighAlarmValue(axis, high);
    chart.setLabelUnit(axis, unit);

    // Pins the low alarm getter to float at compile time, so the next comparison narrows low in
    // the same way the chart does.
    static_assert(std::is_same_v<decltype(chart.lowAlarmValue(axis)), float>);
    QCOMPARE(chart.lowAlarmValue(axis), static_cast<float>(low));
    QCOMPARE(chart.maxValue(axis), top);
    QCOMPARE(chart.highAlarmValue(axis), high);
    QCOMPARE(chart.labelUnit(axis), unit);
    // A chart that has not been configured reports empty units, and setting one axis leaves the
    // others empty.
    for (int other = 0; other < StripChart::kAxisCount; ++other) {
        if (other != axis)
            QVERIFY(chart.labelUnit(other).isEmpty());
    }
}

// Every trace starts visible. Hiding trace 0 leaves traces 3 and 4 visible, and addPoint still
// stores points for the hidden trace.
void TestStripChart::hiddenTraceKeepsReceivingPoints()
{
    StripChart chart;
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        QVERIFY(chart.traceVisible(trace));

    chart.setTraceVisible(0, false);
    QVERIFY(!chart.traceVisible(0));
    QVERIFY(chart.traceVisible(3));
    QVERIFY(chart.traceVisible(4));
    QVERIFY(chart.addPoint(0, 1, 12.0f));
    QCOMPARE(chart.pointCount(0), 1);

    chart.setTraceVisible(0, true);
    QVERIFY(chart.traceVisible(0));
}

// The history view starts off, and adding points does not turn it back off.
void TestStripChart::historyViewSwitch()
{
    StripChart chart;
    QVERIFY(!chart.historyView());
    chart.setHistoryView(true);
    QVERIFY(chart.historyView());
    fill(chart, 0, 5, 1);
    QVERIFY(chart.historyView());
    chart.setHistoryView(false);
    QVERIFY(!chart.historyView());
}

// Expects the newest value of each visible trace with its axis unit: traces 0, 3 and 4 in PSI and
// trace 2 in °F, with 101.5 keeping its fraction. Hidden trace 1 must not appear, so no GPM shows,
// and trace 0's older 2000 is absent.
void TestStripChart::accessibleTextNamesVisibleNewestValues()
{
    StripChart chart;
    configureAxes(chart);
    QCOMPARE(chart.accessibleName(), QStringLiteral("Strip chart"));

    const std::array<float, StripChart::kTraceCount> first = {2000, 30, 90, 1900, 2100};
    const std::array<float, StripChart::kTraceCount> newest = {2512, 40.25f, 101.5f, 2400, 2600};
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        chart.addPoint(trace, 1, first[trace]);
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        chart.addPoint(trace, 1, newest[trace]);
    chart.setTraceVisible(1, false);
    chart.draw();

    const QString text = chart.accessibleDescription();
    QVERIFY2(text.contains(QStringLiteral("2512 PSI")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("101.5 \u00B0F")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("2400 PSI")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("2600 PSI")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("GPM")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("2000")), qPrintable(text));
}

// Each expected list holds min, max pairs for the filled columns only, so the count of filled
// columns is half its length.
void TestStripChart::decimatorKeepsColumnExtremes_data()
{
    QTest::addColumn<QList<float>>("points");
    QTest::addColumn<int>("positions");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<float>>("expected");  // min, max per filled column

    // Eight points over four columns pair up as (5,1), (2,8), (7,7), (-3,4), giving the minima and
    // maxima 1,5 2,8 7,7 -3,4.
    QTest::newRow("two points per column")
        << QList<float>{5, 1, 2, 8, 7, 7, -3, 4} << 8 << 4 << QList<float>{1, 5, 2, 8, 7, 7, -3, 4};
    // Column c starts at ceil(c * 10 / 4): 0, 3, 5, 8.
    QTest::newRow("uneven column boundaries")
        << QList<float>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9} << 10 << 4 << QList<float>{0, 2, 3, 4, 5, 7, 8, 9};
    // Column c starts at ceil(c * 7 / 3): 0, 3, 5.
    QTest::newRow("boundary falls between points")
        << QList<float>{9, 0, 4, 6, 2, 1, 3} << 7 << 3 << QList<float>{0, 9, 2, 6, 1, 3};
    // With one point per column, each column's min equals its max.
    QTest::newRow("one point per column") << QList<float>{3, 1, 2} << 3 << 3 << QList<float>{3, 3, 1, 1, 2, 2};
    // Ten positions over five columns makes two per column; the three points fill {4,6} and {5},
    // so only two columns are reported.
    QTest::newRow("window not yet full: only columns with points")
        << QList<float>{4, 6, 5} << 10 << 5 << QList<float>{4, 6, 5, 5};
    // No points fill no columns.
    QTest::newRow("no points") << QList<float>{} << 10 << 5 << QList<float>{};
    // Six columns for three positions returns 0 filled columns.
    QTest::newRow("more columns than positions is refused")
        << QList<float>{1, 2, 3} << 3 << 6 << QList<float>{};
}

void TestStripChart::decimatorKeepsColumnExtremes()
{
    QFETCH(QList<float>, points);
    QFETCH(int, positions);
    QFETCH(int, columns);
    QFETCH(QList<float>, expected);

    // Ranges start as -99 pairs, and only the first filled entries are compared, so what the
    // decimator leaves in the rest goes unchecked.
    std::vector<chart::ColumnRange> ranges(static_cast<std::size_t>(columns), {-99, -99});
    const int filled = chart::decimateMinMax(std::span<const float>(points.data(), points.size()), positions,
                                             std::span(ranges));

    QCOMPARE(filled, expected.size() / 2);
    for (int column = 0; column < filled; ++column) {
        QCOMPARE(ranges[column].min, expected[2 * column]);
        QCOMPARE(ranges[column].max, expected[2 * column + 1]);
    }
}

// Values at the axis top, at zero, above the top (9000 over 7500) and below zero must be drawn on
// the plot's top or bottom row. Traces 1 and 2 are scaled to their own tops of 200 and 300.
void TestStripChart::traceIsDrawnAgainstItsAxis_data()
{
    QTest::addColumn<int>("trace");
    QTest::addColumn<float>("value");
    QTest::addColumn<bool>("atTop");
    QTest::addColumn<QRgb>("color");

    QTest::newRow("average pressure at the top") << 0 << 7500.0f << true << kGreen;
    QTest::newRow("average pressure at zero") << 0 << 0.0f << false << kGreen;
    QTest::newRow("average pressure off scale stays on the edge") << 0 << 9000.0f << true << kGreen;
    QTest::newRow("negative value stays on the bottom edge") << 0 << -50.0f << false << kGreen;
    QTest::newRow("flow at its own axis top") << 1 << 200.0f << true << kYellow;
    QTest::newRow("temperature at its own axis top") << 2 << 300.0f << true << kCyan;
    QTest::newRow("minimum pressure at zero") << 3 << 0.0f << false << kDarkGreen;
    QTest::newRow("maximum pressure at the top") << 4 << 7500.0f << true << kDarkGreen;
}

void TestStripChart::traceIsDrawnAgainstItsAxis()
{
    QFETCH(int, trace);
    QFETCH(float, value);
    QFETCH(bool, atTop);
    QFETCH(QRgb, color);

    StripChart chart;
    configureAxes(chart);
    fill(chart, trace, 300, value);
    const QRect plot = chart.plotArea(kImageRect);
    const QImage image = render(chart);

    // The expected row, and the opposite edge row, which must hold none of the trace colour.
    const int row = atTop ? plot.top() : plot.bottom();
    const int otherRow = atTop ? plot.bottom() : plot.top();
    // 300 of 600 live positions: the left half carries the trace, the right half is still empty.
    QVERIFY(isColor(image, plot.left() + plot.width() / 4, row, color));
    // Starting at 0.55 leaves a margin past the midpoint where the 300 points end.
    QCOMPARE(countColor(image, rowSpan(plot, row, 0.55, 1.0), color), 0);
    QCOMPARE(countColor(image, rowSpan(plot, otherRow, 0.0, 1.0), color), 0);
}

// Hiding trace 0 removes all green from the plot, while visible trace 1 still draws yellow, so
// hiding affects only that one trace.
void TestStripChart::hiddenTraceDrawsNothing()
{
    StripChart chart;
    configureAxes(chart);
    fill(chart, 0, 300, 3000);
    fill(chart, 1, 300, 100);
    chart.setTraceVisible(0, false);
    const QRect plot = chart.plotArea(kImageRect);
    const QImage image = render(chart);

    QCOMPARE(countColor(image, plot, kGreen), 0);
    QVERIFY(countColor(image, plot, kYellow) > 0);
}

// 100 of the 600 live positions reach about one sixth of the width, so the top row holds no green
// from 0.2 onward.
void TestStripChart::liveViewGrowsFromLeftThenScrolls()
{
    StripChart chart;
    configureAxes(chart);
    const QRect plot = chart.plotArea(kImageRect);

    fill(chart, 0, 100, 7500);
    QImage image = render(chart);
    QVERIFY(isColor(image, plot.left(), plot.top(), kGreen));
    QCOMPARE(countColor(image, rowSpan(plot, plot.top(), 0.2, 1.0), kGreen), 0);

    // 1000 points of which the newest 50 are at the top: they fill the right end of the window.
    chart.clear();
    // The live window keeps the newest 600 points, 550 zeros followed by 50 tops, so the top row
    // is green only in roughly the last twelfth of the width.
    fill(chart, 0, 950, 0);
    fill(chart, 0, 50, 7500);
    image = render(chart);
    QVERIFY(isColor(image, plot.right(), plot.top(), kGreen));
    QCOMPARE(countColor(image, rowSpan(plot, plot.top(), 0.0, 0.9), kGreen), 0);
}

// 600 points at the top followed by 600 at zero. The history view spreads all 1200 stored points
// across the width, so the top values fill the left half and the zeros fill the right half.
// Turning it off again shows only the zeros.
void TestStripChart::historyViewShowsEveryStoredPoint()
{
    StripChart chart;
    configureAxes(chart);
    fill(chart, 0, 600, 7500);
    fill(chart, 0, 600, 0);
    const QRect plot = chart.plotArea(kImageRect);

    // The live window holds only the newest 600 points, all at zero.
    QCOMPARE(countColor(render(chart), rowSpan(plot, plot.top(), 0.0, 1.0), kGreen), 0);

    chart.setHistoryView(true);
    const QImage image = render(chart);
    QVERIFY(isColor(image, plot.left() + plot.width() / 4, plot.top(), kGreen));
    QVERIFY(isColor(image, plot.left() + 3 * plot.width() / 4, plot.bottom(), kGreen));
    QCOMPARE(countColor(image, rowSpan(plot, plot.top(), 0.55, 1.0), kGreen), 0);

    chart.setHistoryView(false);
    QCOMPARE(countColor(render(chart), rowSpan(plot, plot.top(), 0.0, 1.0), kGreen), 0);
}

// 5000 values alternating between 0 and 7500, more than the plot has columns. Each column covers
// several points and draws their whole range, so at 10%, 50% and 90% of the width the top, middle
// and bottom pixels are all green.
void TestStripChart::denseHistoryDrawsEachColumnsRange()
{
    StripChart chart;
    configureAxes(chart);
    chart.setHistoryView(true);
    for (int i = 0; i < 5000; ++i)
        chart.addPoint(0, 1, i % 2 == 0 ? 0.0f : 7500.0f);
    const QRect plot = chart.plotArea(kImageRect);
    // Guards the premise that several points share each column.
    QVERIFY(plot.width() < 5000);
    const QImage image = render(chart);

    for (const double fraction : {0.1, 0.5, 0.9}) {
        const int x = plot.left() + static_cast<int>(fraction * plot.width());
        QVERIFY(isColor(image, x, plot.top(), kGreen));
        QVERIFY(isColor(image, x, plot.center().y(), kGreen));
        QVERIFY(isColor(image, x, plot.bottom(), kGreen));
    }
}

// After 700 points per trace, clear and then draw leave no trace colour anywhere in the plot.
void TestStripChart::clearedChartDrawsNoTraces()
{
    StripChart chart;
    configureAxes(chart);
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        fill(chart, trace, 700, 100);
    chart.clear();
    chart.draw();
    const QRect plot = chart.plotArea(kImageRect);
    const QImage image = render(chart);

    for (const QRgb color : {kGreen, kYellow, kCyan, kDarkGreen})
        QCOMPARE(countColor(image, plot, color), 0);
}

void TestStripChart::majorGridDrawsOnlyWhenShown()
{
    StripChart chart;
    configureAxes(chart);
    const QRect plot = chart.plotArea(kImageRect);
    const int area = plot.width() * plot.height();

    // With no grid the whole plot area is black, so any other pixel there must come from the grid.
    QCOMPARE(countColor(render(chart), plot, 0x000000), area);

    chart.setShowMajorGrid(0, true);
    // Enabling the grid for axis 0 must light more pixels than one full row of the plot.
    const int lit = area - countColor(render(chart), plot, 0x000000);
    QVERIFY(lit > plot.width());  // at least a few dotted lines' worth
}

// The marker value is a fraction of the axis top, and a fraction over 1 puts the alarm above the
// top.
void TestStripChart::alarmMarkersAreDrawnOnTheirAxis_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<bool>("high");
    QTest::addColumn<double>("fraction");  // of the axis top
    QTest::addColumn<QRgb>("color");

    QTest::newRow("pressure high") << 0 << true << 2.0 / 3 << kHighMarker;
    QTest::newRow("pressure low") << 0 << false << 0.4 << kLowMarker;
    QTest::newRow("flow high") << 1 << true << 0.75 << kHighMarker;
    QTest::newRow("temperature low") << 2 << false << 0.5 << kLowMarker;
    QTest::newRow("pressure high above the top") << 0 << true << 1.5 << kHighMarker;
    QTest::newRow("temperature high above the top") << 2 << true << 1.2 << kHighMarker;
}

void TestStripChart::alarmMarkersAreDrawnOnTheirAxis()
{
    QFETCH(int, axis);
    QFETCH(bool, high);
    QFETCH(double, fraction);
    QFETCH(QRgb, color);

    StripChart chart;
    configureAxes(chart);
    // For example, pressure low is 0.4 * 7500 = 3000.
    const double value = fraction * chart.maxValue(axis);
    if (high)
        chart.setHighAlarmValue(axis, value);
    else
        chart.setLowAlarmValue(axis, value);
    const QRect plot = chart.plotArea(kImageRect);
    const QImage image = render(chart);

    // The pressure axis is the left frame edge, flow the right one, temperature beyond the
    // flow labels.
    const int flowLabels = QFontMetrics(chart.font()).horizontalAdvance(QStringLiteral("200 GPM"));
    int from = 0;
    int to = 0;
    // Picks a horizontal band outside the plot for each axis: the left margin for axis 0, 20
    // pixels right of the plot for axis 1, and from past the flow labels to the image edge for
    // axis 2.
    switch (axis) {
    case 0:
        from = kImageRect.left();
        to = plot.left() - 1;
        break;
    case 1:
        from = plot.right() + 1;
        to = plot.right() + 20;
        break;
    default:
        from = plot.right() + 20 + flowLabels;
        to = kImageRect.right();
        break;
    }
    // above covers the rows from the image top to two rows over the plot, and beside covers the
    // plot rows except the lowest 8.
    const QRect above(QPoint(from, kImageRect.top()), QPoint(to, plot.top() - 2));
    const QRect beside(QPoint(from, plot.top()), QPoint(to, plot.bottom() - 8));
    // An alarm above the top must be drawn in the area above the plot and nowhere beside it.
    if (fraction > 1) {
        QVERIFY(countColor(image, above, color) > 0);
        QCOMPARE(countColor(image, beside, color), 0);
    } else {
        // The marker row is measured up from the plot bottom; with a plot 301 high and a fraction
        // of 0.5, it sits 150 rows above the bottom. The colour must appear within one row of it
        // and not between the plot top and 12 rows above it.
        const int row = plot.bottom() - qRound(fraction * (plot.height() - 1));
        QVERIFY(countColor(image, QRect(QPoint(from, row - 1), QPoint(to, row + 1)), color) > 0);
        QCOMPARE(countColor(image, QRect(QPoint(from, plot.top()), QPoint(to, row - 12)), color), 0);
    }
}

// With wider labels, the left margin must exceed "60000 kPa", the right margin must fit both
// right-hand labels side by side, the top margin must exceed half a text height and the bottom
// margin must exceed a full text height.
void TestStripChart::labelsFitBesideThePlot()
{
    StripChart chart;
    chart.setMaxValue(0, 60000);
    chart.setLabelUnit(0, QStringLiteral(" kPa"));
    chart.setMaxValue(1, 800);
    chart.setLabelUnit(1, QStringLiteral(" LPM"));
    chart.setMaxValue(2, 150);
    chart.setLabelUnit(2, QStringLiteral(" \u00B0C"));
    const QFontMetrics metrics(chart.font());
    const QRect plot = chart.plotArea(kImageRect);

    QVERIFY(plot.left() > metrics.horizontalAdvance(QStringLiteral("60000 kPa")));
    QVERIFY(kImageRect.right() - plot.right() > metrics.horizontalAdvance(QStringLiteral("800 LPM")) +
                                                    metrics.horizontalAdvance(QStringLiteral("150 \u00B0C")));
    QVERIFY(plot.top() > metrics.height() / 2);
    QVERIFY(kImageRect.bottom() - plot.bottom() > metrics.height());

    // Longer unit texts take room from the plot instead of being clipped.
    const int withUnits = plot.width();
    chart.setLabelUnit(0, QString());
    QVERIFY(chart.plotArea(kImageRect).width() > withUnits);
}

// Even at 1 by 1, 40 by 20 and 120 by 60, paint must complete and leave the top-left pixel black
// rather than the white fill.
void TestStripChart::tinyRectsPaintWithoutFailing()
{
    StripChart chart;
    configureAxes(chart);
    for (int trace = 0; trace < StripChart::kTraceCount; ++trace)
        fill(chart, trace, 700, 50);
    for (const QSize size : {QSize(1, 1), QSize(40, 20), QSize(120, 60)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        chart.paint(painter, image.rect());
        // Ends painting before the pixels are read back.
        painter.end();
        QVERIFY(isColor(image, 0, 0, 0x000000));
    }
}

// Runs every private slot as a test, and the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestStripChart)
#include "tst_stripchart.moc"
