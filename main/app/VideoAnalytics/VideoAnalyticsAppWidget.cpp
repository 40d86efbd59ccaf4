/*
 * Builds the app's window frame: the constructor registers the images, sets the icon, then uses
 * Retranslate() for the first title, as a later language change can.
 */
#include "main/app/VideoAnalytics/VideoAnalyticsAppWidget.h"

#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"

static void InitVideoAnalyticsBundle()
{
    Q_INIT_RESOURCE(UlvoVideoAnalytics);
}

void InitVideoAnalyticsResources()
{
    static const bool done = (InitVideoAnalyticsBundle(), true);
    (void)done;
}

VideoAnalyticsAppWidget::VideoAnalyticsAppWidget(const Json::Value& params) : UlvoAppWindow(APP_TYPE, params)
{
    // Comes before SetIcon() so that the bundled image can already be found.
    InitVideoAnalyticsResources();
    SetIcon(GetAppIconPath(1, QStringLiteral("VideoAnalytics"), QString()));
    Retranslate();
}

void VideoAnalyticsAppWidget::Retranslate()
{
    SetTitle(GetAppWindowTitle(APP_TYPE, GetLaunchParams()));
    UlvoAppWindow::Retranslate();
}
