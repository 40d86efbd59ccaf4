#include "resources/desktop/UlvoDesktopResources.h"

#include <QtGlobal>

static void InitDesktopBundle()
{
    Q_INIT_RESOURCE(UlvoDesktop);
}

void InitDesktopResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitDesktopBundle();
}
