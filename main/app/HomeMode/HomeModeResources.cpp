#include "main/app/HomeMode/HomeModeResources.h"

#include <QtGlobal>

static void InitHomeModeBundle()
{
    Q_INIT_RESOURCE(UlvoHomeMode);
}

void InitHomeModeResources()
{
    static const bool done = (InitHomeModeBundle(), true);
    (void)done;
}
