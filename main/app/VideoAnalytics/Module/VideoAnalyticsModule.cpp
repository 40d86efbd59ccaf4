#include "main/app/VideoAnalytics/Module/VideoAnalyticsModule.h"

#include "main/app/VideoAnalytics/VideoAnalyticsAppWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& VideoAnalyticsModule()
{
    static const WindowAppModule<VideoAnalyticsAppWidget> module(PW_VIDEO_ANALYTICS, "VideoAnalytics",
                                                                 &InitVideoAnalyticsResources);
    return module;
}
