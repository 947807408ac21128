#pragma once

#include "core/rules/InstrumentState.h"

// The instrument stores only three slopes (psi, degrees Celsius and gallons per minute per
// volt); the other six unit factors are derived from them. Each product is worked out in
// double precision from the exact decimal constant and then kept in single precision, so a
// factor is the same whether it was derived in the calibration window or after a load.
namespace unitfactors {

inline constexpr double KPAperPSI = 6.894757;
inline constexpr double MPAperPSI = 0.006894757293;
inline constexpr double BarPerPSI = 0.06894757;
inline constexpr double Kgcm2PerPSI = 0.07030696;
inline constexpr double FperC = 1.8;
inline constexpr double LPMperGPM = 3.785412;

// mScaleFactorKPA, mScaleFactorMPA, mScaleFactorBar and mScaleFactorKgcm2 from mScaleFactorPSI.
void derivePressureFactors(CalibrationSet& set);

// mScaleFactorF from mScaleFactorC.
void deriveTemperatureFactor(CalibrationSet& set);

// mScaleFactorLPM from mScaleFactorGPM.
void deriveFlowFactor(CalibrationSet& set);

// All six derived factors from the three stored slopes.
void deriveUnitFactors(CalibrationSet& set);

}  // namespace unitfactors
