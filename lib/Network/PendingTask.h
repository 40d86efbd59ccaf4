#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QNetworkRequest>
#include <QString>

class QHttpMultiPart;
class UlvoNetworkHandler;

// One request waiting in the manager's queue for a free handler.
class BasePendingTask
{
public:
    virtual ~BasePendingTask();
    virtual void Execute(UlvoNetworkHandler* handler) = 0;

    int ReqId = 0;
    int ServerId = -1;
    JsonValuePtr Params;
    DestructiblePtr Custom;
    UlvoNetworkCallbackPtr Callback;
    QHttpMultiPart* MultiPart = nullptr; // not owned: the caller keeps it alive until the request ends
    // Sent for its server's sake only: its callback is aborted as it starts.
    bool ReplyUnread = false;
};

class PendingWebApi : public BasePendingTask
{
public:
    void Execute(UlvoNetworkHandler* handler) override;

    QString Api;
    QString Method;
    int Version = 0;
};

class PendingGet : public BasePendingTask
{
public:
    void Execute(UlvoNetworkHandler* handler) override;

    QNetworkRequest Request;
};
