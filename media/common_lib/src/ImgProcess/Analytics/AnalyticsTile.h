#pragma once
#include "lib/MediaInfo/MediaInfo.h"

class CMediaPlayer;

// What the analytics controller needs of the video tile that embeds it. The tiles sit
// above the media library, so the tile frame implements this and the controller finds
// it on the container object it is bound to. GUI thread only.
class AnalyticsTile
{
public:
    virtual CMediaPlayer* GetPlayer() = 0;
    virtual MediaInfo GetMediaInfo() = 0;
    // The enabled byte of the tile's analytics setting (1 = analytics on) and its type.
    virtual int GetAnalyticsEnabledFlag() = 0;
    virtual int GetAnalyticsSettingType() = 0;
    // Configures the controller again from a copy of the tile's own setting.
    virtual void ReapplyAnalyticsSetting() = 0;
    virtual int GetAnalyticsMode() = 0;
    virtual void SetAnalyticsMode(int mode) = 0;
    virtual bool StartAnalytics() = 0;
    virtual bool IsFisheyeDewarpView() = 0;
    virtual int GetDigitalZoomLevel() = 0;
    // The player of the analytics settings window answers true and gets its buttons
    // enabled or disabled with the analysis.
    virtual bool IsAnalyticsSettingsPlayer() { return false; }
    virtual void EnableAllButtons(bool) {}

protected:
    ~AnalyticsTile() = default;
};
