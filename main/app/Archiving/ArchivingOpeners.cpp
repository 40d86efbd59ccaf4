/*
 * Connects the task list to the desktop's window manager through the openTimeline hook.
 * InstallArchivingOpeners stores the manager and sets the hook, and RemoveArchivingOpeners clears
 * both. In between, a call to the hook raises or creates a timeline window.
 */
#include "main/app/Archiving/ArchivingOpeners.h"

#include "gui/Window/UlvoDesktopHost.h"
#include "main/app/Archiving/ArchivingHooks.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

#include <QPointer>

namespace {
// The QPointer reads null once the manager is destroyed, so a late hook call does nothing instead
// of using a dead object.
QPointer<DesktopWinMgr>& ArchivingWinMgr()
{
    static QPointer<DesktopWinMgr> winMgr;
    return winMgr;
}

TimelineWidget* FindArchiveTimeline(DesktopWinMgr* winMgr, int taskId)
{
    for (UlvoBaseWindow* window : winMgr->GetAllWindows())
        if (auto* timeline = qobject_cast<TimelineWidget*>(window))
            if (timeline->GetArchId() == taskId)
                return timeline;
    return nullptr;
}

// Raises the timeline already open on the task, else opens one for it and gives it the
// task's layouts.
void OpenArchiveTimeline(QWidget* owner, int taskId)
{
    DesktopWinMgr* winMgr = ArchivingWinMgr();
    if (!winMgr)
        return;
    if (TimelineWidget* open = FindArchiveTimeline(winMgr, taskId)) {
        RaiseHostDesktopWin(open);
        return;
    }
    Json::Value params(Json::objectValue);
    params["archId"] = taskId;
    // An owner that is not an UlvoBaseWindow is passed as null. The new window is then looked up
    // by task id, and if none was created no layouts are loaded.
    winMgr->CreateApp(PW_TIMELINE, params, qobject_cast<UlvoBaseWindow*>(owner));
    if (TimelineWidget* created = FindArchiveTimeline(winMgr, taskId))
        created->LoadArchiveLayouts();
}
} // namespace

void InstallArchivingOpeners(DesktopWinMgr* winMgr)
{
    ArchivingWinMgr() = winMgr;
    // Reads the current hooks and changes one field, so hooks set elsewhere survive.
    ArchivingHooks hooks = GetArchivingHooks();
    hooks.openTimeline = &OpenArchiveTimeline;
    SetArchivingHooks(hooks);
}

void RemoveArchivingOpeners()
{
    ArchivingHooks hooks = GetArchivingHooks();
    hooks.openTimeline = nullptr;
    SetArchivingHooks(hooks);
    ArchivingWinMgr() = nullptr;
}
