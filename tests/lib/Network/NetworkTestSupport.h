#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QThread;
class UlvoTestServer;

// Records every reply handed to it, in each of the callback forms.
class ReplyReceiver : public QObject
{
    Q_OBJECT
public:
    struct Call
    {
        int Form = -1;
        bool Ok = false;
        Json::Value Data;
        Json::Value Request;
        DestructiblePtr Custom;
        QThread* Thread = nullptr;
    };

    void Form0(bool ok) { Record(0, ok, Json::Value(), Json::Value(), {}); }
    void Form1(bool ok, const Json::Value& data) { Record(1, ok, data, Json::Value(), {}); }
    void Form2(bool ok, const Json::Value& data, const Json::Value& request) { Record(2, ok, data, request, {}); }
    void Form3(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom)
    {
        Record(3, ok, data, request, custom);
    }
    // Reads "total" with the lenient conversion, which throws for a text that is no number.
    void ConvertTotal(bool ok, const Json::Value& data)
    {
        ++Entered;
        if (ok)
            Totals.append(data["total"].asInt());
        Record(1, ok, data, Json::Value(), {});
    }

    QList<Call> Calls;
    QList<int> Totals;
    int Entered = 0;

private:
    void Record(int form, bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
};

// A context object that counts how many exist. The last reference may go on the network
// thread, where a finished request's callback is freed, so the count is atomic.
class CountedContext : public Destructible
{
public:
    explicit CountedContext(int value);
    ~CountedContext() override;
    int Value;
    static std::atomic<int> Alive;
};

namespace NetworkTestSupport {
// Reads JSON text as the client does; a malformed text gives what the reader kept.
Json::Value ParseJson(const QByteArray& text);
// Points the login at the test server (host 127.0.0.1, its port and scheme, the
// given session id, and for https the server's present certificate as accepted).
void LoginTo(const UlvoTestServer& server, const QString& sessionId = QStringLiteral("test-sid"));
// Runs deferred deletions until none are left (callbacks and invokers go that way).
void FlushDeferredDeletes();
// Runs the function on the thread of the context object and returns once it has run.
// Unlike a blocking queued call, the hand-back goes through a mutex of ours, which a
// ThreadSanitizer build can see.
void RunOnThreadOf(QObject* context, const std::function<void()>& function);
// Waits until the server has recorded `count` requests of that api (bounded).
bool WaitForRequests(UlvoTestServer& server, const QString& api, int count, int timeoutMs = 10000);
}
