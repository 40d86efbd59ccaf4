/*
 * Holds the decoder forms' rules as plain functions: which firmware and server builds have DNS,
 * and how form values become JSON. The information and system builders each return a flat object,
 * and VdAddParams() merges these with the layout into one request.
 */
#include "main/app/Viewdeck/Data/VdFormRules.h"

#include "lib/Tools/UlvoVersions.h"

namespace {
const int kLastServerBuildWithoutDns = 4083;
const int kLastFirmwareBuildWithoutDns = 2056;

// Copies only the keys the target lacks, so call order decides precedence. A key already present
// with a null value still counts as present. Anything but an object adds nothing.
void AddMissing(Json::Value& target, const Json::Value& more)
{
    if (!more.isObject())
        return;
    for (const std::string& key : more.getMemberNames()) {
        if (!target.isMember(key))
            target[key] = more[key];
    }
}
} // namespace

bool IsVdDnsRowShown(const QString& serverVersion, const QString& firmwareVersion)
{
    if (firmwareVersion.isEmpty())
        return true;
    // Both builds must be strictly above their limits: server 4084 with firmware 2057 shows the
    // row, server 4083 with firmware 2057 does not.
    return GetBuildNumber(serverVersion) > kLastServerBuildWithoutDns &&
           GetBuildNumber(firmwareVersion) > kLastFirmwareBuildWithoutDns;
}

bool KeepsVdDns(const QString& firmwareVersion)
{
    return GetBuildNumber(firmwareVersion) > kLastFirmwareBuildWithoutDns;
}

Json::Value VdInfoFormParams(const QString& name, const QString& ip, const QString& platform, const QVariantMap& info)
{
    Json::Value params(Json::objectValue);
    params["name"] = name.toStdString();
    params["ip"] = ip.toStdString();
    params["platform"] = platform.toStdString();
    params["vdId"] = info.value(QStringLiteral("id")).toInt();
    params["mac"] = info.value(QStringLiteral("mac")).toString().toStdString();
    params["version"] = info.value(QStringLiteral("version")).toString().toStdString();
    // Goes through toInt() first, so 16 becomes "16" and a missing or non-numeric value becomes
    // "0", not empty text.
    params["maxch"] = QString::number(info.value(QStringLiteral("maxch")).toInt()).toStdString();
    params["capFlags"] = QString::number(info.value(QStringLiteral("capFlags")).toInt()).toStdString();
    return params;
}

Json::Value VdSystemFormParams(const VdSystemValues& values)
{
    Json::Value params(Json::objectValue);
    params["dhcp"] = values.dhcp ? "DHCP" : "manual";
    params["newIP"] = values.ip.toStdString();
    params["subnet"] = values.subnet.toStdString();
    params["gateway"] = values.gateway.toStdString();
    params["dns"] = values.dns.toStdString();
    params["timezone"] = values.timezone.toStdString();
    params["language"] = values.language.toStdString();
    return params;
}

Json::Value VdAddParams(const Json::Value& info, const Json::Value& system, const Json::Value& layout)
{
    Json::Value data(Json::objectValue);
    // Written first so that no form can replace it. Likewise, a "name" in both info and layout
    // keeps the one from info.
    data["hbId"] = 0;
    AddMissing(data, info);
    AddMissing(data, system);
    AddMissing(data, layout);
    Json::Value params(Json::objectValue);
    params["data"] = data;
    return params;
}
