#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include <QPointer>

class QObject;

// Carries the callback object of one store load through the request. If the reply
// never reaches the store (aborted, or the store is gone), the holder still frees the
// object when it is dropped, on whatever thread that happens (through the object's
// own event loop).
class StoreCallbackHolder : public Destructible
{
public:
    explicit StoreCallbackHolder(QObject* object);
    ~StoreCallbackHolder() override;

    // Hands the object out; the holder no longer deletes it.
    QObject* Take();

private:
    // Weak: the object's creator may delete it first.
    QPointer<QObject> m_object;
};
