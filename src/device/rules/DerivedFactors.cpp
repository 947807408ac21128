/*
 * Fills the six derived unit factors of a calibration set from its three stored slopes, each by
 * one double-precision product rounded once to single precision.
 */
#include "device/rules/DerivedFactors.h"

namespace unitfactors {

namespace {

float scaled(float slope, double constant)
{
    return static_cast<float>(static_cast<double>(slope) * constant);
}

}  // namespace

void derivePressureFactors(CalibrationSet& set)
{
    set.mScaleFactorKPA = scaled(set.mScaleFactorPSI, KPAperPSI);
    set.mScaleFactorMPA = scaled(set.mScaleFactorPSI, MPAperPSI);
    set.mScaleFactorBar = scaled(set.mScaleFactorPSI, BarPerPSI);
    set.mScaleFactorKgcm2 = scaled(set.mScaleFactorPSI, Kgcm2PerPSI);
}

void deriveTemperatureFactor(CalibrationSet& set)
{
    set.mScaleFactorF = scaled(set.mScaleFactorC, FperC);
}

void deriveFlowFactor(CalibrationSet& set)
{
    set.mScaleFactorLPM = scaled(set.mScaleFactorGPM, LPMperGPM);
}

// Each step reads only a stored slope and writes its own fields, so the call order does not
// matter.
void deriveUnitFactors(CalibrationSet& set)
{
    derivePressureFactors(set);
    deriveTemperatureFactor(set);
    deriveFlowFactor(set);
}

}  // namespace unitfactors
