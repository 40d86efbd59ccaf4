#include "NetworkTestSupport.h"

#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslCertificate>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

std::atomic<int> CountedContext::Alive{0};

CountedContext::CountedContext(int value) : Value(value)
{
    ++Alive;
}

CountedContext::~CountedContext()
{
    --Alive;
}

void ReplyReceiver::Record(int form, bool ok, const Json::Value& data, const Json::Value& request,
                           DestructiblePtr custom)
{
    Call call;
    call.Form = form;
    call.Ok = ok;
    call.Data = data;
    call.Request = request;
    call.Custom = custom;
    call.Thread = QThread::currentThread();
    Calls.append(call);
}

namespace NetworkTestSupport {
Json::Value ParseJson(const QByteArray& text)
{
    Json::Value value;
    Json::Reader reader;
    reader.parse(text.constData(), text.constData() + text.size(), value, false);
    return value;
}

void LoginTo(const UlvoTestServer& server, const QString& sessionId)
{
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("tester"), QString(),
                        server.IsHttps());
    login->SetSessionId(sessionId);
    const QList<QSslCertificate> certs = QSslCertificate::fromData(server.CertificatePem(), QSsl::Pem);
    login->SetSslCert(certs.isEmpty() ? QSslCertificate() : certs.first());
}

void FlushDeferredDeletes()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void RunOnThreadOf(QObject* context, const std::function<void()>& function)
{
    QMutex mutex;
    QWaitCondition ran;
    bool done = false;
    QMetaObject::invokeMethod(
        context,
        [&] {
            function();
            QMutexLocker lock(&mutex);
            done = true;
            ran.wakeAll();
        },
        Qt::QueuedConnection);
    QMutexLocker lock(&mutex);
    while (!done)
        ran.wait(&mutex);
}

bool WaitForRequests(UlvoTestServer& server, const QString& api, int count, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (server.Requests(api).size() >= count)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return server.Requests(api).size() >= count;
}
}
