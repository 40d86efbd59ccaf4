/*
 * Converts a fisheye camera's region records into view layouts, and layouts back into the text a
 * save sends. FromRegion and SetDefaultViews both fill a FisheyeMultiViewInfo, one from a record
 * and the other from a constant table, and RegionsJson writes whichever layout it is given.
 * RecordInt and RecordText read leniently, so a bad member turns into a default; IsReadableRegion
 * is the strict test that tells such a record apart. Nothing is kept between calls. The tables are
 * indexed by dewarp type, so IsKnownType comes before each look-up.
 */
#include "main/app/Camera/Fisheye/FisheyeRegionData.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Json/UlvoMemberReader.h"
#include "main/misc/Debug/DebugLogger.h"

namespace FisheyeRegionData {
namespace {
struct DefaultViews
{
    int count;
    QPoint centres[4];
};

// One row per dewarp type, in the same order as the two name tables below; a type added or moved
// must change all three. Centres a row does not name stay (0, 0), and count keeps the loop off
// them.
const DefaultViews kDefaults[] = {
    {1, {QPoint(500, 500)}},
    {1, {QPoint(500, 250)}},
    {2, {QPoint(500, 250), QPoint(500, 750)}},
    {3, {QPoint(250, 250), QPoint(750, 250), QPoint(500, 750)}},
    {4, {QPoint(250, 250), QPoint(750, 250), QPoint(250, 750), QPoint(750, 750)}},
};

const char* const kTypeKeys[] = {"fisheye_region", "fisheye_panorama", "fisheye_double_panorama", "fisheye_triple_view",
                                 "fisheye_quad_view"};
const char* const kIconNames[] = {"region", "panorama", "double_panorama", "triple_view", "quad_view"};

bool IsKnownType(int type)
{
    return type >= DEWARP_REGION && type <= DEWARP_QUAD_VIEW;
}
} // namespace

int RecordInt(const Json::Value& object, const char* key, int defaultValue)
{
    return GetJsonIntInRange(object, key, defaultValue);
}

QString RecordText(const Json::Value& object, const char* key)
{
    // The order matters: isMember may only be asked of an object, and asString of a string is the
    // last step.
    if (!object.isObject() || !object.isMember(key) || !object[key].isString())
        return QString();
    return QString::fromStdString(object[key].asString());
}

bool IsReadableRegion(const Json::Value& region)
{
    UlvoMemberReader read(region);
    read.Require({"id"});
    read.Int("id", -1);
    read.Text("name", false);
    read.Int("type", 0);
    const Json::Value views = read.Array("regions");
    bool readable = read.IsReadable();
    // A bad view does not end the loop, so each one is logged before the record is refused.
    for (const Json::Value& view : views) {
        UlvoMemberReader member(view);
        for (const char* name : {"type", "posX", "posY", "zoom"})
            member.Int(name, 0);
        if (!member.IsReadable()) {
            LogUnreadableReply(DebugLogger::CAMERA, "fisheye region view", member);
            readable = false;
        }
    }
    if (!read.IsReadable())
        LogUnreadableReply(DebugLogger::CAMERA, "fisheye region", read);
    return readable;
}

QList<int> DewarpTypesForMount(int mountType)
{
    if (mountType == MOUNT_WALL)
        return {DEWARP_REGION, DEWARP_PANORAMA, DEWARP_QUAD_VIEW};
    return {DEWARP_REGION, DEWARP_PANORAMA, DEWARP_DOUBLE_PANORAMA, DEWARP_TRIPLE_VIEW, DEWARP_QUAD_VIEW};
}

QString DewarpTypeTextKey(int type)
{
    return IsKnownType(type) ? QString::fromLatin1(kTypeKeys[type]) : QString();
}

FisheyeMultiViewInfo MakeLayout(int mountType, int regionType)
{
    FisheyeMultiViewInfo info;
    info.SetMountType(mountType);
    info.SetRegionType(regionType);
    info.SetDisplaySize(kDisplayWidth, kDisplayHeight);
    return info;
}

void SetDefaultViews(FisheyeMultiViewInfo& info, int type)
{
    info.SetRegionType(type);
    if (!IsKnownType(type))
        return;
    info.InitViewInfo();
    const DefaultViews& views = kDefaults[type];
    for (int i = 0; i < views.count; ++i) {
        FisheyeViewInfo& view = info.m_Views[i];
        // The mode InitViewInfo gave the view is passed back as it was; only the centre and the
        // zoom are replaced. A triple view ends up at (250, 250), (750, 250) and (500, 750), each
        // with zoom 25.
        view.Set(view.m_nDewarpType, views.centres[i], kDefaultZoom);
    }
}

FisheyeMultiViewInfo FromRegion(const Json::Value& region, int mountType)
{
    FisheyeMultiViewInfo info = MakeLayout(mountType, RecordInt(region, "type", 0));
    // Done before the record's views are looked at, so a record without a "regions" array still
    // returns an initialised layout.
    info.InitViewInfo();
    if (!region.isObject() || !region.isMember("regions") || !region["regions"].isArray())
        return info;
    const Json::Value& views = region["regions"];
    for (Json::ArrayIndex i = 0; i < views.size(); ++i) {
        const int index = static_cast<int>(i);
        // Both limits apply: the type's own view count and the four views this code ever indexes.
        // A one-view region stored with three views logs indexes 1 and 2 and keeps view 0.
        if (index >= info.GetViewCount() || index >= 4) {
            ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR,
                     "[FisheyeUtil::SetRegionInfo] Failed to set region %d.", index);
            continue;
        }
        const Json::Value& view = views[i];
        info.m_Views[index].Set(RecordInt(view, "type", 0),
                                QPoint(RecordInt(view, "posX", 0), RecordInt(view, "posY", 0)),
                                RecordInt(view, "zoom", 0));
    }
    return info;
}

std::string RegionsJson(const FisheyeMultiViewInfo& info, int regionId, int camId)
{
    Json::Value views(Json::arrayValue);
    // A negative count writes an empty array, and more than four views are cut to four.
    const int count = std::min(std::max(info.GetViewCount(), 0), 4);
    for (int i = 0; i < count; ++i) {
        const FisheyeViewInfo& view = info.m_Views[i];
        Json::Value item(Json::objectValue);
        if (regionId != 0)
            item["id"] = count == 1 ? regionId : 0;
        item["camId"] = camId;
        item["type"] = view.m_nDewarpType;
        item["posX"] = view.m_Pos.x();
        item["posY"] = view.m_Pos.y();
        item["zoom"] = view.m_nZoom;
        views.append(item);
    }
    return JsonToString(views, true);
}

QString IconIndicatorPath(int type, bool hover, bool selected)
{
    if (!IsKnownType(type)) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "Invalid Type.");
        return QString();
    }
    const char* state = hover ? "hover" : (selected ? "pressed" : "normal");
    // Type 1, selected but not hovered, gives icon_indicator_fisheye_panorama_pressed.png. arg()
    // fills only numbered markers, so %x is still in the path that ScalePath receives.
    return ScalePath(QStringLiteral(":/Camera/images/%x/Fisheye/icon_indicator_fisheye_%1_%2.png")
                         .arg(QLatin1String(kIconNames[type]), QLatin1String(state)));
}
} // namespace FisheyeRegionData
