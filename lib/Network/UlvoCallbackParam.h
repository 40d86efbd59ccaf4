#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/Network/UlvoRequestToken.h"

#include <QSharedPointer>

class QNetworkReply;

// What an invoker hands to a callback for one finished request. Owned by the
// invoker; valid only while the callback's Invoke runs.
class UlvoCallbackParam
{
public:
    explicit UlvoCallbackParam(DestructiblePtr custom);
    virtual ~UlvoCallbackParam();

    DestructiblePtr GetCustom() const { return Custom; }

    DestructiblePtr Custom;
    // Shared with the request's handler and manager; empty for a request nobody can abort.
    UlvoRequestTokenPtr Token;
};

// A parsed JSON reply: Data is the reply's "data" member on success, the whole
// reply on a server-side failure and null on a network failure; never null once
// the invoker has processed the reply.
class UlvoCustomCallbackParam : public UlvoCallbackParam
{
public:
    UlvoCustomCallbackParam(JsonValuePtr request, DestructiblePtr custom);
    ~UlvoCustomCallbackParam() override;

    JsonValuePtr GetData() const { return Data; }
    JsonValuePtr GetRequest() const { return Request; }

    bool Ok = false;
    JsonValuePtr Data;
    JsonValuePtr Request;
};

// A raw reply, handed to the receiver unread; the callback schedules its deletion.
class UlvoSimpleCallbackParam : public UlvoCallbackParam
{
public:
    explicit UlvoSimpleCallbackParam(DestructiblePtr custom);
    ~UlvoSimpleCallbackParam() override;

    QNetworkReply* Reply = nullptr;
};
