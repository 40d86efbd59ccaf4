#include "main/desktop/Options/OptionsHooks.h"
#include "lib/Tools/UlvoHookRegistry.h"

namespace {
OptionsHooks& Hooks()
{
    static OptionsHooks hooks;
    return hooks;
}
} // namespace

ULVO_REGISTER_HOOK("SetOptionsHooks.raiseWin", [] { return bool(Hooks().raiseWin); });
ULVO_REGISTER_HOOK("SetOptionsHooks.restart", [] { return bool(Hooks().restart); });
ULVO_REGISTER_HOOK("SetOptionsHooks.resetDesktop", [] { return bool(Hooks().resetDesktop); });
ULVO_REGISTER_HOOK("SetOptionsHooks.logout", [] { return bool(Hooks().logout); });
ULVO_REGISTER_HOOK("SetOptionsHooks.winMgr", [] { return bool(Hooks().winMgr); });
ULVO_HOOK_SET_SIZE(OptionsHooks, 5);

void SetOptionsHooks(const OptionsHooks& hooks)
{
    Hooks() = hooks;
}

const OptionsHooks& GetOptionsHooks()
{
    return Hooks();
}
