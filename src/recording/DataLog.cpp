/*
 * Writes the CSV data log. ChooseLogFile asks the operator for a save path and stores it both in
 * the run state and in the main window's log writer. WriteLogRow runs for each Measurement: when
 * the writer has written nothing yet it first writes the header block, then it writes one numbered
 * row. Capture mode, read from the Capture Single menu check, turns recording off after each row
 * while acquiring, and switches the writer to mode 0 for the row and back to mode 1 afterwards.
 * Any failed write shows an error on the recording label, sets writer mode 1 and abandons the rest
 * of the call.
 */
#include "recording/DataLog.h"

#include "core/ProgramContext.h"
#include "core/rules/RunClock.h"
#include "display/frmSensorArray.h"
#include "platform/DigitalMeter.h"
#include "recording/RecordingControl.h"
#include "recording/rules/DataLogFormat.h"
#include "settings/FilePathFunctions.h"

#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QToolButton>

DataLog::DataLog(ProgramContext& context, frmSensorArray& window) : context_(context), window_(window) {}

bool DataLog::captureMode() const
{
    return window_.view.mnuCaptureSingle->isChecked();
}

void DataLog::ChooseLogFile()
{
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.defaultExtension = QStringLiteral("csv");
    request.filter = QStringLiteral("CSV (Comma Delimited) (*.csv)|*.csv");
    request.title = QStringLiteral("Record Data File to...");
    request.confirmOverwrite = true;
    request.initialFolder = FilePathFunctions(context_.documentsFolder()).GetDatalogPath();

    const std::optional<QString> chosen = context_.prompts().chooseFile(request);
    // A cancelled or empty choice clears LogFilePath. Start then sees no file, and recording
    // cannot turn on.
    if (!chosen || chosen->isEmpty()) {
        context_.prompts().show({kProgramTitle, QStringLiteral("A CSV log file will not be created"),
                                 PromptIcon::Exclamation, PromptButtons::Ok});
        context_.state().run.LogFilePath.clear();
        return;
    }
    context_.state().run.LogFilePath = *chosen;
    window_.LogWriter1.setFileName(*chosen);
}

void DataLog::WriteLogRow()
{
    InstrumentState& state = context_.state();
    const bool acquiring = window_.Timer1.isActive();
    // Besides the rows of a recording, the Measurement that ended a recorded run at the test
    // period goes in as its last row; a run that was not recording writes nothing.
    if (!state.run.Recording && (acquiring || !window_.recording().lastStopEndedRecording()))
        return;
    // In capture mode each Start press yields one row. Recording is cleared before the write, so
    // the next Measurement writes nothing until Start is pressed again.
    if (captureMode() && acquiring)
        state.run.Recording = false;

    const QTime sampleTime = runclock::sampleClockTime(state.run.RunStartTime, state.run.ElapsedSeconds);
    LogFileWriter& writer = window_.LogWriter1;
    const auto fail = [&] {
        window_.view.lblRecording->setText(QStringLiteral("Writing to Excel Error!"));
        writer.setMode(1);
    };

    // The header block goes in only while the writer's count is below 1, so a file already holding
    // lines gets rows only.
    if (writer.writtenCount() < 1) {
        if (captureMode())
            writer.setMode(1);
        const datalog::HeaderUnits units{window_.view.DVMPressure->unitText(), window_.view.DVMTemp->unitText(),
                                         window_.view.DVMFlow->unitText(), window_.view.DVMPower->unitText()};
        const QStringList header = datalog::headerLines(
            state.identity, QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
            state.run.SampleTime, units,
            captureMode() ? datalog::RecordMode::CaptureManually : datalog::RecordMode::AllPoints);
        for (const QString& line : header) {
            writer.setInput(line);
            if (!writer.write()) {
                fail();
                return;
            }
        }
    }

    // Rows are numbered from 1 below the header block of the file.
    const int rowNumber = writer.writtenCount() - datalog::kHeaderLines + 1;
    // If the writer holds exactly kHeaderLines lines, rowNumber is 1 and the next row gets 2. A
    // count at or below kHeaderLines - 1 leaves the row-number field empty instead of zero or
    // negative.
    const QStringList row = datalog::rowFields(state.measurement, state.alarmLimits, sampleTime,
                                               rowNumber > 0 ? QString::number(rowNumber) : QString());
    if (captureMode()) {
        writer.setMode(0);
        writer.setInput(row);
        if (!writer.write()) {
            fail();
            return;
        }
        window_.view.lblRecording->setText(QStringLiteral("Captured Point"));
        // Timer2 is started here; when it fires, RecordingControl clears the Captured Point label
        // and re-enables Start for the next capture.
        window_.Timer2.start();
        writer.setMode(1);
    } else {
        writer.setInput(row);
        if (!writer.write()) {
            fail();
            return;
        }
        // The label changes only while acquiring, so the final row written after a stop leaves it
        // as it is.
        if (window_.Timer1.isActive())
            window_.view.lblRecording->setText(QStringLiteral("Recording..."));
    }
}
