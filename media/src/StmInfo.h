#pragma once
#include <QMap>
#include <QSize>
#include <QString>

// One live-view stream profile of a camera.
struct StreamProfileInfo
{
    int frameRate = 0;
    int type = 0;
    QSize resolution;
    QString camPath;
};

// The stream profiles of a channel and its advanced live-view settings. Profiles 1 to 3
// are the camera's; profile 0 repeats the default live profile. Plain value.
struct StmInfo
{
    int defLiveProfile = 0; // 1 to 3 select a profile; 0 none
    int advLiveProfile = 0;
    int advLiveTrigEvt = 0; // bit 30: trigger on a single event
    bool blThirdStream = false;
    bool blEnableAdvLive = false;
    bool blAdvLiveTrigAuto = false;
    int advLiveMinDuration = 10;
    QMap<int, StreamProfileInfo> profiles{{0, {}}, {1, {}}, {2, {}}, {3, {}}};

    // The frame rate and pixel area of the largest profile (ties keep the earlier one);
    // a frame rate of 0 or less reads as 20.
    void GetMaxResolutionProfile(int* frameRate, int* pixels) const;
    bool HasValidResolution() const;
};
