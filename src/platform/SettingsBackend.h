#pragma once

#include "core/rules/Expected.h"

#include <QSettings>
#include <QString>

#include <memory>

// The per-user settings store: text values by key in the one section "Settings" of an INI
// file (on Linux ~/.config/Tarvex/Tarvex.ini). Nothing is cached: every read asks the file.
class SettingsBackend {
public:
    // An empty path selects the platform's per-user location for organisation and
    // application "Tarvex".
    explicit SettingsBackend(const QString& iniPath = {});
    ~SettingsBackend();

    QString read(const QString& key, const QString& defaultValue) const;
    Status write(const QString& key, const QString& value);

private:
    std::unique_ptr<QSettings> settings_;
};
