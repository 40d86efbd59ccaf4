#pragma once
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTimer>
#include <QtGlobal>

class QWidget;

// The benchmark's end of the window ping probe (WindowPingProbe.cpp, a process of its own with
// its own connection to the X server): tells it which top-level window to ping every 100 ms and
// keeps the round trips it reports, by the moment each ping was sent. Figures are asked for a
// span of time once the run is over and every answer is in. GUI thread.
class OutsidePingProbe
{
public:
    struct Span
    {
        double longestMs = 0;
        int pings = 0;
        int overGoal = 0;
    };

    OutsidePingProbe() = default;
    ~OutsidePingProbe();
    OutsidePingProbe(const OutsidePingProbe&) = delete;
    OutsidePingProbe& operator=(const OutsidePingProbe&) = delete;

    // False, with the reason in *why, when the probe did not start or found no display.
    bool Start(const QString& program, int intervalMs, QString* why);
    bool IsRunning() const { return m_process.state() == QProcess::Running; }
    // Pings the largest shown top-level window (the login window, then the main window), looked
    // for whenever the event loop turns: none shown stops the pings until one is.
    void FollowShownWindow();
    // Pings this top-level window from now on; none (null) stops the pings until the next.
    void Watch(QWidget* window);
    // Takes in the answers reported so far; Finish also waits for those still on their way.
    void Read();
    void Finish();
    // The pings sent in [fromMs, toMs) (QElapsedTimer's clock, see Now): their longest round trip
    // and how many took longer than goalMs.
    Span Figures(qint64 fromMs, qint64 toMs, double goalMs) const;
    // Pings sent in these spans are left out of the figures from now on: the benchmark's own
    // work on the GUI thread (a fixture of 100,000 rows written out), not the client's.
    void LeaveOut(qint64 fromMs, qint64 toMs) { m_leftOut.append({fromMs, toMs}); }
    // The `count` longest answers to pings sent in [fromMs, toMs): when each ping was sent and
    // how long its answer took, longest first.
    QList<QPair<qint64, double>> Longest(qint64 fromMs, qint64 toMs, int count) const;
    static qint64 Now();

private:
    struct Pong
    {
        double sentMs;
        double roundTripMs;
    };
    QProcess m_process;
    QTimer m_follow;
    QByteArray m_partial;
    QList<Pong> m_pongs;
    QList<QPair<qint64, qint64>> m_leftOut;
    bool IsLeftOut(double sentMs) const;
    quintptr m_watched = 0;
};
