/*
 * Builds the acquisition used out of the box: one simulated instrument, shared by the board
 * library and by every scan control that createScan makes.
 */
#include "platform/Acquisition.h"

#include "platform/SimulatedAnalogInScan.h"
#include "platform/SimulatedBoardLibrary.h"
#include "platform/SimulatedInstrument.h"

#include <memory>

Acquisition createDefaultAcquisition(const QString& memoryFile)
{
    auto instrument = std::make_shared<SimulatedInstrument>(memoryFile, simulationOptionsFromEnvironment());
    Acquisition acquisition;
    acquisition.board = std::make_unique<SimulatedBoardLibrary>(instrument);
    // Capturing the shared pointer keeps the instrument alive while createScan exists, even after
    // board is destroyed.
    acquisition.createScan = [instrument](double designRate, QObject* parent) -> AnalogInScan* {
        return new SimulatedAnalogInScan(instrument, designRate, parent);
    };
    return acquisition;
}
