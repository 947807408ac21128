#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;

// Turns the desktop's requests to end the program (SIGTERM at logout or from kill, SIGINT from
// Ctrl+C in a terminal) into one call on the GUI thread, where the program can close in order.
// The signal handler only writes a byte to a socket pair; a socket notifier reads it in the
// event loop. Only one instance may exist at a time. On platforms without these signals the
// object does nothing.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // onTermination runs once, for the first request; from then on the signals are ignored,
    // because the program is already on its way out.
    explicit TerminationSignals(std::function<void()> onTermination, QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    void handleRequest();

    std::function<void()> onTermination_;
    int writeEnd_ = -1;  // the socket pair: the handler writes, the notifier watches the read end
    int readEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    bool requested_ = false;
};
