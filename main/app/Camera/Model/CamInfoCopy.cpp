// The camera's settings in save form, for the batch edit that copies one camera's settings
// to others: the keys the save-parameter loaders write, in their order. Enumerated settings
// go through their display texts and back, so a value without a text comes out as the
// map's fallback, as a save from the editor would write it. Neither the password nor the
// name is copied.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CamInfoRead.h"
#include "main/app/Camera/Utils/CameraUtils.h"

#include <charconv>
#include <climits>

using namespace CamInfoRead;

namespace {
std::string Utf8(const QString& text)
{
    return text.toStdString();
}

int ToInt(const QString& text)
{
    return text.toInt();
}

// An int member that fits an int, else the default.
int IntMemberOr(const Json::Value& object, const char* key, int defaultValue)
{
    const Json::Value& v = object[key];
    return v.type() == Json::intValue && v.asInt64() >= INT_MIN && v.asInt64() <= INT_MAX ? int(v.asInt64())
                                                                                          : defaultValue;
}

// A weekly grid as one text of its cells in decimal, without separators.
std::string Grid(const QList<QList<int>>& grid)
{
    std::string text;
    text.reserve(7 * 48);
    char digits[16];
    for (const QList<int>& row : grid) {
        for (int cell : row) {
            const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, cell);
            text.append(digits, end.ptr);
        }
    }
    return text;
}
} // namespace

void CamInfo::FillCopyParams(Json::Value& p) const
{
    // The language cannot change while the copy runs: each display text is looked up once.
    const CamTextBatch texts;
    if (p.type() != Json::objectValue)
        p = Json::Value(Json::objectValue);
    p["camIP"] = Utf8(GetHost());
    p["camPort"] = ToInt(GetPort());
    p["camVendor"] = Utf8(GetVendor());
    p["camModel"] = Utf8(GetModel());
    p["camMountType"] = MapMountType(GetMountType());
    p["camChannel"] = Utf8(GetChannel());
    p["camTvStandard"] = MapTvStandard(GetTvStandard());
    p["camUserName"] = Utf8(GetUserName());
    p["camFirmware"] = Utf8(GetFirmware());
    const QString videoType = GetVideoType();
    p["camVideoType"] = Utf8(videoType);
    p["camAudioType"] = MapAudioType(GetAudioType());
    p["camFov"] = Utf8(GetFov());
    p["camStmType"] = Utf8(GetStreamType(videoType));
    p["uiStmNoList"] = Utf8(JoinIntsToString(GetStreamNoList(), QStringLiteral(",")));

    // The stream numbers travel only in "uiStmNoList".
    struct StreamKeys
    {
        int stream;
        const char* streamNo;
        const char* resolution;
        const char* fps;
        const char* bitrateCtrl;
        const char* cbr;
        const char* quality;
        const char* smart;
        const char* avg;
        int avgValue;
    };
    static const StreamKeys streams[] = {
        {0, "camRecStreamNo", "camResolution", "camFps", "camRecBitrateCtrl", "camRecCbrBitrate", "camQuality",
         "camRecSmartBitrateCtrl", "camRecAvgBitrate", 0},
        {1, "camLiveStreamNo", "camLiveResolution", "camLiveFps", "camLiveBitrateCtrl", "camLiveCbrBitrate",
         "camLiveQuality", "camLiveSmartBitrateCtrl", "camLiveAvgBitrate", 0},
        {2, "camMobileStreamNo", "camMobileResolution", "camMobileFps", "camMobileBitrateCtrl", "camMobileCbrBitrate",
         "camMobileQuality", "camMobileSmartBitrateCtrl", "camMobileAvgBitrate", 1000}};
    for (const StreamKeys& s : streams) {
        p[s.streamNo] = 0;
        p[s.resolution] = Utf8(GetResolution(s.stream));
        p[s.fps] = ToInt(GetFps(s.stream));
        p[s.bitrateCtrl] = MapBitrateCtrl(GetBitrateCtrl(s.stream));
        p[s.cbr] = ToInt(GetCbrBitrate(s.stream));
        p[s.quality] = Utf8(MapQualityLevel(GetQuality(s.stream)));
        p[s.smart] = 0;
        p[s.avg] = s.avgValue;
    }

    p["camRtspProtocol"] = MapRtspProtocol(GetRtspProtocol());
    p["camRtspKeepAlive"] = GetRtspKeepAlive();
    p["camApplyCodecOptimization"] = IsApplyCodecOptimization();
    p["camCodecOptimization"] = Utf8(GetCodecOptimization());
    p["camKeyFrameInterval"] = GetKeyFrameInterval();
    p["camDynamicGop"] = IsDynamicGop();
    p["camDynamicFps"] = IsDynamicFps();
    p["camRecTime"] = ToInt(GetRecTime());
    p["camPreRecTime"] = ToInt(GetPreRecTime());
    p["camPostRecTime"] = ToInt(GetPostRecTime());
    p["camIsRotBySpace"] = IsRotBySpace();
    p["camRotBySpace"] = ToInt(GetRotBySpace());
    p["camIsRotByDate"] = IsRotByDate();
    p["camRotByDate"] = ToInt(GetRotByDate());
    p["camRecStoragePath"] = Utf8(GetRecSharePath());
    QList<int> profiles;
    for (int value : GetProfileSettingList())
        profiles.append(value);
    p["profileSettingList"] = Utf8(JoinIntsToString(profiles, QStringLiteral(",")));
    p["enableAdvCont"] = IsAdvContEnabled();
    p["advContTrigEvt"] = GetAdvContTrigEvt();
    p["advContMinDuration"] = GetAdvContMinDuration();
    p["camCustom2Detect"] = GetCustom2Detect();
    p["camCustom2DIDetect"] = GetCustom2DIDetect();
    p["camCustom1Detect"] = GetCustom1Detect();
    p["camCustom1DIDetect"] = GetCustom1DIDetect();
    p["camSchedule"] = Grid(GetSchedule());
    p["blDisableRec"] = IsDisableRec();
    p["blAudioDisableRec"] = IsAudioDisableRec();
    p["camRotOption"] = MapRotPolicy(GetRotOption());
    p["blEnableExtDI"] = IsExtDIEnabled();
    p["extDIDev"] = GetExtDIDev();
    p["extDIPorts"] = GetExtDIPorts();
    p["camLiveMode"] = GetLiveMode();
    p["camMobileLiveMode"] = GetMobileLiveMode();
    p["enableAdvLive"] = IsAdvLiveEnabled();
    p["advLiveTrigAuto"] = IsAdvLiveTrigAuto();
    p["advLiveTrigEvt"] = GetAdvLiveTrigEvt();
    p["advLiveTrigSingle"] = IsAdvLiveTrigSingle();
    p["advLiveMinDuration"] = GetAdvLiveMinDuration();
    p["door_lock"] = GetDoorLock();
    p["doorbell"] = GetDoorbell();
    p["rex_button"] = GetRexButton();
    p["acs_duration"] = ToInt(GetAcsDuration());
    p["enable_calling_notify"] = IsCallingNotifyEnabled();
    p["camParamChkList"] = TopInt(camJson, "param_chklist", 0);
    // The key itself, not its display text: "disable" in every language.
    p["time_server"] = Utf8(TopString(camJson, "time_server"));
    p["osd_status"] = MapEnable(GetOsdStatus());
    p["osd_position"] = MapOsdPosition(GetOsdPosition());
    p["osd_format"] = GetOsdFormat();
    p["exposure_mode"] = MapDayNightMode(GetDayNightMode());
    p["exposure_control"] = MapExpoCtrl(GetExpoCtrl());
    p["daybegin"] = MapHour(GetDayBegin());
    p["dayend"] = MapHour(GetDayEnd());
    p["video_mirror"] = MapEnable(GetVideoMirror());
    p["video_flip"] = MapEnable(GetVideoFlip());
    p["video_rotation"] = MapVideoRotate(GetVideoRotation());
    p["restart_day"] = GetRestartDay();
    p["period_sync_time_hour"] = GetPeriodSyncTimeHour();
    p["last_restart_time"] = Utf8(GetLastRestartTime());
    p["last_sync_time"] = Utf8(GetLastSyncTime());
    p["volume"] = IntMemberOr(camJson, "volume", 50);
    p["mute"] = GetJsonBool(camJson, "mute", false);
    p["edgeStorage"] = Json::Value();
    FillEdgeStorageParams(p["edgeStorage"]);
}

void CamInfo::FillEdgeStorageParams(Json::Value& edge) const
{
    edge = Json::Value(Json::objectValue);
    edge["enabled"] = IsEdgeStorageEnabled();
    edge["retrieve_method"] = MapEdgeRetrieve(GetEdgeRetrieveAction());
    edge["edge_rec_mode"] = GetEdgeRecMode();
    edge["edge_rec_sch_days"] = GetEdgeRecDays();
    edge["edge_rec_start_time"] = Utf8(GetEdgeRecStartTime());
    edge["edge_rec_stop_time"] = Utf8(GetEdgeRecStopTime());
    edge["download_sch"] = Grid(GetEdgeDownloadSchedule());
}
