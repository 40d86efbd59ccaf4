#include "main/app/Archiving/ArchivingHooks.h"

#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
ArchivingHooks& InstalledArchivingHooks()
{
    static ArchivingHooks hooks;
    return hooks;
}
} // namespace

ULVO_HOOK_SET_SIZE(ArchivingHooks, 2);
ULVO_REGISTER_HOOK("SetArchivingHooks.openTimeline", [] { return bool(InstalledArchivingHooks().openTimeline); });
ULVO_REGISTER_HOOK("SetArchivingHooks.openRecordings", [] { return bool(InstalledArchivingHooks().openRecordings); });

void SetArchivingHooks(const ArchivingHooks& hooks)
{
    InstalledArchivingHooks() = hooks;
}

const ArchivingHooks& GetArchivingHooks()
{
    return InstalledArchivingHooks();
}
