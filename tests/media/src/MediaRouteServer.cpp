/*
 * Runs a Python server as a child process for the object's lifetime and learns its port through a
 * temporary file. The constructor blocks until a port above 0 can be read or 15 s pass; after that
 * m_Port stays 0.
 */
#include "MediaRouteServer.h"
#include "UlvoTestPaths.h"
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

MediaRouteServer::MediaRouteServer(const QStringList& mediaDirs)
{
    const QString script = UlvoTestPaths::SourceDir() + QStringLiteral("/tests/server/routes/media_multipart.py");
    // The object's address keeps servers alive together in one process from sharing a file. A
    // leftover file must go before the start, or its old port would be read.
    const QString portFile = QDir::tempPath() + QStringLiteral("/media-port-%1").arg(reinterpret_cast<quintptr>(this));
    QFile::remove(portFile);
    QStringList args{script, QStringLiteral("--port-file"), portFile};
    for (const QString& d : mediaDirs)
        args << QStringLiteral("--media-dir") << d;
    m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_Process.start(QStringLiteral("/usr/bin/python3"), args);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        QFile f(portFile);
        if (f.open(QIODevice::ReadOnly)) {
            m_Port = f.readAll().trimmed().toInt();
            if (m_Port > 0)
                break;
        }
        QThread::msleep(50);
    }
    QFile::remove(portFile);
}

MediaRouteServer::~MediaRouteServer()
{
    m_Process.terminate();
    if (!m_Process.waitForFinished(3000))
        m_Process.kill();
    m_Process.waitForFinished(3000);
}

QString MediaRouteServer::Url(const QString& query) const
{
    // The query goes in last, so that a %1 inside it is not replaced.
    return QStringLiteral("http://127.0.0.1:%1/media/live?%2").arg(m_Port).arg(query);
}
