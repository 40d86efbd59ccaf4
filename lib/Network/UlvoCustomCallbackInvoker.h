#pragma once
#include "lib/Network/UlvoNetworkCallbackInvoker.h"

#include <QSharedPointer>

// Parses a JSON reply on the handler's thread and posts the result to the callback.
class UlvoCustomCallbackInvoker : public UlvoNetworkCallbackInvoker
{
    Q_OBJECT
public:
    UlvoCustomCallbackInvoker(UlvoNetworkCallbackPtr callback, JsonValuePtr request, DestructiblePtr custom);
    ~UlvoCustomCallbackInvoker() override;

    void ProcessReply(QNetworkReply* reply) override;
    bool KeepsReply() const override { return false; }

private:
    void ProcessResponse(QNetworkReply* reply);
};
