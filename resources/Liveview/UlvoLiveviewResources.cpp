#include "resources/Liveview/UlvoLiveviewResources.h"
#include <QtCore/qglobal.h>
#include <QDir>

static void InitLiveviewBundles()
{
    Q_INIT_RESOURCE(UlvoLiveviewImages);
    Q_INIT_RESOURCE(UlvoLiveviewFonts);
    Q_INIT_RESOURCE(UlvoLiveviewAudio);
}

void InitLiveviewResources()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    InitLiveviewBundles();
}
