#include "platform/LogFileWriter.h"

#include "core/rules/Windows1252.h"

#include <QDir>

namespace {

// A field that would otherwise split the row or the line is quoted, its quotes doubled.
QString csvField(const QString& field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    QString quoted = field;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString joinedRow(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields)
        quoted.append(csvField(field));
    return quoted.join(u',');
}

}  // namespace

LogFileWriter::LogFileWriter() = default;
LogFileWriter::~LogFileWriter() = default;

void LogFileWriter::setFileName(const QString& path)
{
    file_.reset();
    fileName_ = path;
    writtenCount_ = 0;
    replaceOnOpen_ = true;
}

void LogFileWriter::setInput(const QString& line)
{
    input_ = line;
}

void LogFileWriter::setInput(const QStringList& rowFields)
{
    input_ = rowFields;
}

void LogFileWriter::setMode(int mode)
{
    mode_ = mode;
    if (mode_ != 0)
        file_.reset();
}

Status LogFileWriter::openForAppend()
{
    if (file_ && file_->isOpen())
        return Status::success();
    if (fileName_.isEmpty())
        return Failure{QStringLiteral("No data log file has been chosen.")};

    // Unbuffered: every write goes straight to the operating system, so a failure shows at once
    // and nothing is left in a buffer to be written behind our back.
    auto file = std::make_unique<QFile>(fileName_);
    const QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Unbuffered
        | (replaceOnOpen_ ? QIODevice::Truncate : QIODevice::Append);
    if (!file->open(mode))
        return Failure{QStringLiteral("Cannot open the data log %1: %2")
                           .arg(QDir::toNativeSeparators(fileName_), file->errorString())};
    replaceOnOpen_ = false;
    file_ = std::move(file);
    return Status::success();
}

Status LogFileWriter::write()
{
    const QString line = std::holds_alternative<QString>(input_) ? std::get<QString>(input_)
                                                                 : joinedRow(std::get<QStringList>(input_));
    const QByteArray bytes = windows1252::encode(line) + "\r\n";

    Status outcome = openForAppend();
    if (outcome) {
        const qint64 sizeBefore = file_->size();
        if (file_->write(bytes) != bytes.size() || !file_->flush()) {
            outcome = Failure{QStringLiteral("Cannot write to the data log %1: %2")
                                  .arg(QDir::toNativeSeparators(fileName_), file_->errorString())};
            // Best effort: take back a partly written line, so the next line starts on its own.
            if (!file_->isSequential())
                file_->resize(sizeBefore);
        }
    }

    if (outcome)
        ++writtenCount_;
    // After a failure the next write opens the file afresh.
    if (!outcome || mode_ != 0)
        file_.reset();
    return outcome;
}
