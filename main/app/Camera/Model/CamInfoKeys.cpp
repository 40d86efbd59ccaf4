// The single-key accessors of the camera record: each reads one key of the kept camera
// object in place, through the checked readers, and converts it as the editors need it.
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CamInfoRead.h"
#include "main/app/Camera/Utils/CameraUtils.h"

using namespace CamInfoRead;

namespace {
// Per-stream keys: recording, live view, mobile.
const char* StreamKey(int stream, const char* rec, const char* live, const char* mobile)
{
    switch (stream) {
    case 0:
        return rec;
    case 1:
        return live;
    case 2:
        return mobile;
    default:
        return nullptr;
    }
}

QString Decimal(int value)
{
    return QString::number(value);
}

// The flags of "param_chklist"; without the member no setting is applied.
bool CheckBit(const Record& cam, int bit)
{
    return (TopInt(cam, "param_chklist", 0) >> bit) & 1;
}
} // namespace

QString CamInfo::GetName() const
{
    return TopString(Src(), "name");
}
QString CamInfo::GetVendor() const
{
    return TopString(Src(), "vendor");
}
QString CamInfo::GetModel() const
{
    return TopString(Src(), "model");
}
QString CamInfo::GetFirmware() const
{
    return TopString(Src(), "firmware");
}
QString CamInfo::GetHost() const
{
    return TopString(Src(), "host");
}
QString CamInfo::GetPort() const
{
    return Decimal(TopInt(Src(), "port", 80));
}
QString CamInfo::GetChannel() const
{
    return TopString(Src(), "channel_id", QStringLiteral("1"));
}
int CamInfo::GetCamIdOnRecServer() const
{
    return TopInt(Src(), "camIdOnRecServer", -1);
}
int CamInfo::GetOwnerHbId() const
{
    return TopInt(Src(), "ownerHbId", 0);
}
int CamInfo::GetDeviceType() const
{
    return TopInt(Src(), "deviceType", 1);
}
QString CamInfo::GetUserName() const
{
    return DetailString(Src(), "camUserName");
}
QString CamInfo::GetPassword() const
{
    return DetailString(Src(), "camPassWord");
}
QString CamInfo::GetSourcePath() const
{
    return DetailString(Src(), "camSourcePath");
}
QString CamInfo::GetVideoType() const
{
    return DetailString(Src(), "camVideoType");
}
QString CamInfo::GetAudioType() const
{
    return MapAudioType(DetailInt(Src(), "camAudioType", 0));
}
QString CamInfo::GetFov() const
{
    return TopString(Src(), "camFov");
}
QString CamInfo::GetMountType() const
{
    return MapMountType(TopInt(Src(), "camMountType", 0));
}
QString CamInfo::GetTvStandard() const
{
    return MapTvStandard(DetailInt(Src(), "camTvStandard", 1));
}

QString CamInfo::GetResolution(int stream) const
{
    const char* key = StreamKey(stream, "camResolution", "camLiveResolution", "camMobileResolution");
    return key ? DetailString(Src(), key) : QString();
}

QString CamInfo::GetFps(int stream) const
{
    const char* key = StreamKey(stream, "camFps", "camLiveFps", "camMobileFps");
    return Decimal(key ? DetailInt(Src(), key, -1) : -1);
}

QString CamInfo::GetBitrateCtrl(int stream) const
{
    const char* key = StreamKey(stream, "camRecBitrateCtrl", "camLiveBitrateCtrl", "camMobileBitrateCtrl");
    return MapBitrateCtrl(key ? DetailInt(Src(), key, 0) : 0);
}

QString CamInfo::GetCbrBitrate(int stream) const
{
    const char* key = StreamKey(stream, "camRecCbrBitrate", "camLiveCbrBitrate", "camMobileCbrBitrate");
    return Decimal(key ? DetailInt(Src(), key, -1) : -1);
}

QString CamInfo::GetSmartBitrateCtrl(int stream) const
{
    const char* key =
        StreamKey(stream, "camRecSmartBitrateCtrl", "camLiveSmartBitrateCtrl", "camMobileSmartBitrateCtrl");
    return MapBitrateCtrl(key ? DetailInt(Src(), key, -1) : -1);
}

QString CamInfo::GetAvgBitrate(int stream) const
{
    const char* key = StreamKey(stream, "camRecAvgBitrate", "camLiveAvgBitrate", "camMobileAvgBitrate");
    return Decimal(key ? DetailInt(Src(), key, -1) : -1);
}

QString CamInfo::GetQuality(int stream) const
{
    const char* key = StreamKey(stream, "camQuality", "camLiveQuality", "camMobileQuality");
    return key ? DetailString(Src(), key) : QString();
}

QString CamInfo::GetRtspProtocol() const
{
    return MapRtspProtocol(DetailInt(Src(), "camRtspProtocol", -1));
}
int CamInfo::GetRtspKeepAlive() const
{
    return DetailInt(Src(), "camRtspKeepAlive", -1);
}
int CamInfo::GetRtspPathTimeout() const
{
    return TopInt(Src(), "rtspPathTimeout", 0);
}
QString CamInfo::GetCodecOptimization() const
{
    return DetailString(Src(), "camCodecOptimization");
}
bool CamInfo::IsApplyCodecOptimization() const
{
    return DetailBool(Src(), "camApplyCodecOptimization", false);
}
int CamInfo::GetKeyFrameInterval() const
{
    return DetailInt(Src(), "camKeyFrameInterval", -1);
}
bool CamInfo::IsApplyKeyFrameInterval() const
{
    return DetailBool(Src(), "camApplyKeyFrameInterval", false);
}
bool CamInfo::IsDynamicGop() const
{
    return DetailBool(Src(), "camDynamicGop", false);
}
bool CamInfo::IsDynamicFps() const
{
    return DetailBool(Src(), "camDynamicFps", false);
}

QString CamInfo::GetRecTime() const
{
    return Decimal(DetailInt(Src(), "camRecTime", -1));
}
QString CamInfo::GetPreRecTime() const
{
    return Decimal(DetailInt(Src(), "camPreRecTime", -1));
}
QString CamInfo::GetPostRecTime() const
{
    return Decimal(DetailInt(Src(), "camPostRecTime", -1));
}
bool CamInfo::IsRotByDate() const
{
    return DetailBool(Src(), "camIsRotByDate", false);
}
QString CamInfo::GetRotByDate() const
{
    return Decimal(DetailInt(Src(), "camRotByDate", -1));
}
bool CamInfo::IsRotBySpace() const
{
    return DetailBool(Src(), "camIsRotBySpace", true);
}
QString CamInfo::GetRotBySpace() const
{
    return Decimal(DetailInt(Src(), "camRotBySpace", -1));
}
QString CamInfo::GetRotOption() const
{
    return MapRotPolicy(DetailInt(Src(), "camRotOption", -1));
}
QString CamInfo::GetRecSharePath() const
{
    return DetailString(Src(), "camRecSharePath");
}
int CamInfo::GetRecStorageStatus() const
{
    return DetailInt(Src(), "camRecStorageStatus", 0);
}
QString CamInfo::GetRecFolder() const
{
    return DetailString(Src(), "camFolder");
}
bool CamInfo::IsSetRecFolder() const
{
    return DetailBool(Src(), "camIsSetRecFolder", false);
}
QString CamInfo::GetRecPrefix() const
{
    return DetailString(Src(), "camPrefix");
}
bool CamInfo::IsSetEvtPrefix() const
{
    return DetailBool(Src(), "camIsSetEvtPrefix", false);
}
bool CamInfo::IsDisableRec() const
{
    return TopBool(Src(), "blDisableRec", false);
}
bool CamInfo::IsAudioDisableRec() const
{
    return TopBool(Src(), "blAudioDisableRec", false);
}
int CamInfo::GetCustom1Detect() const
{
    return DetailInt(Src(), "custom1Detect", -1);
}
int CamInfo::GetCustom2Detect() const
{
    return DetailInt(Src(), "custom2Detect", -1);
}
int CamInfo::GetCustom1DIDetect() const
{
    return DetailInt(Src(), "custom1DIDetect", -1);
}
int CamInfo::GetCustom2DIDetect() const
{
    return DetailInt(Src(), "custom2DIDetect", -1);
}
bool CamInfo::IsExtDIEnabled() const
{
    return TopBool(Src(), "blEnableExtDI", false);
}
int CamInfo::GetExtDIDev() const
{
    return TopInt(Src(), "extDIDev", 0);
}
int CamInfo::GetExtDIPorts() const
{
    return TopInt(Src(), "extDIPorts", 0);
}
bool CamInfo::IsAdvContEnabled() const
{
    return DetailBool(Src(), "enableAdvCont", false);
}
int CamInfo::GetAdvContTrigEvt() const
{
    return DetailInt(Src(), "advContTrigEvt", 0);
}

int CamInfo::GetAdvContMinDuration() const
{
    return DetailInt(Src(), "advContMinDuration", 10);
}

bool CamInfo::IsEdgeStorageEnabled() const
{
    return DetailBool(Src(), "edgeStgEnabled", false);
}
int CamInfo::GetEdgeRecMode() const
{
    return DetailInt(Src(), "edgeStgRecMode", -1);
}
int CamInfo::GetEdgeRecDays() const
{
    return DetailInt(Src(), "edgeStgRecDays", -1);
}
QString CamInfo::GetEdgeRecStartTime() const
{
    return DetailString(Src(), "edgeStgRecStartTime");
}
QString CamInfo::GetEdgeRecStopTime() const
{
    return DetailString(Src(), "edgeStgRecStopTime");
}
QString CamInfo::GetEdgeRetrieveAction() const
{
    return MapEdgeRetrieve(DetailInt(Src(), "edgeStgRetrieveAction", -1));
}

int CamInfo::GetLiveMode() const
{
    return TopInt(Src(), "camLiveMode", 0);
}
int CamInfo::GetMobileLiveMode() const
{
    return TopInt(Src(), "camMobileLiveMode", 0);
}
bool CamInfo::IsAdvLiveEnabled() const
{
    return TopBool(Src(), "enableAdvLive", false);
}
bool CamInfo::IsAdvLiveTrigAuto() const
{
    return TopBool(Src(), "advLiveTrigAuto", false);
}
bool CamInfo::IsAdvLiveTrigSingle() const
{
    return TopBool(Src(), "advLiveTrigSingle", false);
}
int CamInfo::GetAdvLiveTrigEvt() const
{
    return TopInt(Src(), "advLiveTrigEvt", 0);
}

int CamInfo::GetAdvLiveMinDuration() const
{
    return TopInt(Src(), "advLiveMinDuration", 10);
}

bool CamInfo::IsMulticastEnabled() const
{
    return TopBool(Src(), "enableMulticast", false);
}
QString CamInfo::GetMulticastGrpAddr() const
{
    return TopString(Src(), "multicastGrpAddr");
}
QString CamInfo::GetMulticastVideoPort() const
{
    return Decimal(TopInt(Src(), "multicastVideoPort", 0));
}
QString CamInfo::GetMulticastAudioPort() const
{
    return Decimal(TopInt(Src(), "multicastAudioPort", 0));
}

QString CamInfo::GetTimeServer() const
{
    return MapNtpServerToValue(TopString(Src(), "time_server"));
}
int CamInfo::GetPeriodSyncTimeHour() const
{
    return TopInt(Src(), "period_sync_time_hour", 0);
}
QString CamInfo::GetLastSyncTime() const
{
    return TopString(Src(), "last_sync_time");
}
int CamInfo::GetRestartDay() const
{
    return TopInt(Src(), "restart_day", 0);
}
QString CamInfo::GetLastRestartTime() const
{
    return TopString(Src(), "last_restart_time");
}
QString CamInfo::GetOsdStatus() const
{
    return MapEnable(TopBool(Src(), "osd_status", true));
}
int CamInfo::GetOsdFormat() const
{
    return TopInt(Src(), "osd_format", -1);
}
QString CamInfo::GetOsdPosition() const
{
    return MapOsdPosition(TopInt(Src(), "osd_position", -1));
}
QString CamInfo::GetDayNightMode() const
{
    return MapDayNightMode(TopInt(Src(), "exposure_mode", 0));
}
QString CamInfo::GetExpoCtrl() const
{
    return MapExpoCtrl(TopInt(Src(), "exposure_control", 0));
}
QString CamInfo::GetDayBegin() const
{
    return MapHour(TopInt(Src(), "daybegin", 0));
}
QString CamInfo::GetDayEnd() const
{
    return MapHour(TopInt(Src(), "dayend", 0));
}
QString CamInfo::GetVideoMirror() const
{
    return MapEnable(TopBool(Src(), "video_mirror", false));
}
QString CamInfo::GetVideoFlip() const
{
    return MapEnable(TopBool(Src(), "video_flip", false));
}
QString CamInfo::GetVideoRotation() const
{
    return MapVideoRotate(TopInt(Src(), "video_rotation", 0));
}
bool CamInfo::IsTimeSyncChecked() const
{
    return CheckBit(Src(), 0);
}
bool CamInfo::IsVideoMirrorChecked() const
{
    return CheckBit(Src(), 1);
}
bool CamInfo::IsVideoFlipChecked() const
{
    return CheckBit(Src(), 2);
}
bool CamInfo::IsVideoRotationChecked() const
{
    return CheckBit(Src(), 3);
}
bool CamInfo::IsExpoCtrlChecked() const
{
    return CheckBit(Src(), 4);
}
bool CamInfo::IsDayNightChecked() const
{
    return CheckBit(Src(), 5);
}
bool CamInfo::IsOsdChecked() const
{
    return CheckBit(Src(), 6);
}

int CamInfo::GetMDCap() const
{
    return TopInt(Src(), "MDCap", -1);
}
int CamInfo::GetADCap() const
{
    return TopInt(Src(), "ADCap", -1);
}
int CamInfo::GetTDCap() const
{
    return TopInt(Src(), "TDCap", -1);
}
int CamInfo::GetPDCap() const
{
    return TopInt(Src(), "PDCap", -1);
}
int CamInfo::GetPDDepend() const
{
    return TopInt(Src(), "PDDepend", -1);
}
bool CamInfo::HasApplication() const
{
    return TopBool(Src(), "application", false);
}

Json::Value CamInfo::GetAppList() const
{
    Json::Value list;
    if (GetJsonArray(list, camJson, "AppList") == -3)
        Src().Note(QStringLiteral("AppList"));
    return list;
}

int CamInfo::GetDINum() const
{
    return TopInt(Src(), "DINum", 0);
}
int CamInfo::GetDONum() const
{
    return TopInt(Src(), "DONum", 0);
}
bool CamInfo::IsMultiDI() const
{
    return TopBool(Src(), "multiDI", false);
}
bool CamInfo::HasSetDICap() const
{
    return TopBool(Src(), "setDICap", false);
}
bool CamInfo::HasSetDOCap() const
{
    return TopBool(Src(), "setDOCap", false);
}

int CamInfo::GetDoorLock() const
{
    return TopInt(Src(), "door_lock", 0);
}
int CamInfo::GetDoorbell() const
{
    return TopInt(Src(), "doorbell", 0);
}
int CamInfo::GetRexButton() const
{
    return TopInt(Src(), "rex_button", 0);
}
QString CamInfo::GetAcsDuration() const
{
    return Decimal(TopInt(Src(), "acs_duration", 7));
}
bool CamInfo::IsCallingNotifyEnabled() const
{
    return TopBool(Src(), "enable_calling_notify", true);
}
int CamInfo::GetCallingNotifyDuration() const
{
    return TopInt(Src(), "calling_notify_duration", 30);
}
int CamInfo::GetCallingNotifyAudioSrcId() const
{
    return TopInt(Src(), "calling_notify_ado_src_id", 7);
}
