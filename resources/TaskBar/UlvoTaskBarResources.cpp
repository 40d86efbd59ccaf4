#include "resources/TaskBar/UlvoTaskBarResources.h"

#include <QtGlobal>

static void InitTaskBarBundle()
{
    Q_INIT_RESOURCE(UlvoTaskBar);
}

void InitTaskBarResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitTaskBarBundle();
}
