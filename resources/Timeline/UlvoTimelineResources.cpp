#include "resources/Timeline/UlvoTimelineResources.h"
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares rcc's registration function where it is used: outside any namespace.
static void InitTimelineBundle()
{
    Q_INIT_RESOURCE(UlvoTimeline);
}

void InitTimelineResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitTimelineBundle();
}
