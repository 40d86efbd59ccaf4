#pragma once
#include "gui/Window/UlvoWindow.h"

// Registers the app's image bundle (its app icons). Safe to call often.
void InitVideoAnalyticsResources();

// The video-analytics app (app type 24): an app window with its header (icon, title, help
// button) and no content of its own. One at a time.
class VideoAnalyticsAppWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 24;

    explicit VideoAnalyticsAppWidget(const Json::Value& params);

    void Activate() override {}
    void Deactivate() override {}
    void OnEvent(QObject*, QEvent*) override {}
    void Abort() override {}
    void Retranslate() override;
};
