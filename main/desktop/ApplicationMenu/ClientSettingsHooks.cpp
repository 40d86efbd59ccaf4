#include "main/desktop/ApplicationMenu/ClientSettingsHooks.h"

namespace {
ClientSettingsHooks& Hooks()
{
    static ClientSettingsHooks hooks;
    return hooks;
}
} // namespace

void SetClientSettingsHooks(const ClientSettingsHooks& hooks)
{
    Hooks() = hooks;
}

const ClientSettingsHooks& GetClientSettingsHooks()
{
    return Hooks();
}
