#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <memory>

// The live multipart route of the test server, run alone on a port of its own and
// serving the files of one folder.
class RouteServer
{
public:
    explicit RouteServer(const QString& mediaDir);
    ~RouteServer();
    QString Url(const QString& query) const;
    int Port() const { return m_Port; }

private:
    QProcess m_Process;
    int m_Port = 0;
};

// An H.264 clip (Annex B with delimiters, no B pictures, 1920 x 1080 unless given) made with ffmpeg.
bool MakeClip(const QString& path, int seconds, int gop, int fps = 30, const QSize& size = QSize(1920, 1080));

// A 10 s clip of MakeClip at 25 pictures a second (a key picture each second) written to
// `path`, and the route server started on its folder; null, with a line saying what
// failed, when either does not work.
std::unique_ptr<RouteServer> ServeLiveClip(const QString& path);

// The word after `name` on the command line (e.g. "640x360" after "--size"); `fallback`
// without one.
QString TextOption(const QStringList& args, const QString& name, const QString& fallback = QString());
// The whole number after `name` on the command line; `fallback` without one.
int IntOption(const QStringList& args, const QString& name, int fallback);

// Runs the event loop for ms milliseconds.
void Spin(int ms);

// One live thread of this process and the CPU seconds it has used, read from schedstat
// (nanoseconds, finer than the 10 ms ticks of stat). The engine names its threads, e.g.
// "DecoderVideoFFM", "VideoOutMem"; the main thread's id is the process id.
struct ThreadCpu
{
    QString id;
    QByteArray name;
    bool main = false;
    double seconds = 0;
};
QList<ThreadCpu> ThreadCpuTimes();

// CPU seconds of this process's threads whose name starts with `prefix`; an empty prefix
// takes the main thread alone.
double NamedThreadCpuSeconds(const QByteArray& prefix);

// The least time of three rounds of `calls` calls of fn(i), in ms per call.
template <typename Fn>
double BestMs(int calls, Fn fn)
{
    double best = 1e18;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < calls; ++i)
            fn(i);
        best = std::min(best, t.nsecsElapsed() / 1e6 / calls);
    }
    return best;
}

// Counts the paints of the widget it filters (a renderer page).
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
