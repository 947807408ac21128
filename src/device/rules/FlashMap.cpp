/*
 * Converts calibration values and identity texts to and from the word forms of the parameter
 * memory. A number goes through its decimal text, rounded to four places, and is split into a
 * signed whole word and a ten-thousandths word that joinPair adds back together. bankWords walks
 * the bank layout to list the words of a store. Texts take one 8-bit character per word, padded
 * with spaces when packed and trimmed when unpacked.
 */
#include "device/rules/FlashMap.h"

#include "core/rules/NumberText.h"
#include "core/rules/Windows1252.h"

#include <cmath>
#include <limits>

namespace flashmap {

namespace {

// The value in ten-thousandths, rounded as its decimal text is.
double tenThousandths(float value)
{
    const double x = numtext::roundHalfAway(numtext::leadingNumber(numtext::generalText(value)), 4);
    // A value whose text is 1.23456 rounds to 1.2346 and gives 12346.
    return numtext::roundHalfAway(x * 10000.0, 0);
}

}  // namespace

Expected<qint16> IntegerWord(float value)
{
    // Checked before the text step, which would read an infinity or not-a-number as 0.
    const double whole = std::isfinite(value) ? std::floor(tenThousandths(value) / 10000.0) : value;
    if (!std::isfinite(whole) || whole < std::numeric_limits<qint16>::min()
        || whole > std::numeric_limits<qint16>::max())
        return Failure{QStringLiteral("Overflow: %1 does not fit the parameter memory.").arg(numtext::generalText(value))};
    return static_cast<qint16>(whole);
}

quint16 FractionWord(float value)
{
    const double n = tenThousandths(value);
    // Gives 0 for an infinity or not-a-number, which IntegerWord reports as a failure.
    if (!std::isfinite(n))
        return 0;
    // For -1.5, n is -15000 and the floor is -2, so the fraction is 5000 and joinPair gives -2 +
    // 0.5.
    const double fraction = n - std::floor(n / 10000.0) * 10000.0;
    return static_cast<quint16>(fraction);
}

float joinPair(quint16 integerWord, quint16 fractionWord)
{
    // The integer word is read back as signed, so 65534 becomes -2.
    return static_cast<float>(static_cast<double>(static_cast<qint16>(integerWord)) + fractionWord / 10000.0);
}

std::vector<quint16> packText(QStringView text, int wordCount)
{
    const QByteArray bytes = windows1252::encode(text);
    std::vector<quint16> words(static_cast<std::size_t>(wordCount), quint16{32});
    for (int i = 0; i < wordCount && i < bytes.size(); ++i)
        words[static_cast<std::size_t>(i)] = static_cast<unsigned char>(bytes[i]);
    return words;
}

QString unpackText(std::span<const quint16> words)
{
    QByteArray bytes;
    for (const quint16 word : words) {
        if (word < 256)
            bytes.append(static_cast<char>(word));
    }
    QString text = windows1252::decode(bytes);
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

std::vector<AddressedWord> textWords(QStringView text, int firstAddress, int wordCount)
{
    const std::vector<quint16> packed = packText(text, wordCount);
    std::vector<AddressedWord> words;
    words.reserve(packed.size());
    for (std::size_t i = 0; i < packed.size(); ++i)
        words.push_back({firstAddress + 2 * static_cast<int>(i), packed[i]});
    return words;
}

Expected<std::vector<AddressedWord>> bankWords(const CalibrationSet& calibration, bool factory)
{
    const int base = WorkingBankBase + bankOffset(factory);
    std::vector<AddressedWord> words;
    for (const ValueSlot& slot : kBankLayout) {
        if (!slot.field)
            continue;
        const float value = calibration.*slot.field;
        const Expected<qint16> whole = IntegerWord(value);
        if (!whole)
            return Failure{whole.error()};
        words.push_back({base + slot.offset, static_cast<quint16>(*whole)});
        words.push_back({base + slot.offset + 2, FractionWord(value)});
    }
    return words;
}

}  // namespace flashmap
