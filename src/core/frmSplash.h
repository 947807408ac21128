#pragma once

#include <QDialog>
#include <QTimer>

class ProgramContext;
class QLabel;
class QPushButton;

// The start-up window: shows the picture and the version for two seconds, then opens the main
// window. Hidden afterwards and reused as the About box, with its Exit button shown.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    explicit frmSplash(ProgramContext& context);

    QLabel* Image1;
    QLabel* lblVersion;
    QPushButton* btnClose;
    QTimer TimerSplash;

    void Form_Resize();
    void TimerSplash_Timer();
    void btnClose_Click();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape asks the window to close like its Exit button, rather than hiding it unasked.
    void reject() override;

private:
    ProgramContext& context_;
};
