#pragma once

#include <QtGlobal>

#include <span>
#include <stdexcept>

// Raised when the board library itself cannot run (not installed, not loadable, crashed);
// the text is the description shown to the operator.
class BoardLibraryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The three functions of the data-acquisition board's library that the program uses.
class BoardLibrary {
public:
    virtual ~BoardLibrary() = default;

    // Loads the scan's channel queue. Result 0: success; 1 to 3: the instrument does not
    // answer; 4 or more: a board error.
    virtual int LoadChannelQueue(int boardNumber, std::span<const qint16> channels,
                                 std::span<const qint16> gains, int count) = 0;

    // The 16-bit word at an even address of the instrument's parameter memory.
    virtual quint16 ReadWord(int boardNumber, int address) = 0;

    // Stores a word; result 0 on success, an error code otherwise.
    virtual int WriteWord(int boardNumber, int address, quint16 word) = 0;
};
