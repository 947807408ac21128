/*
 * Checks the run clock's text and time rules without a GUI: elapsed seconds become the
 * elapsed-time label, a run start text plus elapsed seconds becomes a sample clock time, a time of
 * day becomes the run start text, a test period is judged reached or not, and a Measurement's
 * fields are clamped. Each data-driven slot pairs a _data table with a check that fetches its
 * columns by name.
 */
#include "core/rules/RunClock.h"

#include <QTest>

#include <cmath>

class RunClockTest : public QObject {
    Q_OBJECT
private slots:
    void elapsedTimeText_data();
    void elapsedTimeText();
    void sampleTime_data();
    void sampleTime();
    void runStartTimeIsTwelveHourWithSeconds();
    void testPeriod_data();
    void testPeriod();
    void clampMakesNegativeAndInvalidValuesZero();
};

void RunClockTest::elapsedTimeText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("start") << 0 << "Elapsed Time = 00:00:00";
    // 3723 s is 1 h, 2 min and 3 s; the hour field widens past two digits rather than wrapping, as
    // 360000 s reads 100 hours.
    QTest::newRow("1:02:03") << 3723 << "Elapsed Time = 01:02:03";
    QTest::newRow("3725") << 3725 << "Elapsed Time = 01:02:05";
    QTest::newRow("a hundred hours") << 360000 << "Elapsed Time = 100:00:00";
}

void RunClockTest::elapsedTimeText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(runclock::elapsedTimeText(seconds), text);
}

void RunClockTest::sampleTime_data()
{
    QTest::addColumn<QString>("runStart");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("sample");
    // The run start text pads the hour with a zero and the sample text does not: 01:02:03 PM plus
    // 5 s reads 1:02:08 PM.
    QTest::newRow("afternoon") << "01:02:03 PM" << 5 << "1:02:08 PM";
    QTest::newRow("morning") << "09:00:00 AM" << 3600 << "10:00:00 AM";
    // Past midnight the time of day goes on; no date of a base day appears.
    QTest::newRow("past midnight") << "11:59:58 PM" << 3 << "12:00:01 AM";
    // 86460 s is a day and a minute, and only the minute shows.
    QTest::newRow("a day later") << "10:00:00 AM" << 86400 + 60 << "10:01:00 AM";
    // An empty run start counts from midnight, so 65 s reads 12:01:05 AM.
    QTest::newRow("no start yet") << "" << 65 << "12:01:05 AM";
}

void RunClockTest::sampleTime()
{
    QFETCH(QString, runStart);
    QFETCH(int, elapsed);
    QFETCH(QString, sample);
    QCOMPARE(runclock::sampleTimeText(runclock::sampleClockTime(runStart, elapsed)), sample);
}

void RunClockTest::runStartTimeIsTwelveHourWithSeconds()
{
    QCOMPARE(runclock::runStartTimeText(QTime(13, 2, 3)), QStringLiteral("01:02:03 PM"));
    QCOMPARE(runclock::runStartTimeText(QTime(0, 0, 9)), QStringLiteral("12:00:09 AM"));
}

void RunClockTest::testPeriod_data()
{
    QTest::addColumn<QString>("hours");
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<bool>("reached");
    // The period is reached once elapsed seconds reach hours × 3600 + minutes × 60: 59 of 60 is
    // not, 60 is.
    QTest::newRow("one minute, 59 s") << "0" << "1" << 59 << false;
    QTest::newRow("one minute, 60 s") << "0" << "1" << 60 << true;
    QTest::newRow("zero period, first Measurement") << "0" << "0" << 1 << true;
    QTest::newRow("four hours not yet") << "4" << "0" << 14399 << false;
    QTest::newRow("four hours") << "4" << "0" << 14400 << true;
    QTest::newRow("captions without numbers count 0") << "x" << "" << 1 << true;
}

void RunClockTest::testPeriod()
{
    QFETCH(QString, hours);
    QFETCH(QString, minutes);
    QFETCH(int, elapsed);
    QFETCH(bool, reached);
    QCOMPARE(runclock::testPeriodReached(hours, minutes, elapsed), reached);
}

void RunClockTest::clampMakesNegativeAndInvalidValuesZero()
{
    // Fields fill in the order PAvg, PMax, PMin, Temp, Flow, Power, so the NaN lands in Temp and
    // comes back as 0.
    const Measurement clamped = runclock::clamped({-1.0f, 12.0f, -0.5f, std::nanf(""), 3.5f, -2.0f});
    QCOMPARE(clamped.PAvg, 0.0f);
    QCOMPARE(clamped.PMax, 12.0f);
    QCOMPARE(clamped.PMin, 0.0f);
    QCOMPARE(clamped.Temp, 0.0f);
    QCOMPARE(clamped.Flow, 3.5f);
    QCOMPARE(clamped.Power, 0.0f);
}

QTEST_GUILESS_MAIN(RunClockTest)
#include "tst_runclock.moc"
