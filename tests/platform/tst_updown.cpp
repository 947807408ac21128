/*
 * Checks the UpDown integer control through its public calls. setValue and the bound setters clamp
 * into the range and raise changed only when the held value actually moves. stepUp and stepDown
 * move by the increment without passing a bound, and the arrow buttons and arrow keys step it. It
 * also answers assistive technology through a value interface. Each test builds its own UpDown and
 * sets a range before a value, then watches changed either through a lambda that records value()
 * or through a QSignalSpy attached after setup, so setup writes are not counted.
 */
#include "platform/UpDown.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <climits>

class TestUpDown : public QObject {
    Q_OBJECT

private slots:
    void writingRaisesOneChangePerNewValue_data();
    void writingRaisesOneChangePerNewValue();
    void handlerThatWritesBackRunsNested();
    void boundsMoveTheValueOntoThem_data();
    void boundsMoveTheValueOntoThem();
    void stepsByTheIncrementWithinBounds_data();
    void stepsByTheIncrementWithinBounds();
    void arrowsAndKeysStep();
    void exposesValueToAssistiveTechnology();
};

namespace {

// Finds an arrow button by its accessible name, which is how the tests tell Increase from
// Decrease. It returns the first match in findChildren order, or nullptr when no child carries the
// name, and the caller turns that into a failed QVERIFY.
QToolButton* button(UpDown& upDown, const QString& name)
{
    for (auto* child : upDown.findChildren<QToolButton*>()) {
        if (child->accessibleName() == name)
            return child;
    }
    return nullptr;
}

}  // namespace

void TestUpDown::writingRaisesOneChangePerNewValue_data()
{
    QTest::addColumn<QList<int>>("writes");
    QTest::addColumn<QList<int>>("seen");  // the value each change handler call found

    // Range 2..25, starting at 4.
    QTest::newRow("new value") << QList<int>{7} << QList<int>{7};
    // Writing the value already held, 4, must raise nothing.
    QTest::newRow("same value") << QList<int>{4} << QList<int>{};
    // Only the first 9 moves the value from 4; the two repeats find 9 already held and stay
    // silent.
    QTest::newRow("same value twice after a change") << QList<int>{9, 9, 9} << QList<int>{9};
    QTest::newRow("above the upper bound") << QList<int>{40} << QList<int>{25};
    QTest::newRow("below the lower bound") << QList<int>{-3} << QList<int>{2};
    // 26 and 100 both clamp to 25, the value already held, so only the first write counts as a
    // change.
    QTest::newRow("beyond the bound already held") << QList<int>{25, 26, 100} << QList<int>{25};
    QTest::newRow("back and forth") << QList<int>{25, 4, 25} << QList<int>{25, 4, 25};
}

void TestUpDown::writingRaisesOneChangePerNewValue()
{
    QFETCH(QList<int>, writes);
    QFETCH(QList<int>, seen);

    UpDown upDown;
    upDown.setRange(2, 25);
    upDown.setValue(4);
    QList<int> values;
    // The lambda reads value() at emit time, so seen records the value the handler found, not the
    // value that was written.
    connect(&upDown, &UpDown::changed, this, [&] { values.append(upDown.value()); });

    for (const int value : writes)
        upDown.setValue(value);

    QCOMPARE(values, seen);
    // With no change the value must still be the starting 4; otherwise it is the last value a
    // handler saw.
    QCOMPARE(upDown.value(), seen.isEmpty() ? 4 : seen.last());
}

void TestUpDown::handlerThatWritesBackRunsNested()
{
    // A handler that refuses values below 3 and moves the up/down one step back up, as the
    // alarm settings do: every correction must run before the write that caused it returns.
    UpDown upDown;
    upDown.setRange(0, 10);
    upDown.setValue(5);
    QStringList log;
    // changed is delivered synchronously inside setValue, so the write-back re-enters setValue
    // from within the handler. setValue(1) calls the handler with 1, which writes 2; that handler
    // writes 3, and the handler for 3 writes nothing.
    connect(&upDown, &UpDown::changed, this, [&] {
        const int value = upDown.value();
        log.append(QStringLiteral("enter %1").arg(value));
        if (value < 3)
            upDown.setValue(value + 1);
        log.append(QStringLiteral("leave %1 seeing %2").arg(value).arg(upDown.value()));
    });

    upDown.setValue(1);
    log.append(QStringLiteral("returned %1").arg(upDown.value()));

    // The enters nest and the leaves unwind innermost first. Every level already sees 3 when it
    // leaves, because the nested writes finished before the outer handler resumed.
    QCOMPARE(log, (QStringList{"enter 1", "enter 2", "enter 3", "leave 3 seeing 3", "leave 2 seeing 3",
                               "leave 1 seeing 3", "returned 3"}));
}

void TestUpDown::boundsMoveTheValueOntoThem_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");
    QTest::addColumn<int>("finalMinimum");
    QTest::addColumn<int>("finalMaximum");

    // Range 0..10, starting at 6; the minimum is written first, then the maximum.
    QTest::newRow("maximum below value") << 0 << 4 << 4 << 1 << 0 << 4;
    QTest::newRow("minimum above value") << 8 << 10 << 8 << 1 << 8 << 10;
    QTest::newRow("bounds around value") << 1 << 25 << 6 << 0 << 1 << 25;
    QTest::newRow("maximum onto value") << 0 << 6 << 6 << 0 << 0 << 6;
    // setMinimum(12) lies above both the value 6 and the old maximum 10. After setMaximum(12) the
    // range is 12..12 and the value has moved once, from 6 to 12.
    QTest::newRow("minimum beyond maximum") << 12 << 12 << 12 << 1 << 12 << 12;
    // Minimum 3 leaves 6 in range; then a maximum of 1 below that minimum pulls both bounds and
    // the value to 1, one change in all.
    QTest::newRow("maximum below minimum") << 3 << 1 << 1 << 1 << 1 << 1;
}

void TestUpDown::boundsMoveTheValueOntoThem()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, changes);
    QFETCH(int, finalMinimum);
    QFETCH(int, finalMaximum);

    UpDown upDown;
    upDown.setRange(0, 10);
    upDown.setValue(6);
    // The spy is attached after setup so the setValue(6) above is not counted.
    QSignalSpy spy(&upDown, &UpDown::changed);

    upDown.setMinimum(minimum);
    upDown.setMaximum(maximum);

    QCOMPARE(upDown.value(), value);
    QCOMPARE(spy.count(), changes);
    QCOMPARE(upDown.minimum(), finalMinimum);
    QCOMPARE(upDown.maximum(), finalMaximum);
}

void TestUpDown::stepsByTheIncrementWithinBounds_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("increment");
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("up");
    QTest::addColumn<int>("expected");

    QTest::newRow("up by one") << 0 << 59 << 1 << 10 << true << 11;
    QTest::newRow("down by one") << 0 << 59 << 1 << 10 << false << 9;
    QTest::newRow("up by five") << 0 << 59 << 5 << 10 << true << 15;
    QTest::newRow("up stops at the maximum") << 0 << 59 << 5 << 57 << true << 59;
    QTest::newRow("down stops at the minimum") << 1 << 7 << 1 << 1 << false << 1;
    // From INT_MAX - 1 a step of 5 would pass INT_MAX. The expected INT_MAX means the step must
    // stop at the bound rather than wrap around in int arithmetic, and the same holds downward at
    // INT_MIN.
    QTest::newRow("up near the int limit") << INT_MIN << INT_MAX << 5 << INT_MAX - 1 << true << INT_MAX;
    QTest::newRow("down near the int limit") << INT_MIN << INT_MAX << 5 << INT_MIN + 1 << false << INT_MIN;
}

void TestUpDown::stepsByTheIncrementWithinBounds()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, increment);
    QFETCH(int, start);
    QFETCH(bool, up);
    QFETCH(int, expected);

    UpDown upDown;
    upDown.setRange(minimum, maximum);
    upDown.setIncrement(increment);
    upDown.setValue(start);
    QSignalSpy spy(&upDown, &UpDown::changed);

    up ? upDown.stepUp() : upDown.stepDown();

    QCOMPARE(upDown.value(), expected);
    // A step that cannot move, as at the minimum 1 below, must raise no change.
    QCOMPARE(spy.count(), expected == start ? 0 : 1);
}

void TestUpDown::arrowsAndKeysStep()
{
    UpDown upDown;
    upDown.setRange(0, 11);
    upDown.setValue(4);
    upDown.resize(upDown.sizeHint());
    upDown.show();
    // The buttons only get their geometry once the widget is laid out and shown, so the geometry
    // checks below wait for exposure.
    QVERIFY(QTest::qWaitForWindowExposed(&upDown));

    QToolButton* increase = button(upDown, QStringLiteral("Increase"));
    QToolButton* decrease = button(upDown, QStringLiteral("Decrease"));
    QVERIFY(increase && decrease);
    QCOMPARE(increase->arrowType(), Qt::UpArrow);
    QCOMPARE(decrease->arrowType(), Qt::DownArrow);
    QVERIFY(increase->autoRepeat());
    // Vertical orientation puts Increase above Decrease.
    QVERIFY(increase->geometry().bottom() < decrease->geometry().top());

    QTest::mouseClick(increase, Qt::LeftButton);
    QCOMPARE(upDown.value(), 5);
    QTest::mouseClick(decrease, Qt::LeftButton);
    QTest::mouseClick(decrease, Qt::LeftButton);
    QCOMPARE(upDown.value(), 3);
    QTest::keyClick(&upDown, Qt::Key_Up);
    QCOMPARE(upDown.value(), 4);
    QTest::keyClick(&upDown, Qt::Key_Down);
    QCOMPARE(upDown.value(), 3);

    // Switching orientation turns the arrows to right and left and reorders the buttons; the size
    // hint is read again after the switch.
    upDown.setOrientation(Qt::Horizontal);
    upDown.resize(upDown.sizeHint());
    QCOMPARE(upDown.sizeHint(), QSize(37, 15));
    QCOMPARE(increase->arrowType(), Qt::RightArrow);
    QCOMPARE(decrease->arrowType(), Qt::LeftArrow);
    // Layout updates run as posted events, so pending events are processed before the button
    // positions are compared.
    QCoreApplication::processEvents();
    // Horizontally, Decrease sits to the left of Increase.
    QVERIFY(decrease->geometry().right() < increase->geometry().left());
    QTest::mouseClick(increase, Qt::LeftButton);
    QCOMPARE(upDown.value(), 4);
}

void TestUpDown::exposesValueToAssistiveTechnology()
{
    UpDown upDown;
    upDown.setAccessibleName(QStringLiteral("Pressure scale"));
    upDown.setRange(1, 7);
    upDown.setValue(6);

    // The interface found for the UpDown must carry its accessible name and a value interface
    // exposing the value and both bounds as ints.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&upDown);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pressure scale"));
    QAccessibleValueInterface* value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 6);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), 7);

    upDown.stepDown();
    QCOMPARE(value->currentValue().toInt(), 5);
    // The Value text follows the stepped value as a decimal string.
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("5"));

    // Assistive technology can set the value too, and the program hears of it.
    QSignalSpy spy(&upDown, &UpDown::changed);
    // A write from assistive technology changes the UpDown's value and raises changed exactly
    // once, as a setValue would.
    value->setCurrentValue(2);
    QCOMPARE(upDown.value(), 2);
    QCOMPARE(spy.count(), 1);

    QStringList childNames;
    for (int i = 0; i < accessible->childCount(); ++i)
        childNames.append(accessible->child(i)->text(QAccessible::Name));
    // Sorting makes the check independent of the order in which the two buttons are reported.
    childNames.sort();
    QCOMPARE(childNames, (QStringList{"Decrease", "Increase"}));
}

QTEST_MAIN(TestUpDown)
#include "tst_updown.moc"
