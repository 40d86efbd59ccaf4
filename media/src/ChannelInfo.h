#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "media/src/StmInfo.h"
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>
#include <map>
#include <string>

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// The view type of a layout item type: 1 -> 1, 2 -> 2, 4 -> 3, 5 -> 4, else 0 (camera).
int ItemTypeToViewType(int itemType);

// One digital output of a camera as the layout lists it.
struct DigitalOutInfo
{
    int idx = 0;
    int current_state = 0;
    int normal_state = 0;
    bool keep_setting = false;
    bool trigger_state = false;
    QString name;
};

// What one cell of a live-view layout shows: a camera, a region, an e-map, a door or a
// group of channels, on which server, with which profiles and abilities. Plain value,
// filled from the layout's channel JSON and read on the GUI thread.
class ChannelInfo
{
public:
    static constexpr int ITEM_GROUP = 3;

    ChannelInfo() = default;

    DeviceIdentifier GetDeviceIdentifier() const;
    // Whether the cell may decode on the GPU: no analytics (unless ignored), no fisheye
    // lens text, a hardware video type and no region.
    bool CanUseGpuDecoder(bool ignoreAnalytics) const;
    void SetGpuDecoding(bool value);
    // The frame rate and pixel area of the largest profile; a group cell takes the
    // largest over its members that may decode on the GPU, keeping larger given values.
    void GetDecodeLoad(int* frameRate, int* pixelArea) const;
    // The same load counted from nothing: a group without a member that may decode on
    // the GPU gives (0, 0).
    void GetMaxStreamLoad(int* frameRate, int* pixelArea) const;
    // Compact one-line JSON of the view-info keys, for the tile's log.
    std::string ToViewInfoJson() const;

    bool blAudioOut = false;
    bool blHwAcc = false;
    bool blConnRestart = false;
    bool blDigitalOut = false;
    bool blDirectAccessCam = true;
    bool blDisableRec = false;
    bool blEmapDeleted = false;
    bool blEnableInstPlayback = false;
    bool blHasAudio = false;
    bool blKeepalive = false;
    bool blManualRecording = false;
    bool blMuted = false;
    bool blObjTrack = false;
    bool blEnableMulticast = false;
    bool blWiper = false;
    bool blLed = false;
    bool blSpeedDry = false;
    int IdOnHost = 0;
    int CamId = 0;
    int ItemId = 0;
    int HBId = 0;
    int HBPort = 0;
    int ArchId = 0;
    int LiveFPS = 0;
    int MountId = 0;
    int PTZDirection = 0;
    int RegionId = 0;
    int ResoH = 0;
    int ResoW = 0;
    int Volume = 0;
    int Privilege = 0;
    int OperationPriv = 0;
    int PTZContCap = 0;
    int PtzAutoPanType = 0;
    int PtzCap = 0;
    QString szCmsKey; // up to 64 bytes
    QString szHBIP;   // up to 32 bytes
    QList<QPair<int, QString>> PresetList;
    QList<QPair<int, QString>> PatrolList;
    std::map<int, DigitalOutInfo> DigitalOutMap;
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
    QString strCamPath;
    FisheyeMultiViewInfo FisheyeView;
    int CamStatus = 0;
    int ItemTypePrefix = -1;
    int ItemType = -1;
    QString strFisheyeParam;
    QString strItemName;
    QString strName;
    QString strRegionName;
    int VideoType = 0;
    int AudioType = 0;
    int SwitchIntervalInSecond = 0;
    QVector<ChannelInfo> GroupCamList;
    ::StmInfo StmInfo;
    int deviceType = 1;
};

// Whether the channel may decode on the GPU (see ChannelInfo::CanUseGpuDecoder, whose
// flag is the inverse sense: here true allows analytics).
bool CanUseHwAcc(const ChannelInfo& channel, bool allowAnalytics);
// Marks the channel for GPU decoding; a group's members each take their own CanUseHwAcc.
void SetHwAcc(ChannelInfo& channel, bool value);

// Fills the channel's stream profiles from a layout channel object ("stm_info" and the
// advanced live-view keys); missing or mistyped members keep their defaults.
void ParseStmInfo(ChannelInfo& channel, const Json::Value& object);
