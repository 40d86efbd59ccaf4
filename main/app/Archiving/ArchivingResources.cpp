/*
 * Registers the compiled-in image bundle once, on the first call.
 */
#include "main/app/Archiving/ArchivingResources.h"

#include <QtGlobal>

// A function at global scope, because Q_INIT_RESOURCE can't be used inside a namespace.
static void InitArchivingBundle()
{
    Q_INIT_RESOURCE(UlvoArchiving);
}

void InitArchivingResources()
{
    static const bool done = (InitArchivingBundle(), true);
    (void)done;
}
