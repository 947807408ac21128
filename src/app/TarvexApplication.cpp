/*
 * Wraps every event delivery so that an exception from a handler is logged and passed to the
 * installed reporter instead of ending the program. A flag stops a failure raised during reporting
 * from starting a second report.
 */
#include "app/TarvexApplication.h"

#include <QDebug>

#include <exception>

TarvexApplication::TarvexApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void TarvexApplication::setFailureReporter(std::function<void(const QString&)> reporter)
{
    reporter_ = std::move(reporter);
}

bool TarvexApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        report(QString::fromLocal8Bit(failure.what()));
    } catch (...) {
        report(QStringLiteral("An unknown failure."));
    }
    // Reached only after a caught failure, so the event counts as not handled.
    return false;
}

void TarvexApplication::report(const QString& description)
{
    qWarning().noquote() << "Unexpected failure:" << description;
    // A failure inside the report itself (its message box runs an event loop) is only logged.
    if (!reporter_ || reporting_)
        return;
    reporting_ = true;
    try {
        reporter_(description);
    } catch (...) {
        qWarning() << "The failure could not be shown.";
    }
    reporting_ = false;
}
