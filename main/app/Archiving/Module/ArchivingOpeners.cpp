#include "main/app/Archiving/Module/ArchivingOpeners.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoDesktopShell.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/Archiving/ArchivingHooks.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
// Raises the timeline already open on the task, else opens one for it over the list; the
// timeline titles itself after the task and loads its layouts.
void OpenArchiveTimeline(QWidget* owner, int taskId)
{
    Json::Value params(Json::objectValue);
    params["archId"] = taskId;
    if (UlvoAppWindow* open = FindShellApp(PW_TIMELINE, params)) {
        RaiseHostDesktopWin(open);
        return;
    }
    OpenShellApp(PW_TIMELINE, params, qobject_cast<UlvoBaseWindow*>(owner));
}
} // namespace

void InstallArchivingOpeners()
{
    ArchivingHooks hooks = GetArchivingHooks();
    hooks.openTimeline = &OpenArchiveTimeline;
    SetArchivingHooks(hooks);
}

void RemoveArchivingOpeners()
{
    ArchivingHooks hooks = GetArchivingHooks();
    hooks.openTimeline = nullptr;
    SetArchivingHooks(hooks);
}
