/*
 * Checks the unit factors derived from a calibration set's three stored slopes: PSI gives KPA,
 * MPA, Bar and Kgcm2, C gives F, and GPM gives LPM. Results are compared as general number text,
 * and three of them also exactly against a double product rounded to float. The per-sensor
 * functions are checked to write only their own sensor's fields, with -1 marking the fields they
 * must leave alone.
 */
#include "core/rules/NumberText.h"
#include "device/rules/DerivedFactors.h"

#include <QTest>

class TestDerivedFactors : public QObject {
    Q_OBJECT

private slots:
    void derivesFromTheStoredSlopes_data();
    void derivesFromTheStoredSlopes();
    void eachSensorDerivesOnlyItsOwnFactors();
};

void TestDerivedFactors::derivesFromTheStoredSlopes_data()
{
    QTest::addColumn<float>("psi");
    QTest::addColumn<float>("celsius");
    QTest::addColumn<float>("gpm");
    // General number text of KPA, MPA, Bar, Kgcm2, F, LPM.
    QTest::addColumn<QStringList>("factors");

    // 1250 × 6.894757 gives 8618.446 and 26.667 × 1.8 gives 48: the F factor scales a slope, so no
    // offset enters it.
    QTest::newRow("1250 psi, 26.66667 C, 2.5 gpm per volt")
        << 1250.0f << float(80.0 / 3.0) << 2.5f
        << QStringList{"8618.446", "8.618446", "86.18446", "87.8837", "48", "9.46353"};
    QTest::newRow("unit slopes are the constants")
        << 1.0f << 1.0f << 1.0f << QStringList{"6.894757", "0.006894758", "0.06894757", "0.07030696", "1.8", "3.785412"};
    // Zero slopes give zero factors, and negative slopes give negative factors with the same
    // constants.
    QTest::newRow("zero") << 0.0f << 0.0f << 0.0f << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("negative") << -100.0f << -10.0f << -1.0f
                              << QStringList{"-689.4757", "-0.6894757", "-6.894757", "-7.030696", "-18", "-3.785412"};
}

void TestDerivedFactors::derivesFromTheStoredSlopes()
{
    QFETCH(float, psi);
    QFETCH(float, celsius);
    QFETCH(float, gpm);
    QFETCH(QStringList, factors);

    CalibrationSet set;
    set.mScaleFactorPSI = psi;
    set.mScaleFactorC = celsius;
    set.mScaleFactorGPM = gpm;
    unitfactors::deriveUnitFactors(set);

    const QStringList derived{numtext::generalText(set.mScaleFactorKPA), numtext::generalText(set.mScaleFactorMPA),
                              numtext::generalText(set.mScaleFactorBar), numtext::generalText(set.mScaleFactorKgcm2),
                              numtext::generalText(set.mScaleFactorF), numtext::generalText(set.mScaleFactorLPM)};
    QCOMPARE(derived, factors);

    // Worked out in double precision and only then kept as a float.
    QVERIFY(set.mScaleFactorMPA == float(double(psi) * 0.006894757293));
    QVERIFY(set.mScaleFactorBar == float(double(psi) * 0.06894757));
    QVERIFY(set.mScaleFactorLPM == float(double(gpm) * 3.785412));
    QCOMPARE(set.mScaleFactorPSI, psi);
}

// The calibration window applies one sensor at a time; the other sensors' factors stay.
void TestDerivedFactors::eachSensorDerivesOnlyItsOwnFactors()
{
    CalibrationSet set;
    set.mScaleFactorPSI = 1000.0f;
    set.mScaleFactorC = 10.0f;
    set.mScaleFactorGPM = 2.0f;
    // -1 marks the fields the pressure step must not touch.
    set.mScaleFactorF = -1.0f;
    set.mScaleFactorLPM = -1.0f;

    unitfactors::derivePressureFactors(set);
    QCOMPARE(set.mScaleFactorBar, float(1000.0 * 0.06894757));
    QCOMPARE(set.mScaleFactorF, -1.0f);
    QCOMPARE(set.mScaleFactorLPM, -1.0f);

    unitfactors::deriveTemperatureFactor(set);
    // 10 × 1.8 = 18, while LPM keeps its mark.
    QCOMPARE(set.mScaleFactorF, 18.0f);
    QCOMPARE(set.mScaleFactorLPM, -1.0f);

    // KPA is marked only now, after the pressure step set it, so the flow step is seen not to redo
    // pressure.
    set.mScaleFactorKPA = -1.0f;
    unitfactors::deriveFlowFactor(set);
    QCOMPARE(set.mScaleFactorLPM, float(2.0 * 3.785412));
    QCOMPARE(set.mScaleFactorKPA, -1.0f);
}

QTEST_APPLESS_MAIN(TestDerivedFactors)
#include "tst_derivedfactors.moc"
