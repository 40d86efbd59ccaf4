#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QHash>
#include <QObject>
#include <QSharedPointer>

class QNetworkReply;
struct EncryptionInfo;

// Sends web-API calls that carry a secret (a password) over plain HTTP: it first
// fetches the login server's encryption information, then sends the call as a GET
// whose named parameters travel RSA-encrypted under the server's chosen name.
// GUI thread only; the owner (a widget) is the parent.
//
// A call that cannot be sent (the key fetch fails, the reply is no JSON or a failure,
// the encryption fails) reaches its callback as a failed reply with the code 100,
// so the caller is never left waiting.
class ParamEncryptHelper : public QObject
{
    Q_OBJECT
public:
    explicit ParamEncryptHelper(QObject* parent = nullptr);
    ~ParamEncryptHelper() override;

    void SendEncryptedWebApi(const QString& api, const QString& method, int version, int serverId,
                             const Json::Value& params, DestructiblePtr custom, UlvoNetworkCallbackPtr callback,
                             const Json::Value& namesToEncrypt);

    // The id the next call would get after `id` (1 follows 2147483646).
    static int NextRequestId(int id);
    int GetLastRequestId() const { return m_lastId; }
    void SetLastRequestId(int id) { m_lastId = id; }
    int GetPendingCount() const { return m_pending.size(); }

private:
    struct PendingEncryptedCall;
    void GetEncryptionBack(QNetworkReply* reply, DestructiblePtr custom);
    void SendCheckLoginGetRequest(int id, const EncryptionInfo& info);
    void FailCall(int id);

    int m_lastId = 0;
    QHash<int, QSharedPointer<PendingEncryptedCall>> m_pending;
};
