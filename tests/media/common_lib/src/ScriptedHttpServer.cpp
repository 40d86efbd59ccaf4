#include "ScriptedHttpServer.h"
#include <QTcpServer>
#include <QTcpSocket>

ScriptedHttpServer::ScriptedHttpServer(const QList<QByteArray>& replies) : m_Replies(replies)
{
    start();
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    {
        QMutexLocker lock(&m_Mutex);
        m_Stop = true;
    }
    wait(20000);
}

int ScriptedHttpServer::Port()
{
    QMutexLocker lock(&m_Mutex);
    while (m_Port == 0)
        m_Ready.wait(&m_Mutex);
    return m_Port;
}

QList<QByteArray> ScriptedHttpServer::Requests()
{
    QMutexLocker lock(&m_Mutex);
    return m_Requests;
}

void ScriptedHttpServer::run()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    {
        QMutexLocker lock(&m_Mutex);
        m_Port = server.serverPort();
        m_Ready.wakeAll();
    }
    for (const QByteArray& reply : m_Replies) {
        bool got = false;
        for (int i = 0; i < 100 && !got; ++i) {
            {
                QMutexLocker lock(&m_Mutex);
                if (m_Stop)
                    return;
            }
            got = server.waitForNewConnection(100);
        }
        if (!got)
            return;
        QTcpSocket* s = server.nextPendingConnection();
        QByteArray request;
        while (!request.contains("\r\n\r\n") && s->waitForReadyRead(5000))
            request += s->readAll();
        {
            QMutexLocker lock(&m_Mutex);
            m_Requests.append(request);
        }
        s->write(reply);
        s->waitForBytesWritten(5000);
        while (s->bytesToWrite() > 0 && s->waitForBytesWritten(1000)) {
        }
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(2000);
        delete s;
    }
}
