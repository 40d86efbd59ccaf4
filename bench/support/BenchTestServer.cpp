/*
 * Runs a Python test server as a child process and talks to it over local HTTP. Start launches it
 * and polls a file in the object's temporary directory until a port number appears there; Control
 * needs that port and refuses to run before it is known. Both block the calling thread, but
 * Control goes on handling events while it waits.
 */
#include "BenchTestServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QThread>
#include <QTimer>

BenchTestServer::BenchTestServer(const QStringList& extraArgs, const QStringList& launcher)
    : m_args(extraArgs), m_launcher(launcher)
{
}

BenchTestServer::~BenchTestServer()
{
    // Nothing to stop when Start was never called or the server has already ended.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks first and kills only after 5 seconds. The process is stopped here, before the members
    // go, so the temporary directory outlives the server that writes into it.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

int BenchTestServer::Start(int timeoutMs)
{
    const QString portFile = m_dir.filePath(QStringLiteral("port"));
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With an empty launcher the first word is python3 itself; otherwise the launcher's program
    // runs and receives the rest as its arguments.
    const QStringList command = m_launcher +
                                QStringList{QStringLiteral("/usr/bin/python3"),
                                            QStringLiteral(ULVO_SOURCE_DIR "/tests/server/tarn_test_server.py"),
                                            QStringLiteral("--port-file"), portFile} +
                                m_args;
    m_process.start(command.first(), command.mid(1));
    QElapsedTimer waited;
    waited.start();
    while (m_port == 0 && waited.elapsed() < timeoutMs && m_process.state() != QProcess::NotRunning) {
        QThread::msleep(50);
        QFile file(portFile);
        // A file that is missing, or still empty (toInt gives 0), leaves the port at 0 and the
        // polling goes on.
        if (file.open(QIODevice::ReadOnly))
            m_port = file.readAll().trimmed().toInt();
    }
    return m_port;
}

bool BenchTestServer::Control(const QString& name, const QJsonValue& body, QJsonObject* answer, int timeoutMs) const
{
    if (m_port == 0)
        return false;
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/__test__/%2").arg(m_port).arg(name)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A body that is neither an array nor an object, such as a null value, is sent as {}.
    const QByteArray bytes = body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                            : QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    QNetworkReply* reply = manager.post(request, bytes);
    // Waits for the answer in an event loop that sleeps between events: a loop of processEvents
    // with a maximum time never sleeps, and spun beside the client a benchmark measures.
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // A reply that timed out has no error set yet, so isFinished has to be tested too.
    const bool ok = reply->isFinished() && reply->error() == QNetworkReply::NoError;
    // *answer is left as it was on failure, and becomes an empty object when the reply is not a
    // JSON object.
    if (ok && answer)
        *answer = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return ok;
}
