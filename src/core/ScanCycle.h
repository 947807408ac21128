#pragma once

class ProgramContext;
class frmSensorArray;

// The heartbeat: runs for every block the main scan delivers and, once per averaging block,
// turns the new Measurement into the run clock, the test-period stop, the chart, the meters,
// the alarms and the data log row.
class ScanCycle {
public:
    ScanCycle(ProgramContext& context, frmSensorArray& window);

    void AnalogInScan1_BlockReady();

private:
    void advanceRunClock();
    void feedChartAndMeters();

    ProgramContext& context_;
    frmSensorArray& window_;
};
