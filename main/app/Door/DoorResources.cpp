/*
 * Registers the image bundle on the first call; later calls do nothing.
 */
#include "main/app/Door/DoorResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must not be used inside a namespace, so this stays at file level.
static void InitDoorBundle()
{
    Q_INIT_RESOURCE(UlvoDoor);
}

void InitDoorResources()
{
    static const bool done = (InitDoorBundle(), true);
    (void)done;
}
