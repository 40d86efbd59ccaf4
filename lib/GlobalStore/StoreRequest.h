#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QByteArray>
#include <QString>

class QNetworkRequest;

// The one request a store waits for. Each request carries a tag with its id as its
// context, so a reply is taken only while its store still waits for exactly that
// request: a reply of an aborted, cleared or superseded load is recognised and
// dropped even when it was already on its way to the GUI thread.
// The receiver's callback must take the context (forms with DestructiblePtr). GUI thread.
class StoreRequest
{
public:
    int Send(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
             UlvoNetworkCallbackPtr callback);
    int SendGet(const QNetworkRequest& request, UlvoNetworkCallbackPtr callback);

    bool IsPending() const { return m_id > 0; }
    int GetId() const { return m_id; }
    // True when the reply with this context is the awaited one; it then no longer waits.
    bool TakeReply(const DestructiblePtr& custom);
    // Stops waiting and aborts the request under way, if any.
    void Abort();

private:
    int m_id = 0;
};

// A reply as a store's failure line shows it: compact JSON with every secret masked.
QByteArray ReplyLogText(const Json::Value& reply);
