/*
 * Carries JSON-RPC both ways over one socket, one message per line. Outgoing messages pass from
 * CallWithArgs through Write to Send; incoming bytes gather in SlotHandleMessage, which cuts them
 * into lines and either runs a registered method or hands the answer to the callback stored under
 * its id. Where a token is required, the first line has to be a matching hello before other lines
 * are handled. Tokens must therefore be set before SetSocket or ConnectToHost.
 */
#include "lib/Network/Base/JsonRpcClient.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/Base/JsonRpcMessage.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutexLocker>
#include <QThread>

namespace {
const int kHelpLog = DebugLogger::HELP;

QByteArray Line(const Json::Value& message)
{
    return QByteArray::fromStdString(JsonToString(message, true)) + '\n';
}
}

JsonRpcClient::JsonRpcClient(QObject* parent) : QObject(parent) {}

void JsonRpcClient::SetSocket(QTcpSocket* socket)
{
    if (m_socket) {
        // Disconnected first, so that the old socket's end doesn't trigger the deleteLater below
        // while a new connection takes over.
        m_socket->disconnect(this);
        m_socket->deleteLater();
        m_socket = nullptr;
    }
    m_socket = socket;
    // Half a line from the old connection must not be joined to the first line of the new one.
    m_readBuffer.clear();
    connect(socket, &QTcpSocket::connected, this, &JsonRpcClient::SigConnected);
    connect(socket, &QTcpSocket::readyRead, this, &JsonRpcClient::SlotHandleMessage);
    connect(socket, &QTcpSocket::disconnected, this, &JsonRpcClient::deleteLater);
    // Written straight to the socket, because Send would log it and would put text kept from
    // earlier ahead of it.
    if (!m_helloToken.isEmpty()) {
        Json::Value hello(Json::objectValue);
        hello["type"] = kRpcTypeHello;
        hello["token"] = m_helloToken.toStdString();
        // Never logged: the token is what lets this process in.
        socket->write(Line(hello));
    }
}

void JsonRpcClient::ConnectToHost(const QHostAddress& address, quint16 port)
{
    auto* socket = new QTcpSocket(this);
    // Comes before SetSocket, which may write the hello: the socket has to be open for that, and
    // Qt holds the bytes until the connection stands.
    socket->connectToHost(address, port, QIODevice::ReadWrite);
    SetSocket(socket);
}

void JsonRpcClient::SetHelloToken(const QByteArray& token)
{
    m_helloToken = token;
}

void JsonRpcClient::RequireHelloToken(const QByteArray& token)
{
    m_requiredToken = token;
    // An empty token means no hello is expected, and lines are handled from the start.
    m_authenticated = token.isEmpty();
}

void JsonRpcClient::RegisterMethod(const QString& name, Method method)
{
    m_deferred.remove(name);
    m_methods.insert(name, std::move(method));
}

void JsonRpcClient::RegisterDeferredMethod(const QString& name, DeferredMethod method)
{
    m_methods.remove(name);
    m_deferred.insert(name, std::move(method));
}

int JsonRpcClient::CallWithArgs(const char* method, Callback callback, const Json::Value& args)
{
    Json::Value request(Json::objectValue);
    int id;
    {
        // The callback is stored before the request goes out, so the answer can't arrive ahead of
        // it.
        QMutexLocker lock(&m_mutex);
        id = m_nextId++;
        m_pending.insert(id, std::move(callback));
    }
    request["type"] = 0;
    request["method"] = method;
    request["args"] = args;
    request["id"] = id;
    // Only the client's own thread touches the socket.
    if (QThread::currentThread() == thread())
        Write(request);
    else
        QMetaObject::invokeMethod(
            this, [this, request] { Write(request); }, Qt::QueuedConnection);
    // When called from another thread, the answer may already have been handled, so the callback
    // can run before the caller knows the id.
    return id;
}

// A callback that SlotHandleMessage has already taken out of the map still runs, which matters
// when cancelling from another thread.
void JsonRpcClient::CancelCall(int id)
{
    QMutexLocker lock(&m_mutex);
    m_pending.remove(id);
}

void JsonRpcClient::Write(const Json::Value& message)
{
    Send(Line(message));
}

void JsonRpcClient::Send(const QByteArray& text)
{
    // Text that can't be written now stays in the buffer and goes out, in order, with the next
    // message that finds a writable socket.
    m_writeBuffer += text;
    if (m_socket && m_socket->isOpen() && m_socket->isWritable()) {
        const qint64 written = m_socket->write(m_writeBuffer);
        ULVO_LOG(kHelpLog, DebugLogger::LOG_DEBUG, "Write Message: %s, Size: %lld", m_writeBuffer.trimmed().constData(),
                 static_cast<long long>(written));
        m_writeBuffer.clear();
        // Flushing a socket that is still connecting would end it; it sends its buffer
        // by itself once connected.
        if (m_socket->state() == QAbstractSocket::ConnectedState)
            m_socket->flush();
    } else {
        ULVO_LOG(kHelpLog, DebugLogger::LOG_DEBUG, "Cannot Write Message: %s", m_writeBuffer.trimmed().constData());
    }
}

bool JsonRpcClient::HandleHello(const QByteArray& line)
{
    RpcMessage hello;
    if (ReadRpcMessage(line, hello) && hello.kind == RpcMessage::Hello && hello.token == m_requiredToken) {
        m_authenticated = true;
        // Directly connected slots run before the next line is read, so methods they register can
        // serve a request that came in the same read as the hello.
        emit SigAuthenticated();
        return true;
    }
    ULVO_LOG(kHelpLog, DebugLogger::LOG_WARN, "A connection without the server's token was dropped.");
    return false;
}

void JsonRpcClient::SlotHandleMessage()
{
    if (!m_socket)
        return;
    m_readBuffer += m_socket->readAll();
    // The limit applies to an unfinished line: once a line feed is in the buffer, the lines are
    // taken out as usual.
    if (m_readBuffer.size() > kMaxLineBytes && !m_readBuffer.contains('\n')) {
        ULVO_LOG(kHelpLog, DebugLogger::LOG_ERROR, "A message longer than %d bytes; the connection is dropped.",
                 kMaxLineBytes);
        m_readBuffer.clear();
        m_socket->abort();
        return;
    }
    // Methods and callbacks may end the connection (and this client with it).
    QPointer<JsonRpcClient> alive(this);
    for (const QByteArray& line : TakeRpcLines(m_readBuffer)) {
        // Checked before each line, since the previous one may have run code that deleted this
        // client. alive is tested first because m_socket can't be read after that.
        if (!alive || !m_socket)
            return;
        if (!m_authenticated) {
            if (!HandleHello(line)) {
                m_socket->abort();
                return;
            }
            // The hello gets no answer; lines behind it in the same read are handled normally.
            continue;
        }
        RpcMessage message;
        if (!ReadRpcMessage(line, message))
            continue;
        if (message.kind == RpcMessage::Request) {
            ULVO_LOG(kHelpLog, DebugLogger::LOG_DEBUG, "JsonRequest: %s", line.constData());
            const auto immediate = m_methods.constFind(message.method);
            if (immediate != m_methods.constEnd()) {
                Json::Value response(Json::objectValue);
                response["type"] = kRpcTypeResponse;
                // The method runs right here, so the answer leaves before the next line is
                // handled. The id goes back as received, whatever its JSON type.
                response["resp"] = immediate.value()(message.args);
                response["id"] = message.id;
                if (alive)
                    Write(response);
                continue;
            }
            const auto deferred = m_deferred.constFind(message.method);
            // An unknown method gets no answer, so the caller's callback stays pending until it is
            // cancelled.
            if (deferred == m_deferred.constEnd())
                continue;
            int id = 0;
            // Converted before the method runs, so a request whose id is no integer has no effect.
            if (!JsonTryConvert(kHelpLog, "JSON-RPC request id", [&] { id = message.id.asInt(); }))
                continue;
            // The reply may come long after this slot has returned, when the client could be gone.
            // It writes directly, so it must be called on the client's thread.
            QPointer<JsonRpcClient> self(this);
            deferred.value()(message.args, [self, id](const Json::Value& result) {
                if (!self)
                    return;
                Json::Value response(Json::objectValue);
                response["type"] = kRpcTypeResponse;
                response["resp"] = result;
                response["id"] = id;
                self->Write(response);
            });
        } else if (message.kind == RpcMessage::Response) {
            ULVO_LOG(kHelpLog, DebugLogger::LOG_DEBUG, "JsonResp: %s", line.constData());
            Callback callback;
            {
                QMutexLocker lock(&m_mutex);
                // Taken out under the lock but called after its release, so that the callback can
                // itself use Call or CancelCall without a deadlock. An unknown or cancelled id
                // yields an empty function and is skipped.
                callback = m_pending.take(message.idNumber);
            }
            if (callback)
                callback(message.resp);
        }
    }
}
