#include "resources/Camera/UlvoCameraResources.h"

#include <QtGlobal>

static void InitCameraBundle()
{
    Q_INIT_RESOURCE(UlvoCamera);
    Q_INIT_RESOURCE(UlvoCameraList);
    Q_INIT_RESOURCE(UlvoCameraGroup);
    Q_INIT_RESOURCE(UlvoCameraApps);
}

void InitCameraResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitCameraBundle();
}
