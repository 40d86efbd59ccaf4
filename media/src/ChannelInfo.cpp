/*
 * Decides whether a channel may be decoded on the GPU, works out its decoding load, writes its
 * view data as JSON and reads its stream profiles from JSON. For a group, marks and load are
 * settled member by member through CanUseGpuDecoder, while a plain channel answers from its own
 * StmInfo, which ParseStmInfo fills. CanUseHwAcc and SetHwAcc just forward to the methods.
 */
#include "media/src/ChannelInfo.h"
#include "lib/Json/JsonValue.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include "platform/D3d9Device.h"

namespace {
void ReadStmInfo(StmInfo& stm, const Json::Value& object);
} // namespace

// The numbering has a gap: 4 and 5 become 3 and 4, while 3 and unknown values give 0.
int ItemTypeToViewType(int itemType)
{
    switch (itemType) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 4:
        return 3;
    case 5:
        return 4;
    default:
        return 0;
    }
}

DeviceIdentifier ChannelInfo::GetDeviceIdentifier() const
{
    return DeviceIdentifier(HBId, CamId, ItemTypeToViewType(ItemType), -1);
}

bool ChannelInfo::CanUseGpuDecoder(bool ignoreAnalytics) const
{
    QString lens = strFisheyeParam;
    // An empty JSON object, {}, counts as no fisheye setting, so the braces are dropped from a
    // copy before the test.
    lens.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return (ignoreAnalytics || AnalyticsType == 0) && lens.isEmpty() && D3d9Device::IsHwVideoType(VideoType) &&
           RegionId == 0;
}

// The value applies to this channel only. Members of a group get their own answer, with analytics
// counted against them.
void ChannelInfo::SetGpuDecoding(bool value)
{
    if (ItemType == ITEM_GROUP) {
        // Only a member whose mark changes is written: a list marked already, which may be shared
        // with the layout's records, is read, not copied.
        for (int i = 0; i < GroupCamList.size(); ++i) {
            const bool gpu = GroupCamList.at(i).CanUseGpuDecoder(false);
            if (GroupCamList.at(i).blHwAcc != gpu)
                GroupCamList[i].blHwAcc = gpu;
        }
    }
    blHwAcc = value;
}

// A plain channel passes the pointers straight on; a group only raises what is already there, so
// the caller must set start values first.
void ChannelInfo::GetDecodeLoad(int* frameRate, int* pixelArea) const
{
    if (ItemType != ITEM_GROUP) {
        StmInfo.GetMaxResolutionProfile(frameRate, pixelArea);
        return;
    }
    for (const ChannelInfo& sub : GroupCamList) {
        if (!sub.CanUseGpuDecoder(false))
            continue;
        int fps = 0, area = 0;
        sub.StmInfo.GetMaxResolutionProfile(&fps, &area);
        // The two maxima are separate and may come from different members: 30 fps with area 300000
        // and 10 fps with area 2000000 give 30 and 2000000.
        if (frameRate && fps > *frameRate)
            *frameRate = fps;
        if (pixelArea && area > *pixelArea)
            *pixelArea = area;
    }
}

void ChannelInfo::GetMaxStreamLoad(int* frameRate, int* pixelArea) const
{
    // Starting from zeros keeps old values in the caller's variables out of a group's maximum.
    int fps = 0, area = 0;
    GetDecodeLoad(&fps, &area);
    if (frameRate)
        *frameRate = fps;
    if (pixelArea)
        *pixelArea = area;
}

bool CanUseHwAcc(const ChannelInfo& channel, bool allowAnalytics)
{
    return channel.CanUseGpuDecoder(allowAnalytics);
}

void SetHwAcc(ChannelInfo& channel, bool value)
{
    channel.SetGpuDecoding(value);
}

// Group members, stream profiles and the fisheye setting are not written, so this text does not
// restore a whole channel.
std::string ChannelInfo::ToViewInfoJson() const
{
    Json::Value v(Json::objectValue);
    v["AudioType"] = AudioType;
    v["CamId"] = CamId;
    v["CamStatus"] = CamStatus;
    v["HBId"] = HBId;
    v["HBPort"] = HBPort;
    v["IdOnHost"] = IdOnHost;
    v["ItemType"] = ItemType;
    v["LiveFPS"] = LiveFPS;
    v["MountId"] = MountId;
    v["PTZContCap"] = PTZContCap;
    v["PTZDirection"] = PTZDirection;
    v["PtzAutoPanType"] = PtzAutoPanType;
    v["PtzCap"] = PtzCap;
    v["RegionId"] = RegionId;
    v["ResoH"] = ResoH;
    v["ResoW"] = ResoW;
    v["SwitchIntervalInSecond"] = SwitchIntervalInSecond;
    v["VideoType"] = VideoType;
    v["Volume"] = Volume;
    v["Privilege"] = Privilege;
    v["blAudioOut"] = blAudioOut;
    v["blConnRestart"] = blConnRestart;
    v["blDigitalOut"] = blDigitalOut;
    v["blDirectAccessCam"] = blDirectAccessCam;
    v["blDisableRec"] = blDisableRec;
    v["blEmapDeleted"] = blEmapDeleted;
    v["blEnableInstPlayback"] = blEnableInstPlayback;
    v["blKeepalive"] = blKeepalive;
    v["blManualRecording"] = blManualRecording;
    v["blMuted"] = blMuted;
    v["blHasAudio"] = blHasAudio;
    v["blObjTrack"] = blObjTrack;
    v["strItemName"] = strItemName.toUtf8().toStdString();
    v["szCmsKey"] = szCmsKey.toUtf8().toStdString();
    v["szHBIP"] = szHBIP.toUtf8().toStdString();
    v["deviceType"] = deviceType;
    return JsonToString(v, true);
}

void ParseStmInfo(ChannelInfo& channel, const Json::Value& object)
{
    try {
        ReadStmInfo(channel.StmInfo, object);
    } catch (const std::exception& e) {
        // An out-of-range number: what was read so far stays, the rest keeps its default.
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN, "Bad stream profile: %s", e.what());
    }
}

namespace {
void ReadStmInfo(StmInfo& stm, const Json::Value& object)
{
    const Json::Value& list = object["stm_info"];
    // These two are read before anything is stored, so a bad number in either leaves stm as it
    // was; one in a later entry leaves the slots before it filled.
    const int def = GetJsonIntInRange(object, "defLiveProfile", 0);
    const int rotation = GetJsonIntInRange(object, "video_rotation", 0);
    for (int i = 1; i <= 3; ++i) {
        // A short or missing list gives an empty entry instead of an index beyond its end. The
        // reference keeps the temporary alive for the pass.
        const Json::Value& entry = list.isArray() && int(list.size()) >= i ? list[i - 1] : Json::Value();
        StreamProfileInfo p;
        p.type = GetJsonIntInRange(entry, "type", 0);
        p.camPath = QString::fromStdString(GetJsonString(entry, "camPath", ""));
        p.resolution = GetResolutionSize(QString::fromStdString(GetJsonString(entry, "resolution", "")), rotation);
        p.frameRate = GetJsonIntInRange(entry, "fps", 0);
        stm.profiles[i] = p;
        // Slot 0 repeats the default profile: a defLiveProfile of 1 copies slot 2 there and is
        // stored as 2. A value outside 0 to 2 leaves slot 0 unchanged.
        if (def == i - 1)
            stm.profiles[0] = p;
    }
    stm.defLiveProfile = def + 1;
    stm.advLiveProfile = GetJsonIntInRange(object, "advLiveProfile", 0) + 1;
    stm.advLiveTrigEvt = GetJsonIntInRange(object, "advLiveTrigEvt", 0);
    // Packed into bit 30 of the event value, so 5 becomes 0x40000005 and a reader of the plain
    // number has to mask it.
    if (GetJsonBool(object, "advLiveTrigSingle", false))
        stm.advLiveTrigEvt |= 0x40000000;
    stm.blThirdStream = GetJsonBool(object, "blThirdStream", false);
    stm.blEnableAdvLive = GetJsonBool(object, "enableAdvLive", false);
    stm.blAdvLiveTrigAuto = GetJsonBool(object, "advLiveTrigAuto", false);
    stm.advLiveMinDuration = GetJsonIntInRange(object, "advLiveMinDuration", 10);
}
} // namespace
