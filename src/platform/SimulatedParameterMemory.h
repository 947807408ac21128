#pragma once

#include "core/rules/Expected.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The simulated instrument's parameter memory: 512 words of 16 bits at the even addresses 0 to
// 1022, kept in a small text file so that what the program stores survives a restart. Every
// write reaches the file before it returns.
class SimulatedParameterMemory {
public:
    static constexpr int kAddressSpace = 1024;
    static constexpr int kWordCount = kAddressSpace / 2;
    using Words = std::array<quint16, kWordCount>;

    // Loads the memory from the file; a missing, unreadable or damaged file is replaced by a
    // new memory holding the factory calibration and identity.
    explicit SimulatedParameterMemory(QString filePath);

    // Empty outside the memory (an odd address or one beyond its end).
    std::optional<quint16> read(int address) const;

    // Stores the word and saves the memory; nothing changes when either fails.
    Status write(int address, quint16 word);

    // A memory as it leaves the factory: the same calibration in the working and the factory
    // bank, serial and model numbers, a customer tag and the marker word.
    static Words factoryContents();

    QString filePath() const { return filePath_; }

private:
    static std::optional<int> indexOf(int address);
    Status save() const;

    QString filePath_;
    Words words_{};
};
