#pragma once

#include "platform/AnalogInScan.h"
#include "platform/BoardLibrary.h"

#include <QString>

#include <functional>
#include <memory>

// What the program acquires through: the board library and a way to make scan controls.
// Nothing outside this folder knows whether they drive a real board or the simulated
// instrument.
struct Acquisition {
    std::unique_ptr<BoardLibrary> board;
    // A new scan control with its design rate (samples per second per channel), owned by parent.
    std::function<AnalogInScan*(double designRate, QObject* parent)> createScan;
};

// The acquisition the program runs on out of the box: the simulated instrument, keeping its
// parameter memory in memoryFile and configured by the TARVEX_SIMULATION environment
// variable (see the README).
Acquisition createDefaultAcquisition(const QString& memoryFile);
