/*
 * Holds the process's single set of hooks, which the setter replaces as a whole and readers get by
 * reference.
 */
#include "main/desktop/ApplicationMenu/ClientSettingsHooks.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
ClientSettingsHooks& Hooks()
{
    // Built on first use, so it exists for the first caller whatever the order of static
    // initialisation.
    static ClientSettingsHooks hooks;
    return hooks;
}
} // namespace

ULVO_REGISTER_HOOK("SetClientSettingsHooks.effectiveLanguage", [] { return bool(Hooks().effectiveLanguage); });
ULVO_REGISTER_HOOK("SetClientSettingsHooks.appModal", [] { return bool(Hooks().appModal); });
ULVO_HOOK_SET_SIZE(ClientSettingsHooks, 2);

void SetClientSettingsHooks(const ClientSettingsHooks& hooks)
{
    Hooks() = hooks;
}

const ClientSettingsHooks& GetClientSettingsHooks()
{
    return Hooks();
}
