/*
 * Lets a server and its clients on one machine meet through a small file holding a port and a
 * token. Reads, writes and removal go through WithAddressFile, which checks the key, creates the
 * folder and holds a lock meanwhile. PublishServer rewrites the file on a timer, so its
 * modification time is the sign of life that ConnectToServer checks before connecting. Port 0,
 * written by MarkServerStarting, keeps clients retrying until a real port replaces it.
 */
#include "lib/Network/Base/JsonRpcAddressFile.h"

#include "lib/Network/Base/JsonRpcServer.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <memory>
#include <utility>

namespace JsonRpcAddress {

namespace {
// Must stay well below kFreshMs, so that a late refresh doesn't make a running server look gone.
constexpr int kRefreshMs = 10000;
constexpr qint64 kFreshMs = 30000;
constexpr int kAttemptMs = 1000;
constexpr int kTimerAttempts = 5;
constexpr QFileDevice::Permissions kPrivateFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kPrivateDir = kPrivateFile | QFileDevice::ExeOwner;

struct Address
{
    int port = 0;
    QByteArray token;
};

// The key becomes a file name. Without slashes it can't lead out of the folder, and without dots
// it can't equal another key's ".lock" file.
bool IsPlainKey(const QString& key)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return plain.match(key).hasMatch();
}

// Creates the path level by level so that each new folder gets the private permissions, not just
// the last one. Levels that exist keep theirs.
bool MakePrivateDirectory(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        if (QFileInfo(current).isDir())
            continue;
        if (!QDir().mkdir(current) || !QFile::setPermissions(current, kPrivateDir))
            return false;
    }
    return QFileInfo(path).isDir();
}

bool WritePort(QFile& file, int port, const QByteArray& token)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Comes after open, which creates the file, and before the write, so the token is written
    // after the permissions are narrowed.
    file.setPermissions(kPrivateFile);
    // The port is the first line and the token, if there is one, the second. ReadPort relies on
    // this order.
    QByteArray content = QByteArray::number(port);
    if (!token.isEmpty())
        content += '\n' + token;
    const bool written = file.write(content) == content.size();
    file.close();
    return written;
}

bool ReadPort(QFile& file, Address& address)
{
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    bool ok = false;
    // Text that is no number, or an empty file, reads as port 0, which clients treat as a server
    // still starting.
    address.port = lines.value(0).trimmed().toInt(&ok, 10);
    if (!ok)
        address.port = 0;
    address.token = lines.value(1).trimmed();
    return true;
}

bool IsFresh(QFile& file)
{
    const QFileInfo info(file);
    return info.exists() && info.lastModified().msecsTo(QDateTime::currentDateTime()) <= kFreshMs;
}

QByteArray NewToken()
{
    // Sixteen bytes are filled as four 32-bit words and give 32 hex digits, which can't contain
    // the line feed that separates the file's lines.
    QByteArray bytes(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes.toHex();
}
}

QString Directory()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // cleanPath drops a trailing slash, so the one callers rely on when appending a key is added
    // afterwards.
    return QDir::cleanPath(runtime + QStringLiteral("/Ulvomark/TarnwatchClient/RpcServerAddress")) + QLatin1Char('/');
}

bool WithAddressFile(const QString& key, const std::function<bool(QFile&)>& fn)
{
    if (!IsPlainKey(key)) {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_ERROR, "Refused address file key: %s", qUtf8Printable(key));
        return false;
    }
    const QString directory = Directory();
    if (!MakePrivateDirectory(directory))
        return false;
    // The lock is a file of its own because fn may truncate or remove the address file. It is held
    // until fn returns, so fn must not call WithAddressFile with the same key: it would wait on
    // its own lock.
    QLockFile lock(directory + key + QStringLiteral(".lock"));
    if (!lock.lock())
        return false;
    QFile file(directory + key);
    return fn(file);
}

void PublishServer(const QString& key, JsonRpcServer* server,
                   const QList<QPair<QString, JsonRpcClient::Method>>& methods)
{
    for (const auto& method : methods)
        server->RegisterMethod(method.first, method.second);
    const QByteArray token = NewToken();
    // Set before listening, since the server hands the token to each connection as it accepts it.
    server->RequireHelloToken(token);
    server->Listen(QHostAddress(QHostAddress::LocalHost), 0);
    // The system picks the port in Listen, so it can't be read earlier.
    const int port = server->ServerPort();
    const auto write = [key, port, token] {
        WithAddressFile(key, [port, token](QFile& file) { return WritePort(file, port, token); });
    };
    write();
    // As a child of the server the timer ends with it, and the refreshes stop.
    auto* refresh = new QTimer(server);
    QObject::connect(refresh, &QTimer::timeout, refresh, write);
    refresh->start(kRefreshMs);
    // Removing the file lets clients give up at once instead of trying a dead port until it turns
    // stale. The handler captures just the key, because the server is already being destroyed.
    QObject::connect(server, &QObject::destroyed, [key] {
        ULVO_LOG(DebugLogger::HELP, DebugLogger::LOG_INFO, "Remove Address File of key: %s", qUtf8Printable(key));
        WithAddressFile(key, [](QFile& file) { return file.remove(); });
    });
}

void ConnectToServer(const QString& key, std::function<void(JsonRpcClient*)> callback)
{
    auto* client = new JsonRpcClient;
    auto* timer = new QTimer(client);
    // The callback is called once: with the connected client, or with null.
    auto shared = std::make_shared<std::function<void(JsonRpcClient*)>>(std::move(callback));
    // Success stops the retries. The stored function is emptied before it is called, so a later
    // event can't call it again.
    QObject::connect(client, &JsonRpcClient::SigConnected, timer, [client, timer, shared] {
        timer->stop();
        timer->deleteLater();
        if (*shared)
            std::exchange(*shared, nullptr)(client);
    });
    // Runs from a slot of the timer, which is the client's child, so the client is deleted later
    // and not on the spot.
    const auto giveUp = [client, timer, shared] {
        timer->stop();
        client->deleteLater();
        if (*shared)
            std::exchange(*shared, nullptr)(nullptr);
    };
    // Returns false when the client gave up.
    const auto attempt = [key, client, giveUp] {
        Address address;
        bool fresh = false;
        const bool read = WithAddressFile(key, [&](QFile& file) {
            fresh = IsFresh(file);
            return fresh && ReadPort(file, address);
        });
        // A missing or stale file ends the search, and so does a refused key or a lock that can't
        // be taken, since fresh then stays false. A fresh file that can't be read is tried again.
        if (!fresh) {
            giveUp();
            return false;
        }
        if (read && address.port > 0) {
            // The token must be set first: ConnectToHost sends the hello as soon as it has a
            // socket. Both values are read anew on each attempt, as a starting server replaces
            // them.
            client->SetHelloToken(address.token);
            client->ConnectToHost(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(address.port));
        }
        return true;
    };
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [attempt, giveUp, ticks] {
        // Ticks one to five try again and the sixth gives up, about six seconds after the start.
        if (++*ticks > kTimerAttempts)
            giveUp();
        else
            attempt();
    });
    timer->start(kAttemptMs);
    // The timer already runs, so giving up here stops it. In that case the callback gets null
    // before ConnectToServer returns.
    attempt();
}

bool MarkServerStarting(const QString& key)
{
    // Nothing refreshes this entry, so clients wait for it until it is 30 s old unless
    // PublishServer overwrites it.
    return WithAddressFile(key, [](QFile& file) { return WritePort(file, 0, QByteArray()); });
}

}
