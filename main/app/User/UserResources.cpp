/*
 * Registers the image bundle through a function-local static, so later calls do nothing.
 */
#include "main/app/User/UserResources.h"

#include <QtGlobal>

static void InitUserBundle()
{
    Q_INIT_RESOURCE(UlvoUser);
}

void InitUserResources()
{
    static const bool done = (InitUserBundle(), true);
    (void)done;
}
