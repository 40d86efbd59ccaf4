/*
 * Hands out one shared module object, built on the first call, which gets the resource initializer
 * as a function pointer for its window type.
 */
#include "main/app/VideoAnalytics/Module/VideoAnalyticsModule.h"

#include "main/app/VideoAnalytics/VideoAnalyticsAppWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& VideoAnalyticsModule()
{
    static const WindowAppModule<VideoAnalyticsAppWidget> module(PW_VIDEO_ANALYTICS, "VideoAnalytics",
                                                                 &InitVideoAnalyticsResources);
    return module;
}
