/*
 * Keeps one process-wide hook in a function-local static, built on first use, so the setter, the
 * getter and the registry check share the same object.
 */
#include "main/desktop/TaskBar/Module/NonRecCamAppHook.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"

#include <utility>

namespace {
NonRecCamAppHook& NonRecCamApp()
{
    static NonRecCamAppHook hook;
    return hook;
}
} // namespace

ULVO_REGISTER_HOOK("SetNonRecCamAppHook", [] { return bool(NonRecCamApp()); });

void SetNonRecCamAppHook(NonRecCamAppHook hook)
{
    NonRecCamApp() = std::move(hook);
}

const NonRecCamAppHook& GetNonRecCamAppHook()
{
    return NonRecCamApp();
}
