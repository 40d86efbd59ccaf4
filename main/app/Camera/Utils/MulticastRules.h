#pragma once
#include <QString>

// A multicast group address as the server accepts one: four dotted decimal parts of 0 to 255
// within 224.0.1.0 to 239.255.255.255.
bool IsValidMulticastGroupAddress(const QString& text);
// An even port from 10000 to 65534.
bool IsValidMulticastPort(const QString& text);
