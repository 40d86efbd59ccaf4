#include "resources/AppIcons/UlvoAppIconResources.h"
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares rcc's registration function where it is used: outside any namespace.
static void InitAppIconBundle()
{
    Q_INIT_RESOURCE(UlvoAppIcons);
}

void InitAppIconResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitAppIconBundle();
}
