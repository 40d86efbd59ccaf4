#include "main/misc/PreviewPlayer/PreviewShellHooks.h"

namespace {
PreviewShellHooks& Hooks()
{
    static PreviewShellHooks hooks;
    return hooks;
}
} // namespace

void SetPreviewShellHooks(const PreviewShellHooks& hooks)
{
    Hooks() = hooks;
}

const PreviewShellHooks& GetPreviewShellHooks()
{
    return Hooks();
}
