/*
 * Holds one shared set of joystick callbacks that the setter replaces as a whole and the getter
 * returns by reference, and registers for each callback a check whether it is set.
 */
#include "main/misc/PreviewPlayer/PreviewShellHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
PreviewShellHooks& Hooks()
{
    static PreviewShellHooks hooks;
    return hooks;
}
} // namespace

ULVO_REGISTER_HOOK("SetPreviewShellHooks.joystickWorker", [] { return bool(Hooks().joystickWorker); });
ULVO_REGISTER_HOOK("SetPreviewShellHooks.isJoystickPlugged", [] { return bool(Hooks().isJoystickPlugged); });
ULVO_HOOK_SET_SIZE(PreviewShellHooks, 2);

void SetPreviewShellHooks(const PreviewShellHooks& hooks)
{
    Hooks() = hooks;
}

const PreviewShellHooks& GetPreviewShellHooks()
{
    return Hooks();
}
