#pragma once

#include "core/rules/Expected.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>

// Writes the data log: a file name, then one text line or one row of fields at a time.
// Each line reaches the operating system before write() returns, so a crash loses at most
// the line being written. Lines are Windows-1252 text ending in CR LF; a row's fields are
// joined by commas.
class LogFileWriter {
public:
    LogFileWriter();
    ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // A new name starts a new log: its count is 0 and its first write replaces any file of
    // that name (the operator has agreed to overwrite it in the save dialog).
    void setFileName(const QString& path);
    QString fileName() const { return fileName_; }

    // Lines written to the current file; below 1 while it has received nothing.
    int writtenCount() const { return writtenCount_; }

    void setInput(const QString& line);
    void setInput(const QStringList& rowFields);

    // Writes the current input as one line. A failure (no file name, a folder that cannot
    // be written, a full disk) is returned, never dropped; the count then stays as it was.
    Status write();

    // 0: keep the file open between writes; 1: release it after every write, so another
    // program may open the log between two lines. Setting 1 releases it at once.
    void setMode(int mode);
    int mode() const { return mode_; }

private:
    Status openForAppend();

    QString fileName_;
    std::variant<QString, QStringList> input_;
    std::unique_ptr<QFile> file_;
    int writtenCount_ = 0;
    int mode_ = 0;
    bool replaceOnOpen_ = false;
};
