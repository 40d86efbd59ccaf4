#include "lib/Network/UlvoNetworkTypes.h"

#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"

Destructible::~Destructible() = default;

void RegisterNetworkMetaTypes()
{
    static const bool registered = [] {
        RegisterJsonMetaTypes();
        qRegisterMetaType<UlvoNetworkCallbackPtr>("UlvoNetworkCallbackPtr");
        qRegisterMetaType<DestructiblePtr>("DestructiblePtr");
        qRegisterMetaType<UlvoCallbackParam*>("UlvoCallbackParam*");
        return true;
    }();
    Q_UNUSED(registered);
}
