/*
 * Registers the image bundle once, guarded by a function-local static.
 */
#include "main/app/IOModule/IOModuleResources.h"

#include <QtGlobal>

static void InitIOModuleBundle()
{
    Q_INIT_RESOURCE(UlvoIOModule);
}

void InitIOModuleResources()
{
    static const bool done = (InitIOModuleBundle(), true);
    (void)done;
}
