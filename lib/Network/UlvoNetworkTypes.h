#pragma once
#include "lib/Json/JsonValuePtr.h"

#include <QMetaType>
#include <QSharedPointer>

class UlvoNetworkCallback;

// Base of the context objects that travel with a request to its callback untouched.
// The last holder destroys it, on whichever thread that happens to be.
class Destructible
{
public:
    virtual ~Destructible();
};

using DestructiblePtr = QSharedPointer<Destructible>;
using UlvoNetworkCallbackPtr = QSharedPointer<UlvoNetworkCallback>;

Q_DECLARE_METATYPE(DestructiblePtr)

// Registers the request road's types for queued signals; safe to call more than once.
void RegisterNetworkMetaTypes();
