#pragma once
#include <QList>
#include <QString>
#include <functional>

// The machine's IPv4 interface addresses, one entry per address, in the platform's
// order. Read from QNetworkInterface unless a provider was installed, which lets
// tests and demo runs name exactly the interfaces (say lo alone) that a LAN
// broadcast may leave by.
struct NetInterfaceAddress
{
    QString name;            // human-readable name
    QString hardwareAddress; // "aa:bb:cc:dd:ee:ff", empty when the platform has none
    quint32 ipv4 = 0;        // host byte order
    quint32 netmask = 0;     // host byte order
    unsigned int flags = 0;  // QNetworkInterface::InterfaceFlags
};

namespace NetworkInterfaces {
QList<NetInterfaceAddress> ListIPv4();
// An empty function restores the system's list.
void SetProvider(std::function<QList<NetInterfaceAddress>()> provider);
}
