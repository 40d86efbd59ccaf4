#pragma once
#include "lib/Json/JsonValue.h"

#include <QVariantMap>

class ViewdeckController;

// One decoder found by the LAN search, as the search window hands it to the forms.
typedef QVariantMap VD_INFO;

// One decoder found by the LAN search ("name", "ip", "mac", "mask", "gateway", "dns",
// "version", "platform", "maxch", "capFlags", "tqMinVer", "dhcp", "lock") from an element of
// the reply's "vdList". The DNS server is kept only for firmware builds of 2057 or more.
QVariantMap ParseVdInfo(const Json::Value& element);
// Why a found decoder cannot be added, as a text key, in this order: model not supported,
// firmware incompatible, MAC address already registered, decoder locked. Empty when it can.
QString VdRefusalKey(const QVariantMap& info, const ViewdeckController* controller);
