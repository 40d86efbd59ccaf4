#pragma once
// Two witnesses of the GUI thread's event loop, shared by tests and benchmarks: how long it
// went without turning, and how long a SIGTERM waited for it. Header only, so that the
// benchmark tree (which builds no test support) includes it as it is.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include <unistd.h>

// The GUI thread's largest gap: a 1 ms timer notes each time it runs. Create and use it on
// the GUI thread.
class UlvoGapProbe : public QObject
{
public:
    UlvoGapProbe()
    {
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_largestNs = qMax(m_largestNs, now - m_lastNs);
            m_lastNs = now;
        });
    }
    void Start()
    {
        m_clock.start();
        m_lastNs = 0;
        m_largestNs = 0;
        m_timer.start();
    }
    // The largest gap so far, counting the one running now; the probe stops.
    double LargestMs()
    {
        m_timer.stop();
        return qMax<qint64>(m_largestNs, m_clock.nsecsElapsed() - m_lastNs) / 1e6;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_lastNs = 0;
    qint64 m_largestNs = 0;
};

// SIGTERM sent to the process again and again while the probe runs, each once the one
// before was handled on the GUI thread's loop: the largest delay is how long a SIGTERM
// waits there. `install` puts `handled` on the loop's path of the signal (the client's
// own, QuitOnTerminationSignals); create the probe on the GUI thread.
class UlvoSignalProbe
{
public:
    using Installer = std::function<void(std::function<void()> handled)>;
    explicit UlvoSignalProbe(const Installer& install)
    {
        install([this] {
            m_largestNs = std::max(m_largestNs.load(), NowNs() - m_sentNs.load());
            m_pending = false;
        });
    }
    ~UlvoSignalProbe()
    {
        if (m_sender.joinable())
            StopLargestMs();
    }
    void Start()
    {
        m_largestNs = 0;
        m_pending = false;
        m_running = true;
        m_sender = std::thread([this] {
            while (m_running) {
                if (!m_pending) {
                    m_pending = true;
                    m_sentNs = NowNs();
                    ::kill(::getpid(), SIGTERM);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    // The largest delay, counting one still waiting now.
    double StopLargestMs()
    {
        m_running = false;
        m_sender.join();
        const qint64 waiting = m_pending ? NowNs() - m_sentNs.load() : 0;
        return std::max(m_largestNs.load(), waiting) / 1e6;
    }

private:
    static qint64 NowNs()
    {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    std::thread m_sender;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_pending{false};
    std::atomic<qint64> m_sentNs{0};
    std::atomic<qint64> m_largestNs{0};
};
