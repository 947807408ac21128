#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// The application object. A failure that escapes an event handler is shown to the operator
// and the program goes on; nothing ends it abruptly.
class TarvexApplication : public QApplication {
    Q_OBJECT
public:
    TarvexApplication(int& argc, char** argv);

    // Shows the description of a failure that escaped a handler.
    void setFailureReporter(std::function<void(const QString&)> reporter);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void report(const QString& description);

    std::function<void(const QString&)> reporter_;
    bool reporting_ = false;
};
