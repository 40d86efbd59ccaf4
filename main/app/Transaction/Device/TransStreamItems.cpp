#include "main/app/Transaction/Device/TransStreamItems.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

namespace {
constexpr int kLowBandwidth = 2;

QString ProfileName(int type)
{
    switch (type) {
    case 1:
        return TranslateTextKey("camera_profile_balanced");
    case kLowBandwidth:
        return TranslateTextKey("camera_profile_low_bandwidth");
    default:
        return TranslateTextKey("camera_profile_high_quality");
    }
}
} // namespace

QString StreamItemText(int type, const QString& resolution, int fps)
{
    return QStringLiteral("%1 (%2, %3FPS)").arg(ProfileName(type), resolution, QString::number(fps));
}

bool ParseStreamItems(const Json::Value& data, QList<TransStreamItem>& items)
{
    items.clear();
    if (!data.isObject() || !data["cameras"].isArray() || data["cameras"].empty())
        return false;
    const Json::Value& camera = data["cameras"][0];
    const bool thirdStream = GetJsonBool(camera, "blThirdStream", false);
    const Json::Value& streams = camera.isObject() ? camera["stm_info"] : Json::Value();
    if (!streams.isArray())
        return true;
    for (const Json::Value& entry : streams) {
        const int type = GetJsonIntInRange(entry, "type", 0);
        if (type == kLowBandwidth && !thirdStream)
            continue;
        items.append({StreamItemText(type, QString::fromStdString(GetJsonString(entry, "resolution", "0x0")),
                                     GetJsonIntInRange(entry, "fps", 0)),
                      type});
    }
    return true;
}
