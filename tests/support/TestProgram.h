#pragma once

#include "core/ProgramContext.h"
#include "core/rules/InstrumentState.h"
#include "support/MemoryBoard.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedScan.h"

#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class frmSensorArray;

// A whole program built on doubles: a memory-backed board, scripted scans and prompts, and a
// settings file and folders of its own in a temporary folder.
class TestProgram {
public:
    struct Options {
        ProgramVersion version{3, 0, 0};
        // Scan blocks per Measurement, stored as the acquisition rate before start-up.
        int blocksPerMeasurement = 1;
        // Fills the board's memory before start-up; by default testCalibration() and a tag.
        std::function<void(MemoryBoard&)> prepareBoard;
        // Called with every scan control the program makes, as it makes it.
        std::function<void(ScriptedScan&)> prepareScan;
    };

    TestProgram();
    explicit TestProgram(Options options);
    ~TestProgram();

    ProgramContext& context() { return *context_; }
    InstrumentState& state() { return context_->state(); }
    ScriptedPrompts& prompts() { return *prompts_; }
    MemoryBoard& board() { return *board_; }
    // The scan controls in the order the program made them; the main window's comes first.
    ScriptedScan& scan(int index = 0) { return *scans_.at(index); }
    int quitRequests() const { return quitRequests_; }
    QString settingsFile() const;
    // A setting as the store holds it now, or nothing.
    std::optional<QString> storedSetting(const QString& key) const;
    void storeSetting(const QString& key, const QString& value);

    // Runs the load sequence, as the start-up window's timer does.
    frmSensorArray& start();
    frmSensorArray& window();

    // Delivers the blocks of one Measurement, each channel at one constant voltage.
    void deliverMeasurement(float pressureVolts, float temperatureVolts, float flowVolts);

    // A simple calibration: 0 V is zero for every sensor; 1 V is 1000 PSI, 100 C, 10 GPM.
    static CalibrationSet testCalibration();
    // Writes a calibration into the working bank, the marker and the identity records.
    static void storeInstrument(MemoryBoard& board, const CalibrationSet& calibration, const DeviceIdentity& identity);

private:
    Options options_;
    QTemporaryDir folder_;
    ScriptedPrompts* prompts_ = nullptr;
    MemoryBoard* board_ = nullptr;
    QList<ScriptedScan*> scans_;
    int quitRequests_ = 0;
    std::unique_ptr<ProgramContext> context_;
};
