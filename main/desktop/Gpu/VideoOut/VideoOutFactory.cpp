/*
 * Gives the video views a page creator that ignores the requested type and returns null without a
 * view.
 */
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/desktop/Gpu/Qt/UlvoVideoOutQt.h"
#include "media/common_lib/src/QWidgetView.h"

QWidget* CreateVideoOut(int, WidgetView* view)
{
    return view ? new UlvoVideoOutQt(view) : nullptr;
}

void InstallVideoOutFactory()
{
    SetVideoOutFactory(&CreateVideoOut);
}
