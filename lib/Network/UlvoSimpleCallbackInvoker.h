#pragma once
#include "lib/Network/UlvoNetworkCallbackInvoker.h"

// Hands the raw reply to the callback, which then owns it.
class UlvoSimpleCallbackInvoker : public UlvoNetworkCallbackInvoker
{
    Q_OBJECT
public:
    UlvoSimpleCallbackInvoker(UlvoNetworkCallbackPtr callback, DestructiblePtr custom);
    ~UlvoSimpleCallbackInvoker() override;

    void ProcessReply(QNetworkReply* reply) override;
    bool KeepsReply() const override { return true; }
};
