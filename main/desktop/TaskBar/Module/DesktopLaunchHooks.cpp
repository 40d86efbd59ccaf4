#include "main/desktop/TaskBar/Module/DesktopLaunchHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
DesktopLaunchHooks& LaunchHooks()
{
    static DesktopLaunchHooks hooks;
    return hooks;
}
} // namespace

ULVO_REGISTER_HOOK("SetDesktopLaunchHooks.openCamPreview", [] { return bool(LaunchHooks().openCamPreview); });
ULVO_REGISTER_HOOK("SetDesktopLaunchHooks.openRecordingApp", [] { return bool(LaunchHooks().openRecordingApp); });
ULVO_REGISTER_HOOK("SetDesktopLaunchHooks.openEventPlayer", [] { return bool(LaunchHooks().openEventPlayer); });
ULVO_REGISTER_HOOK("SetDesktopLaunchHooks.openEmapViewer", [] { return bool(LaunchHooks().openEmapViewer); });
ULVO_REGISTER_HOOK("SetDesktopLaunchHooks.openSnapshotEditor", [] { return bool(LaunchHooks().openSnapshotEditor); });
ULVO_HOOK_SET_SIZE(DesktopLaunchHooks, 5);

void SetDesktopLaunchHooks(const DesktopLaunchHooks& hooks)
{
    LaunchHooks() = hooks;
}

const DesktopLaunchHooks& GetDesktopLaunchHooks()
{
    return LaunchHooks();
}
