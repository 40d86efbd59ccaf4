#include "NetworkTestSupport.h"

#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslCertificate>
#include <QEvent>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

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

namespace {
// What a call of RunOnThreadOf and its caller share, each through its lock.
struct ThreadCall
{
    std::mutex mutex;
    std::condition_variable ran;
    std::function<void()> function;
    bool done = false;
};

// Runs the call on the thread it was moved to, woken by a plain event that carries nothing:
// the function goes there through the call's lock, where a race checker sees the hand-over
// (a queued functor call's object is freed by whichever thread lets go of it last, an order
// only Qt's own reference count keeps).
class ThreadCallRunner : public QObject
{
public:
    explicit ThreadCallRunner(std::shared_ptr<ThreadCall> call) : m_call(std::move(call)) {}

    static QEvent::Type RunType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != RunType())
            return QObject::event(event);
        std::function<void()> function;
        {
            std::lock_guard<std::mutex> lock(m_call->mutex);
            function = std::move(m_call->function);
        }
        function();
        {
            std::lock_guard<std::mutex> lock(m_call->mutex);
            m_call->done = true;
        }
        m_call->ran.notify_all();
        deleteLater();
        return true;
    }

private:
    std::shared_ptr<ThreadCall> m_call;
};
} // namespace

void RunOnThreadOf(QObject* context, const std::function<void()>& function)
{
    auto call = std::make_shared<ThreadCall>();
    {
        std::lock_guard<std::mutex> lock(call->mutex);
        call->function = function;
    }
    auto* runner = new ThreadCallRunner(call);
    runner->moveToThread(context->thread());
    QCoreApplication::postEvent(runner, new QEvent(ThreadCallRunner::RunType()));
    std::unique_lock<std::mutex> lock(call->mutex);
    call->ran.wait(lock, [&call] { return call->done; });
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
