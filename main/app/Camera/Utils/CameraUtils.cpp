#include "main/app/Camera/Utils/CameraUtils.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Text/TextLookup.h"
#include "lib/TwoWayAudio/Players/AudioPatternThread.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Utils/AudioPatternData.h"
#include "main/app/Notification/Text/NotifyObjectText.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {
const char* const kPasswordMembers[] = {"camPassWord", "camPass", "defPass"};

void RemovePasswords(Json::Value& value)
{
    if (value.type() == Json::objectValue) {
        for (const char* name : kPasswordMembers)
            value.removeMember(name);
        for (const std::string& name : value.getMemberNames())
            RemovePasswords(value[name]);
    } else if (value.type() == Json::arrayValue) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            RemovePasswords(value[i]);
    }
}
} // namespace

bool IsOnvifVendor(const QString& vendor, const QString&)
{
    return vendor == QLatin1String("ONVIF");
}

bool IsUserDefinedVendor(const QString& vendor, const QString&)
{
    return vendor == QLatin1String("User");
}

bool IsGenericModel(const QString& vendor, const QString& model)
{
    static const char* const generic[] = {"AXIS", "HIKVISION", "BOSCH", "AMCREST", "DAHUA"};
    for (const char* name : generic) {
        if (vendor == QLatin1String(name))
            return model == QLatin1String("Generic_") + QLatin1String(name);
    }
    return false;
}

bool IsVirtualCamera(const QString& model)
{
    return model == QLatin1String("Virtual Camera");
}

QString GetGenericModelName(const QString& vendor)
{
    static const char* const named[] = {"ONVIF", "AXIS", "HIKVISION", "BOSCH", "DAHUA"};
    for (const char* name : named) {
        if (vendor == QLatin1String(name))
            return MapModel(vendor, QLatin1String("Generic_") + QLatin1String(name));
    }
    return QString();
}

int GetVendorSortRank(const QString& vendor)
{
    if (vendor == QLatin1String("ONVIF"))
        return 1;
    if (vendor == QLatin1String("User"))
        return 2;
    if (vendor == QLatin1String("PSIA"))
        return 3;
    return INT_MAX;
}

bool VendorLessThan(const QString& a, const QString& b)
{
    const int rankA = GetVendorSortRank(a);
    const int rankB = GetVendorSortRank(b);
    if (rankA != rankB)
        return rankA < rankB;
    return a.toLower() < b.toLower();
}

bool IsH26xCodec(const QString& codec)
{
    return codec == QLatin1String("H.264") || codec == QLatin1String("H.264+") || codec == QLatin1String("H.265") ||
           codec == QLatin1String("H.265+");
}

bool IsPlusCodec(const QString& codec)
{
    return codec == QLatin1String("H.264+") || codec == QLatin1String("H.265+");
}

QString StripPlusCodec(const QString& codec)
{
    if (codec == QLatin1String("H.264+"))
        return QStringLiteral("H.264");
    if (codec == QLatin1String("H.265+"))
        return QStringLiteral("H.265");
    return codec;
}

bool IsNonMjpegFormat(const QString& format)
{
    return format != QLatin1String("MJPEG") && format != QLatin1String("MXPEG");
}

bool HasPirDetection(const Json::Value& cap)
{
    // An int member within the int range, else -1 (the lenient getters throw beyond it).
    auto member = [&cap](const char* key) {
        const Json::Value& v = cap[key];
        return v.type() == Json::intValue && v.asInt64() >= INT_MIN && v.asInt64() <= INT_MAX ? int(v.asInt64()) : -1;
    };
    return member("PDCap") > 0 && member("PDDepend") == 0;
}

bool IsEdgeRetrieveOnSchedule(const bool& enabled, const QString& mode)
{
    return enabled && mode == TranslateTextKey("edge_storage_retrieve_on_sch");
}

bool IsCameraInAllServers(int serverId, int cameraId)
{
    const QList<SrcItemInfo>& cameras = GlobalStore::GetSrcList()->GetAllServers().cameras;
    return std::any_of(cameras.begin(), cameras.end(), [&](const SrcItemInfo& camera) {
        return camera.ownerHbId == serverId && camera.id == cameraId;
    });
}

bool HasServerSource(int serverId)
{
    if (serverId == 0)
        return true;
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, true, 0);
    return std::find(ids.begin(), ids.end(), serverId) != ids.end();
}

QString JsonToQString(const Json::Value& json)
{
    return QString::fromStdString(JsonToString(json, true));
}

QString CamJsonForLog(const Json::Value& json)
{
    Json::Value copy = json;
    RemovePasswords(copy);
    return QString::fromUtf8(MaskedJsonText(copy));
}

QString JoinIntsToString(const QList<int>& values, const QString& separator)
{
    QString text;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += separator;
        text += QString::number(values.at(i));
    }
    return text;
}

QString JoinIntListsToString(const QList<QList<int>>& lists, const QString& separator)
{
    QString text;
    for (int i = 0; i < lists.size(); ++i) {
        if (i > 0)
            text += separator;
        text += JoinIntsToString(lists.at(i), separator);
    }
    return text;
}

QString BoolToString(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

AudioPatternPlayInfo ToAudioPatternPlayInfo(const AudioPatternData& pattern)
{
    AudioPatternPlayInfo info;
    info.id = pattern.id;
    info.length = pattern.length;
    info.isDefault = pattern.isDefault;
    info.fileName = pattern.isDefault ? pattern.name + pattern.fmt : QString();
    info.hbId = pattern.serverId;
    return info;
}

int ProfileType2ObjectType(int profileType)
{
    if (profileType >= 0 && profileType <= 2)
        return profileType;
    ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_WARN, "Profile type [%d] map to objec type not handled",
             profileType);
    return 0;
}

QString GetProfileObjectText(int profileType, int deviceType, int status)
{
    return GetNotifyObjectText(ProfileType2ObjectType(profileType), status, deviceType);
}

QString GetCancelIconPath(int state)
{
    static const char* const names[] = {"normal", "hover", "pressed"};
    if (state < 0 || state > 2)
        return QString();
    return ScalePath(
        QStringLiteral(":/Camera/images/%x/Common/icon_btn_cancel_xxs_%1.png").arg(QLatin1String(names[state])));
}
