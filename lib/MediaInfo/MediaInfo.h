#pragma once
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/src/StmInfo.h"
#include <QRect>
#include <QString>
#include <cstdint>

struct HwLoadInfo;

// What a player plays: which server and camera, which stream and how to reach it, and
// the camera's audio, PTZ, fisheye and analytics properties the tile overlays need. A
// plain value record, copied into each player.
struct sMediaInfo
{
    bool blIsRecording = false;
    bool blOnRecServer = false;
    bool blDirectAccessCam = false;
    bool blDisableRec = false;
    bool blEmapDeleted = false;
    bool blEnableInstPlayback = false;
    bool blFisheyeOriginView = false;
    bool blHwAcc = false;
    bool blHasAudio = false;
    bool blAudioOut = false;
    bool blHttps = false;
    bool blMuted = false;
    bool blEnableMulticast = false;
    bool blWiper = false;
    bool blLed = false;
    bool blSpeedDry = false;
    int CamId = 0;
    int IdOnHost = 0;
    int HBId = 0;
    int RegionId = 0;
    int ResoH = 0;
    int ResoW = 0;
    int Volume = 0;
    int Privilege = 0;
    int StopTime = 0;
    int RecEvtType = 0;
    int EventId = 0;
    int ArchId = 0;
    int StartTime = 0;
    int MountId = 0;
    int HBPort = 0;
    int64_t EventSize = 0;
    QString strAccessToken;
    QString strCookie;
    QString strHBIP;
    QString strFolder;
    QString strHost;
    QString strName;
    QString strCamPath;
    QString strFilePrefix;
    int IsLive = 0;
    bool blAnalyticsAlert = false;
    bool blAnalyticsFrame = false;
    bool blAnalyticsLine = false;
    bool blAnalyticsVirtualFence = false;
    int AnalyticsDwellTime = 5;
    int AnalyticsObjSize = 2;
    int AnalyticsDirection = 0;
    int AnalyticsSens = 1;
    int AnalyticsType = 0;
    QString strAnalyticsRegion;
    int CamMountType = 0;
    int FisheyeRegionType = -1;
    FisheyeParameter FisheyeParam;
    int ItemType = -1;
    int PtzCap = 0;
    int PTZContCap = 0;
    int PtzAutoPanType = 0;
    int PtzSpeedConfig = -1;
    int PtzHomeType = 0;
    int PresetNum = 0;
    int PTZDirection = 0;
    int AutoPanInitPos = -2;
    int AutoPanPreSleepTime = 10;
    bool blAutoFocus = false;
    bool blObjTrack = false;
    bool blPresetSpeed = false;
    ::StmInfo StmInfo;
    int VideoRotation = 0;
    int VideoType = 0; // -1 marks a camera-group cell

    // Read by the players only.
    int EventIdOnRecServer = 0;
    int64_t RecOffsetMs = 0; // where the recording starts inside the stream
    int64_t SeekPosMs = 0;   // where playing starts, after the offset
    int DisplayFlags = 0;    // bit DISPLAY_KEEP_ASPECT keeps the picture's aspect ratio
    bool blLengthFromMedia = false;
    int FrameStep = -1; // positive: pictures are skipped (the analytics controller)

    static constexpr int DISPLAY_KEEP_ASPECT = 4;

    // Whether the stream can be played from this machine: not multicast, relayed by the
    // central management for another recording server, or multicast from a host in one of
    // this machine's subnets. Players show their "unplayable" state otherwise.
    static bool IsPlayable(const sMediaInfo& info);
};

// The load a player of this media puts on the GPU decoder, as it registers for hardware
// decoding: the largest stream profile's frame rate and pixel area, or the media's own
// resolution at 20 frames a second when no profile states a resolution.
HwLoadInfo GetHwDecodeLoad(const sMediaInfo& info);
// The video's size fitted into the area, centred; fisheye views take their dewarped size.
QRect CalcVideoRect(const sMediaInfo& info, const QRect& area, int width, int height);

// The central management's video relay switch; its owner installs it at start-up
// (off until then).
using VideoRelaySource = bool (*)();
void SetVideoRelaySource(VideoRelaySource source);
// Whether the central management relays the video of its recording servers now.
bool IsVideoRelayOn();
using MediaInfo = sMediaInfo;
