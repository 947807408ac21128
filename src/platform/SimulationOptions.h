#pragma once

#include <QList>
#include <QStringView>

#include <optional>

// How the simulated instrument misbehaves, for demonstrations and tests. Read once, when the
// acquisition is created, from the environment variable TARVEX_SIMULATION: a comma-separated
// list of the switches below. Unset or empty means a healthy instrument.
//
//   absent                   the instrument does not answer: loading the channel queue reports
//                            it missing (code 1), every word reads 0 and every word write
//                            fails; the scan still runs and delivers noise around 0 V
//   board-error              loading the channel queue fails with board error 6
//   fail-writes=ADDR:ADDR    word writes to these even addresses fail (e.g. fail-writes=512:590)
//   fail-writes=all          every word write fails
//   stall-after=N            after N blocks following each start the scan goes silent until it
//                            is stopped and started again; stall-after=0 never delivers a block
//
// Example: TARVEX_SIMULATION=fail-writes=590,stall-after=500
// Unknown switches and malformed values are ignored with a warning.
struct SimulationOptions {
    bool absent = false;
    bool boardError = false;
    bool failAllWrites = false;
    QList<int> failWriteAddresses;
    std::optional<int> stallAfterBlocks;

    bool failsWriteTo(int address) const
    {
        return failAllWrites || failWriteAddresses.contains(address);
    }
};

SimulationOptions parseSimulationOptions(QStringView switches);

// The options named by TARVEX_SIMULATION.
SimulationOptions simulationOptionsFromEnvironment();
