/*
 * Holds the single shared hook set. Setting replaces it whole, so installers copy it, change their
 * fields and store it back.
 */
#include "main/app/Liveview/LiveviewShellHooks.h"

namespace {
LiveviewShellHooks& Hooks()
{
    static LiveviewShellHooks hooks;
    return hooks;
}
} // namespace

void SetLiveviewShellHooks(const LiveviewShellHooks& hooks)
{
    Hooks() = hooks;
}

const LiveviewShellHooks& GetLiveviewShellHooks()
{
    return Hooks();
}
