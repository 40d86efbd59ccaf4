#include "main/app/HomeMode/HomeModeResources.h"

#include <QtGlobal>

static void InitHomeModeBundle()
{
    Q_INIT_RESOURCE(UlvoHomeMode);
    // The action rule rows of the profiles' rule page.
    Q_INIT_RESOURCE(UlvoActionRule);
}

void InitHomeModeResources()
{
    static const bool done = (InitHomeModeBundle(), true);
    (void)done;
}
