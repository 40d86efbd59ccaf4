#include "BenchTestServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

BenchTestServer::BenchTestServer(const QStringList& extraArgs) : m_args(extraArgs) {}

BenchTestServer::~BenchTestServer()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

int BenchTestServer::Start()
{
    const QString portFile = m_dir.filePath(QStringLiteral("port"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    QStringList{QStringLiteral(ULVO_SOURCE_DIR "/tests/server/tarn_test_server.py"),
                                QStringLiteral("--port-file"), portFile} +
                        m_args);
    QElapsedTimer waited;
    waited.start();
    while (m_port == 0 && waited.elapsed() < 15000 && m_process.state() != QProcess::NotRunning) {
        QThread::msleep(50);
        QFile file(portFile);
        if (file.open(QIODevice::ReadOnly))
            m_port = file.readAll().trimmed().toInt();
    }
    return m_port;
}
