#include "gui/OsdPanel/UlvoOsdResources.h"
#include <QtGlobal>

// Q_INIT_RESOURCE declares rcc's registration function where it is used, so it must sit
// outside any namespace.
static void InitOsdBundle()
{
    Q_INIT_RESOURCE(UlvoOsd);
}

void InitOsdResources()
{
    static bool done = false;
    if (!done) {
        done = true;
        InitOsdBundle();
    }
}
