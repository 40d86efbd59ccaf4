/*
 * Lists IPv4 addresses either from a replaceable provider or from the system's interfaces.
 * SetProvider and ListIPv4 share the provider under a mutex, and each listing is taken afresh,
 * with nothing cached here.
 */
#include "platform/NetworkInterfaces.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <QMutex>
#include <QMutexLocker>
#include <QNetworkInterface>

namespace {
QMutex providerMutex;
std::function<QList<NetInterfaceAddress>()> provider;

QList<NetInterfaceAddress> SystemList()
{
    QList<NetInterfaceAddress> list;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        const QList<QNetworkAddressEntry> entries = iface.addressEntries();
        for (const QNetworkAddressEntry& entry : entries) {
            // An interface with two IPv4 addresses and one IPv6 address yields two entries; one
            // without IPv4 yields none.
            if (entry.ip().protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            NetInterfaceAddress address;
            address.name = iface.humanReadableName();
            address.hardwareAddress = iface.hardwareAddress();
            address.ipv4 = entry.ip().toIPv4Address();
            address.netmask = entry.netmask().toIPv4Address();
            address.flags = static_cast<unsigned int>(iface.flags());
            list.append(address);
        }
    }
    return list;
}
}

namespace NetworkInterfaces {

QList<NetInterfaceAddress> ListIPv4()
{
    std::function<QList<NetInterfaceAddress>()> current;
    {
        // The lock covers only the copy. The provider runs after it is released, so it can call
        // SetProvider itself without deadlocking on this non-recursive mutex.
        QMutexLocker lock(&providerMutex);
        current = provider;
    }
    return current ? current() : SystemList();
}

ULVO_REGISTER_SEAM("NetworkInterfaces::SetProvider");

void SetProvider(std::function<QList<NetInterfaceAddress>()> newProvider)
{
    QMutexLocker lock(&providerMutex);
    provider = std::move(newProvider);
}

}
