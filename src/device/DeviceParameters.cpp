/*
 * Moves the calibration and identity between InstrumentState and the board's flash through
 * BoardLibrary word reads and writes, and shows problems through Prompts. Calibration values live
 * in two banks chosen by the factory flag, each value as two 16-bit words laid out by
 * flashmap::kBankLayout. LoadParameters reads a bank, then the marker, then the identity, and only
 * then derives the unit factors. StoreParameters writes the bank and the marker before the
 * identity. Library exceptions are caught in each public method and shown in a Calibration Error
 * box.
 */
#include "device/DeviceParameters.h"

#include "core/rules/InstrumentState.h"
#include "device/rules/DerivedFactors.h"
#include "device/rules/FlashMap.h"
#include "platform/BoardLibrary.h"
#include "platform/Prompts.h"

#include <array>
#include <vector>

namespace {

const QString kCalibrationErrorTitle = QStringLiteral("Calibration Error");

QString describe(const BoardLibraryError& error)
{
    // The library's error text is taken as UTF-8.
    return QString::fromUtf8(error.what());
}

int bankAddress(const flashmap::ValueSlot& slot, bool factory)
{
    // Each slot's whole-part word sits at this address and its fraction word 2 addresses later;
    // bankOffset moves the pair between the two banks.
    return flashmap::WorkingBankBase + slot.offset + flashmap::bankOffset(factory);
}

}  // namespace

DeviceParameters::DeviceParameters(BoardLibrary& board, Prompts& prompts, InstrumentState& state)
    : board_(board), prompts_(prompts), state_(state)
{
}

StartupChoice DeviceParameters::SetupChannelQueue()
{
    // Pressure, temperature and flow, each at gain 16.
    static constexpr std::array<qint16, 3> kChannels{0, 1, 2};
    static constexpr std::array<qint16, 3> kGains{16, 16, 16};

    int result = 0;
    try {
        result = board_.LoadChannelQueue(flashmap::BoardNumber, kChannels, kGains, static_cast<int>(kChannels.size()));
    } catch (const BoardLibraryError& error) {
        // Without a working library the program can still show files and settings, so
        // start-up goes on as it does without the instrument.
        reportFailure(QStringLiteral("Board Setup Error."), describe(error));
        return StartupChoice::GoOn;
    }

    // Zero is success. Results of 4 and up are shown as a board error. Any other nonzero result is
    // taken as the instrument being absent and offers to exit.
    if (result == 0)
        return StartupChoice::GoOn;

    if (result >= 4) {
        prompts_.show({kProgramTitle,
                       QStringLiteral("Error setting board gains!  Error: %1\n"
                                      "Try shutting down this software, reconnecting the USB cable, and reloading software")
                           .arg(result),
                       PromptIcon::Critical, PromptButtons::Ok});
        return StartupChoice::GoOn;
    }

    const PromptAnswer answer = prompts_.show(
        {QStringLiteral("WARNING"),
         QStringLiteral("The Duriza Ravaz does not appear to be connected to the PC,\n\n"
                        "You must connect the Duriza Ravaz to the PC before starting this program.\n"
                        "Do you wish to exit?"),
         PromptIcon::None, PromptButtons::YesNo});
    return answer == PromptAnswer::Yes ? StartupChoice::Exit : StartupChoice::GoOn;
}

void DeviceParameters::LoadParameters(bool factory)
{
    bool marked = false;
    try {
        for (const flashmap::ValueSlot& slot : flashmap::kBankLayout) {
            const int address = bankAddress(slot, factory);
            const quint16 whole = board_.ReadWord(flashmap::BoardNumber, address);
            const quint16 fraction = board_.ReadWord(flashmap::BoardNumber, address + 2);
            // A slot without a field is still read, but its words are dropped.
            if (slot.field)
                state_.calibration.*slot.field = flashmap::joinPair(whole, fraction);
        }
        // One marker serves both banks: any store writes it.
        marked = board_.ReadWord(flashmap::BoardNumber, flashmap::MarkerAddress) == flashmap::MarkerValue;
    } catch (const BoardLibraryError& error) {
        // The values read so far stay; the identity and the derived factors are left as they were.
        reportFailure(QStringLiteral("Read Flash Error."), describe(error));
        return;
    }

    // Without the marker, serial and model number keep their earlier values. The tag is read
    // either way, and the factors are derived from the values just loaded.
    state_.identity.FactoryRecordBlank = !marked;
    if (marked)
        ReadFactoryIdentity();
    ReadTagId();
    unitfactors::deriveUnitFactors(state_.calibration);
}

void DeviceParameters::StoreParameters(bool factory, const IdentityEntry& entry)
{
    try {
        int failures = 0;
        const auto write = [&](int address, quint16 word) {
            if (board_.WriteWord(flashmap::BoardNumber, address, word) != 0)
                ++failures;
        };

        for (const flashmap::ValueSlot& slot : flashmap::kBankLayout) {
            // Slots without a field are never written, so their flash words keep whatever they
            // held.
            if (!slot.field)
                continue;
            const float value = state_.calibration.*slot.field;
            const Expected<qint16> whole = flashmap::IntegerWord(value);
            if (!whole) {
                // A value whose whole part does not fit stops the store here. Earlier slots are
                // already written; the marker and the identity are not.
                reportFailure(QStringLiteral("Write Flash Error."), whole.error());
                return;
            }
            const int address = bankAddress(slot, factory);
            write(address, static_cast<quint16>(*whole));
            write(address + 2, flashmap::FractionWord(value));
        }
        // Written whatever happened so far, so that a later load still finds the identity.
        write(flashmap::MarkerAddress, flashmap::MarkerValue);

        // failures counts every refused word, the marker's included, so one refused value can add
        // 2.
        if (failures > 0) {
            prompts_.show({QStringLiteral("Download Error!"),
                           QStringLiteral("Failed to Store %1 Calibration Parameters\n\nPlease Try Saving Again.").arg(failures),
                           PromptIcon::Critical, PromptButtons::Ok});
            return;
        }

        // The message speaks of the calibration, which is in place; whether every identity
        // word was written does not change it.
        if (factory) {
            // A factory store writes serial and model number; any other store writes only the tag.
            WriteFactoryIdentity(entry);
            prompts_.show({QStringLiteral("Download Successful"), QStringLiteral("Storing Factory Defaults Successful"),
                           PromptIcon::None, PromptButtons::Ok});
        } else {
            WriteTagId(entry);
            prompts_.show({QStringLiteral("Download Successful"), QStringLiteral("Storing Calibration Parameters Successful"),
                           PromptIcon::None, PromptButtons::Ok});
        }
    } catch (const BoardLibraryError& error) {
        reportFailure(QStringLiteral("Write Flash Error."), describe(error));
    }
}

bool DeviceParameters::WriteFactoryIdentity(const IdentityEntry& entry)
{
    try {
        // The model is written even when the serial had a refused word. An exception from the
        // serial write skips the model and is reported.
        const bool serialWritten = writeText(entry.serial, flashmap::SerialNumberAddress, flashmap::SerialNumberWords);
        const bool modelWritten = writeText(entry.model, flashmap::ModelNumberAddress, flashmap::ModelNumberWords);
        return serialWritten && modelWritten;
    } catch (const BoardLibraryError& error) {
        reportFailure(QStringLiteral("Write Serial Number Flash Error."), describe(error));
        return false;
    }
}

bool DeviceParameters::WriteTagId(const IdentityEntry& entry)
{
    try {
        return writeText(entry.tag, flashmap::TagIdAddress, flashmap::TagIdWords);
    } catch (const BoardLibraryError& error) {
        reportFailure(QStringLiteral("Write Tag ID Flash Error."), describe(error));
        return false;
    }
}

void DeviceParameters::ReadFactoryIdentity()
{
    try {
        state_.identity.SerialNumber = readText(flashmap::SerialNumberAddress, flashmap::SerialNumberWords);
        state_.identity.ModelNumber = readText(flashmap::ModelNumberAddress, flashmap::ModelNumberWords);
    } catch (const BoardLibraryError& error) {
        reportFailure(QStringLiteral("Read Serial Number Flash Error."), describe(error));
    }
}

void DeviceParameters::ReadTagId()
{
    try {
        state_.identity.TagId = readText(flashmap::TagIdAddress, flashmap::TagIdWords);
    } catch (const BoardLibraryError& error) {
        reportFailure(QStringLiteral("Read Tag ID Flash Error."), describe(error));
    }
}

// Every word is attempted even after one fails: a refused word costs one character, not the rest.
bool DeviceParameters::writeText(const QString& text, int firstAddress, int wordCount)
{
    bool allWritten = true;
    // textWords supplies each word with its address. A thrown library error still ends the loop
    // and reaches the caller's catch.
    for (const flashmap::AddressedWord& stored : flashmap::textWords(text, firstAddress, wordCount)) {
        if (board_.WriteWord(flashmap::BoardNumber, stored.address, stored.word) != 0)
            allWritten = false;
    }
    return allWritten;
}

QString DeviceParameters::readText(int firstAddress, int wordCount)
{
    std::vector<quint16> words;
    words.reserve(static_cast<std::size_t>(wordCount));
    // Words sit 2 addresses apart. An exception leaves the caller's identity field unchanged,
    // since it is assigned only after every read.
    for (int i = 0; i < wordCount; ++i)
        words.push_back(board_.ReadWord(flashmap::BoardNumber, firstAddress + 2 * i));
    return flashmap::unpackText(words);
}

void DeviceParameters::reportFailure(const QString& firstLine, const QString& description)
{
    // The first line names the operation, a blank line follows, then the library's or the check's
    // description.
    prompts_.show({kCalibrationErrorTitle, firstLine + QStringLiteral("\n\n") + description, PromptIcon::Critical,
                   PromptButtons::Ok});
}
