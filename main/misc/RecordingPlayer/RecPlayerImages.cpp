#include "main/misc/RecordingPlayer/RecPlayerImages.h"
#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares rcc's registration function where it is used: outside any namespace.
static void InitRecPlayerBundle()
{
    Q_INIT_RESOURCE(UlvoRecordingPlayer);
}

void InitRecPlayerImages()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitRecPlayerBundle();
}
