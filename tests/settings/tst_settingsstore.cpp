/*
 * Checks how the main window restores and saves its settings through a TestProgram whose store is
 * an INI file with keys under Settings/. The helpers seed the file before start and read it back
 * whole. They also collect the six alarm positions, from the alarm settings window and from the
 * shared alarm limits, in Pmax, Pmin, Tmax, Tmin, Qmax, Qmin order. Start reads the store and
 * writes nothing back, closing the main window writes the units, scales and alarm positions of the
 * moment, and File Exit writes nothing. Unreadable values fall back to defaults behind a single
 * message per run.
 */
#include "alarms/frmAlarmSettings.h"
#include "display/frmSensorArray.h"
#include "platform/AnalogInScan.h"
#include "platform/DigitalMeter.h"
#include "platform/StripChart.h"
#include "platform/UpDown.h"
#include "settings/SettingsStore.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QSettings>
#include <QTest>

namespace {

// The degree sign that the temperature meter puts before its F or C.
const QString kDegree(QChar(0xB0));

// The keys the main window writes when it closes, in its order.
const QStringList kMainWindowKeys = {"PressureUnit", "FlowUnit",  "PowerUnit", "TempUnit",  "ScaleP",
                                     "ScaleT",       "ScaleQ",    "AlarmPmax", "AlarmPmin", "AlarmTmax",
                                     "AlarmTmin",    "AlarmQmax", "AlarmQmin"};

// Everything the store holds, "Settings/" prefix and all.
QMap<QString, QString> storeContents(const TestProgram& program)
{
    // QSettings reads the file as it stands now, so this sees whatever the program last wrote.
    const QSettings settings(program.settingsFile(), QSettings::IniFormat);
    QMap<QString, QString> contents;
    for (const QString& key : settings.allKeys())
        contents.insert(key, settings.value(key).toString());
    return contents;
}

// "Key=value" texts into the store.
void seed(TestProgram& program, const QStringList& settings)
{
    for (const QString& setting : settings) {
        const qsizetype equals = setting.indexOf(u'=');
        // The key is the text before the first '=' and the value is everything after it, so a
        // value may itself contain '=' and "AlarmTmin=" stores an empty value.
        program.storeSetting(setting.left(equals), setting.mid(equals + 1));
    }
}

void forgetSetting(const TestProgram& program, const QString& key)
{
    QSettings settings(program.settingsFile(), QSettings::IniFormat);
    // Removes one key from the Settings group of the file.
    settings.remove(QStringLiteral("Settings/") + key);
}

// High and low positions of pressure, temperature and flow on the alarm settings window.
QList<int> windowPositions(frmAlarmSettings& alarms)
{
    return {alarms.UpDownPmax->value(), alarms.UpDownPmin->value(), alarms.UpDownTmax->value(),
            alarms.UpDownTmin->value(), alarms.UpDownQmax->value(), alarms.UpDownQmin->value()};
}

QList<int> statePositions(const AlarmLimits& limits)
{
    return {limits.AlarmPmax, limits.AlarmPmin, limits.AlarmTmax, limits.AlarmTmin, limits.AlarmQmax, limits.AlarmQmin};
}

QList<int> stateLimits(const AlarmLimits& limits)
{
    return {limits.PHighLimit, limits.PLowLimit, limits.THighLimit,
            limits.TLowLimit,  limits.QHighLimit, limits.QLowLimit};
}

// Counts the close requests that reach a window.
class CloseCounter : public QObject {
public:
    int closes = 0;

protected:
    // Counts close events and passes each one on, so the watched window behaves as it would
    // without the filter.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++closes;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void firstStartWithAnEmptyStore();
    void unitWords_data();
    void unitWords();
    void unknownWordsOnAReload();
    void aStoredGpmAndNoFlowUnitAreTheSame();
    void alarmPositions_data();
    void alarmPositions();
    void aHighPositionBelowTheCurrentLowLimitIsRestored();
    void unreadableValuesFallBackWithOneMessage();
    void acquisitionRate_data();
    void acquisitionRate();
    void aScanControlFailingOnTheRateLeavesTheRestRestored();
    void fileExitLeavesTheStoreAsItWas();
    void closingWritesTheValuesOfTheMoment_data();
    void closingWritesTheValuesOfTheMoment();
    void closingWhileAnotherWindowIsVisibleEndsAtOnce();
    void aFailedWriteIsReported();
};

void TestSettingsStore::firstStartWithAnEmptyStore()
{
    TestProgram program;
    // The store a TestProgram starts with holds FrequencyVal: the closing test finds it at 62
    // although the program never writes the rate. Removing it gives a truly empty store.
    forgetSetting(program, QStringLiteral("FrequencyVal"));
    QVERIFY(storeContents(program).isEmpty());
    frmSensorArray& window = program.start();
    const SensorArrayView& view = window.view;

    QCOMPARE(view.DVMPressure->unitText(), QStringLiteral("PSI"));
    QCOMPARE(view.DVMTemp->unitText(), kDegree + u'F');
    QCOMPARE(view.DVMFlow->unitText(), QStringLiteral("GPM"));
    QCOMPARE(view.DVMPower->unitText(), QStringLiteral("HP"));
    for (const QAction* entry : {view.mnuPSI, view.mnuF, view.mnuGPM, view.mnuHP})
        QVERIFY(entry->isChecked());
    for (const QAction* entry :
         {view.mnuBar, view.mnuKpa, view.mnuMpa, view.mnuKgCm2, view.mnuC, view.mnuLPM, view.mnuKW})
        QVERIFY(!entry->isChecked());

    for (const UpDown* scale : {view.UpDownScaleP, view.UpDownScaleT, view.UpDownScaleQ})
        QCOMPARE(scale->value(), 6);
    QCOMPARE(view.StripChart1->maxValue(0), 7500.0);
    QCOMPARE(view.StripChart1->maxValue(1), 200.0);
    QCOMPARE(view.StripChart1->maxValue(2), 300.0);

    // With nothing stored, each high position is its upper bound minus 2 and each low is 0. Limits
    // are positions times a step per unit: 18 × 500 = 9000 PSI, 13 × 20 = 260 F, 18 × 10 = 180
    // GPM.
    const QList<int> positions{18, 0, 13, 0, 18, 0};
    QCOMPARE(windowPositions(program.context().alarmSettings()), positions);
    QCOMPARE(statePositions(program.state().alarmLimits), positions);
    QCOMPARE(stateLimits(program.state().alarmLimits), (QList<int>{9000, 0, 260, 0, 180, 0}));

    QCOMPARE(program.state().run.AveragingCount, qint16(162));
    // The default rate 10044 goes to the scan control with averaging count 162 and range code 16.
    QCOMPARE(window.AnalogInScan1->rate(), 10044.0);
    QCOMPARE(window.AnalogInScan1->rangeCode(), 16);
    QVERIFY(program.prompts().messages().isEmpty());
    // Reading writes nothing back.
    QVERIFY(storeContents(program).isEmpty());
}

void TestSettingsStore::unitWords_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<QString>("temperature");
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("power");
    // Each row stores one unit word and expects the other three quantities at their PSI, F, GPM
    // and HP defaults.
    QTest::newRow("Bar") << "PressureUnit" << "Bar" << "Bar" << "F" << "GPM" << "HP";
    QTest::newRow("KPa") << "PressureUnit" << "KPa" << "KPa" << "F" << "GPM" << "HP";
    QTest::newRow("MPa") << "PressureUnit" << "MPa" << "MPa" << "F" << "GPM" << "HP";
    QTest::newRow("Kg/cm2") << "PressureUnit" << "Kg/cm2" << "Kg/cm2" << "F" << "GPM" << "HP";
    // Unit words are matched with their case: a stored "bar" is not Bar and falls back to PSI.
    QTest::newRow("pressure in lower case is PSI") << "PressureUnit" << "bar" << "PSI" << "F" << "GPM" << "HP";
    QTest::newRow("C") << "TempUnit" << "C" << "PSI" << "C" << "GPM" << "HP";
    QTest::newRow("c is F") << "TempUnit" << "c" << "PSI" << "F" << "GPM" << "HP";
    // The degree-prefixed text as the meter shows it is not a unit word, so temperature stays at
    // F.
    QTest::newRow("the meter's degree text is F")
        << "TempUnit" << QString(kDegree + u'C') << "PSI" << "F" << "GPM" << "HP";
    QTest::newRow("LPM") << "FlowUnit" << "LPM" << "PSI" << "F" << "LPM" << "HP";
    QTest::newRow("lpm is GPM") << "FlowUnit" << "lpm" << "PSI" << "F" << "GPM" << "HP";
    QTest::newRow("kW") << "PowerUnit" << "kW" << "PSI" << "F" << "GPM" << "kW";
    QTest::newRow("KW leaves the design HP") << "PowerUnit" << "KW" << "PSI" << "F" << "GPM" << "HP";
}

void TestSettingsStore::unitWords()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, pressure);
    QFETCH(QString, temperature);
    QFETCH(QString, flow);
    QFETCH(QString, power);
    TestProgram program;
    program.storeSetting(key, value);
    const SensorArrayView& view = program.start().view;
    QCOMPARE(view.DVMPressure->unitText(), pressure);
    // The temperature meter puts the degree sign before the unit, so the expected text is built
    // the same way.
    QCOMPARE(view.DVMTemp->unitText(), kDegree + temperature);
    QCOMPARE(view.mnuC->isChecked(), temperature == u"C");
    QCOMPARE(view.DVMFlow->unitText(), flow);
    QCOMPARE(view.mnuLPM->isChecked(), flow == u"LPM");
    QCOMPARE(view.DVMPower->unitText(), power);
    QCOMPARE(view.mnuKW->isChecked(), power == u"kW");
    QVERIFY(program.prompts().messages().isEmpty());
}

void TestSettingsStore::unknownWordsOnAReload()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    const SensorArrayView& view = window.view;
    view.mnuBar->trigger();
    view.mnuKW->trigger();
    program.storeSetting(QStringLiteral("PressureUnit"), QStringLiteral("bar"));
    program.storeSetting(QStringLiteral("PowerUnit"), QStringLiteral("kw"));

    // A reload with unmatched words acts differently per quantity. The pressure word falls back to
    // PSI, while the unmatched power word leaves the kW chosen before, label included.
    window.settingsStore().LoadPrviousSettings();

    QVERIFY(view.mnuPSI->isChecked());
    QVERIFY(!view.mnuBar->isChecked());
    QCOMPARE(view.DVMPressure->unitText(), QStringLiteral("PSI"));
    QVERIFY(view.mnuKW->isChecked());
    QCOMPARE(view.DVMPower->unitText(), QStringLiteral("kW"));
    QCOMPARE(view.lblPower->text(), QStringLiteral("Kilowatts"));
}

void TestSettingsStore::aStoredGpmAndNoFlowUnitAreTheSame()
{
    // Starts a fresh program with a stored high flow position, with or without an explicit GPM. It
    // then collects every flow-dependent result: meter unit, chart label and scale, unit factor,
    // the alarm window's scale and up/down bound, and the high limit.
    const auto flowAfterStart = [](bool stored) {
        TestProgram program;
        program.storeSetting(QStringLiteral("AlarmQmax"), QStringLiteral("16"));
        if (stored)
            program.storeSetting(QStringLiteral("FlowUnit"), QStringLiteral("GPM"));
        const SensorArrayView& view = program.start().view;
        const frmAlarmSettings& alarms = program.context().alarmSettings();
        return QStringList{view.DVMFlow->unitText(),
                           view.StripChart1->labelUnit(1),
                           QString::number(view.StripChart1->maxValue(1)),
                           QString::number(program.state().units.FlowFactor),
                           QString::number(alarms.Qscale),
                           QString::number(alarms.UpDownQmax->maximum()),
                           QString::number(program.state().alarmLimits.QHighLimit)};
    };
    const QStringList stored = flowAfterStart(true);
    QCOMPARE(stored.front(), QStringLiteral("GPM"));
    // A missing flow unit must give exactly the results of a stored GPM.
    QCOMPARE(flowAfterStart(false), stored);
}

void TestSettingsStore::alarmPositions_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QList<int>>("positions");  // Pmax, Pmin, Tmax, Tmin, Qmax, Qmin
    QTest::addColumn<QList<int>>("limits");     // in the same order
    QTest::newRow("nothing stored: upper bound minus 2")
        << QStringList{} << QList<int>{18, 0, 13, 0, 18, 0} << QList<int>{9000, 0, 260, 0, 180, 0};
    // A stored high position of 0 is treated as if nothing were stored; Pmin 3 gives 3 × 500 =
    // 1500.
    QTest::newRow("high position 0 is upper bound minus 2")
        << QStringList{"AlarmPmax=0", "AlarmPmin=3", "AlarmTmax=0", "AlarmQmax=0"}
        << QList<int>{18, 3, 13, 0, 18, 0} << QList<int>{9000, 1500, 260, 0, 180, 0};
    // A low position that would put the low limit above the restored high is set to 0, as with
    // Pmin 5 against Pmax 4 and Tmin 9 against Tmax 3.
    QTest::newRow("low limit above the restored high limit is 0")
        << QStringList{"AlarmPmax=4", "AlarmPmin=5", "AlarmTmax=3", "AlarmTmin=9"}
        << QList<int>{4, 0, 3, 0, 18, 0} << QList<int>{2000, 0, 60, 0, 180, 0};
    // Steps follow the stored units: Bar 40 per position (10 gives 400), C 10 (3 gives 30) and LPM
    // 50 (16 gives 800).
    QTest::newRow("positions in the stored units")
        << QStringList{"PressureUnit=Bar", "AlarmPmax=10", "AlarmPmin=3", "TempUnit=C", "AlarmTmax=3",
                       "AlarmTmin=2", "FlowUnit=LPM", "AlarmQmax=16", "AlarmQmin=14"}
        << QList<int>{10, 3, 3, 2, 16, 14} << QList<int>{400, 120, 30, 20, 800, 700};
    // UpDown raises no change for an unchanged value, yet the state must still receive these
    // limits: 4 × 500 = 2000, 2 × 20 = 40 and 2 × 10 = 20.
    QTest::newRow("the up/down's own value still lands in the state")
        << QStringList{"AlarmPmax=4", "AlarmTmax=2", "AlarmQmax=2"} << QList<int>{4, 0, 2, 0, 2, 0}
        << QList<int>{2000, 0, 40, 0, 20, 0};
    // Positions are clamped into the up/down ranges: LPM 25 stops at 16 (16 × 50 = 800), and a
    // pressure of -4 stops at 2 (2 × 500 = 1000).
    QTest::newRow("positions beyond the bounds stop at them")
        << QStringList{"FlowUnit=LPM", "AlarmQmax=25", "AlarmPmax=-4"} << QList<int>{2, 0, 13, 0, 16, 0}
        << QList<int>{1000, 0, 260, 0, 800, 0};
}

void TestSettingsStore::alarmPositions()
{
    QFETCH(QStringList, settings);
    QFETCH(QList<int>, positions);
    QFETCH(QList<int>, limits);
    TestProgram program;
    seed(program, settings);
    frmSensorArray& window = program.start();
    frmAlarmSettings& alarms = program.context().alarmSettings();
    const AlarmLimits& state = program.state().alarmLimits;
    QCOMPARE(windowPositions(alarms), positions);
    QCOMPARE(statePositions(state), positions);
    QCOMPARE(stateLimits(state), limits);
    // The limit labels and the chart's flow alarm line must show the same limits as the state.
    QCOMPARE(alarms.lblPvalHi->text(), QString::number(limits[0]));
    QCOMPARE(alarms.lblPValLow->text(), QString::number(limits[1]));
    QCOMPARE(alarms.lblQvalHi->text(), QString::number(limits[4]));
    QCOMPARE(window.view.StripChart1->highAlarmValue(1), double(limits[4]));
    QVERIFY(program.prompts().messages().isEmpty());
}

void TestSettingsStore::aHighPositionBelowTheCurrentLowLimitIsRestored()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    frmAlarmSettings& alarms = program.context().alarmSettings();
    // Raises the current pressure low limit to 10 × 500 = 5000 before reloading.
    alarms.UpDownPmin->setValue(10);
    QCOMPARE(program.state().alarmLimits.PLowLimit, 5000);
    seed(program, {"AlarmPmax=3", "AlarmPmin=2"});

    // The current low limit of 5000 does not stop a restored high position of 3. Both positions
    // load as stored, giving 3 × 500 = 1500 and 2 × 500 = 1000.
    window.settingsStore().LoadPrviousSettings();

    QCOMPARE(alarms.UpDownPmax->value(), 3);
    QCOMPARE(alarms.UpDownPmin->value(), 2);
    QCOMPARE(program.state().alarmLimits.PHighLimit, 1500);
    QCOMPARE(program.state().alarmLimits.PLowLimit, 1000);
    QVERIFY(program.prompts().messages().isEmpty());
}

void TestSettingsStore::unreadableValuesFallBackWithOneMessage()
{
    TestProgram program;
    // Each unreadable or out-of-range value is replaced by its default: ScaleP abc gives 6,
    // AlarmTmax 13x gives 13, AlarmQmin 40000 gives 0, and FrequencyVal fast gives averaging 162.
    // The readable ScaleT 2, AlarmPmax 12 and Bar are kept.
    seed(program, {"PressureUnit=Bar", "ScaleP=abc", "ScaleT=2", "AlarmTmax=13x", "AlarmTmin=", "AlarmQmin=40000",
                   "AlarmPmax=12", "FrequencyVal=fast"});
    frmSensorArray& window = program.start();
    const SensorArrayView& view = window.view;

    QCOMPARE(view.UpDownScaleP->value(), 6);
    QCOMPARE(view.UpDownScaleT->value(), 2);
    frmAlarmSettings& alarms = program.context().alarmSettings();
    QCOMPARE(alarms.UpDownTmax->value(), 13);
    QCOMPARE(alarms.UpDownQmin->value(), 0);
    QCOMPARE(alarms.UpDownPmax->value(), 12);
    QCOMPARE(view.DVMPressure->unitText(), QStringLiteral("Bar"));
    QCOMPARE(program.state().run.AveragingCount, qint16(162));

    // Every replaced key is named in one Exclamation message under the program title, and no
    // readable key is.
    QCOMPARE(program.prompts().messages().size(), 1);
    const Message& message = program.prompts().messages().front();
    QCOMPARE(message.title, kProgramTitle);
    QCOMPARE(message.icon, PromptIcon::Exclamation);
    for (const char* key : {"ScaleP", "AlarmTmax", "AlarmTmin", "AlarmQmin", "FrequencyVal"})
        QVERIFY2(message.text.contains(QLatin1String(key)), key);
    for (const char* key : {"ScaleT", "AlarmPmax", "PressureUnit"})
        QVERIFY2(!message.text.contains(QLatin1String(key)), key);

    // Once per run: restoring again replaces the same values without a second message.
    window.settingsStore().LoadPrviousSettings();
    QCOMPARE(view.UpDownScaleP->value(), 6);
    QCOMPARE(program.prompts().messages().size(), 1);
}

void TestSettingsStore::acquisitionRate_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("averagingCount");
    QTest::addColumn<double>("rate");
    QTest::addColumn<bool>("replaced");
    // Rates from 32 to 15840 are accepted with the averaging count shown. A rate outside that
    // range, a negative one or no number falls back to 10044 and 162 with one message.
    QTest::newRow("default rate") << "10044" << 162 << 10044.0 << false;
    QTest::newRow("one block") << "62" << 1 << 62.0 << false;
    QTest::newRow("lowest") << "32" << 1 << 32.0 << false;
    QTest::newRow("highest") << "15840" << 255 << 15840.0 << false;
    QTest::newRow("below the lowest") << "31" << 162 << 10044.0 << true;
    QTest::newRow("above the highest") << "15841" << 162 << 10044.0 << true;
    QTest::newRow("negative") << "-62" << 162 << 10044.0 << true;
    QTest::newRow("no number") << "fast" << 162 << 10044.0 << true;
}

void TestSettingsStore::acquisitionRate()
{
    QFETCH(QString, stored);
    QFETCH(int, averagingCount);
    QFETCH(double, rate);
    QFETCH(bool, replaced);
    TestProgram program;
    program.storeSetting(QStringLiteral("FrequencyVal"), stored);
    frmSensorArray& window = program.start();
    QCOMPARE(program.state().run.AveragingCount, averagingCount);
    QCOMPARE(window.AnalogInScan1->rate(), rate);
    // The range code is 16 whatever rate is stored.
    QCOMPARE(window.AnalogInScan1->rangeCode(), 16);
    QCOMPARE(program.prompts().messages().size(), replaced ? 1 : 0);
    // The program never writes the rate.
    window.show();
    window.close();
    QCOMPARE(program.storedSetting(QStringLiteral("FrequencyVal")), stored);
}

void TestSettingsStore::aScanControlFailingOnTheRateLeavesTheRestRestored()
{
    TestProgram::Options options;
    // The scripted scan refuses the next rate it is given.
    options.prepareScan = [](ScriptedScan& scan) { scan.failNextRate(QStringLiteral("The board refused the rate.")); };
    TestProgram program(options);
    seed(program, {"FrequencyVal=124", "PressureUnit=Bar", "AlarmPmax=10", "ScaleP=3"});
    frmSensorArray& window = program.start();

    QCOMPARE(program.prompts().messages().size(), 1);
    const Message& report = program.prompts().messages().front();
    // A refusal from the scan control is reported as Critical and carries the board's text.
    QCOMPARE(report.icon, PromptIcon::Critical);
    QVERIFY(report.text.contains(QStringLiteral("The board refused the rate.")));
    // The stored 124 still yields averaging count 2, although the board refused the rate.
    QCOMPARE(program.state().run.AveragingCount, qint16(2));
    QCOMPARE(window.view.DVMPressure->unitText(), QStringLiteral("Bar"));
    // The refused rate does not stop the rest: the units, their factors, the scale and the alarm
    // limit (10 × 40 = 400 in Bar) are all restored.
    QCOMPARE(program.state().units.PressureFactor, program.state().calibration.mScaleFactorBar);
    QCOMPARE(program.state().units.TempFactor, program.state().calibration.mScaleFactorF);
    QCOMPARE(window.view.UpDownScaleP->value(), 3);
    QCOMPARE(program.state().alarmLimits.PHighLimit, 400);
}

void TestSettingsStore::fileExitLeavesTheStoreAsItWas()
{
    TestProgram program;
    seed(program, {"PressureUnit=Bar", "ScaleP=3", "AlarmPmax=5"});
    const QMap<QString, QString> before = storeContents(program);
    frmSensorArray& window = program.start();
    window.show();
    window.view.mnuKpa->trigger();
    window.view.mnuC->trigger();
    window.view.UpDownScaleP->setValue(2);
    program.context().alarmSettings().UpDownPmax->setValue(7);

    // File Exit requests one quit and writes none of the changes above.
    window.view.mnuExit->trigger();

    QCOMPARE(program.quitRequests(), 1);
    QCOMPARE(storeContents(program), before);
}

void TestSettingsStore::closingWritesTheValuesOfTheMoment_data()
{
    QTest::addColumn<int>("changes");
    QTest::addColumn<QStringList>("written");  // in the order of kMainWindowKeys
    // As started, the defaults are written, including alarm positions 18, 0, 13, 0, 18, 0.
    QTest::newRow("as started") << 0
                                << QStringList{"PSI", "GPM", "HP", "F", "6", "6", "6", "18", "0", "13", "0", "18", "0"};
    QTest::newRow("after the operator's changes")
        << 1 << QStringList{"Kg/cm2", "LPM", "kW", "C", "2", "3", "4", "12", "5", "9", "4", "15", "7"};
    // With no temperature entry checked, the temperature unit is written as an empty string.
    QTest::newRow("no temperature entry checked")
        << 2 << QStringList{"PSI", "GPM", "HP", "", "6", "6", "6", "18", "0", "13", "0", "18", "0"};
}

void TestSettingsStore::closingWritesTheValuesOfTheMoment()
{
    QFETCH(int, changes);
    QFETCH(QStringList, written);
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    SensorArrayView& view = window.view;
    if (changes == 1) {
        // Triggering the four menu entries and setting every up/down stands for the operator's
        // changes; the close must write each one as it is at that moment.
        for (QAction* entry : {view.mnuKgCm2, view.mnuC, view.mnuLPM, view.mnuKW})
            entry->trigger();
        view.UpDownScaleP->setValue(2);
        view.UpDownScaleT->setValue(3);
        view.UpDownScaleQ->setValue(4);
        frmAlarmSettings& alarms = program.context().alarmSettings();
        alarms.UpDownPmax->setValue(12);
        alarms.UpDownPmin->setValue(5);
        alarms.UpDownTmax->setValue(9);
        alarms.UpDownTmin->setValue(4);
        alarms.UpDownQmax->setValue(15);
        alarms.UpDownQmin->setValue(7);
    } else if (changes == 2) {
        view.mnuF->setChecked(false);
    }

    window.close();

    QCOMPARE(program.quitRequests(), 1);
    // FrequencyVal stays at the 62 the store started with, and besides it only the keys of
    // kMainWindowKeys are present.
    QMap<QString, QString> expected{{QStringLiteral("Settings/FrequencyVal"), QStringLiteral("62")}};
    for (qsizetype i = 0; i < kMainWindowKeys.size(); ++i)
        expected.insert(QStringLiteral("Settings/") + kMainWindowKeys[i], written[i]);
    QCOMPARE(storeContents(program), expected);
    QVERIFY(program.prompts().messages().isEmpty());
}

void TestSettingsStore::closingWhileAnotherWindowIsVisibleEndsAtOnce()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    window.view.mnuBar->trigger();
    window.view.mnuAlarmSettings->trigger();
    frmAlarmSettings& alarms = program.context().alarmSettings();
    QVERIFY(alarms.isVisible());
    CloseCounter counter;
    // Counts any close event the alarm window receives during the main window's close.
    alarms.installEventFilter(&counter);

    window.close();

    QCOMPARE(program.quitRequests(), 1);
    QVERIFY(program.context().hasEnded());
    // The alarm window is hidden without a close event of its own, and the program ends at once
    // with the settings written.
    QCOMPARE(counter.closes, 0);
    QVERIFY(!alarms.isVisible());
    QVERIFY(!window.isVisible());
    QCOMPARE(program.storedSetting(QStringLiteral("PressureUnit")), QStringLiteral("Bar"));
}

void TestSettingsStore::aFailedWriteIsReported()
{
    TestProgram program;
    frmSensorArray& window = program.start();
    window.show();
    // A folder where the settings file should be: nothing can be written there.
    QVERIFY(QFile::remove(program.settingsFile()));
    QVERIFY(QDir().mkdir(program.settingsFile()));

    window.close();

    QCOMPARE(program.prompts().messages().size(), 1);
    const Message& message = program.prompts().messages().front();
    QCOMPARE(message.title, kProgramTitle);
    QCOMPARE(message.icon, PromptIcon::Exclamation);
    // The message names the settings file, and the program still quits.
    QVERIFY(message.text.contains(program.settingsFile()));
    QCOMPARE(program.quitRequests(), 1);
}

QTEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
