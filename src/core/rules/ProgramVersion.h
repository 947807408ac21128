#pragma once

#include <QString>

struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
};

// Major, a point, then minor and revision run together: 3.0.0 reads "3.00", 3.1.12 reads "3.112".
inline QString versionText(const ProgramVersion& version)
{
    return QStringLiteral("%1.%2%3").arg(version.major).arg(version.minor).arg(version.revision);
}
