/*
 * Runs the ping probe as a child process and talks to it in lines of text: window ids go out on
 * its standard input, and round trips come back on its standard output and are gathered in
 * m_pongs. Start has to succeed first, since Watch and Finish do nothing while the process isn't
 * running. Finish then ends the probe and takes in the last answers, and Figures and Longest read
 * the gathered list. Both skip the spans in m_leftOut at the time they are asked, so a span can be
 * left out after its pings came in.
 */
#include "OutsidePingProbe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

#include <algorithm>

OutsidePingProbe::~OutsidePingProbe()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // The end of its input is the probe's signal to quit, so killing it is only the fallback after
    // three seconds.
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool OutsidePingProbe::Start(const QString& program, int intervalMs, QString* why)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, {QStringLiteral("--interval"), QString::number(intervalMs)});
    if (!m_process.waitForStarted(10000)) {
        *why = QStringLiteral("the probe %1 did not start").arg(program);
        return false;
    }
    QByteArray first;
    QElapsedTimer waited;
    waited.start();
    // Waits in slices of 200 ms, up to 10 s in all, so a probe that exits early is noticed without
    // sitting out the full time.
    while (!first.contains('\n') && waited.elapsed() < 10000 && m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(200);
        first += m_process.readAllStandardOutput();
    }
    if (!first.startsWith("ready\n")) {
        *why = QStringLiteral("the probe found no X display");
        return false;
    }
    // Skips the six bytes of the ready line; whatever followed it is the start of the next line
    // and belongs to Read.
    m_partial = first.mid(6);
    return true;
}

void OutsidePingProbe::FollowShownWindow()
{
    m_follow.setInterval(50);
    QObject::connect(&m_follow, &QTimer::timeout, &m_follow, [this] {
        QWidget* largest = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible() || !widget->windowHandle() ||
                (widget->windowType() != Qt::Window && widget->windowType() != Qt::Dialog))
                continue;
            const auto area = [](const QWidget* w) { return qint64(w->width()) * w->height(); };
            if (!largest || area(widget) > area(largest))
                largest = widget;
        }
        Watch(largest);
    });
    m_follow.start();
}

void OutsidePingProbe::Watch(QWidget* window)
{
    if (!IsRunning())
        return;
    // Id 0 is the probe's "no window", on which it sends no pings.
    const quintptr id = window ? quintptr(window->winId()) : 0;
    // The follow timer calls this every 50 ms, so only a change of window is written.
    if (id == m_watched)
        return;
    m_watched = id;
    m_process.write("window " + QByteArray::number(qulonglong(id)) + '\n');
    m_process.waitForBytesWritten(1000);
}

void OutsidePingProbe::Read()
{
    m_partial += m_process.readAllStandardOutput();
    int end;
    // Takes whole lines only: "pong 1000.0 2.5\npon" adds one answer and leaves "pon" for the next
    // read.
    while ((end = m_partial.indexOf('\n')) >= 0) {
        const QList<QByteArray> words = m_partial.left(end).split(' ');
        m_partial.remove(0, end + 1);
        // The probe's closing "waiting" lines have three words too, so the first word decides.
        if (words.size() == 3 && words[0] == "pong")
            m_pongs.append({words[1].toDouble(), words[2].toDouble()});
    }
}

void OutsidePingProbe::Finish()
{
    m_follow.stop();
    if (!IsRunning())
        return;
    // Every ping sent so far is answered once the loop has turned a while.
    QEventLoop loop;
    // A turning loop, not a sleep: this GUI thread is the one that answers the pings.
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    m_process.write("quit\n");
    m_process.closeWriteChannel();
    m_process.waitForFinished(3000);
    Read();
}

OutsidePingProbe::Span OutsidePingProbe::Figures(qint64 fromMs, qint64 toMs, double goalMs) const
{
    Span span;
    for (const Pong& pong : m_pongs) {
        // The end is exclusive, so adjoining spans never count the same ping twice.
        if (pong.sentMs < double(fromMs) || pong.sentMs >= double(toMs) || IsLeftOut(pong.sentMs))
            continue;
        ++span.pings;
        span.longestMs = std::max(span.longestMs, pong.roundTripMs);
        if (pong.roundTripMs > goalMs)
            ++span.overGoal;
    }
    return span;
}

QList<QPair<qint64, double>> OutsidePingProbe::Longest(qint64 fromMs, qint64 toMs, int count) const
{
    QList<QPair<qint64, double>> longest;
    for (const Pong& pong : m_pongs)
        if (pong.sentMs >= double(fromMs) && pong.sentMs < double(toMs) && !IsLeftOut(pong.sentMs))
            longest.append({qint64(pong.sentMs), pong.roundTripMs});
    std::sort(longest.begin(), longest.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return longest.mid(0, count);
}

bool OutsidePingProbe::IsLeftOut(double sentMs) const
{
    for (const auto& [from, to] : m_leftOut)
        if (sentMs >= double(from) && sentMs < double(to))
            return true;
    return false;
}

qint64 OutsidePingProbe::Now()
{
    // The monotonic clock the probe reads too.
    QElapsedTimer clock;
    clock.start();
    return clock.msecsSinceReference();
}
