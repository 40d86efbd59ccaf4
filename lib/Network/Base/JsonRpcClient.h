#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <functional>
#include <utility>

// One end of the local JSON-RPC channel over a TCP connection: it answers the other
// end's calls with its registered methods and calls the other end's methods, getting
// the answers in callbacks. Deletes itself when its connection ends.
//
// Threads: the client lives on one thread, which alone touches the socket and runs
// methods, reply functions and callbacks. Call and CancelCall may come from any
// thread; the mutex guards the id counter and the pending calls.
class JsonRpcClient : public QObject
{
    Q_OBJECT
public:
    using Method = std::function<Json::Value(const Json::Value& args)>;
    using ReplyFunction = std::function<void(const Json::Value& result)>;
    using DeferredMethod = std::function<void(const Json::Value& args, ReplyFunction reply)>;
    using Callback = std::function<void(const Json::Value& resp)>;

    explicit JsonRpcClient(QObject* parent = nullptr);

    void SetSocket(QTcpSocket* socket);
    void ConnectToHost(const QHostAddress& address, quint16 port);

    // A name is in one of the two maps at most: registering it removes it from the other.
    void RegisterMethod(const QString& name, Method method);
    void RegisterDeferredMethod(const QString& name, DeferredMethod method);

    // Sends a request and returns its id; the callback later gets the answer's "resp".
    template <typename... Args>
    int Call(const char* method, Callback callback, Args&&... args)
    {
        Json::Value list(Json::nullValue);
        (list.append(ToJson(std::forward<Args>(args))), ...);
        return CallWithArgs(method, std::move(callback), list);
    }
    int CallWithArgs(const char* method, Callback callback, const Json::Value& args);
    // Drops the pending call: its answer, when it comes, is ignored.
    void CancelCall(int id);

    void Write(const Json::Value& message);

    // A published server's connection: the client proves with this token (the hello,
    // sent first on every new connection) that it read the server's address file.
    void SetHelloToken(const QByteArray& token);
    // Server side: the first line must be the hello with this token, else the
    // connection is dropped; SigAuthenticated tells that it was.
    void RequireHelloToken(const QByteArray& token);

    // Longest line kept while waiting for its line feed.
    static constexpr int kMaxLineBytes = 64 * 1024 * 1024;

signals:
    void SigConnected();
    void SigAuthenticated();

public slots:
    void SlotHandleMessage();

private:
    static Json::Value ToJson(const QString& value) { return Json::Value(value.toStdString()); }
    static Json::Value ToJson(const char* value) { return Json::Value(value); }
    static Json::Value ToJson(const std::string& value) { return Json::Value(value); }
    static Json::Value ToJson(const Json::Value& value) { return value; }
    static Json::Value ToJson(int value) { return Json::Value(value); }
    static Json::Value ToJson(bool value) { return Json::Value(value); }
    static Json::Value ToJson(double value) { return Json::Value(value); }

    void Send(const QByteArray& text);
    bool HandleHello(const QByteArray& line);

    int m_nextId = 1;
    QMutex m_mutex;
    QMap<int, Callback> m_pending;
    QMap<QString, Method> m_methods;
    QMap<QString, DeferredMethod> m_deferred;
    QByteArray m_readBuffer;
    QByteArray m_writeBuffer;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_helloToken;
    QByteArray m_requiredToken;
    bool m_authenticated = true;
};
