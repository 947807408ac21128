/*
 * Checks the pure text builders of the data log. headerLines produces the fixed header block,
 * ending in a column line whose second column depends on the record mode. alarmWord turns a value
 * and two limits into a padded word or nothing. rowFields turns one measurement, the alarm limits,
 * a time and a point label into the eleven fields of a row. No widgets or files are involved.
 */
#include "recording/rules/DataLogFormat.h"

#include <QTest>

class DataLogFormatTest : public QObject {
    Q_OBJECT
private slots:
    void headerBlock();
    void columnHeaderFollowsTheMode();
    void alarmWords_data();
    void alarmWords();
    void rowFields();
};

void DataLogFormatTest::headerBlock()
{
    // An empty device ID and an empty model are written as Not Defined; the serial number passes
    // through as given.
    const DeviceIdentity identity{QStringLiteral("SN-7"), QString(), QString(), false};
    const QStringList lines = datalog::headerLines(identity, QStringLiteral("12/13/2026"), QStringLiteral("1:02:03 PM"),
                                                   {QStringLiteral("PSI"), QStringLiteral("\u00B0F"),
                                                    QStringLiteral("GPM"), QStringLiteral("HP")},
                                                   datalog::RecordMode::AllPoints);
    // kHeaderLines must equal the length of this block: twelve lines, including the two blank
    // separators and the column line.
    QCOMPARE(lines.size(), datalog::kHeaderLines);
    const QStringList expected = {
        QStringLiteral("Device ID:  Not Defined"),
        QStringLiteral("Serial No:  SN-7"),
        QStringLiteral("Model No:  Not Defined"),
        QStringLiteral("Date:  12/13/2026"),
        QStringLiteral("Time:  1:02:03 PM"),
        QString(),
        QStringLiteral("Pressure Units:  PSI"),
        QStringLiteral("Temperature Units:  \u00B0F"),
        QStringLiteral("Flow Rate Units:  GPM"),
        QStringLiteral("Power Units:  HP"),
        QString(),
        QStringLiteral("   Time,Seconds,  P Min, P Max, P Avg,P Alarm,   Temp,T Alarm,   Flow,FlowAlarm, Power"),
    };
    QCOMPARE(lines, expected);
}

void DataLogFormatTest::columnHeaderFollowsTheMode()
{
    // Empty identity, date, time and units are enough here, since only the last line is checked.
    const QStringList lines = datalog::headerLines({}, {}, {}, {}, datalog::RecordMode::CaptureManually);
    QCOMPARE(lines.last(),
             QStringLiteral("   Time,Point,  P Min, P Max, P Avg,P Alarm,   Temp,T Alarm,   Flow,FlowAlarm, Power"));
}

void DataLogFormatTest::alarmWords_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("word");
    // Limits 10 (low) and 50 (high).
    QTest::newRow("below low") << 9.9f << "  Low";
    // The low check is inclusive: 10 at a low limit of 10 is already Low, just as 50 at a high
    // limit of 50 is High.
    QTest::newRow("at the low limit is low in the log") << 10.0f << "  Low";
    QTest::newRow("between") << 30.0f << "";
    QTest::newRow("at the high limit") << 50.0f << "  High";
    QTest::newRow("above high") << 60.5f << "  High";
}

void DataLogFormatTest::alarmWords()
{
    QFETCH(float, value);
    QFETCH(QString, word);
    QCOMPARE(datalog::alarmWord(value, 10, 50), word);
}

void DataLogFormatTest::rowFields()
{
    AlarmLimits limits;
    limits.PLowLimit = 1000;
    limits.PHighLimit = 3000;
    limits.TLowLimit = 0;
    limits.THighLimit = 200;
    limits.QLowLimit = 0;
    limits.QHighLimit = 100;
    // A low minimum and a high maximum in one row: the pressure alarm says low.
    const Measurement m{2000.0f, 3000.0f, 1000.0f, 72.0f, 42.5f, 49.6f};
    // The time is formatted as 24-hour HH:mm:ss, and the point label goes into the second field as
    // given.
    const QStringList fields = datalog::rowFields(m, limits, QTime(13, 2, 3), QStringLiteral("4"));
    // Whole values print without decimals, while 42.5 and 49.6 keep one. Temperature 72 and flow
    // 42.5 lie inside their limits, so their alarm fields stay empty.
    const QStringList expected = {QStringLiteral("13:02:03"), QStringLiteral("4"), QStringLiteral("1000"),
                                  QStringLiteral("3000"),     QStringLiteral("2000"), QStringLiteral("  Low"),
                                  QStringLiteral("72"),       QString(),              QStringLiteral("42.5"),
                                  QString(),                  QStringLiteral("49.6")};
    QCOMPARE(fields, expected);
    // Midnight keeps its leading zeros.
    QCOMPARE(datalog::rowFields(m, limits, QTime(0, 0, 0), QString()).at(0), QStringLiteral("00:00:00"));
}

QTEST_GUILESS_MAIN(DataLogFormatTest)
#include "tst_datalogformat.moc"
