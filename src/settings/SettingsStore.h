#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ProgramContext;
class frmSensorArray;

// Keeps the operator's units, chart scales, alarm positions and acquisition rate between
// runs: restored by replaying the same controls the operator would use, written when the main
// window closes.
class SettingsStore {
public:
    static constexpr int kDefaultFrequency = 10044;

    SettingsStore(ProgramContext& context, frmSensorArray& window);

    void LoadPrviousSettings();
    // Writes the main window's keys; a failure is reported to the operator.
    void writeMainWindowSettings();

private:
    void restoreRate();
    void restoreUnits();
    void restoreScales();
    void restoreAlarms();
    qint16 readPosition(const QString& key, qint16 defaultValue);
    void reportUnusable(const QString& key, const QString& value, const QString& used);

    ProgramContext& context_;
    frmSensorArray& window_;
    QStringList unusable_;
    bool reported_ = false;
};
