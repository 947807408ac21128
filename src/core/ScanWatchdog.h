#pragma once

class ProgramContext;
class frmSensorArray;

// Notices when the scan's blocks stop arriving, restarts the scan and counts the restarts;
// gives up after kRestartLimit. Beside it the activity LED blinks while blocks arrive.
class ScanWatchdog {
public:
    static constexpr int kRestartLimit = 65000;

    explicit ScanWatchdog(frmSensorArray& window);

    void Timer1_Timer();
    void TimerLED_Timer();

private:
    frmSensorArray& window_;
};
