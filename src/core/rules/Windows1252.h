#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The single-byte character set of the program's text files (setup, calibration, data log),
// so files move between installations; the degree sign is byte 176.
namespace windows1252 {

// Characters outside the set become "?".
QByteArray encode(QStringView text);
QString decode(QByteArrayView bytes);

}  // namespace windows1252
