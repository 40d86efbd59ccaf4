#include "resources/Recording/UlvoRecordingResources.h"

#include <QtGlobal>

static void InitRecordingBundle()
{
    Q_INIT_RESOURCE(UlvoRecording);
}

void InitRecordingResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitRecordingBundle();
}
