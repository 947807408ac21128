/*
 * Drives the alarm settings window inside a TestProgram and checks that each high and low position
 * stays consistent everywhere it appears: the up-down value, the stored position and limit in the
 * program state's alarm limits, the caption label and the strip chart marker. Quantity gathers one
 * quantity's widgets, warning flags and member pointers so one test body runs for pressure,
 * temperature and flow. A position that would put the high at or below the low is refused with a
 * message, then stepped back to the nearest accepted position. Most tests call start() first;
 * designValues inspects the window without it.
 */
#include "alarms/frmAlarmSettings.h"
#include "display/frmSensorArray.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// Row keys for quantityOf; any value other than kTemperature or kFlow selects pressure.
constexpr int kPressure = 0;
constexpr int kTemperature = 1;
constexpr int kFlow = 2;

// One quantity's controls and stored values, as the tests reach them.
struct Quantity {
    UpDown* high;
    UpDown* low;
    QLabel* highValue;
    QLabel* lowValue;
    bool* warnedHigh;
    bool* warnedLow;
    // Index of this quantity on StripChart1, passed to its high and low alarm value getters.
    int axis;
    // Member pointers into AlarmLimits for the limit and the stored position on each side, so the
    // checks can read the program state for any quantity.
    qint32 AlarmLimits::*highLimit;
    qint32 AlarmLimits::*lowLimit;
    qint16 AlarmLimits::*highPosition;
    qint16 AlarmLimits::*lowPosition;
};

Quantity quantityOf(frmAlarmSettings& window, int quantity)
{
    // Pressure maps to chart axis 0, flow to 1 and temperature to 2, so the axis does not follow
    // the kPressure, kTemperature, kFlow numbering.
    switch (quantity) {
    case kTemperature:
        return {window.UpDownTmax, window.UpDownTmin, window.lblTvalHi, window.lblTvalLow, &window.WarnedTmax,
                &window.WarnedTmin, 2, &AlarmLimits::THighLimit, &AlarmLimits::TLowLimit, &AlarmLimits::AlarmTmax,
                &AlarmLimits::AlarmTmin};
    case kFlow:
        return {window.UpDownQmax, window.UpDownQmin, window.lblQvalHi, window.lblQvalLow, &window.WarnedQmax,
                &window.WarnedQmin, 1, &AlarmLimits::QHighLimit, &AlarmLimits::QLowLimit, &AlarmLimits::AlarmQmax,
                &AlarmLimits::AlarmQmin};
    default:
        return {window.UpDownPmax, window.UpDownPmin, window.lblPvalHi, window.lblPValLow, &window.WarnedPmax,
                &window.WarnedPmin, 0, &AlarmLimits::PHighLimit, &AlarmLimits::PLowLimit, &AlarmLimits::AlarmPmax,
                &AlarmLimits::AlarmPmin};
    }
}

// Checks one side of a quantity everywhere it shows: the limit, its caption, the chart marker
// and the stored position.
void verifyHigh(TestProgram& program, const Quantity& quantity, int position, int limit)
{
    const AlarmLimits& limits = program.state().alarmLimits;
    QCOMPARE(quantity.high->value(), position);
    QCOMPARE(limits.*quantity.highPosition, qint16(position));
    QCOMPARE(limits.*quantity.highLimit, limit);
    QCOMPARE(quantity.highValue->text(), QString::number(limit));
    QCOMPARE(program.window().view.StripChart1->highAlarmValue(quantity.axis), double(limit));
}

// Mirror of verifyHigh for the low side, with the chart marker read through lowAlarmValue.
void verifyLow(TestProgram& program, const Quantity& quantity, int position, int limit)
{
    const AlarmLimits& limits = program.state().alarmLimits;
    QCOMPARE(quantity.low->value(), position);
    QCOMPARE(limits.*quantity.lowPosition, qint16(position));
    QCOMPARE(limits.*quantity.lowLimit, limit);
    QCOMPARE(quantity.lowValue->text(), QString::number(limit));
    QCOMPARE(program.window().view.StripChart1->lowAlarmValue(quantity.axis), float(limit));
}

// shown is the total number of messages so far, not the count since the last check, and only the
// newest message's title, text, icon and buttons are compared.
void verifyRefusal(const ScriptedPrompts& prompts, int shown, const QString& text)
{
    QCOMPARE(prompts.messages().size(), shown);
    const Message& message = prompts.messages().constLast();
    QCOMPARE(message.title, QStringLiteral("Alarm Settings"));
    QCOMPARE(message.text, text);
    QCOMPARE(message.icon, PromptIcon::Exclamation);
    QCOMPARE(message.buttons, PromptButtons::Ok);
}

// The three quantities with their units per position after start-up (PSI, F, GPM) and texts.
void addQuantityColumns()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("refusal");
}

}  // namespace

class AlarmSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void designValues();
    void aHighLimitAtOrBelowTheLowIsRefusedOnce_data();
    void aHighLimitAtOrBelowTheLowIsRefusedOnce();
    void aLowLimitAtOrAboveTheHighIsRefusedOnce_data();
    void aLowLimitAtOrAboveTheHighIsRefusedOnce();
    void theCorrectionKeepsSteppingUntilAccepted_data();
    void theCorrectionKeepsSteppingUntilAccepted();
    void anAcceptedPositionAppliesWhileHidden_data();
    void anAcceptedPositionAppliesWhileHidden();
    void megapascalLimitsAreRoundedHalfToEven_data();
    void megapascalLimitsAreRoundedHalfToEven();
    void exitHidesAndKeepsThePositions();
};

// Runs without start(), so it sees the window as constructed: positions and ranges, limit captions
// at "0", unit captions, a zero Pscale and no warnings given yet.
void AlarmSettingsTest::designValues()
{
    TestProgram program;
    frmAlarmSettings& window = program.context().alarmSettings();
    QCOMPARE(window.windowTitle(), QStringLiteral("Alarm Settings"));
    QCOMPARE(window.framePressure->title(), QStringLiteral("Pressure"));
    QCOMPARE(window.frameTemp->title(), QStringLiteral("Temp"));
    QCOMPARE(window.frameFlow->title(), QStringLiteral("Flow"));
    QCOMPARE(window.btnExit->text(), QStringLiteral("Exit"));

    struct Design {
        const char* name;
        UpDown* upDown;
        int value, increment, minimum, maximum;
    };
    // Each entry is value, increment, minimum, maximum; for example UpDownPmax starts at 4 within
    // 2 to 25, while every low starts at 0 within 0 to 10.
    const std::array<Design, 6> designs = {{
        {"UpDownPmax", window.UpDownPmax, 4, 1, 2, 25},
        {"UpDownPmin", window.UpDownPmin, 0, 1, 0, 10},
        {"UpDownTmax", window.UpDownTmax, 2, 1, 2, 10},
        {"UpDownTmin", window.UpDownTmin, 0, 1, 0, 10},
        {"UpDownQmax", window.UpDownQmax, 2, 1, 2, 10},
        {"UpDownQmin", window.UpDownQmin, 0, 1, 0, 10},
    }};
    for (const Design& design : designs) {
        // The control's name goes into each failure message so a mismatch shows which of the six
        // controls failed.
        const QByteArray name(design.name);
        QVERIFY2(design.upDown->value() == design.value, name);
        QVERIFY2(design.upDown->increment() == design.increment, name);
        QVERIFY2(design.upDown->minimum() == design.minimum, name);
        QVERIFY2(design.upDown->maximum() == design.maximum, name);
    }
    for (const QLabel* limit : {window.lblPvalHi, window.lblPValLow, window.lblTvalHi, window.lblTvalLow,
                                window.lblQvalHi, window.lblQvalLow})
        QCOMPARE(limit->text(), QStringLiteral("0"));
    const std::array<std::pair<const QLabel*, const char*>, 6> units = {{
        {window.lblPmax, "PSI"}, {window.lblPmin, "PSI"}, {window.lblTmax, "F"},
        {window.lblTmin, "F"}, {window.lblQmax, "GPM"}, {window.lblQmin, "GPM"},
    }};
    for (const auto& [label, text] : units)
        QCOMPARE(label->text(), QString::fromLatin1(text));
    QCOMPARE(window.Pscale, 0.0f);
    QVERIFY(!window.WarnedPmax && !window.WarnedPmin && !window.WarnedTmax && !window.WarnedTmin
            && !window.WarnedQmax && !window.WarnedQmin);
}

void AlarmSettingsTest::aHighLimitAtOrBelowTheLowIsRefusedOnce_data()
{
    addQuantityColumns();
    QTest::newRow("pressure") << kPressure << 500
                              << "Pressure High Alarm Value can not be adjusted below the Low Alarm Value";
    QTest::newRow("temperature") << kTemperature << 20
                                 << "Temperature High Alarm Value can not be adjusted below the Low Alarm Value";
    QTest::newRow("flow") << kFlow << 10 << "Flow High Alarm Value can not be adjusted below the Low Alarm Value";
}

void AlarmSettingsTest::aHighLimitAtOrBelowTheLowIsRefusedOnce()
{
    QFETCH(int, quantity);
    QFETCH(int, step);
    QFETCH(QString, refusal);
    TestProgram program;
    program.start();
    // Low is set before high so the setup values stay on their own sides; the check below confirms
    // that setup raised no message.
    const Quantity q = quantityOf(program.context().alarmSettings(), quantity);
    q.low->setValue(2);
    q.high->setValue(3);
    QVERIFY(program.prompts().messages().isEmpty());
    int positionAtMessage = -1;
    // Records where the high control stands when the message shows, proving the refused position 2
    // is on screen when the operator is told and is corrected only afterwards.
    program.prompts().onShow([&](const Message&) { positionAtMessage = q.high->value(); });

    // The operator's click down to the low position.
    q.high->stepDown();
    verifyRefusal(program.prompts(), 1, refusal);
    QCOMPARE(positionAtMessage, 2);
    // After the correction the high is back at 3, for pressure 3 x 500 = 1500, and the low is
    // still at 2 x step.
    verifyHigh(program, q, 3, 3 * step);
    verifyLow(program, q, 2, 2 * step);
    // The accepted correction cleared the warning, so the next attempt is told again.
    QVERIFY(!*q.warnedHigh);
    q.high->stepDown();
    verifyRefusal(program.prompts(), 2, refusal);
    verifyHigh(program, q, 3, 3 * step);
}

void AlarmSettingsTest::aLowLimitAtOrAboveTheHighIsRefusedOnce_data()
{
    addQuantityColumns();
    QTest::newRow("pressure") << kPressure << 500
                              << "Pressure Low Alarm Value can not be adjusted above the High Alarm Value";
    QTest::newRow("temperature") << kTemperature << 20
                                 << "Temperature Low Alarm Value can not be adjusted above the High Alarm Value";
    QTest::newRow("flow") << kFlow << 10 << "Flow Low Alarm Value can not be adjusted above the High Alarm Value";
}

void AlarmSettingsTest::aLowLimitAtOrAboveTheHighIsRefusedOnce()
{
    QFETCH(int, quantity);
    QFETCH(int, step);
    QFETCH(QString, refusal);
    TestProgram program;
    program.start();
    const Quantity q = quantityOf(program.context().alarmSettings(), quantity);
    q.low->setValue(2);
    q.high->setValue(3);

    q.low->stepUp();
    verifyRefusal(program.prompts(), 1, refusal);
    verifyLow(program, q, 2, 2 * step);
    verifyHigh(program, q, 3, 3 * step);
    // With low 2 and high 3, one step up puts the low on the high; it is refused and put back at
    // 2, and the cleared warning flag lets the second attempt raise a second message.
    QVERIFY(!*q.warnedLow);
    q.low->stepUp();
    verifyRefusal(program.prompts(), 2, refusal);
    verifyLow(program, q, 2, 2 * step);
}

void AlarmSettingsTest::theCorrectionKeepsSteppingUntilAccepted_data()
{
    QTest::addColumn<bool>("writeHigh");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("written");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<QString>("refusal");
    // PSI: 500 per position.
    QTest::newRow("high written far below the low") << true << 8 << 5 << 2 << 6
        << "Pressure High Alarm Value can not be adjusted below the Low Alarm Value";
    QTest::newRow("low written far above the high") << false << 3 << 0 << 10 << 2
        << "Pressure Low Alarm Value can not be adjusted above the High Alarm Value";
}

void AlarmSettingsTest::theCorrectionKeepsSteppingUntilAccepted()
{
    QFETCH(bool, writeHigh);
    QFETCH(int, high);
    QFETCH(int, low);
    QFETCH(int, written);
    QFETCH(int, accepted);
    QFETCH(QString, refusal);
    TestProgram program;
    program.start();
    const Quantity q = quantityOf(program.context().alarmSettings(), kPressure);
    q.low->setValue(low);
    q.high->setValue(high);

    // A written position, as a restored setting arrives, can be several steps off.
    (writeHigh ? q.high : q.low)->setValue(written);
    // One message is expected for the whole multi-step correction, and the warning flag must be
    // clear once the position is accepted.
    verifyRefusal(program.prompts(), 1, refusal);
    if (writeHigh) {
        verifyHigh(program, q, accepted, accepted * 500);
        QVERIFY(!*q.warnedHigh);
    } else {
        verifyLow(program, q, accepted, accepted * 500);
        QVERIFY(!*q.warnedLow);
    }
}

void AlarmSettingsTest::anAcceptedPositionAppliesWhileHidden_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("limit");
    // Limits are position times the start-up step: 10 x 500 PSI = 5000, 3 x 20 F = 60, 7 x 10 GPM
    // = 70.
    QTest::newRow("UpDownPmax 10") << kPressure << true << 10 << 5000;
    QTest::newRow("UpDownPmin 4") << kPressure << false << 4 << 2000;
    QTest::newRow("UpDownTmax 5") << kTemperature << true << 5 << 100;
    QTest::newRow("UpDownTmin 3") << kTemperature << false << 3 << 60;
    QTest::newRow("UpDownQmax 7") << kFlow << true << 7 << 70;
    QTest::newRow("UpDownQmin 5") << kFlow << false << 5 << 50;
}

void AlarmSettingsTest::anAcceptedPositionAppliesWhileHidden()
{
    QFETCH(int, quantity);
    QFETCH(bool, high);
    QFETCH(int, position);
    QFETCH(int, limit);
    TestProgram program;
    program.start();
    frmAlarmSettings& window = program.context().alarmSettings();
    // The window was never shown, yet the position must reach the state, the caption and the
    // chart, and no message may appear.
    QVERIFY(!window.isVisible());
    const Quantity q = quantityOf(window, quantity);

    (high ? q.high : q.low)->setValue(position);
    if (high)
        verifyHigh(program, q, position, limit);
    else
        verifyLow(program, q, position, limit);
    QVERIFY(program.prompts().messages().isEmpty());
}

void AlarmSettingsTest::megapascalLimitsAreRoundedHalfToEven_data()
{
    QTest::addColumn<bool>("high");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("limit");
    QTest::newRow("low 1: 3.5") << false << 1 << 4;
    QTest::newRow("low 3: 10.5") << false << 3 << 10;
    QTest::newRow("high 3: 10.5") << true << 3 << 10;
    QTest::newRow("high 5: 17.5") << true << 5 << 18;
    QTest::newRow("high 7: 24.5") << true << 7 << 24;
}

void AlarmSettingsTest::megapascalLimitsAreRoundedHalfToEven()
{
    QFETCH(bool, high);
    QFETCH(int, position);
    QFETCH(int, limit);
    TestProgram program;
    frmSensorArray& main = program.start();
    // Choosing megapascal in the main window's menu sets the pressure step Pscale to 3.5 per
    // position.
    main.view.mnuMpa->trigger();
    frmAlarmSettings& window = program.context().alarmSettings();
    QCOMPARE(window.Pscale, 3.5f);
    const Quantity q = quantityOf(window, kPressure);

    (high ? q.high : q.low)->setValue(position);
    if (high)
        verifyHigh(program, q, position, limit);
    else
        verifyLow(program, q, position, limit);
}

void AlarmSettingsTest::exitHidesAndKeepsThePositions()
{
    TestProgram program;
    frmSensorArray& main = program.start();
    main.show();
    // Each menu trigger shows the same window instance, which is why the later checks on the same
    // reference find the earlier position.
    main.view.mnuAlarmSettings->trigger();
    frmAlarmSettings& window = program.context().alarmSettings();
    QVERIFY(window.isVisible());
    window.UpDownQmax->setValue(9);
    // Exit only hides the window; no quit is requested of the program.
    window.btnExit->click();
    QVERIFY(!window.isVisible());
    QCOMPARE(program.quitRequests(), 0);

    main.view.mnuAlarmSettings->trigger();
    QVERIFY(window.isVisible());
    QCOMPARE(window.UpDownQmax->value(), 9);
    // Position 9 at 10 GPM per position gives the caption 90.
    QCOMPARE(window.lblQvalHi->text(), QStringLiteral("90"));
}

QTEST_MAIN(AlarmSettingsTest)
#include "tst_alarmsettings.moc"
