#pragma once

class ProgramContext;
class frmSensorArray;

// The operator's control over acquisition and recording: Run, Record, Stop, the record modes
// and the log interval that bounds every run.
class RecordingControl {
public:
    RecordingControl(ProgramContext& context, frmSensorArray& window);

    void btnRun_Click();
    void btnStart_Click();
    // Also run by the scan cycle when the test period is reached.
    void btnStop_Click();
    void mnuRecord_Click();
    void mnuRecordAll_Click();
    void mnuCaptureSingle_Click();
    void UpDownHours_Change();
    void UpDownMinutes_Change();
    void Timer2_Timer();

    // Whether the last Stop ended a recording (its Measurement is then logged as the last row).
    bool lastStopEndedRecording() const { return lastStopEndedRecording_; }

private:
    void showTestPeriod();
    void startAcquisition();

    ProgramContext& context_;
    frmSensorArray& window_;
    bool lastStopEndedRecording_ = false;
    // Set by the first Record after the program starts, never cleared.
    bool GraphStarted = false;
};
