/*
 * Prepares benchmark inputs and reads their settings and costs. ffmpeg writes a synthetic clip,
 * then a Python child process serves its folder on a loopback port that it reports through a file.
 * Thread times come from procfs, so that part needs Linux.
 */
#include "BenchInputs.h"
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>
#include <cstdio>

RouteServer::RouteServer(const QString& mediaDir)
{
    const QString portFile =
        QDir::tempPath() + QStringLiteral("/bench-media-port-%1").arg(QCoreApplication::applicationPid());
    // A file left by an earlier process with the same id would otherwise be taken for this
    // server's port.
    QFile::remove(portFile);
    m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_Process.start(QStringLiteral("/usr/bin/python3"),
                    {QStringLiteral(ULVO_SOURCE_DIR "/tests/server/routes/media_multipart.py"),
                     QStringLiteral("--port-file"), portFile, QStringLiteral("--media-dir"), mediaDir});
    // Polls for up to 300 x 50 ms = 15 s. A missing or still empty file leaves the port at 0,
    // which callers read as a failed start.
    for (int i = 0; i < 300 && m_Port == 0; ++i) {
        QFile f(portFile);
        if (f.open(QIODevice::ReadOnly))
            m_Port = f.readAll().trimmed().toInt();
        QThread::msleep(50);
    }
}

RouteServer::~RouteServer()
{
    m_Process.terminate();
    m_Process.waitForFinished(3000);
}

QString RouteServer::Url(const QString& query) const
{
    // The query goes in last, so a percent sequence inside it is not taken for a placeholder.
    return QStringLiteral("http://127.0.0.1:%1/media/live?%2").arg(m_Port).arg(query);
}

bool MakeClip(const QString& path, int seconds, int gop, int fps, const QSize& size)
{
    QProcess ff;
    ff.start(QStringLiteral("ffmpeg"),
             {QStringLiteral("-loglevel"),
              QStringLiteral("error"),
              QStringLiteral("-y"),
              QStringLiteral("-f"),
              QStringLiteral("lavfi"),
              QStringLiteral("-i"),
              QStringLiteral("testsrc2=s=%1x%2:r=%3").arg(size.width()).arg(size.height()).arg(fps),
              QStringLiteral("-t"),
              QString::number(seconds),
              QStringLiteral("-pix_fmt"),
              QStringLiteral("yuv420p"),
              QStringLiteral("-c:v"),
              QStringLiteral("libx264"),
              QStringLiteral("-preset"),
              QStringLiteral("veryfast"),
              QStringLiteral("-bf"),
              QStringLiteral("0"),
              QStringLiteral("-g"),
              QString::number(gop),
              QStringLiteral("-x264-params"),
              QStringLiteral("aud=1:scenecut=0"),
              QStringLiteral("-f"),
              QStringLiteral("h264"),
              path});
    // Blocks for at most five minutes; a failed start or a timeout also gives false.
    return ff.waitForFinished(300000) && ff.exitCode() == 0;
}

std::unique_ptr<RouteServer> ServeLiveClip(const QString& path)
{
    std::printf("Making the input with ffmpeg (1920x1080, 25 fps)...\n");
    if (!MakeClip(path, 10, 25, 25)) {
        std::printf("ffmpeg failed\n");
        return nullptr;
    }
    std::unique_ptr<RouteServer> server(new RouteServer(QFileInfo(path).path()));
    if (server->Port() == 0) {
        std::printf("media route server did not start\n");
        return nullptr;
    }
    return server;
}

QString TextOption(const QStringList& args, const QString& name, const QString& fallback)
{
    const int at = args.indexOf(name);
    // The first occurrence counts, and a name that ends the line gives the fallback. The next word
    // is taken as it is, even if it is another option.
    return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
}

int IntOption(const QStringList& args, const QString& name, int fallback)
{
    bool ok = false;
    // A missing option and a word such as "12x" both fail the parse and end in the fallback.
    const int value = TextOption(args, name).toInt(&ok);
    return ok ? value : fallback;
}

void Spin(int ms)
{
    // The event loop sleeps until an event or the timer: the waiting costs no CPU that the
    // engine's figure would then carry.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QList<ThreadCpu> ThreadCpuTimes()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    QList<ThreadCpu> threads;
    for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(tid));
        QFile schedstat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
        // A thread may end between the listing and these opens; it is then left out.
        if (!comm.open(QIODevice::ReadOnly) || !schedstat.open(QIODevice::ReadOnly))
            continue;
        ThreadCpu thread;
        thread.id = tid;
        // The kernel ends the name with a newline, which stays in: prefix tests work, exact
        // comparisons need trimming.
        thread.name = comm.readAll();
        thread.main = tid == self;
        // The first field is the time on the CPU in nanoseconds: 2500000000 gives 2.5 s.
        thread.seconds = schedstat.readAll().split(' ').value(0).toDouble() / 1e9;
        threads.append(thread);
    }
    return threads;
}

double NamedThreadCpuSeconds(const QByteArray& prefix)
{
    double seconds = 0;
    // Ended threads are no longer counted, so a later sum can be smaller than an earlier one.
    for (const ThreadCpu& thread : ThreadCpuTimes())
        if (prefix.isEmpty() ? thread.main : thread.name.startsWith(prefix))
            seconds += thread.seconds;
    return seconds;
}
