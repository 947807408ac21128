/*
 * Stores text settings under the group "Settings" of an INI file, which is the per-user default
 * when no path is given. read syncs before each lookup so that values written by another process
 * are seen. write syncs at once and turns a QSettings error status into a Failure that names the
 * file.
 */
#include "platform/SettingsBackend.h"

namespace {
const QString kGroup = QStringLiteral("Settings");
}

SettingsBackend::SettingsBackend(const QString& iniPath)
    : settings_(iniPath.isEmpty()
                    ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                                  QStringLiteral("Tarvex"), QStringLiteral("Tarvex"))
                    : std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

SettingsBackend::~SettingsBackend() = default;

QString SettingsBackend::read(const QString& key, const QString& defaultValue) const
{
    settings_->sync();
    return settings_->value(kGroup + u'/' + key, defaultValue).toString();
}

Status SettingsBackend::write(const QString& key, const QString& value)
{
    settings_->setValue(kGroup + u'/' + key, value);
    settings_->sync();
    if (settings_->status() != QSettings::NoError)
        return Failure{QStringLiteral("The settings could not be written to %1.").arg(settings_->fileName())};
    return Status::success();
}
