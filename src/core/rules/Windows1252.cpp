/*
 * Maps text to bytes one UTF-16 unit per byte, and back. Codes below 0x80 and from 0xA0 to 0xFF
 * are the byte itself; only bytes 0x80 to 0x9F go through the table.
 */
#include "core/rules/Windows1252.h"

#include <array>

namespace windows1252 {

namespace {

// Bytes 0x80 to 0x9F; 0 marks a byte with no character. All other bytes equal Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encodeOne(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // A linear search of the 32 entries. A unit found nowhere becomes "?", and so does each half
    // of a surrogate pair.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QByteArray encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text)
        bytes.append(encodeOne(c.unicode()));
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte < 0xA0) {
            const char16_t mapped = kHighControls[byte - 0x80];
            // A byte with no table character decodes to the code point of the same number.
            text.append(QChar(mapped != 0 ? mapped : char16_t(byte)));
        } else {
            text.append(QChar(char16_t(byte)));
        }
    }
    return text;
}

}  // namespace windows1252
