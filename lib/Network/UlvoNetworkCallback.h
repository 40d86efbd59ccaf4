#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QObject>

class UlvoCallbackParam;
class UlvoNetworkCallbackInvoker;

// Base of every web-API callback. A callback lives on its receiver's thread; the
// invoker of each request posts the finished request's parameters to it there.
// One callback may serve several requests at once: each gets its own invoker.
class UlvoNetworkCallback : public QObject
{
    Q_OBJECT
public:
    UlvoNetworkCallback();
    ~UlvoNetworkCallback() override;

    virtual void Invoke(UlvoCallbackParam* param) = 0;
    virtual UlvoNetworkCallbackInvoker* CreateInvoker(UlvoNetworkCallbackPtr self, JsonValuePtr request,
                                                      DestructiblePtr custom) = 0;

signals:
    void SigExecuted(QObject* pSender);

public slots:
    void SlotInvokeCallback(UlvoCallbackParam* pCallbackParam);
};

// Wraps a new callback so that, whoever lets go of it last, it is deleted on its
// own thread (never while its slot may still run on another one).
UlvoNetworkCallbackPtr WrapCallback(UlvoNetworkCallback* callback);
