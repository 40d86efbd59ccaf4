#include "gui/ComboBox/SrcCombo/CamTreeRows.h"

#include "gui/ComboBox/LenientMembers.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"

QList<CamTreeRow> BuildCamTreeRows(const UlvoDevInfo& dev)
{
    QList<CamTreeRow> rows;
    CamTreeRow own;
    own.name = dev.name;
    own.toolTip = dev.name;
    const QString status = GetCamStatusText(dev.camStatus);
    if (!status.isEmpty())
        own.toolTip += QLatin1Char(' ') + status;
    rows << own;
    if (dev.stmFisheyeType == 0 || !dev.feRegionList.isArray())
        return rows;
    for (Json::ArrayIndex i = 0; i < dev.feRegionList.size(); ++i) {
        const Json::Value& element = dev.feRegionList[i];
        CamTreeRow region;
        region.isRegion = true;
        region.regionType = IntMember(element, "type", 0);
        region.name = GetFisheyeRegionName(StringMember(element, "name"), region.regionType);
        region.toolTip = region.name;
        rows << region;
    }
    return rows;
}

QString CamNameFromToolTip(const QString& toolTip, int camStatus)
{
    const QString suffix = GetCamStatusText(camStatus).trimmed();
    if (!suffix.isEmpty() && toolTip.endsWith(suffix))
        return toolTip.left(toolTip.size() - suffix.size());
    return toolTip;
}

void FillMultiViewInfo(const UlvoDevInfo& dev, int regionType, FisheyeMultiViewInfo& info)
{
    if (regionType == -1)
        return;
    info.SetRegionType(regionType);
    if (!dev.feRegionList.isArray())
        return;
    for (Json::ArrayIndex i = 0; i < dev.feRegionList.size(); ++i) {
        const Json::Value& element = dev.feRegionList[i];
        if (!element.isObject() || IntMember(element, "type", -1) != regionType || !element.isMember("regions"))
            continue;
        const Json::Value& views = element["regions"];
        const int count = views.isArray() ? int(views.size()) : 0;
        for (int j = 0; j < count; ++j) {
            const Json::Value& view = views[Json::ArrayIndex(j)];
            const int type = IntMember(view, "type", 0);
            const QPoint pos(IntMember(view, "posX", 0), IntMember(view, "posY", 0));
            const int zoom = IntMember(view, "zoom", 0);
            if (j < info.GetViewCount())
                info.GetViewInfo(j)->Set(type, pos, zoom);
            else
                ULVO_LOG(DebugLogger::UI, DebugLogger::LOG_DEBUG,
                         "[FisheyeUtil::SetRegionInfo] Failed to set region %d.", j);
        }
        break;
    }
}
