#include "main/misc/LayoutEditor/Records/LayoutEditStatusInfo.h"

#include "lib/Tools/Server/UlvoUserRights.h"

#include <QModelIndex>

LayoutEditStatusInfo::LayoutEditStatusInfo(QObject* parent, int appType) : QObject(parent), m_nAppType(appType)
{
    ResetLayout();
}

void LayoutEditStatusInfo::ResetLayout()
{
    m_blPreview = false;
    m_Layout = LayoutData();
    m_Layout.type = GetDefaultLayoutType(m_nAppType);
    m_Layout.privilege = IsAdminUser() ? 1 : 0;
}

bool LayoutEditStatusInfo::IsLayoutChanged(const QList<ChnElement>& channels, const QList<QRect>& rects) const
{
    if (channels.size() != m_Layout.channels.size() || rects.size() != m_Layout.customRects.size())
        return true;
    for (int i = 0; i < channels.size(); ++i)
        if (!IsSameChnElement(channels[i], m_Layout.channels[i]))
            return true;
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i] != m_Layout.customRects[i])
            return true;
    return false;
}

bool IsSameChnElement(const ChnElement& a, const ChnElement& b)
{
    if (a.groupCams.size() != b.groupCams.size())
        return false;
    for (int i = 0; i < a.groupCams.size(); ++i)
        if (!IsSameChnElement(a.groupCams[i], b.groupCams[i]))
            return false;
    // A cell turned to another fisheye region or mount, or a camera replaced by one of
    // another device type, is a change the operator expects to save.
    return a.id == b.id && a.recId == b.recId && a.location == b.location && a.serverId == b.serverId &&
           a.mountName == b.mountName && a.serverName == b.serverName && a.itemType == b.itemType &&
           a.archId == b.archId && a.regionId == b.regionId && a.regionType == b.regionType && a.mountId == b.mountId &&
           a.deviceType == b.deviceType;
}

void LayoutCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    shortcut["title"] = item.data(Qt::DisplayRole).toString().toUtf8().toStdString();
    shortcut["param"]["itemId"] = item.data(256).toInt();
    shortcut["allowStandalone"] = true;
}
