/*
 * Keeps one set of window openers for the whole process: SetLiveviewShellHooks replaces it,
 * GetLiveviewShellHooks hands out a reference to it, and the registered lambdas tell for each
 * member whether a function is installed.
 */
#include "main/app/Liveview/ShellHooks/LiveviewShellHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
LiveviewShellHooks& Hooks()
{
    static LiveviewShellHooks hooks;
    return hooks;
}
} // namespace

ULVO_REGISTER_HOOK("SetLiveviewShellHooks.openEmapViewer", [] { return bool(Hooks().openEmapViewer); });
ULVO_REGISTER_HOOK("SetLiveviewShellHooks.openLayoutEditor", [] { return bool(Hooks().openLayoutEditor); });
ULVO_REGISTER_HOOK("SetLiveviewShellHooks.openAlertManagement", [] { return bool(Hooks().openAlertManagement); });
ULVO_REGISTER_HOOK("SetLiveviewShellHooks.setAlertManagementLayout",
                   [] { return bool(Hooks().setAlertManagementLayout); });
ULVO_REGISTER_HOOK("SetLiveviewShellHooks.updateAlertManagementCam",
                   [] { return bool(Hooks().updateAlertManagementCam); });
ULVO_HOOK_SET_SIZE(LiveviewShellHooks, 5);

void SetLiveviewShellHooks(const LiveviewShellHooks& hooks)
{
    // Overwrites all members at once: a module adding one opener starts from a copy of
    // GetLiveviewShellHooks(), or the others are lost.
    Hooks() = hooks;
}

const LiveviewShellHooks& GetLiveviewShellHooks()
{
    return Hooks();
}
