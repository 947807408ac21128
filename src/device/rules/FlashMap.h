#pragma once

#include "core/rules/Expected.h"
#include "core/rules/InstrumentState.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <array>
#include <span>
#include <vector>

// The instrument's parameter memory: 16-bit words at even addresses on board 1. Calibration
// values are kept twice, in a working bank and a factory bank of the same layout, each value
// as a pair of words (whole part, then ten-thousandths two addresses above). Identity texts
// are kept one character per word.
namespace flashmap {

inline constexpr int BoardNumber = 1;
inline constexpr int WorkingBankBase = 512;
inline constexpr int FactoryBankOffset = 100;
inline constexpr int MarkerAddress = 590;  // shared by both banks
inline constexpr quint16 MarkerValue = 1234;
inline constexpr int SerialNumberAddress = 700;
inline constexpr int SerialNumberWords = 12;
inline constexpr int ModelNumberAddress = 740;
inline constexpr int ModelNumberWords = 20;
inline constexpr int TagIdAddress = 800;
inline constexpr int TagIdWords = 20;

// One pair of a bank, by its offset from the bank base. A slot without a field is reserved:
// read during a load and discarded, never written.
struct ValueSlot {
    int offset;
    float CalibrationSet::*field;
};

// The pairs of a bank in increasing address order: 17 values and 2 reserved pairs. The word
// at offset 24 is unused and not listed.
inline constexpr std::array<ValueSlot, 19> kBankLayout = {{
    {0, &CalibrationSet::pFSvolts},
    {4, &CalibrationSet::pFSunits},
    {8, &CalibrationSet::pMSvolts},
    {12, &CalibrationSet::pMSunits},
    {16, &CalibrationSet::pCutoff},
    {20, &CalibrationSet::mScaleFactorPSI},
    {26, &CalibrationSet::tFSvolts},
    {30, &CalibrationSet::tFSunits},
    {34, &CalibrationSet::tMSvolts},
    {38, &CalibrationSet::tMSunits},
    {42, &CalibrationSet::mScaleFactorC},
    {46, nullptr},
    {50, &CalibrationSet::qFSvolts},
    {54, &CalibrationSet::qFSunits},
    {58, &CalibrationSet::qMSvolts},
    {62, &CalibrationSet::qMSunits},
    {66, &CalibrationSet::qCutoff},
    {70, &CalibrationSet::mScaleFactorGPM},
    {74, nullptr},
}};

inline int bankOffset(bool factory)
{
    return factory ? FactoryBankOffset : 0;
}

// The integer word of a value's pair. The value goes through its general number text and is
// rounded to four decimals, halves away from zero. A negative value gets the next lower whole
// number, so that its fraction word stays 0 to 9999 and the pair reads back as stored.
// A whole part outside the signed 16-bit range, an infinity or a not-a-number cannot be stored.
Expected<qint16> IntegerWord(float value);

// The fraction word of a value's pair: ten-thousandths, 0 to 9999.
quint16 FractionWord(float value);

// A pair as the memory returns it: the integer word taken as a signed 16-bit number.
float joinPair(quint16 integerWord, quint16 fractionWord);

// One word per character in the 8-bit character set; 32 (a space) past the end of the text.
// Characters beyond wordCount are not stored.
std::vector<quint16> packText(QStringView text, int wordCount);

// Words below 256 give their character, others nothing; the text is trimmed of spaces.
QString unpackText(std::span<const quint16> words);

struct AddressedWord {
    int address;
    quint16 word;
    bool operator==(const AddressedWord&) const = default;
};

// The words of an identity record, packed as packText does, at their addresses.
std::vector<AddressedWord> textWords(QStringView text, int firstAddress, int wordCount);

// The 34 words of a bank's 17 values in increasing address order, or why a value cannot be
// stored.
Expected<std::vector<AddressedWord>> bankWords(const CalibrationSet& calibration, bool factory);

}  // namespace flashmap
