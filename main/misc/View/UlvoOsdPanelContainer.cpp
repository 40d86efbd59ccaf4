/*
 * Gives a video tile its client-side analytics by linking the player, which supplies the media
 * data, to the embedded ImgAnalytics that processes it. SetAnalyticsSetting translates the tile's
 * setting into controller calls and wraps them in a stop and a start when an analysis is running.
 * The methods that need a player ask GetPlayer each time and have a fallback for null.
 */
#include "main/misc/View/UlvoOsdPanelContainer.h"
#include "media/common_lib/src/MediaPlayer.h"
#include <algorithm>
#include <cmath>

namespace {
constexpr int MAX_ZOOM_LEVEL = 61;
}

UlvoOsdPanelContainer::UlvoOsdPanelContainer(QWidget* parent) : QFrame(parent) {}

UlvoOsdPanelContainer::~UlvoOsdPanelContainer() = default;

MediaInfo UlvoOsdPanelContainer::GetMediaInfo()
{
    CMediaPlayer* player = GetPlayer();
    return player ? player->GetMediaInfo() : MediaInfo();
}

void UlvoOsdPanelContainer::SetAnalyticsMode(int mode)
{
    // The mode is kept here too because SetAnalyticsSetting applies it again before restarting an
    // analysis.
    m_nAnalyticsMode = mode;
    m_ImgAnalytics.SetMode(mode);
}

void UlvoOsdPanelContainer::SetAnalyticsSetting(TileAnalyticsSetting setting)
{
    // The state is read before anything changes, as StopAnalytics would alter it. The zones are
    // then cleared before the new type and region go in.
    const bool wasAnalysing = m_ImgAnalytics.GetState() == ImgAnalytics::STATE_ANALYSING;
    if (wasAnalysing)
        StopAnalytics();
    m_AnalyticsSetting = setting;
    ImgAnalytics& a = m_ImgAnalytics;
    a.ClearZones();
    switch (setting.Type) {
    case 1:
    case 2:
        a.SetAnalyticsType(setting.Type);
        a.SetEditMode(ImgAnalytics::EDIT_GRID);
        break;
    case 3:
        a.SetAnalyticsType(3);
        a.SetEditMode(ImgAnalytics::EDIT_GRID | ImgAnalytics::EDIT_OBJECT_BOX);
        a.SetObjectSize(setting.ObjectSize);
        break;
    case 4:
    case 5:
        a.SetAnalyticsType(setting.Type);
        a.SetEditMode(0);
        break;
    case 6:
        a.SetAnalyticsType(6);
        a.SetEditMode(ImgAnalytics::EDIT_QUADRILATERAL);
        a.SetIntParam(ImgAnalytics::PARAM_DWELL, setting.DwellSec);
        break;
    default:
        a.SetAnalyticsType(0);
        a.SetEditMode(0);
        break;
    }
    a.SetSensitivity(setting.Sensitivity);
    a.SetRegionString(setting.strRegion);
    if (wasAnalysing) {
        a.SetMode(m_nAnalyticsMode);
        StartAnalytics();
    }
}

bool UlvoOsdPanelContainer::StartAnalytics()
{
    CMediaPlayer* player = GetPlayer();
    if (!player)
        return false;
    // The controller is attached before it starts; StopAnalytics goes the other way and stops it
    // before detaching.
    player->SetMediaDataProcess(&m_ImgAnalytics);
    return m_ImgAnalytics.Start();
}

bool UlvoOsdPanelContainer::StopAnalytics()
{
    CMediaPlayer* player = GetPlayer();
    if (!player)
        return false;
    m_ImgAnalytics.Stop();
    player->SetMediaDataProcess(nullptr);
    return true;
}

bool UlvoOsdPanelContainer::IsFisheyeDewarpView()
{
    return GetMediaInfo().FisheyeRegionType != -1;
}

int UlvoOsdPanelContainer::GetDigitalZoomLevel()
{
    CMediaPlayer* player = GetPlayer();
    if (!player || player->GetZoomFactor() <= 1.0)
        return 1;
    // Each level is a step of 0.25. A factor of 1.5 gives 2 + 1 = level 3, 1.1 rounds down to
    // level 1, and 16.0 reaches the limit of 61.
    const int level = int(std::lround((player->GetZoomFactor() - 1.0) / 0.25)) + 1;
    return std::min(level, MAX_ZOOM_LEVEL);
}
