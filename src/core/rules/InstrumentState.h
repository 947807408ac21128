#pragma once

#include <QString>
#include <QtGlobal>

// The program-wide state that every window reads and writes. One instance lives in the
// program context; every field starts at zero, false or empty text.

// The processed values of one averaging block, already rounded to what the meters show.
struct Measurement {
    float PAvg = 0;   // pressure display unit, whole number
    float PMax = 0;
    float PMin = 0;
    float Temp = 0;   // one decimal
    float Flow = 0;   // one decimal
    float Power = 0;  // one decimal
};

// Limits in display units, each an up/down position times the unit's alarm step.
struct AlarmLimits {
    qint32 PHighLimit = 0;
    qint32 PLowLimit = 0;
    qint32 THighLimit = 0;
    qint32 TLowLimit = 0;
    qint32 QHighLimit = 0;
    qint32 QLowLimit = 0;
    qint16 AlarmPmax = 0;
    qint16 AlarmPmin = 0;
    qint16 AlarmTmax = 0;
    qint16 AlarmTmin = 0;
    qint16 AlarmQmax = 0;
    qint16 AlarmQmin = 0;
};

// Latched alarms: set by the evaluation, cleared only by the reset.
struct AlarmFlags {
    bool PHighAlarm = false;
    bool PLowAlarm = false;
    bool QHighAlarm = false;
    bool QLowAlarm = false;
    bool THighAlarm = false;
    bool TLowAlarm = false;
};

// The active conversion factors. The unit words themselves are the meters' unit texts and
// the temperature menu's check mark, which stay the one source for whoever needs a unit.
struct UnitSelection {
    float PressureFactor = 0;
    float TempFactor = 0;
    float FlowFactor = 0;
};

// The instrument's calibration: p, t, q for the pressure, temperature and flow sensors,
// FS the full-scale point, MS the minimum-scale (zero) point.
struct CalibrationSet {
    float mScaleFactorPSI = 0;
    float mScaleFactorBar = 0;
    float mScaleFactorKPA = 0;
    float mScaleFactorMPA = 0;
    float mScaleFactorKgcm2 = 0;
    float mScaleFactorF = 0;
    float mScaleFactorC = 0;
    float mScaleFactorGPM = 0;
    float mScaleFactorLPM = 0;
    float pFSvolts = 0;
    float tFSvolts = 0;
    float qFSvolts = 0;
    float pFSunits = 0;
    float tFSunits = 0;
    float qFSunits = 0;
    float pMSvolts = 0;
    float tMSvolts = 0;
    float qMSvolts = 0;
    float pMSunits = 0;
    float tMSunits = 0;
    float qMSunits = 0;
    float pCutoff = 0;
    float qCutoff = 0;
};

struct DeviceIdentity {
    QString SerialNumber;
    QString ModelNumber;
    QString TagId;
    bool FactoryRecordBlank = false;  // the parameter memory lacks its marker word
};

struct RunState {
    qint32 ElapsedSeconds = 0;  // Measurements formed since the run began, one per second
    QString RunStartTime;       // "hh:mm:ss AM/PM"
    QString SampleTime;         // clock time of the current Measurement
    QString LogFilePath;
    bool Recording = false;
    qint16 AveragingCount = 0;  // scan blocks averaged into one Measurement
};

struct InstrumentState {
    Measurement measurement;
    AlarmLimits alarmLimits;
    AlarmFlags alarmFlags;
    UnitSelection units;
    CalibrationSet calibration;
    DeviceIdentity identity;
    RunState run;
};
