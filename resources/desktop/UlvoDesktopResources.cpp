#include "resources/desktop/UlvoDesktopResources.h"

#include <QtGlobal>

static void InitDesktopBundle()
{
    Q_INIT_RESOURCE(UlvoDesktop);
    Q_INIT_RESOURCE(UlvoDesktopWidgets);
}

void InitDesktopResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitDesktopBundle();
}
