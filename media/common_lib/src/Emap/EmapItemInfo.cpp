/*
 * Turns the JSON reply of a map load into plain item records and map settings. ParseEmapLoadReply
 * reads the map's own members and calls ParseEmapItem for each counted item, passing on the source
 * that decides which server and address an item gets. Members go through one lenient helper that
 * falls back to a default, so one bad member does not cost the rest of the item.
 */
#include "media/common_lib/src/Emap/EmapItemInfo.h"

#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <QMetaType>

namespace {
// A member of a reply read with the lenient conversion; missing or unconvertible
// members give the fallback.
template <typename T, typename Convert>
T Member(const Json::Value& object, const char* key, T fallback, Convert convert)
{
    // The kind is tested first because a member look-up is only valid on an object.
    if (!object.isObject() || !object.isMember(key))
        return fallback;
    T value = fallback;
    if (!JsonTryConvert(DebugLogger::ULVO_PLAYER, key, [&] { value = convert(object[key]); }))
        return fallback;
    return value;
}

int Int(const Json::Value& object, const char* key, int fallback = 0)
{
    return Member(object, key, fallback, [](const Json::Value& v) { return v.asInt(); });
}

bool Bool(const Json::Value& object, const char* key)
{
    return Member(object, key, false, [](const Json::Value& v) { return v.asBool(); });
}

std::string Text(const Json::Value& object, const char* key)
{
    return Member(object, key, std::string(), [](const Json::Value& v) { return v.asString(); });
}
} // namespace

EmapItemInfo ParseEmapItem(const Json::Value& item, const EmapItemSource& source)
{
    EmapItemInfo info;
    info.id = Int(item, "id");
    info.uniqueId = Int(item, "uniqueId");
    info.type = Int(item, "type");
    info.name = QString::fromStdString(Text(item, "name"));
    info.deviceType = Int(item, "deviceType");
    // The fallback is -1 because 0 is a port index of its own.
    info.portIdx = Int(item, "portIdx", -1);

    // A map with an owning server passes that server on to its items, and their own "hbId" is not
    // read: with owner 5, an item naming server 9 still gets 5.
    if (source.ownerHbId != 0) {
        info.hbId = source.ownerHbId;
        info.host = source.host;
        info.port = source.port;
    } else {
        info.hbId = Int(item, "hbId");
        // Without an owner the item names its server and the look-up supplies the address. An item
        // with server 0 takes the address of the map's source.
        if (info.hbId != 0) {
            if (source.serverAddress)
                source.serverAddress(info.hbId, &info.host, &info.port);
        } else {
            info.host = source.host;
            info.port = source.port;
        }
    }

    info.x = Int(item, "x");
    info.y = Int(item, "y");
    info.iconCenterX = Int(item, "iconCenterX");
    info.iconCenterY = Int(item, "iconCenterY");
    info.txtPos = Int(item, "txtPos");
    info.direction = Int(item, "direction");
    // This needs the hbId settled above, since the server decides which member holds the camera's
    // id.
    info.camId = info.hbId != 0 ? Int(item, "camIdOnRec") : Int(item, "camId");

    // The flag records that the member was present, which videoType alone cannot show because its
    // default is 0.
    if (item.isObject() && item.isMember("camVideoType")) {
        info.blHasVideoType = true;
        info.videoType = SanitizeVideoType(Int(item, "camVideoType"));
    }
    return info;
}

EmapLoadResult ParseEmapLoadReply(const Json::Value& reply, const EmapItemSource& source)
{
    EmapLoadResult result;
    const Json::Value& emap = reply["emap"][0];
    result.hideItemName = Bool(emap, "hideItemName");
    result.smallItemSize = Bool(emap, "smallItemSize");

    const Json::Value& itemTotal = emap["itemTotal"];
    // A total that is missing or sent as text counts as 0. The loop below then reads no items, as
    // it does for a negative total.
    int total = itemTotal.isInt() || itemTotal.isUInt() ? Int(emap, "itemTotal") : 0;
    if (total > kMaxEmapItems) {
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_WARN, "E-map item total [%d] cut to [%d]", total,
                 kMaxEmapItems);
        total = kMaxEmapItems;
    }
    const Json::Value& items = emap["item"];
    for (int i = 0; i < total; ++i)
        result.items.append(ParseEmapItem(items[i], source));

    const QString fileName = QString::fromStdString(Text(emap, "filename"));
    // The picture format comes from the file name alone; the picture itself stays base64 text here
    // and is decoded by the caller.
    result.imageFormat = GetUpperSuffix(fileName);
    result.imageData = Text(emap, "imageData");
    return result;
}

void RegisterEmapMetaTypes()
{
    qRegisterMetaType<EmapItemInfoList>("EmapItemInfoList");
}
