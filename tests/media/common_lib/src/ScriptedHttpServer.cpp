/*
 * Answers one connection per canned reply, in list order, on a thread the constructor starts.
 * Port() blocks until that thread has bound its socket, so a caller can ask for it right after
 * construction. The port, the stop flag and the recorded requests cross threads under m_Mutex; the
 * replies and the hold flag are set before start() and only read afterwards.
 */
#include "ScriptedHttpServer.h"
#include <QTcpServer>
#include <QTcpSocket>

ScriptedHttpServer::ScriptedHttpServer(const QList<QByteArray>& replies, bool holdOpen)
    : m_Replies(replies), m_HoldOpen(holdOpen)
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
        // 100 waits of 100 ms give a client about 10 s to connect; after that the thread ends and
        // the remaining replies go unserved. The short slices let the destructor's stop flag be
        // noticed.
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
            // Stored before the reply is written, so a client that has its answer finds its
            // request in Requests().
            m_Requests.append(request);
        }
        s->write(reply);
        // The whole reply goes out however slowly the client reads (a loaded machine):
        // a reply cut short by the close would read as a stream that ended early.
        while (s->bytesToWrite() > 0 && s->state() == QAbstractSocket::ConnectedState &&
               s->waitForBytesWritten(20000)) {
        }
        while (m_HoldOpen && s->state() == QAbstractSocket::ConnectedState) {
            {
                QMutexLocker lock(&m_Mutex);
                if (m_Stop)
                    break;
            }
            s->waitForDisconnected(50);
        }
        s->disconnectFromHost();
        if (s->state() != QAbstractSocket::UnconnectedState)
            s->waitForDisconnected(2000);
        delete s;
    }
}
