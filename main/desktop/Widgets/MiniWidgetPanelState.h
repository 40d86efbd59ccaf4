#pragma once
#include <QString>
#include <QStringList>

// The desktop's mini-widget panel: its widgets, whether it is pinned or hidden, and
// where it stands.
struct MiniWidgetPanelState
{
    QStringList moduleList{QStringLiteral("ULVO.TQ.App.HomeMode.Widget"), QStringLiteral("ULVO.TQ.App.Client.Widget")};
    bool docked = false;
    bool minimized = false;
    bool fromRestore = true;
    int height = 379;
    int pageX = 1552;
    int pageY = 631;
    int dockPos = 1;

    bool operator==(const MiniWidgetPanelState& other) const
    {
        return moduleList == other.moduleList && docked == other.docked && minimized == other.minimized &&
               fromRestore == other.fromRestore && height == other.height && pageX == other.pageX &&
               pageY == other.pageY && dockPos == other.dockPos;
    }
};
