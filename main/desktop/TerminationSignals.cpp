/*
 * Carries termination signals out of the signal handler into the Qt event loop: the handler stores
 * the time and writes a byte to a socket pair, and a notifier on the other end runs the callback.
 * TerminationTimeLeft works from the stored time.
 */
#include "main/desktop/TerminationSignals.h"
#include <QElapsedTimer>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};
std::atomic<qint64> lastSignalMs{0};
static_assert(std::atomic<qint64>::is_always_lock_free, "stored from a signal handler");

// Only async-signal-safe work here: the time and one byte into the pipe.
void HandleSignal(int)
{
    timespec now{};
    if (::clock_gettime(CLOCK_MONOTONIC, &now) == 0)
        lastSignalMs.store(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}

void QuitOnTerminationSignals(QObject* context, std::function<void()> onSignal)
{
    // If no pair can be made, the handlers are not installed and the signals keep their previous
    // effect.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onSignal = std::move(onSignal)] {
        char byte = 0;
        // Takes one byte per activation; an unread byte would activate the notifier again.
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        onSignal();
    });
    // Installed last, when the pair and its notifier are ready.
    struct sigaction action = {};
    action.sa_handler = HandleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
}

qint64 TerminationTimeLeft(qint64 budgetMs)
{
    const qint64 signalled = lastSignalMs.load();
    if (signalled <= 0)
        return budgetMs;
    // The clock the handler read.
    QElapsedTimer clock;
    clock.start();
    // With a budget of 5000 ms and a signal 1200 ms ago, 3800 ms are left.
    return qBound<qint64>(0, budgetMs - (clock.msecsSinceReference() - signalled), budgetMs);
}
