#include "main/desktop/Login/ParamEncryptHelper.h"

#include "lib/Network/IdHolder.h"
#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/desktop/Login/LoginEnvelope.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkReply>
#include <QUrl>

struct ParamEncryptHelper::PendingEncryptedCall
{
    QString Api;
    QString Method;
    int Version = 0;
    int ServerId = 0;
    Json::Value Params;
    DestructiblePtr Custom;
    UlvoNetworkCallbackPtr Callback;
    Json::Value Names;
};

namespace {

constexpr int kLastRequestId = 0x7ffffffe;

// The session cookie goes with both requests; recording servers are reached through
// the login server, which knows the login's session.
QNetworkRequest MakeServerRequest(const QString& url)
{
    return MakeNetworkRequest(QUrl(url, QUrl::TolerantMode), QString(), true);
}

} // namespace

ParamEncryptHelper::ParamEncryptHelper(QObject* parent) : QObject(parent) {}

ParamEncryptHelper::~ParamEncryptHelper() = default;

int ParamEncryptHelper::NextRequestId(int id)
{
    return id >= kLastRequestId || id < 0 ? 1 : id + 1;
}

void ParamEncryptHelper::SendEncryptedWebApi(const QString& api, const QString& method, int version, int serverId,
                                             const Json::Value& params, DestructiblePtr custom,
                                             UlvoNetworkCallbackPtr callback, const Json::Value& namesToEncrypt)
{
    m_lastId = NextRequestId(m_lastId);
    auto call = QSharedPointer<PendingEncryptedCall>::create();
    call->Api = api;
    call->Method = method;
    call->Version = version;
    call->ServerId = serverId;
    call->Params = params;
    call->Custom = custom;
    call->Callback = callback;
    call->Names = namesToEncrypt;
    m_pending.insert(m_lastId, call);

    const WebApiServerAddress login = GetWebApiServerAddress(0);
    const QString url = MakeEncryptionInfoUrl(GetServerScheme(0), login.Host, login.Port);
    SendGet(MakeServerRequest(url), DestructiblePtr(new IdHolder(m_lastId)),
            MakeSimpleCallback(this, &ParamEncryptHelper::GetEncryptionBack));
}

void ParamEncryptHelper::GetEncryptionBack(QNetworkReply* reply, DestructiblePtr custom)
{
    const auto* holder = dynamic_cast<const IdHolder*>(custom.data());
    if (!holder)
        return;
    const int id = holder->Id;
    if (reply->error() != QNetworkReply::NoError) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to request: %s",
                 qUtf8Printable(reply->errorString()));
        FailCall(id);
        return;
    }
    Json::Value root;
    if (ParseWebApiBody(reply->readAll(), root) != 0) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to get public key.");
        FailCall(id);
        return;
    }
    EncryptionInfo info;
    // A reply that is not an object has no members to index: the reader would throw.
    if (root.type() != Json::objectValue || !root["success"].isBool() || !root["success"].asBool() ||
        !ReadEncryptionInfo(root["data"], info)) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Response is failure.");
        FailCall(id);
        return;
    }
    SendCheckLoginGetRequest(id, info);
}

void ParamEncryptHelper::SendCheckLoginGetRequest(int id, const EncryptionInfo& info)
{
    const QSharedPointer<PendingEncryptedCall> call = m_pending.value(id);
    if (!call) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "missing Webapi info");
        return;
    }
    QString error;
    const QString query = BuildDirectEnvelopeQuery(call->Params, call->Names, info, &error);
    if (query.isEmpty()) {
        ULVO_LOG(DebugLogger::TASKBAR, DebugLogger::LOG_ERROR, "Failed to encrypt parameters: %s",
                 qUtf8Printable(error));
        FailCall(id);
        return;
    }
    m_pending.remove(id);
    const WebApiServerAddress server = GetWebApiServerAddress(call->ServerId);
    const QString url =
        QStringLiteral("%1://%2:%3/webapi/entry.cgi?api=%4&method=%5&version=%6")
            .arg(server.Https ? QStringLiteral("https") : QStringLiteral("http"), UrlHostText(server.Host))
            .arg(server.Port)
            .arg(call->Api, call->Method)
            .arg(call->Version) +
        query;
    SendGet(MakeServerRequest(url), call->Custom, call->Callback);
}

void ParamEncryptHelper::FailCall(int id)
{
    const QSharedPointer<PendingEncryptedCall> call = m_pending.take(id);
    if (!call || !call->Callback)
        return;
    // Delivered like a server-side failure, from the event loop, so the caller is
    // never re-entered from inside its own send.
    UlvoNetworkCallbackPtr callback = call->Callback;
    DestructiblePtr custom = call->Custom;
    QMetaObject::invokeMethod(
        this,
        [callback, custom] {
            Json::Value failure(Json::objectValue);
            failure["success"] = false;
            failure["error"]["code"] = 100;
            UlvoCustomCallbackParam param(JsonValuePtr(new Json::Value(Json::objectValue)), custom);
            param.Ok = false;
            param.Data = JsonValuePtr(new Json::Value(failure));
            callback->Invoke(&param);
        },
        Qt::QueuedConnection);
}
