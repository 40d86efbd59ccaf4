#include "media/src/ChannelInfo.h"
#include "lib/Json/JsonValue.h"
#include "lib/Json/JsonWriter.h"
#include "platform/D3d9Device.h"

int ItemTypeToViewType(int itemType)
{
    switch (itemType) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 0;
    }
}

DeviceIdentifier ChannelInfo::GetDeviceIdentifier() const
{
    return DeviceIdentifier(HBId, CamId, ItemTypeToViewType(ItemType), -1);
}

bool ChannelInfo::CanUseGpuDecoder(bool ignoreAnalytics) const
{
    QString lens = strFisheyeParam;
    lens.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return (ignoreAnalytics || AnalyticsType == 0) && lens.isEmpty() && D3d9Device::IsHwVideoType(VideoType) &&
           RegionId == 0;
}

void ChannelInfo::SetGpuDecoding(bool value)
{
    if (ItemType == ITEM_GROUP) {
        for (ChannelInfo& sub : SubChannels)
            sub.blUseGpuDecoding = sub.CanUseGpuDecoder(false);
    }
    blUseGpuDecoding = value;
}

void ChannelInfo::GetDecodeLoad(int* frameRate, int* pixelArea) const
{
    if (ItemType != ITEM_GROUP) {
        Stm.GetMaxResolutionProfile(frameRate, pixelArea);
        return;
    }
    for (const ChannelInfo& sub : SubChannels) {
        if (!sub.CanUseGpuDecoder(false))
            continue;
        int fps = 0, area = 0;
        sub.Stm.GetMaxResolutionProfile(&fps, &area);
        if (frameRate && fps > *frameRate)
            *frameRate = fps;
        if (pixelArea && area > *pixelArea)
            *pixelArea = area;
    }
}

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
    v["deviceType"] = DeviceType;
    std::string text = Json::FastWriter().write(v);
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}
