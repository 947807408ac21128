#pragma once

class ProgramContext;
class frmSensorArray;

// Writes the CSV data log through the main window's log writer: the header block when the
// file is still empty, then a row per Measurement while recording (or per capture).
class DataLog {
public:
    DataLog(ProgramContext& context, frmSensorArray& window);

    // Lets the operator pick the log file and hands it to the writer.
    void ChooseLogFile();

    // Called by the scan cycle for every Measurement; decides by itself whether a row is due.
    void WriteLogRow();

private:
    bool captureMode() const;

    ProgramContext& context_;
    frmSensorArray& window_;
};
