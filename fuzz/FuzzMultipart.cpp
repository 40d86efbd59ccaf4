// Serves each input as the whole HTTP response of a multipart stream on 127.0.0.1 and
// reads it part by part with the multipart reader, fetching every body, as the media
// reader does: no input may crash it, overrun a buffer or make it allocate a declared
// size it has not checked.
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include <QCoreApplication>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QWaitCondition>
#include <cstdint>
#include <vector>

namespace {
// Answers one connection at a time from its own thread with the latest reply set. m_Mutex guards
// m_Port and m_Reply, the fields both threads touch.
class ReplyServer : public QThread
{
public:
    ReplyServer() { start(); }
    int Port()
    {
        QMutexLocker lock(&m_Mutex);
        // Zero means the port is not published yet. The wait releases the mutex, so run() can
        // store the port, and the loop rechecks after every wake.
        while (m_Port == 0)
            m_Ready.wait(&m_Mutex);
        return m_Port;
    }
    void SetReply(const QByteArray& reply)
    {
        QMutexLocker lock(&m_Mutex);
        m_Reply = reply;
    }

protected:
    void run() override
    {
        // Created here rather than as a member so that it belongs to the thread that uses it; the
        // blocking waits replace an event loop.
        QTcpServer server;
        server.listen(QHostAddress::LocalHost, 0);
        {
            QMutexLocker lock(&m_Mutex);
            m_Port = server.serverPort();
            m_Ready.wakeAll();
        }
        for (;;) {
            if (!server.waitForNewConnection(1000))
                continue;
            QTcpSocket* s = server.nextPendingConnection();
            QByteArray request;
            // Stops at the blank line ending the request headers, or when a wait of 1000 ms brings
            // nothing.
            while (!request.contains("\r\n\r\n") && s->waitForReadyRead(1000))
                request += s->readAll();
            QByteArray reply;
            {
                // Copied under the lock and written outside it, so a slow reader never blocks
                // SetReply().
                QMutexLocker lock(&m_Mutex);
                reply = m_Reply;
            }
            s->write(reply);
            while (s->bytesToWrite() > 0 && s->waitForBytesWritten(1000)) {
            }
            // Closing marks the end of the reply even when the input declares no length.
            s->disconnectFromHost();
            if (s->state() != QAbstractSocket::UnconnectedState)
                s->waitForDisconnected(1000);
            delete s;
        }
    }

private:
    QMutex m_Mutex;
    QWaitCondition m_Ready;
    QByteArray m_Reply;
    int m_Port = 0;
};

// Both objects are built on the first call and never deleted: run() has no exit, and Qt aborts
// when a running QThread is destroyed.
ReplyServer* Server()
{
    static int argc = 1;
    static char name[] = "fuzz_multipart";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    static ReplyServer* server = new ReplyServer();
    return server;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReplyServer* server = Server();
    // Must precede TestConnect(), or the connection could get the previous input's bytes.
    server->SetReply(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    UrlInfo info;
    info.protocol = QStringLiteral("http");
    info.host = QStringLiteral("127.0.0.1");
    info.port = server->Port();
    info.path = QStringLiteral("live");
    MultipartFetch fetch(info, 1);
    if (fetch.TestConnect() != MultipartFetch::OK)
        return 0;
    std::vector<uint8_t> body;
    for (int i = 0; i < 16; ++i) {
        uint32_t length = 0;
        char type[64];
        if (fetch.NextPartInfo(&length, type, sizeof(type)) != MultipartFetch::OK)
            break;
        fetch.GetPartHeader(QStringLiteral("vdo-extradata"));
        // An empty part has no body to fetch but still counts towards the 16.
        if (length == 0)
            continue;
        body.resize(length);
        if (fetch.FetchContent(body.data(), length) != MultipartFetch::OK)
            break;
    }
    return 0;
}
