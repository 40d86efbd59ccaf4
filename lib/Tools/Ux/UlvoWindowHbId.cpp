#include "lib/Tools/Ux/UlvoWindowHbId.h"

#include "gui/Window/UlvoBaseWindow.h"
#include "gui/Window/UlvoWindow.h"
#include "lib/Tools/UlvoWidgetHbId.h"

namespace {
int HbIdOf(const UlvoBaseWindow* window)
{
    return window->GetHbId();
}
} // namespace

int ResolveWidgetHbIdFromWindows(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* app = qobject_cast<UlvoAppWindow*>(w))
            return HbIdOf(app);
    }
    UlvoBaseWindow* base = GetParentBaseWin(widget);
    if (!base)
        return 0;
    if (UlvoBaseWindow* owner = base->GetParentAppWin())
        return HbIdOf(owner);
    if (UlvoBaseWindow* masked = base->GetParentModalWin())
        return HbIdOf(masked);
    return 0;
}

void InstallWindowHbIdResolver()
{
    SetWidgetHbIdResolver(&ResolveWidgetHbIdFromWindows);
}
