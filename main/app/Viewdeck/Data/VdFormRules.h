#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <QVariantMap>

// What the decoder forms send and show, without their widgets.

// The DNS row shows for an unknown firmware version, else only when the server's build is
// above 4083 and the firmware's above 2056.
bool IsVdDnsRowShown(const QString& serverVersion, const QString& firmwareVersion);
// A connection test keeps the decoder's DNS server only for firmware builds above 2056.
bool KeepsVdDns(const QString& firmwareVersion);

// The information form's members: "name", "ip", "platform", then "vdId", "mac", "version",
// and "maxch" and "capFlags" as decimal text, from the information map.
Json::Value VdInfoFormParams(const QString& name, const QString& ip, const QString& platform, const QVariantMap& info);

struct VdSystemValues
{
    bool dhcp = false;
    QString ip, subnet, gateway, dns, timezone, language;
};
// The system form's members: "dhcp" ("DHCP" or "manual"), "newIP", "subnet", "gateway",
// "dns" (also while its row is hidden), "timezone", "language".
Json::Value VdSystemFormParams(const VdSystemValues& values);

// The "Add" parameters {"data": {...}}: "hbId" 0, then the information, system and layout
// members; a later writer never replaces a member an earlier one wrote.
Json::Value VdAddParams(const Json::Value& info, const Json::Value& system, const Json::Value& layout);
