/*
 * Lets the timeline open the smart search without knowing its window class, through a callback
 * that asks the remembered window manager to create the app.
 */
#include "main/app/SmartSearch/SmartSearchOpeners.h"

#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/app/Timeline/TimelineOpeners.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QPointer>

namespace {
QPointer<DesktopWinMgr>& SmartSearchWinMgr()
{
    // Becomes null when the manager is destroyed, and the callback then does nothing.
    static QPointer<DesktopWinMgr> winMgr;
    return winMgr;
}
} // namespace

void InstallSmartSearchOpeners(DesktopWinMgr* winMgr)
{
    SmartSearchWinMgr() = winMgr;
    // Read, changed and written back whole, so the other openers survive.
    TimelineOpeners timeline = GetTimelineOpeners();
    timeline.smartSearch = [](UlvoAppWindow*, const Json::Value& launchParam) {
        if (DesktopWinMgr* manager = SmartSearchWinMgr())
            manager->CreateApp(SmartSearchWidget::APP_TYPE, launchParam);
    };
    SetTimelineOpeners(timeline);
}

void RemoveSmartSearchOpeners()
{
    TimelineOpeners timeline = GetTimelineOpeners();
    timeline.smartSearch = nullptr;
    SetTimelineOpeners(timeline);
    SmartSearchWinMgr() = nullptr;
}
