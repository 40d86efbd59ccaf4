/*
 * Keeps one process-wide set of hooks in a function-local static; each install replaces the whole
 * set, so installing a default-constructed one empties it.
 */
#include "main/desktop/Options/OptionsHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
OptionsHooks& Hooks()
{
    static OptionsHooks hooks;
    return hooks;
}
} // namespace

ULVO_REGISTER_HOOK("SetOptionsHooks.winMgr", [] { return bool(Hooks().winMgr); });
ULVO_HOOK_SET_SIZE(OptionsHooks, 1);

void SetOptionsHooks(const OptionsHooks& hooks)
{
    Hooks() = hooks;
}

const OptionsHooks& GetOptionsHooks()
{
    return Hooks();
}
