#include "main/misc/LayoutEditor/Records/LayoutSaveParams.h"

#include "dupfromtq/src/jsonutils.h"

#include <QStringList>

namespace {
int RecordId(const ChnElement& e)
{
    return e.serverId != 0 ? e.recId : e.id;
}

void FillCommonChannelMembers(Json::Value& object, const ChnElement& e)
{
    const bool paired = e.itemType == 2 || e.itemType == 5;
    object["camId"] = paired ? e.rawId : RecordId(e);
    object["hbId"] = paired ? e.rawServerId : e.serverId;
    object["location"] = e.location;
    object["mountId"] = e.mountId;
    object["archId"] = e.archId;
    object["hbName"] = e.serverName.toStdString();
    object["regionId"] = e.regionId;
    object["regionType"] = e.regionType;
    object["regionName"] = e.regionName.toStdString();
    object["resolution"] = e.resolution.toStdString();
}
} // namespace

Json::Value MakeLiveChannelObject(const ChnElement& e)
{
    Json::Value object(Json::objectValue);
    object["itemId"] = (e.itemType == 5 || e.itemType == 6) ? e.id : RecordId(e);
    if (e.itemType == 6) {
        object["id"] = e.id;
        object["name"] = e.name.toStdString();
    }
    object["itemType"] = e.itemType;
    object["camName"] = e.name.toStdString();
    FillCommonChannelMembers(object, e);
    return object;
}

Json::Value MakeDecoderChannelObject(const ChnElement& e)
{
    Json::Value object(Json::objectValue);
    object["id"] = RecordId(e);
    object["type"] = ItemTypeToVdChnType(e.itemType);
    object["name"] = e.name.toStdString();
    FillCommonChannelMembers(object, e);
    return object;
}

QString JoinCustomRects(const QList<QRect>& rects)
{
    QStringList parts;
    for (const QRect& r : rects)
        parts << QStringLiteral("%1,%2,%3,%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return parts.join(QLatin1Char(','));
}

void FillLayoutSaveParams(Json::Value& params, int appType, int mode, const LayoutData& layout,
                          const LayoutFormValues& values)
{
    params["camGrpId"] = (layout.type == -2 && layout.camGrpId == -1) ? 0 : layout.camGrpId;
    params["isDefault"] = values.isDefault;
    params["isFixAspectRatio"] = values.isFixAspectRatio;
    if (appType == 0) {
        params["emapId"] = values.emapId;
        params["interval"] = values.interval;
    }
    const std::string name = values.name.toUtf8().toStdString();
    Json::Value channels(Json::arrayValue);
    if (layout.type != -2) {
        for (const ChnElement& e : layout.channels)
            channels.append(appType == 2 ? MakeDecoderChannelObject(e) : MakeLiveChannelObject(e));
    }
    if (appType == 2) {
        params["layoutType"] = layout.type;
        if (mode == 1) {
            params["layoutName"] = name;
            params["channelList"] = JsonToString(channels, true);
        } else {
            params["name"] = name;
            params["channelList"] = channels;
        }
    } else {
        params["name"] = name;
        params["type"] = layout.type;
        params["camList"] = channels;
    }
    params["customPosList"] = JoinCustomRects(layout.customRects).toStdString();
}
