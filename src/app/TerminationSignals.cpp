#include "app/TerminationSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <utility>

#ifdef Q_OS_UNIX
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {

constexpr std::array kWatchedSignals{SIGTERM, SIGINT};

// The end of the socket pair the handler writes to; -1 while no instance watches. A signal
// handler may only touch lock-free atomics.
std::atomic<int> handlerWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

std::array<struct sigaction, kWatchedSignals.size()> previousActions{};

// Runs in signal context: only async-signal-safe calls. The write end does not block, and
// when its buffer is full a request is already pending, so a byte that does not fit is not
// missed.
void onSignal(int)
{
    const int savedErrno = errno;
    const char request = 1;
    [[maybe_unused]] const ssize_t written = ::write(handlerWriteEnd.load(), &request, 1);
    errno = savedErrno;
}

bool prepareEnd(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFL);
    return flags >= 0 && ::fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == 0
           && ::fcntl(descriptor, F_SETFD, FD_CLOEXEC) == 0;
}

}  // namespace
#endif

TerminationSignals::TerminationSignals(std::function<void()> onTermination, QObject* parent)
    : QObject(parent), onTermination_(std::move(onTermination))
{
#ifdef Q_OS_UNIX
    Q_ASSERT(handlerWriteEnd.load() < 0);
    std::array<int, 2> ends{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0 || !prepareEnd(ends[0]) || !prepareEnd(ends[1])) {
        // The program still runs; it only cannot close in order on such a request.
        qWarning("Termination signals cannot be watched: %s", std::strerror(errno));
        for (const int end : ends) {
            if (end >= 0)
                ::close(end);
        }
        return;
    }
    writeEnd_ = ends[0];
    readEnd_ = ends[1];
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::handleRequest);
    handlerWriteEnd.store(writeEnd_);

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kWatchedSignals.size(); ++i) {
        ::sigaction(kWatchedSignals[i], nullptr, &previousActions[i]);
        // A signal the starting shell chose to ignore (SIGINT for a background job) stays ignored.
        if (previousActions[i].sa_handler != SIG_IGN)
            ::sigaction(kWatchedSignals[i], &action, nullptr);
    }
#endif
}

TerminationSignals::~TerminationSignals()
{
#ifdef Q_OS_UNIX
    if (readEnd_ < 0)
        return;
    // The handlers go before the descriptors they write to. After a request the signals stay
    // ignored until the program has ended.
    if (!requested_) {
        for (std::size_t i = 0; i < kWatchedSignals.size(); ++i)
            ::sigaction(kWatchedSignals[i], &previousActions[i], nullptr);
    }
    handlerWriteEnd.store(-1);
    notifier_.reset();
    ::close(writeEnd_);
    ::close(readEnd_);
#endif
}

void TerminationSignals::handleRequest()
{
#ifdef Q_OS_UNIX
    // Several signals may have arrived before the event loop came round; they are one request.
    std::array<char, 64> pending{};
    while (::read(readEnd_, pending.data(), pending.size()) > 0) {
    }
#endif
    if (std::exchange(requested_, true))
        return;
#ifdef Q_OS_UNIX
    // From here on the program is on its way out: an impatient second Ctrl+C must not cut the
    // orderly close short.
    for (const int watched : kWatchedSignals)
        ::signal(watched, SIG_IGN);
#endif
    onTermination_();
}
