/*
 * Frameless start-up window sized to its picture and centred on the screen's available area. A
 * two-second single-shot timer then creates the main window, which runs its load sequence, and
 * shows it unless the program ended meanwhile. Closing, by Escape or the Exit button, goes through
 * the shared close rule.
 */
#include "core/frmSplash.h"

#include "core/ProgramContext.h"
#include "core/SplashPicture.h"
#include "display/frmSensorArray.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

frmSplash::frmSplash(ProgramContext& context)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), context_(context)
{
    setWindowTitle(QStringLiteral("Tarvex"));
    Image1 = new QLabel(this);
    Image1->setPixmap(splashPicture());
    Image1->adjustSize();
    Image1->setAccessibleName(QStringLiteral("Tarvex"));

    lblVersion = new QLabel(this);
    lblVersion->setStyleSheet(QStringLiteral("color: #c8d4e0; background: transparent;"));
    // For the 480 by 280 picture the label sits at y 236 and the hidden Exit button at 376, 232.
    lblVersion->setGeometry(34, Image1->height() - 44, 260, 24);

    btnClose = new QPushButton(QStringLiteral("Exit"), this);
    btnClose->setGeometry(Image1->width() - 104, Image1->height() - 48, 84, 30);
    btnClose->setVisible(false);
    connect(btnClose, &QPushButton::clicked, this, &frmSplash::btnClose_Click);

    TimerSplash.setInterval(2000);
    TimerSplash.setSingleShot(true);
    connect(&TimerSplash, &QTimer::timeout, this, &frmSplash::TimerSplash_Timer);
    TimerSplash.start();

    resize(Image1->size());
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::Form_Resize()
{
    // The version text is set on each resize rather than at construction; resizing back to the
    // picture's size keeps the window fixed.
    lblVersion->setText(QStringLiteral("Software Version ") + versionText(context_.version()));
    resize(Image1->size());
}

void frmSplash::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmSplash::TimerSplash_Timer()
{
    TimerSplash.stop();
    frmSensorArray& main = context_.sensorArray();
    // The load sequence may end the program; in that case the main window is not shown.
    if (!context_.hasEnded())
        main.show();
}

void frmSplash::btnClose_Click()
{
    close();
}

void frmSplash::reject()
{
    close();
}

void frmSplash::closeEvent(QCloseEvent* event)
{
    context_.answerSecondaryClose(*this, *event);
}
