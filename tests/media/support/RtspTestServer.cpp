#include "RtspTestServer.h"
#include <QElapsedTimer>

RtspTestServer::RtspTestServer(const QString& sourceDir, const QStringList& switches)
{
    const QString script = sourceDir + QStringLiteral("/tests/server/rtsp/rtsp_test_server.py");
    m_Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_Process.start(QStringLiteral("/usr/bin/python3"), QStringList{script} + switches);
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (timer.elapsed() < 15000 && !out.contains('\n')) {
        if (!m_Process.waitForReadyRead(500) && m_Process.state() == QProcess::NotRunning)
            break;
        out += m_Process.readAllStandardOutput();
    }
    if (out.startsWith("PORT "))
        m_Port = out.mid(5).trimmed().toInt();
}

RtspTestServer::~RtspTestServer()
{
    Stop();
}

void RtspTestServer::Stop()
{
    if (m_Process.state() == QProcess::NotRunning)
        return;
    // The server ends when its input closes.
    m_Process.closeWriteChannel();
    if (!m_Process.waitForFinished(3000)) {
        m_Process.kill();
        m_Process.waitForFinished(3000);
    }
}

QString RtspTestServer::Url(const QString& mount, const QString& auth) const
{
    return QStringLiteral("rtsp://") + auth + QStringLiteral("127.0.0.1:%1/%2").arg(m_Port).arg(mount);
}
