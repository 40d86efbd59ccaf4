// The single-key accessors of the camera record: each reads one key of the kept camera
// object in place, through the checked readers, and converts it as the editors need it.
#include "main/app/Camera/CamCapUtils.h"
#include "main/app/Camera/CamInfo.h"
#include "main/app/Camera/CamInfoRead.h"
#include "main/app/Camera/CameraUtils.h"

using namespace CamInfoRead;

namespace {
// Per-stream keys: recording, live view, mobile.
const char* StreamKey(int stream, const char* rec, const char* live, const char* mobile)
{
    switch (stream) {
    case 0: return rec;
    case 1: return live;
    case 2: return mobile;
    default: return nullptr;
    }
}

QString Decimal(int value)
{
    return QString::number(value);
}

// The flags of "param_chklist"; without the member no setting is applied.
bool CheckBit(const Json::Value& cam, int bit)
{
    return (TopInt(cam, "param_chklist", 0) >> bit) & 1;
}
} // namespace

QString CamInfo::GetName() const { return TopString(camJson, "name"); }
QString CamInfo::GetVendor() const { return TopString(camJson, "vendor"); }
QString CamInfo::GetModel() const { return TopString(camJson, "model"); }
QString CamInfo::GetFirmware() const { return TopString(camJson, "firmware"); }
QString CamInfo::GetHost() const { return TopString(camJson, "host"); }
QString CamInfo::GetPort() const { return Decimal(TopInt(camJson, "port", 80)); }
QString CamInfo::GetChannel() const { return TopString(camJson, "channel_id", QStringLiteral("1")); }
int CamInfo::GetCamIdOnRecServer() const { return TopInt(camJson, "camIdOnRecServer", -1); }
int CamInfo::GetOwnerHbId() const { return TopInt(camJson, "ownerHbId", 0); }
int CamInfo::GetDeviceType() const { return TopInt(camJson, "deviceType", 1); }
QString CamInfo::GetUserName() const { return DetailString(camJson, "camUserName"); }
QString CamInfo::GetPassword() const { return DetailString(camJson, "camPassWord"); }
QString CamInfo::GetSourcePath() const { return DetailString(camJson, "camSourcePath"); }
QString CamInfo::GetVideoType() const { return DetailString(camJson, "camVideoType"); }
QString CamInfo::GetAudioType() const { return MapAudioType(DetailInt(camJson, "camAudioType", 0)); }
QString CamInfo::GetFov() const { return TopString(camJson, "camFov"); }
QString CamInfo::GetMountType() const { return MapMountType(TopInt(camJson, "camMountType", 0)); }
QString CamInfo::GetTvStandard() const { return MapTvStandard(DetailInt(camJson, "camTvStandard", 1)); }

QString CamInfo::GetResolution(int stream) const
{
    const char* key = StreamKey(stream, "camResolution", "camLiveResolution", "camMobileResolution");
    return key ? DetailString(camJson, key) : QString();
}

QString CamInfo::GetFps(int stream) const
{
    const char* key = StreamKey(stream, "camFps", "camLiveFps", "camMobileFps");
    return Decimal(key ? DetailInt(camJson, key, -1) : -1);
}

QString CamInfo::GetBitrateCtrl(int stream) const
{
    const char* key = StreamKey(stream, "camRecBitrateCtrl", "camLiveBitrateCtrl", "camMobileBitrateCtrl");
    return MapBitrateCtrl(key ? DetailInt(camJson, key, 0) : 0);
}

QString CamInfo::GetCbrBitrate(int stream) const
{
    const char* key = StreamKey(stream, "camRecCbrBitrate", "camLiveCbrBitrate", "camMobileCbrBitrate");
    return Decimal(key ? DetailInt(camJson, key, -1) : -1);
}

QString CamInfo::GetSmartBitrateCtrl(int stream) const
{
    const char* key =
        StreamKey(stream, "camRecSmartBitrateCtrl", "camLiveSmartBitrateCtrl", "camMobileSmartBitrateCtrl");
    return MapBitrateCtrl(key ? DetailInt(camJson, key, -1) : -1);
}

QString CamInfo::GetAvgBitrate(int stream) const
{
    const char* key = StreamKey(stream, "camRecAvgBitrate", "camLiveAvgBitrate", "camMobileAvgBitrate");
    return Decimal(key ? DetailInt(camJson, key, -1) : -1);
}

QString CamInfo::GetQuality(int stream) const
{
    const char* key = StreamKey(stream, "camQuality", "camLiveQuality", "camMobileQuality");
    return key ? DetailString(camJson, key) : QString();
}

QString CamInfo::GetRtspProtocol() const { return MapRtspProtocol(DetailInt(camJson, "camRtspProtocol", -1)); }
int CamInfo::GetRtspKeepAlive() const { return DetailInt(camJson, "camRtspKeepAlive", -1); }
int CamInfo::GetRtspPathTimeout() const { return TopInt(camJson, "rtspPathTimeout", 0); }
QString CamInfo::GetCodecOptimization() const { return DetailString(camJson, "camCodecOptimization"); }
bool CamInfo::IsApplyCodecOptimization() const { return DetailBool(camJson, "camApplyCodecOptimization", false); }
int CamInfo::GetKeyFrameInterval() const { return DetailInt(camJson, "camKeyFrameInterval", -1); }
bool CamInfo::IsApplyKeyFrameInterval() const { return DetailBool(camJson, "camApplyKeyFrameInterval", false); }
bool CamInfo::IsDynamicGop() const { return DetailBool(camJson, "camDynamicGop", false); }
bool CamInfo::IsDynamicFps() const { return DetailBool(camJson, "camDynamicFps", false); }

QString CamInfo::GetRecTime() const { return Decimal(DetailInt(camJson, "camRecTime", -1)); }
QString CamInfo::GetPreRecTime() const { return Decimal(DetailInt(camJson, "camPreRecTime", -1)); }
QString CamInfo::GetPostRecTime() const { return Decimal(DetailInt(camJson, "camPostRecTime", -1)); }
bool CamInfo::IsRotByDate() const { return DetailBool(camJson, "camIsRotByDate", false); }
QString CamInfo::GetRotByDate() const { return Decimal(DetailInt(camJson, "camRotByDate", -1)); }
bool CamInfo::IsRotBySpace() const { return DetailBool(camJson, "camIsRotBySpace", true); }
QString CamInfo::GetRotBySpace() const { return Decimal(DetailInt(camJson, "camRotBySpace", -1)); }
QString CamInfo::GetRotOption() const { return MapRotPolicy(DetailInt(camJson, "camRotOption", -1)); }
QString CamInfo::GetRecSharePath() const { return DetailString(camJson, "camRecSharePath"); }
int CamInfo::GetRecStorageStatus() const { return DetailInt(camJson, "camRecStorageStatus", 0); }
QString CamInfo::GetRecFolder() const { return DetailString(camJson, "camFolder"); }
bool CamInfo::IsSetRecFolder() const { return DetailBool(camJson, "camIsSetRecFolder", false); }
QString CamInfo::GetRecPrefix() const { return DetailString(camJson, "camPrefix"); }
bool CamInfo::IsSetEvtPrefix() const { return DetailBool(camJson, "camIsSetEvtPrefix", false); }
bool CamInfo::IsDisableRec() const { return TopBool(camJson, "blDisableRec", false); }
bool CamInfo::IsAudioDisableRec() const { return TopBool(camJson, "blAudioDisableRec", false); }
int CamInfo::GetCustom1Detect() const { return DetailInt(camJson, "custom1Detect", -1); }
int CamInfo::GetCustom2Detect() const { return DetailInt(camJson, "custom2Detect", -1); }
int CamInfo::GetCustom1DIDetect() const { return DetailInt(camJson, "custom1DIDetect", -1); }
int CamInfo::GetCustom2DIDetect() const { return DetailInt(camJson, "custom2DIDetect", -1); }
bool CamInfo::IsExtDIEnabled() const { return TopBool(camJson, "blEnableExtDI", false); }
int CamInfo::GetExtDIDev() const { return TopInt(camJson, "extDIDev", 0); }
int CamInfo::GetExtDIPorts() const { return TopInt(camJson, "extDIPorts", 0); }
bool CamInfo::IsAdvContEnabled() const { return DetailBool(camJson, "enableAdvCont", false); }
int CamInfo::GetAdvContTrigEvt() const { return DetailInt(camJson, "advContTrigEvt", 0); }

int CamInfo::GetAdvContMinDuration() const
{
    int value = 0;
    return GetInt(value, RefJsonObject(camJson, "detailInfo"), "advContMinDuration") == 0 ? value : 10;
}

bool CamInfo::IsEdgeStorageEnabled() const { return DetailBool(camJson, "edgeStgEnabled", false); }
int CamInfo::GetEdgeRecMode() const { return DetailInt(camJson, "edgeStgRecMode", -1); }
int CamInfo::GetEdgeRecDays() const { return DetailInt(camJson, "edgeStgRecDays", -1); }
QString CamInfo::GetEdgeRecStartTime() const { return DetailString(camJson, "edgeStgRecStartTime"); }
QString CamInfo::GetEdgeRecStopTime() const { return DetailString(camJson, "edgeStgRecStopTime"); }
QString CamInfo::GetEdgeRetrieveAction() const { return MapEdgeRetrieve(DetailInt(camJson, "edgeStgRetrieveAction", -1)); }

int CamInfo::GetLiveMode() const { return TopInt(camJson, "camLiveMode", 0); }
int CamInfo::GetMobileLiveMode() const { return TopInt(camJson, "camMobileLiveMode", 0); }
bool CamInfo::IsAdvLiveEnabled() const { return TopBool(camJson, "enableAdvLive", false); }
bool CamInfo::IsAdvLiveTrigAuto() const { return TopBool(camJson, "advLiveTrigAuto", false); }
bool CamInfo::IsAdvLiveTrigSingle() const { return TopBool(camJson, "advLiveTrigSingle", false); }
int CamInfo::GetAdvLiveTrigEvt() const { return TopInt(camJson, "advLiveTrigEvt", 0); }

int CamInfo::GetAdvLiveMinDuration() const
{
    int value = 0;
    return GetInt(value, camJson, "advLiveMinDuration") == 0 ? value : 10;
}

bool CamInfo::IsMulticastEnabled() const { return TopBool(camJson, "enableMulticast", false); }
QString CamInfo::GetMulticastGrpAddr() const { return TopString(camJson, "multicastGrpAddr"); }
QString CamInfo::GetMulticastVideoPort() const { return Decimal(TopInt(camJson, "multicastVideoPort", 0)); }
QString CamInfo::GetMulticastAudioPort() const { return Decimal(TopInt(camJson, "multicastAudioPort", 0)); }

QString CamInfo::GetTimeServer() const { return MapNtpServerToValue(TopString(camJson, "time_server")); }
int CamInfo::GetPeriodSyncTimeHour() const { return TopInt(camJson, "period_sync_time_hour", 0); }
QString CamInfo::GetLastSyncTime() const { return TopString(camJson, "last_sync_time"); }
int CamInfo::GetRestartDay() const { return TopInt(camJson, "restart_day", 0); }
QString CamInfo::GetLastRestartTime() const { return TopString(camJson, "last_restart_time"); }
QString CamInfo::GetOsdStatus() const { return MapEnable(TopBool(camJson, "osd_status", true)); }
int CamInfo::GetOsdFormat() const { return TopInt(camJson, "osd_format", -1); }
QString CamInfo::GetOsdPosition() const { return MapOsdPosition(TopInt(camJson, "osd_position", -1)); }
QString CamInfo::GetDayNightMode() const { return MapDayNightMode(TopInt(camJson, "exposure_mode", 0)); }
QString CamInfo::GetExpoCtrl() const { return MapExpoCtrl(TopInt(camJson, "exposure_control", 0)); }
QString CamInfo::GetDayBegin() const { return MapHour(TopInt(camJson, "daybegin", 0)); }
QString CamInfo::GetDayEnd() const { return MapHour(TopInt(camJson, "dayend", 0)); }
QString CamInfo::GetVideoMirror() const { return MapEnable(TopBool(camJson, "video_mirror", false)); }
QString CamInfo::GetVideoFlip() const { return MapEnable(TopBool(camJson, "video_flip", false)); }
QString CamInfo::GetVideoRotation() const { return MapVideoRotate(TopInt(camJson, "video_rotation", 0)); }
bool CamInfo::IsTimeSyncChecked() const { return CheckBit(camJson, 0); }
bool CamInfo::IsVideoMirrorChecked() const { return CheckBit(camJson, 1); }
bool CamInfo::IsVideoFlipChecked() const { return CheckBit(camJson, 2); }
bool CamInfo::IsVideoRotationChecked() const { return CheckBit(camJson, 3); }
bool CamInfo::IsExpoCtrlChecked() const { return CheckBit(camJson, 4); }
bool CamInfo::IsDayNightChecked() const { return CheckBit(camJson, 5); }
bool CamInfo::IsOsdChecked() const { return CheckBit(camJson, 6); }

int CamInfo::GetMDCap() const { return TopInt(camJson, "MDCap", -1); }
int CamInfo::GetADCap() const { return TopInt(camJson, "ADCap", -1); }
int CamInfo::GetTDCap() const { return TopInt(camJson, "TDCap", -1); }
int CamInfo::GetPDCap() const { return TopInt(camJson, "PDCap", -1); }
int CamInfo::GetPDDepend() const { return TopInt(camJson, "PDDepend", -1); }
bool CamInfo::HasApplication() const { return TopBool(camJson, "application", false); }

Json::Value CamInfo::GetAppList() const
{
    Json::Value list;
    GetJsonArray(list, camJson, "AppList");
    return list;
}

int CamInfo::GetDINum() const { return TopInt(camJson, "DINum", 0); }
int CamInfo::GetDONum() const { return TopInt(camJson, "DONum", 0); }
bool CamInfo::IsMultiDI() const { return TopBool(camJson, "multiDI", false); }
bool CamInfo::HasSetDICap() const { return TopBool(camJson, "setDICap", false); }
bool CamInfo::HasSetDOCap() const { return TopBool(camJson, "setDOCap", false); }

int CamInfo::GetDoorLock() const { return TopInt(camJson, "door_lock", 0); }
int CamInfo::GetDoorbell() const { return TopInt(camJson, "doorbell", 0); }
int CamInfo::GetRexButton() const { return TopInt(camJson, "rex_button", 0); }
QString CamInfo::GetAcsDuration() const { return Decimal(TopInt(camJson, "acs_duration", 7)); }
bool CamInfo::IsCallingNotifyEnabled() const { return TopBool(camJson, "enable_calling_notify", true); }
int CamInfo::GetCallingNotifyDuration() const { return TopInt(camJson, "calling_notify_duration", 30); }
int CamInfo::GetCallingNotifyAudioSrcId() const { return TopInt(camJson, "calling_notify_ado_src_id", 7); }
