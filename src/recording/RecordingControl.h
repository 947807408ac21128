#pragma once

class ProgramContext;
class frmSensorArray;

// The operator's control over acquisition: Run, Stop and the log interval.
class RecordingControl {
public:
    RecordingControl(ProgramContext& context, frmSensorArray& window);

    void btnRun_Click();
    // Also run by the scan cycle when the test period is reached.
    void btnStop_Click();
    void UpDownHours_Change();
    void UpDownMinutes_Change();

    // Whether the last Stop ended a recording (its Measurement is then logged as the last row).
    bool lastStopEndedRecording() const { return lastStopEndedRecording_; }

private:
    void showTestPeriod();

    ProgramContext& context_;
    frmSensorArray& window_;
    bool lastStopEndedRecording_ = false;
};
