#pragma once
#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/UlvoSimpleCallbackInvoker.h"

#include <QMetaObject>
#include <QNetworkReply>
#include <QPointer>
#include <QScopeGuard>

// The callback of a raw reply (images, files): the receiver reads the reply
// itself. The reply is deleted later on its own thread whether or not the
// receiver still exists.
template <class T>
class UlvoSimpleCallback : public UlvoNetworkCallback
{
public:
    using Fn = void (T::*)(QNetworkReply*, DestructiblePtr);

    UlvoSimpleCallback(T* receiver, Fn fn) : Receiver(receiver), Function(fn) {}

    void Invoke(UlvoCallbackParam* param) override
    {
        auto* p = dynamic_cast<UlvoSimpleCallbackParam*>(param);
        if (!p)
            return;
        // Released whatever the receiver does, also when it throws (the caller logs that).
        const auto release = qScopeGuard([this, p] { Discard(p); });
        if (!Receiver.isNull() && Function && p->Reply)
            (Receiver.data()->*Function)(p->Reply, p->Custom);
    }

    QObject* GetReceiver() const override { return Receiver.data(); }
    const void* ReceiverKey() const override { return Key; }

    void Discard(UlvoCallbackParam* param) override
    {
        auto* p = dynamic_cast<UlvoSimpleCallbackParam*>(param);
        if (p && p->Reply) {
            QMetaObject::invokeMethod(p->Reply, "deleteLater", Qt::QueuedConnection);
            p->Reply = nullptr;
        }
    }

    UlvoNetworkCallbackInvoker* CreateInvoker(UlvoNetworkCallbackPtr self, JsonValuePtr,
                                              DestructiblePtr custom) override
    {
        return new UlvoSimpleCallbackInvoker(self, custom);
    }

private:
    QPointer<T> Receiver;
    // Taken here, on the receiver's thread, where the receiver is whole.
    const void* const Key = static_cast<const QObject*>(Receiver.data());
    Fn Function = nullptr;
};

template <class T>
UlvoNetworkCallbackPtr MakeSimpleCallback(T* receiver, void (T::*fn)(QNetworkReply*, DestructiblePtr))
{
    return WrapCallback(new UlvoSimpleCallback<T>(receiver, fn));
}
