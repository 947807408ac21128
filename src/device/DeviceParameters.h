#pragma once

#include <QString>

class BoardLibrary;
class Prompts;
struct InstrumentState;

// The identity texts to store, as the calibration window's three boxes hold them.
struct IdentityEntry {
    QString serial;
    QString model;
    QString tag;
};

// Whether start-up goes on after the board's channel queue was set up.
enum class StartupChoice { GoOn, Exit };

// Moves the calibration and the identity between the instrument's parameter memory and the
// instrument state, and prepares the board for scanning at start-up. Every failure is told to
// the operator in a message box; none escapes to the caller.
class DeviceParameters {
public:
    DeviceParameters(BoardLibrary& board, Prompts& prompts, InstrumentState& state);

    // Loads the scan's channel queue and asks whether to exit when the instrument does not
    // answer.
    StartupChoice SetupChannelQueue();

    // Reads the working or factory bank into the calibration, then the identity, then derives
    // the unit factors. The serial and model numbers are read only when the memory carries
    // its marker, that is when it has been stored at least once.
    void LoadParameters(bool factory);

    // Writes the calibration into the working or factory bank, then the marker, then (when
    // every word was written) the tag ID for the working bank or the serial and model numbers
    // for the factory bank, and tells the operator how it went.
    void StoreParameters(bool factory, const IdentityEntry& entry);

    // Each returns whether every word was written.
    bool WriteFactoryIdentity(const IdentityEntry& entry);
    bool WriteTagId(const IdentityEntry& entry);

    void ReadFactoryIdentity();
    void ReadTagId();

private:
    bool writeText(const QString& text, int firstAddress, int wordCount);
    QString readText(int firstAddress, int wordCount);
    void reportFailure(const QString& firstLine, const QString& description);

    BoardLibrary& board_;
    Prompts& prompts_;
    InstrumentState& state_;
};
