#pragma once

#include <QDialog>

class ProgramContext;

// The calibration window, opened modally from Tools > Calibration while the main scan is
// stopped. While it is visible the main window's scan cycle produces nothing.
class frmCalibration : public QDialog {
    Q_OBJECT
public:
    explicit frmCalibration(ProgramContext& context);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    ProgramContext& context_;
};
