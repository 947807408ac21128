/*
 * Closing, including Escape through reject, goes to the shared close rule, so the window hides or,
 * if it is the last one visible, ends the program.
 */
#include "calibration/frmCalibration.h"

#include "core/ProgramContext.h"

#include <QCloseEvent>

frmCalibration::frmCalibration(ProgramContext& context) : QDialog(nullptr), context_(context)
{
    setWindowTitle(QStringLiteral("Calibration"));
    resize(402, 473);
}

void frmCalibration::closeEvent(QCloseEvent* event)
{
    context_.answerSecondaryClose(*this, *event);
}

void frmCalibration::reject()
{
    close();
}
