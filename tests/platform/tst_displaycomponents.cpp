/*
 * Drives DigitalMeter, Led and Grid through their public setters. It checks the values and
 * accessible text they report, the pixels they draw (by grabbing the widget into an image) and
 * when they repaint (counted by an event filter). Grid tests treat row 0 as the header and count
 * data rows from 1. Some tests reach the QTableWidget inside Grid to check its scroll position.
 * Repaint tests show the widget and wait for exposure before counting, so the first paint is
 * excluded.
 */
#include "platform/DigitalMeter.h"
#include "platform/Grid.h"
#include "platform/Led.h"

#include <QHeaderView>
#include <QImage>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

class TestDisplayComponents : public QObject {
    Q_OBJECT

private slots:
    void meterUnitReadsBackAsWritten_data();
    void meterUnitReadsBackAsWritten();
    void meterShowsReadingAndValue_data();
    void meterShowsReadingAndValue();
    void meterTellsScreenReaderHeadingReadingAndUnit();
    void meterDrawsDigitsRightAligned();
    void meterRefreshRepaintsAtOnce();

    void ledStateAndAccessibleText();
    void ledDrawsLitBrightAndUnlitDark_data();
    void ledDrawsLitBrightAndUnlitDark();
    void ledRepaintsOnlyOnChange();

    void gridHeaderFromFormatString();
    void gridAppendsRows();
    void gridClearSequenceLeavesShortHeaders();
    void gridIgnoresCellsOutsideIt();
    void gridTopRowScrolls();
    void gridTopRowRequestedWhileHiddenShowsNewestRows_data();
    void gridTopRowRequestedWhileHiddenShowsNewestRows();
};

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    // Counts only from installation onward, which is why the tests create it after the widget is
    // exposed.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets each paint event reach the widget, so counting does not change what
        // is drawn.
        return false;
    }
};

// Compares red, green and blue separately and ignores alpha.
bool near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Columns in which some pixel is close to the colour.
QList<int> columnsWith(const QImage& image, QColor color)
{
    // Columns come out in ascending order with no repeats, so first() is the leftmost and last()
    // the rightmost column holding the colour.
    QList<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (near(image.pixelColor(x, y), color, 40)) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

QStringList header(const Grid& grid)
{
    QStringList texts;
    for (int column = 0; column < grid.columns(); ++column)
        texts.append(grid.textMatrix(0, column));
    return texts;
}

QStringList row(const Grid& grid, int r)
{
    QStringList texts;
    for (int column = 0; column < grid.columns(); ++column)
        texts.append(grid.textMatrix(r, column));
    return texts;
}

// Four column headings separated by '|' with their padding kept; setFormatString is expected to
// split on the bars and keep every space.
const QString kDesignHeader = QStringLiteral(" Seconds|       Level  |    Alarm|          Time     ");

void fill(Grid& grid, int dataRows)
{
    for (int i = 1; i <= dataRows; ++i)
        grid.addItem({QString::number(i), QStringLiteral("2600"), QStringLiteral("   High"), QStringLiteral("10:00:00")});
}

bool lastRowVisible(Grid& grid)
{
    auto* table = grid.findChild<QTableWidget*>();
    // Visible means the first cell of the last row lies wholly inside the viewport; a partly shown
    // row does not count.
    const QRect last = table->visualRect(table->model()->index(table->rowCount() - 1, 0));
    return table->viewport()->rect().contains(last);
}

}  // namespace

void TestDisplayComponents::meterUnitReadsBackAsWritten_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("design pressure") << QStringLiteral("PSI");
    QTest::newRow("fahrenheit with degree sign") << QStringLiteral("\u00B0F");
    QTest::newRow("celsius with degree sign") << QStringLiteral("\u00B0C");
    QTest::newRow("with slash and digit") << QStringLiteral("kg/cm2");
    QTest::newRow("lower case") << QStringLiteral("kW");
    QTest::newRow("surrounding blanks kept") << QStringLiteral(" bar ");
    QTest::newRow("empty") << QString();
}

void TestDisplayComponents::meterUnitReadsBackAsWritten()
{
    QFETCH(QString, unit);
    DigitalMeter meter;
    // GPM is written first so the empty case proves that empty text overwrites the old unit.
    meter.setUnitText(QStringLiteral("GPM"));
    meter.setUnitText(unit);
    QCOMPARE(meter.unitText(), unit);
    // The size check shows that blanks around the unit are neither trimmed nor padded.
    QCOMPARE(meter.unitText().size(), unit.size());
}

void TestDisplayComponents::meterShowsReadingAndValue_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("reading");
    QTest::newRow("zero") << 0.0f << QStringLiteral("0");
    QTest::newRow("one decimal") << 12.5f << QStringLiteral("12.5");
    QTest::newRow("single precision tenth") << 0.1f << QStringLiteral("0.1");
    QTest::newRow("seven digits") << 1234567.8f << QStringLiteral("1234568");
}

void TestDisplayComponents::meterShowsReadingAndValue()
{
    QFETCH(float, value);
    QFETCH(QString, reading);

    DigitalMeter meter;
    // setReading stores the text as given, including the leading blank and trailing zero.
    meter.setReading(QStringLiteral(" 0.50"));
    QCOMPARE(meter.reading(), QStringLiteral(" 0.50"));  // formatted text is left alone

    // setValue both stores the number and formats the reading. 0.1f must read 0.1 rather than a
    // longer expansion, and 1234567.8f must round to 1234568.
    meter.setValue(value);
    QCOMPARE(meter.value(), value);
    QCOMPARE(meter.reading(), reading);
}

void TestDisplayComponents::meterTellsScreenReaderHeadingReadingAndUnit()
{
    DigitalMeter meter;
    meter.setHeading(QStringLiteral("Pressure"));
    meter.setUnitText(QStringLiteral("PSI"));
    meter.setReading(QStringLiteral("2450"));
    // accessibleName follows the heading, and accessibleDescription joins the reading and the unit
    // with one space.
    QCOMPARE(meter.accessibleName(), QStringLiteral("Pressure"));
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("2450 PSI"));

    meter.setUnitText(QStringLiteral("bar"));
    meter.setReading(QStringLiteral("168.9"));
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("168.9 bar"));

    meter.setHeading(QStringLiteral("Temp"));
    meter.setUnitText(QStringLiteral("\u00B0C"));
    // setValue also updates the description through its formatted reading.
    meter.setValue(41.5f);
    QCOMPARE(meter.heading(), QStringLiteral("Temp"));
    QCOMPARE(meter.accessibleName(), QStringLiteral("Temp"));
    QCOMPARE(meter.accessibleDescription(), QStringLiteral("41.5 \u00B0C"));
}

void TestDisplayComponents::meterDrawsDigitsRightAligned()
{
    DigitalMeter meter;
    const QColor green(0x00, 0xff, 0x00);
    meter.setDigitColor(green);
    // At 169 by 53 pixels, the quarter-width point lies left of a one-digit reading, so it must
    // show the black background.
    meter.resize(169, 53);
    meter.setReading(QStringLiteral("8"));
    const QImage narrow = meter.grab().toImage();
    meter.setReading(QStringLiteral("88888"));
    const QImage wide = meter.grab().toImage();

    QCOMPARE(narrow.pixelColor(meter.width() / 4, meter.height() / 2), QColor(Qt::black));
    const QList<int> one = columnsWith(narrow, green);
    const QList<int> five = columnsWith(wide, green);
    QVERIFY(!one.isEmpty());
    // Both readings end at the same place on the right; the longer one reaches further left.
    QVERIFY(one.first() > meter.width() / 2);
    QVERIFY(std::abs(one.last() - five.last()) <= 1);
    // Four more digits must reach more than 40 pixels further left.
    QVERIFY(five.first() < one.first() - 40);

    // The unit takes the right edge and pushes the digits left.
    meter.setUnitText(QStringLiteral("PSI"));
    const QList<int> withUnit = columnsWith(meter.grab().toImage(), green);
    QVERIFY(std::abs(withUnit.last() - five.last()) <= 1);
    // With the unit, the rightmost green column stays put and the leftmost moves more than 15
    // pixels left.
    QVERIFY(withUnit.first() < five.first() - 15);
}

void TestDisplayComponents::meterRefreshRepaintsAtOnce()
{
    DigitalMeter meter;
    meter.resize(meter.sizeHint());
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    PaintCounter paints(&meter);

    meter.setReading(QStringLiteral("2450"));
    QCOMPARE(paints.count, 0);  // an ordinary write waits for the event loop
    meter.refresh();
    // refresh paints at once, without waiting for the event loop.
    QCOMPARE(paints.count, 1);
}

void TestDisplayComponents::ledStateAndAccessibleText()
{
    Led led;
    // The accessible name is set by the caller and must survive state changes.
    led.setAccessibleName(QStringLiteral("High pressure alarm"));
    QVERIFY(!led.isLit());
    QCOMPARE(led.accessibleDescription(), QStringLiteral("off"));

    led.setLit(true);
    QVERIFY(led.isLit());
    QCOMPARE(led.accessibleDescription(), QStringLiteral("on"));

    // The activity blinker reads the state and writes its negation.
    led.setLit(!led.isLit());
    QVERIFY(!led.isLit());
    QCOMPARE(led.accessibleDescription(), QStringLiteral("off"));
    QCOMPARE(led.accessibleName(), QStringLiteral("High pressure alarm"));
}

void TestDisplayComponents::ledDrawsLitBrightAndUnlitDark_data()
{
    QTest::addColumn<Led::Shape>("shape");
    QTest::addColumn<QSize>("size");
    QTest::newRow("alarm rectangle") << Led::Shape::Rectangle << QSize(45, 19);
    QTest::newRow("activity round") << Led::Shape::Round << QSize(14, 13);
}

void TestDisplayComponents::ledDrawsLitBrightAndUnlitDark()
{
    QFETCH(Led::Shape, shape);
    QFETCH(QSize, size);

    Led led;
    led.setShape(shape);
    // Each shape has its own size hint: 45 by 19 for the rectangle and 14 by 13 for the round one.
    QCOMPARE(led.sizeHint(), size);
    led.resize(size);
    led.setOnColor(QColor(0xff, 0x00, 0x00));

    const QPoint centre(size.width() / 2, size.height() * 2 / 3);
    // Lit and unlit colours come from the same point, so the test compares two states, not two
    // places.
    const QColor unlit = led.grab().toImage().pixelColor(centre);
    led.setLit(true);
    const QColor lit = led.grab().toImage().pixelColor(centre);

    QVERIFY2(lit.red() > 200, qPrintable(lit.name()));
    // Unlit must be a dark red, neither bright nor black, and both colours must lean red,
    // following the on colour.
    QVERIFY2(unlit.red() < 100 && unlit.red() > 20, qPrintable(unlit.name()));
    QVERIFY(lit.green() < lit.red() && unlit.green() < unlit.red());
}

void TestDisplayComponents::ledRepaintsOnlyOnChange()
{
    Led led;
    led.resize(led.sizeHint());
    led.show();
    QVERIFY(QTest::qWaitForWindowExposed(&led));
    // Flushes paints pending from showing before the counter starts.
    QCoreApplication::processEvents();
    PaintCounter paints(&led);

    // The LED is already unlit, so writing false must not schedule a paint.
    led.setLit(false);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 0);

    led.setLit(true);
    QCoreApplication::processEvents();
    QCOMPARE(paints.count, 1);
}

void TestDisplayComponents::gridHeaderFromFormatString()
{
    // A new grid holds only the header row.
    Grid grid(4);
    QCOMPARE(grid.rows(), 1);
    QCOMPARE(grid.columns(), 4);
    grid.setFormatString(kDesignHeader);
    QCOMPARE(header(grid), (QStringList{" Seconds", "       Level  ", "    Alarm", "          Time     "}));
    QCOMPARE(grid.rows(), 1);

    // The header row is the table's own header, left-aligned so the padding lines up.
    auto* table = grid.findChild<QTableWidget*>();
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("          Time     "));
    QVERIFY(table->horizontalHeader()->defaultAlignment() & Qt::AlignLeft);
    // Column 3 must be wide enough for its whole padded heading.
    QVERIFY(table->columnWidth(3) >= table->horizontalHeader()->fontMetrics().horizontalAdvance(header(grid)[3]));
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestDisplayComponents::gridAppendsRows()
{
    Grid grid(4);
    grid.setFormatString(kDesignHeader);

    grid.addItem({"12", "2600", "   High", "10:00:12"});
    grid.addItem({"13", "150", "   Low", "10:00:13"});
    // An empty item adds no row. A short one is padded with empty cells and a long one loses its
    // surplus, so five calls give the header plus four rows.
    grid.addItem({});
    grid.addItem({"14", "2650"});
    grid.addItem({"15", "2700", "   High", "10:00:15", "surplus"});

    QCOMPARE(grid.rows(), 5);
    QCOMPARE(row(grid, 1), (QStringList{"12", "2600", "   High", "10:00:12"}));
    QCOMPARE(row(grid, 2), (QStringList{"13", "150", "   Low", "10:00:13"}));
    QCOMPARE(row(grid, 3), (QStringList{"14", "2650", "", ""}));
    QCOMPARE(row(grid, 4), (QStringList{"15", "2700", "   High", "10:00:15"}));
    QCOMPARE(header(grid)[0], QStringLiteral(" Seconds"));
}

void TestDisplayComponents::gridClearSequenceLeavesShortHeaders()
{
    Grid grid(4);
    grid.setFormatString(kDesignHeader);
    for (int i = 0; i < 3; ++i)
        grid.addItem({QString::number(i), "2600", "   High", "10:00:00"});

    grid.addItem({});
    QCOMPARE(grid.rows(), 4);
    grid.clear();
    QCOMPARE(grid.rows(), 4);  // clearing empties cells, it keeps rows
    for (int r = 0; r < grid.rows(); ++r)
        QCOMPARE(row(grid, r), (QStringList{"", "", "", ""}));

    // Shrinking to one row leaves only the header, which setTextMatrix on row 0 then rewrites.
    grid.setRows(1);
    QCOMPARE(grid.rows(), 1);
    grid.setTextMatrix(0, 0, QStringLiteral("Seconds"));
    grid.setTextMatrix(0, 1, QStringLiteral("  Level"));
    grid.setTextMatrix(0, 2, QStringLiteral(" Alarm"));
    grid.setTextMatrix(0, 3, QStringLiteral("    Time"));

    QCOMPARE(grid.rows(), 1);
    QCOMPARE(header(grid), (QStringList{"Seconds", "  Level", " Alarm", "    Time"}));

    // New rows after a clear start at row 1 with no leftovers.
    grid.addItem({"20", "2600", "   High", "10:00:20"});
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(row(grid, 1), (QStringList{"20", "2600", "   High", "10:00:20"}));
    // Rows added by setRows start empty.
    grid.setRows(3);
    QCOMPARE(row(grid, 2), (QStringList{"", "", "", ""}));
}

void TestDisplayComponents::gridIgnoresCellsOutsideIt()
{
    Grid grid(4);
    grid.addItem({"1", "2", "3", "4"});
    // Row 2 and column 4 are one past the end, and row -1 is before the header. Each write is
    // dropped, and each read there gives an empty string.
    grid.setTextMatrix(2, 0, QStringLiteral("beyond the last row"));
    grid.setTextMatrix(1, 4, QStringLiteral("beyond the last column"));
    grid.setTextMatrix(-1, 0, QStringLiteral("before the header"));
    QCOMPARE(grid.rows(), 2);
    QCOMPARE(grid.columns(), 4);
    QCOMPARE(grid.textMatrix(2, 0), QString());
    QCOMPARE(grid.textMatrix(1, 4), QString());
    QCOMPARE(row(grid, 1), (QStringList{"1", "2", "3", "4"}));
}

void TestDisplayComponents::gridTopRowScrolls()
{
    QWidget window;
    auto* grid = new Grid(4, &window);
    grid->setFormatString(kDesignHeader);
    fill(*grid, 40);
    grid->setGeometry(0, 0, 300, 200);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Top row 1 is the first data row, right under the header.
    QCOMPARE(grid->topRow(), 1);
    QVERIFY(!lastRowVisible(*grid));

    grid->setTopRow(5);
    QCOMPARE(grid->topRow(), 5);

    // The newest row cannot be the top row of a view that shows several: the view stops
    // with the newest rows at the bottom.
    grid->setTopRow(40);
    const int newestTop = grid->topRow();
    QVERIFY(newestTop > 5);
    QVERIFY(newestTop < 40);
    QVERIFY(lastRowVisible(*grid));

    // A row appended and scrolled to at once moves the view by that row straight away.
    grid->addItem({"41", "2600", "   High", "10:00:41"});
    grid->setTopRow(41);
    // Appending and then scrolling, with no event processing in between, must move the view by
    // exactly one row.
    QCOMPARE(grid->topRow(), newestTop + 1);
    QVERIFY(lastRowVisible(*grid));

    grid->setTopRow(1);
    QCOMPARE(grid->topRow(), 1);
    // A request past the last row ends with the newest rows visible, as the request for 40 did.
    grid->setTopRow(1000);
    QVERIFY(lastRowVisible(*grid));
}

void TestDisplayComponents::gridTopRowRequestedWhileHiddenShowsNewestRows_data()
{
    // The window's height the last time it was laid out, if it ever was.
    QTest::addColumn<int>("earlierHeight");
    // 0 means the window is shown only after the grid is filled.
    QTest::newRow("never shown") << 0;
    // 2000 leaves room for every row, so the last layout before hiding had nothing to scroll.
    QTest::newRow("shown taller than all rows, then hidden") << 2000;
}

void TestDisplayComponents::gridTopRowRequestedWhileHiddenShowsNewestRows()
{
    QFETCH(int, earlierHeight);

    // The alarm history window is loaded hidden and fills its grids while nobody looks.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Created without a parent; adding it to the layout makes it a child of window.
    auto* grid = new Grid(4);
    layout->addWidget(grid);
    grid->setFormatString(kDesignHeader);
    if (earlierHeight > 0) {
        window.resize(300, earlierHeight);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.hide();
    }
    fill(*grid, 40);
    // Requested while the window is hidden; the newest rows must show once the window appears at
    // 200 high.
    grid->setTopRow(40);

    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Lets any scroll that waits for layout run before the check.
    QCoreApplication::processEvents();
    QVERIFY(lastRowVisible(*grid));
    QVERIFY(grid->topRow() > 1);
}

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(TestDisplayComponents)
#include "tst_displaycomponents.moc"
