/*
 * Checks the alarm rules in alarmrules: which flags violations raises for a measurement against
 * limits, the order it raises them in, and how limitAt turns a position and a unit step into a
 * whole limit. firedFlags turns the returned checks into flag names by comparing member pointers
 * against a name table, so each test compares plain string lists. Every row starts from a
 * measurement and limits where nothing fires and moves only the values under test.
 */
#include "alarms/rules/AlarmRules.h"

#include <QTest>

#include <map>
#include <utility>

Q_DECLARE_METATYPE(Measurement)

namespace {

// Names each AlarmFlags member a check can point at; a check whose flag is not listed here adds no
// name.
const std::array<std::pair<const char*, bool AlarmFlags::*>, 6> kFlagNames = {{
    {"PHighAlarm", &AlarmFlags::PHighAlarm},
    {"PLowAlarm", &AlarmFlags::PLowAlarm},
    {"THighAlarm", &AlarmFlags::THighAlarm},
    {"TLowAlarm", &AlarmFlags::TLowAlarm},
    {"QHighAlarm", &AlarmFlags::QHighAlarm},
    {"QLowAlarm", &AlarmFlags::QLowAlarm},
}};

// Names come out in the order violations returns its checks, not the order of kFlagNames, which
// checksRunInTableOrder relies on; an empty list means nothing fired.
QStringList firedFlags(const Measurement& measurement, const AlarmLimits& limits)
{
    QStringList fired;
    for (const alarmrules::Check& check : alarmrules::violations(measurement, limits)) {
        for (const auto& [name, flag] : kFlagNames) {
            if (check.flag == flag)
                fired.append(QString::fromLatin1(name));
        }
    }
    return fired;
}

// Every value well inside its limits: highs 100, lows 10, values 50.
AlarmLimits quietLimits()
{
    AlarmLimits limits;
    limits.PHighLimit = limits.THighLimit = limits.QHighLimit = 100;
    limits.PLowLimit = limits.TLowLimit = limits.QLowLimit = 10;
    return limits;
}

// PMax, PMin, Temp and Flow sit at 50, between the low limit 10 and the high limit 100 of
// quietLimits, so a row that moves one of them tests that field's check alone.
Measurement quietMeasurement()
{
    Measurement measurement;
    measurement.PAvg = measurement.PMax = measurement.PMin = 50;
    measurement.Temp = measurement.Flow = 50;
    return measurement;
}

}  // namespace

class AlarmRulesTest : public QObject {
    Q_OBJECT
private slots:
    void highFiresAtTheLimitLowOnlyBelowIt_data();
    void highFiresAtTheLimitLowOnlyBelowIt();
    void checksRunInTableOrder_data();
    void checksRunInTableOrder();
    void limitIsPositionTimesStepRoundedHalfToEven_data();
    void limitIsPositionTimesStepRoundedHalfToEven();
};

void AlarmRulesTest::highFiresAtTheLimitLowOnlyBelowIt_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<float>("value");
    QTest::addColumn<QStringList>("fired");
    // The rows pin the boundaries: a value equal to a high limit fires, one equal to a low limit
    // does not, so PMax 100 fires PHighAlarm while PMin stays quiet at 10 and fires only at 9.
    const QStringList none;
    QTest::newRow("PMax at the high limit") << "PMax" << 100.0f << QStringList{"PHighAlarm"};
    QTest::newRow("PMax one below") << "PMax" << 99.0f << none;
    QTest::newRow("PMin at the low limit") << "PMin" << 10.0f << none;
    QTest::newRow("PMin one below") << "PMin" << 9.0f << QStringList{"PLowAlarm"};
    QTest::newRow("Temp at the high limit") << "Temp" << 100.0f << QStringList{"THighAlarm"};
    QTest::newRow("Temp a tenth below the high limit") << "Temp" << 99.9f << none;
    QTest::newRow("Temp at the low limit") << "Temp" << 10.0f << none;
    QTest::newRow("Temp a tenth below the low limit") << "Temp" << 9.9f << QStringList{"TLowAlarm"};
    QTest::newRow("Flow at the high limit") << "Flow" << 100.0f << QStringList{"QHighAlarm"};
    QTest::newRow("Flow a tenth below the high limit") << "Flow" << 99.9f << none;
    QTest::newRow("Flow at the low limit") << "Flow" << 10.0f << none;
    QTest::newRow("Flow a tenth below the low limit") << "Flow" << 9.9f << QStringList{"QLowAlarm"};
    // PAvg is not checked at all.
    QTest::newRow("PAvg far above") << "PAvg" << 1000.0f << none;
}

void AlarmRulesTest::highFiresAtTheLimitLowOnlyBelowIt()
{
    QFETCH(QString, field);
    QFETCH(float, value);
    QFETCH(QStringList, fired);
    // Maps the row's field name to a member pointer so any single field of the quiet measurement
    // can be overwritten; an unknown name would make at() throw.
    const std::map<QString, float Measurement::*> fields = {
        {"PAvg", &Measurement::PAvg}, {"PMax", &Measurement::PMax}, {"PMin", &Measurement::PMin},
        {"Temp", &Measurement::Temp}, {"Flow", &Measurement::Flow}};
    Measurement measurement = quietMeasurement();
    measurement.*fields.at(field) = value;
    QCOMPARE(firedFlags(measurement, quietLimits()), fired);
}

void AlarmRulesTest::checksRunInTableOrder_data()
{
    QTest::addColumn<Measurement>("measurement");
    QTest::addColumn<QStringList>("fired");
    Measurement allHighs = quietMeasurement();
    // PMax, Temp and Flow at 200 pass the high limits and PMin 0 passes the pressure low, so four
    // flags are expected, the pressure pair first.
    allHighs.PMax = allHighs.Temp = allHighs.Flow = 200;
    allHighs.PMin = 0;
    QTest::newRow("pressure both ways, temperature and flow high")
        << allHighs << QStringList{"PHighAlarm", "PLowAlarm", "THighAlarm", "QHighAlarm"};
    Measurement allLows = quietMeasurement();
    allLows.PMin = allLows.Temp = allLows.Flow = 0;
    // PMax at exactly 100 still fires PHighAlarm, while PMin, Temp and Flow at 0 fire the low
    // ones.
    allLows.PMax = 100;
    QTest::newRow("pressure both ways, temperature and flow low")
        << allLows << QStringList{"PHighAlarm", "PLowAlarm", "TLowAlarm", "QLowAlarm"};
}

void AlarmRulesTest::checksRunInTableOrder()
{
    QFETCH(Measurement, measurement);
    QFETCH(QStringList, fired);
    QCOMPARE(firedFlags(measurement, quietLimits()), fired);
}

void AlarmRulesTest::limitIsPositionTimesStepRoundedHalfToEven_data()
{
    QTest::addColumn<float>("step");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("limit");
    // Each row is step times position: 500 x 18 = 9000; with the 3.5 step ties go to the even
    // neighbour, so 3.5 becomes 4, 10.5 becomes 10, 17.5 becomes 18 and 24.5 becomes 24; a zero
    // step gives 0 whatever the position.
    QTest::newRow("PSI 18") << 500.0f << 18 << 9000;
    QTest::newRow("MPa 1: 3.5 up") << 3.5f << 1 << 4;
    QTest::newRow("MPa 3: 10.5 down") << 3.5f << 3 << 10;
    QTest::newRow("MPa 5: 17.5 up") << 3.5f << 5 << 18;
    QTest::newRow("MPa 7: 24.5 down") << 3.5f << 7 << 24;
    QTest::newRow("kPa 20") << 3500.0f << 20 << 70000;
    QTest::newRow("no unit chosen yet") << 0.0f << 9 << 0;
}

void AlarmRulesTest::limitIsPositionTimesStepRoundedHalfToEven()
{
    QFETCH(float, step);
    QFETCH(int, position);
    QFETCH(int, limit);
    QCOMPARE(alarmrules::limitAt(step, position), limit);
}

QTEST_APPLESS_MAIN(AlarmRulesTest)
#include "tst_alarmrules.moc"
