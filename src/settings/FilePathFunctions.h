#pragma once

#include <QString>

// The working folders below the user's documents folder, where the file dialogs start:
// Quenby/Tarvex/Datalog, .../Configurations and .../Calibration. Each is created, parents
// first, the first time a dialog needs it; nothing is created at start-up. Names are matched
// without regard to case, and the path returned is the one that exists on disk. An empty path
// means no folder could be given, and the dialog opens in its own default folder.
class FilePathFunctions {
public:
    explicit FilePathFunctions(QString documentsFolder);

    QString GetDatalogPath() const;
    QString GetConfigurationsPath() const;
    QString GetCalibrationPath() const;

    // True for an existing folder, or an ordinary file of that name, which then stands in its
    // place: nothing is created over it.
    static bool FolderExists(const QString& path);

private:
    QString workingFolder(const QString& leaf) const;

    QString documentsFolder_;
};
