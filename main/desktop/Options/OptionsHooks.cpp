#include "main/desktop/Options/OptionsHooks.h"

namespace {
OptionsHooks& Hooks()
{
    static OptionsHooks hooks;
    return hooks;
}
} // namespace

void SetOptionsHooks(const OptionsHooks& hooks)
{
    Hooks() = hooks;
}

const OptionsHooks& GetOptionsHooks()
{
    return Hooks();
}
