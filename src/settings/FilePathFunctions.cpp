/*
 * Finds or makes a working folder three levels below the documents folder, one level at a time.
 * Each level reuses an existing entry whose name matches without regard to case, or else is made
 * with mkdir. Any failure along the way gives an empty path.
 */
#include "settings/FilePathFunctions.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The entry of parent whose name matches name without regard to case; an exact match first.
std::optional<QString> existingEntry(const QString& parent, const QString& name)
{
    const QString exact = QDir(parent).filePath(name);
    // Trying the exact name first means the folder only has to be listed when the case on disk
    // differs.
    if (FilePathFunctions::FolderExists(exact))
        return exact;
    const QStringList entries = QDir(parent).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        // The first listed entry that matches wins, and its spelling on disk goes into the
        // returned path.
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return QDir(parent).filePath(entry);
    }
    return std::nullopt;
}

}  // namespace

FilePathFunctions::FilePathFunctions(QString documentsFolder) : documentsFolder_(std::move(documentsFolder)) {}

bool FilePathFunctions::FolderExists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && (info.isDir() || info.isFile());
}

QString FilePathFunctions::workingFolder(const QString& leaf) const
{
    // Without a usable documents folder there is no path, and nothing is created anywhere else.
    if (documentsFolder_.isEmpty() || !QFileInfo(documentsFolder_).isDir())
        return {};
    QString path = documentsFolder_;
    for (const QString& level : {QStringLiteral("Quenby"), QStringLiteral("Tarvex"), leaf}) {
        if (const std::optional<QString> existing = existingEntry(path, level)) {
            path = *existing;
            continue;
        }
        const QString created = QDir(path).filePath(level);
        // mkdir makes one level only. If path is an ordinary file standing in for a folder,
        // nothing is made below it and the result is empty.
        if (!QFileInfo(path).isDir() || !QDir().mkdir(created))
            return {};
        path = created;
    }
    return path;
}

QString FilePathFunctions::GetDatalogPath() const
{
    return workingFolder(QStringLiteral("Datalog"));
}

QString FilePathFunctions::GetConfigurationsPath() const
{
    return workingFolder(QStringLiteral("Configurations"));
}

QString FilePathFunctions::GetCalibrationPath() const
{
    return workingFolder(QStringLiteral("Calibration"));
}
