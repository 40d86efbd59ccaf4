#include "main/app/Viewdeck/Data/VdSearchRules.h"

#include "lib/Tools/UlvoVersions.h"
#include "main/app/Viewdeck/Data/ViewdeckController.h"
#include "main/app/Viewdeck/Models/ViewdeckUtils.h"

namespace {
const int kFirstBuildWithDns = 2057;
} // namespace

QVariantMap ParseVdInfo(const Json::Value& element)
{
    QVariantMap info;
    info.insert(QStringLiteral("name"), VdText(element, "name"));
    info.insert(QStringLiteral("ip"), VdText(element, "ip"));
    info.insert(QStringLiteral("mac"), VdText(element, "macAddr"));
    info.insert(QStringLiteral("mask"), VdText(element, "mask"));
    info.insert(QStringLiteral("gateway"), VdText(element, "gateway"));
    const QString version = VdText(element, "version");
    info.insert(QStringLiteral("dns"),
                GetBuildNumber(version) >= kFirstBuildWithDns ? VdText(element, "dns") : QString());
    info.insert(QStringLiteral("version"), version);
    info.insert(QStringLiteral("platform"), VdText(element, "platform"));
    info.insert(QStringLiteral("maxch"), VdInt(element, "maxch"));
    info.insert(QStringLiteral("capFlags"), VdInt(element, "capFlags"));
    info.insert(QStringLiteral("tqMinVer"), VdText(element, "tqMinVer"));
    info.insert(QStringLiteral("dhcp"), VdBool(element, "dhcp"));
    info.insert(QStringLiteral("lock"), VdBool(element, "lock"));
    return info;
}

QString VdRefusalKey(const QVariantMap& info, const ViewdeckController* controller)
{
    const QString platform = info.value(QStringLiteral("platform")).toString();
    if (!IsVdModelSupported(platform))
        return QStringLiteral("viewdeck_incompatible_model");
    if (!IsVdVersionCompatible(platform, info.value(QStringLiteral("version")).toString(),
                               info.value(QStringLiteral("tqMinVer")).toString()))
        return QStringLiteral("viewdeck_incompatible_version");
    if (controller && controller->HasMacAddr(info.value(QStringLiteral("mac")).toString()))
        return QStringLiteral("viewdeck_vd_has_been_added");
    if (info.value(QStringLiteral("lock")).toBool())
        return QStringLiteral("viewdeck_vd_has_been_locked");
    return QString();
}
