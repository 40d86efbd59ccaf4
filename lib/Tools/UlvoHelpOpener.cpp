/*
 * Keeps the single opener in a function-local static, built at first use; setting another replaces
 * it, and setting an empty one makes help unavailable again.
 */
#include "lib/Tools/UlvoHelpOpener.h"

#include "lib/Tools/Hooks/UlvoHookRegistry.h"

namespace {
HelpOpener& Opener()
{
    static HelpOpener opener;
    return opener;
}
} // namespace

ULVO_REGISTER_HOOK("SetHelpOpener", [] { return bool(Opener()); });

void SetHelpOpener(HelpOpener opener)
{
    Opener() = std::move(opener);
}

bool IsHelpOpenerSet()
{
    return bool(Opener());
}

void OpenHelpAt(const QString& page)
{
    if (Opener())
        Opener()(page);
}
