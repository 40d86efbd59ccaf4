#pragma once
#include "main/misc/View/TileAnalyticsSetting.h"
#include "media/common_lib/src/ImgProcess/AnalyticsTile.h"
#include "media/common_lib/src/ImgProcess/ImgAnalytics.h"
#include <QFrame>

// The frame of every video tile with on-screen controls: here its client-side
// analytics, one embedded ImgAnalytics driven by the tile's analytics setting. The
// tiles give it their player and stream record. GUI thread.
class UlvoOsdPanelContainer : public QFrame, public AnalyticsTile
{
    Q_OBJECT
public:
    explicit UlvoOsdPanelContainer(QWidget* parent = nullptr);
    ~UlvoOsdPanelContainer() override;

    // The tile's player, or null; tiles with a player override it.
    CMediaPlayer* GetPlayer() override { return nullptr; }
    // The tile's stream record: the player's, a default record without one.
    MediaInfo GetMediaInfo() override;

    TileAnalyticsSetting* GetAnalyticsSetting() { return &m_AnalyticsSetting; }
    // Configures the embedded controller from the setting, restarting a running analysis.
    void SetAnalyticsSetting(TileAnalyticsSetting setting);
    int GetAnalyticsMode() override { return m_nAnalyticsMode; }
    void SetAnalyticsMode(int mode) override;
    virtual bool StartAnalytics() override;
    virtual bool StopAnalytics();
    bool IsFisheyeDewarpView() override;
    // Below 2 not zoomed; at most 61.
    int GetDigitalZoomLevel() override;
    ImgAnalytics* GetImgAnalytics() { return &m_ImgAnalytics; }

    int GetAnalyticsEnabledFlag() override { return m_AnalyticsSetting.Enabled; }
    int GetAnalyticsSettingType() override { return m_AnalyticsSetting.Type; }
    void ReapplyAnalyticsSetting() override { SetAnalyticsSetting(m_AnalyticsSetting); }

protected:
    ImgAnalytics m_ImgAnalytics{nullptr};
    TileAnalyticsSetting m_AnalyticsSetting;
    int m_nAnalyticsMode = 0;
};
