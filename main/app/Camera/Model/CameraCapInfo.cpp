#include "main/app/Camera/Model/CameraCapInfo.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Model/AbstractCameraEdit.h"
#include "main/app/Camera/Utils/CamCapUtils.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/misc/Debug/DebugLogger.h"

#define CAP_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
const QString kCapApi = QStringLiteral("ULVO.Tarnwatch.CameraCap");
} // namespace

CameraCapInfo::CameraCapInfo(QObject* parent) : QObject(parent), editor(dynamic_cast<AbstractCameraEdit*>(parent))
{
    qRegisterMetaType<CAMERA_CAP_REFETCH_STATE>("CAMERA_CAP_REFETCH_STATE");
}

void CameraCapInfo::SetCameraEdit(AbstractCameraEdit* cameraEdit)
{
    editor = cameraEdit;
}

CameraCapInfo::~CameraCapInfo() = default;

int CameraCapInfo::GetServerId() const
{
    return 0;
}

QString CameraCapInfo::GetVideoStmProtocol(const QString& videoType)
{
    const Json::Value& cap = GetCurrentCameraCap();
    const Json::Value& list = cap.type() == Json::objectValue ? cap["videoCapList"] : cap;
    const std::string wanted = videoType.toStdString();
    if (list.type() == Json::arrayValue) {
        for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
            const Json::Value& format = list[i];
            if (format.type() != Json::objectValue) {
                CAP_LOG(LOG_WARN, "jsonVideoFormatList['%d'] is not an object", int(i));
                continue;
            }
            const Json::Value& vt = format["vt"];
            const Json::Value& streams = format["stList"];
            if (vt.type() != Json::stringValue) {
                CAP_LOG(LOG_WARN, "jsonVideoFormatList['%d'][vt] is not a string", int(i));
                continue;
            }
            if (streams.type() != Json::arrayValue) {
                CAP_LOG(LOG_WARN, "jsonVideoFormatList['%d'][stList] is not an array", int(i));
                continue;
            }
            if (vt.asString() != wanted)
                continue;
            if (streams[0u].type() == Json::stringValue)
                return QString::fromStdString(streams[0u].asString());
            CAP_LOG(LOG_WARN, "jsonVideoFormatList['%d'][stList][0] is not a string", int(i));
        }
    }
    CAP_LOG(LOG_ERROR, "video format '%s' not found in video cap list", qUtf8Printable(videoType));
    return QString();
}

void CameraCapInfo::ParseDeviceCap(const Json::Value& reply)
{
    FillDeviceCap(reply, deviceCap);
}

void CameraCapInfo::ParseStreamCap(const Json::Value& reply)
{
    FillStreamCap(reply, streamCap);
}

void CameraCapInfo::ParseEdgeStgCap(const Json::Value& reply)
{
    FillEdgeStgCap(reply, edgeStgCap);
}

void CameraCapInfo::ParseCamParamCap(const Json::Value& reply)
{
    FillCamParamCap(reply, camParamCap);
}

void CameraCapInfo::ParseIOCountCap(const Json::Value& reply)
{
    FillIOCountCap(reply, ioCountCap);
}

void CameraCapInfo::ParseIOPortCap(const Json::Value& reply)
{
    FillIOPortCap(reply, ioPortCap);
}

void CameraCapInfo::ParseCapInfo()
{
    const Json::Value& reply = GetCapJson();
    ParseDeviceCap(reply);
    ParseStreamCap(reply);
    ParseEdgeStgCap(reply);
    ParseCamParamCap(reply);
    ParseIOCountCap(reply);
    ParseIOPortCap(reply);
}

bool CameraCapInfo::Refetch()
{
    if (pendingReqId > 0) {
        AbortReq(pendingReqId);
        pendingReqId = 0;
    }
    LoadParams();
    emit SigBeforeRefetch();
    if (!CheckParams()) {
        emit SigRefetch(CAM_CAP_REFETCH_FAILED);
        return false;
    }
    if (IsJsonFetched()) {
        CAP_LOG(LOG_DEBUG3, "Json is already fetched");
        if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3))
            CAP_LOG(LOG_DEBUG3, "Cap switched = '%s'", qUtf8Printable(CamJsonForLog(GetCurrentCameraCap())));
        ParseCapInfo();
        emit SigRefetch(CAM_CAP_REFETCH_OK);
        return false;
    }
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG))
        CAP_LOG(LOG_DEBUG, "Sending camera cap web api to hb [%d], params = '%s'", GetServerId(),
                qUtf8Printable(CamJsonForLog(params)));
    pendingReqId = SendCapRequest(GetServerId());
    return true;
}

void CameraCapInfo::Refresh(const CapRefreshParams& refreshParams)
{
    LoadParams(refreshParams);
    emit SigBeforeRefresh();
    if (!CheckParams()) {
        CAP_LOG(LOG_ERROR, "Check params failed");
        emit SigRefreshed(false);
        return;
    }
    if (IsJsonFetched()) {
        CAP_LOG(LOG_DEBUG, "Json is already fetched");
        if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG3))
            CAP_LOG(LOG_DEBUG3, "Cap switched = '%s'", qUtf8Printable(CamJsonForLog(GetCurrentCameraCap())));
        ParseCapInfo();
        emit SigRefreshed(true);
        return;
    }
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_DEBUG2))
        CAP_LOG(LOG_DEBUG2, "Sending camera cap web api, params = '%s'", qUtf8Printable(CamJsonForLog(params)));
    SendCapRequest(0);
}

int CameraCapInfo::SendCapRequest(int serverId)
{
    return SendWebApi(kCapApi, GetCapMethod(), 1, serverId, params, DestructiblePtr(),
                      MakeCustomCallback(this, &CameraCapInfo::CapCallback));
}

void CameraCapInfo::CapCallback(bool ok, const Json::Value& reply, const Json::Value&, DestructiblePtr)
{
    if (ULVO_LOG_ON(DebugLogger::CAMERA, DebugLogger::LOG_INFO))
        CAP_LOG(LOG_INFO, "Cap retrieved = '%s'", qUtf8Printable(CamJsonForLog(reply)));
    const int result = GetJsonIntInRange(reply, "result", 0);
    CAP_LOG(LOG_DEBUG3, "Response = '%d'", result);
    bool outcome = false;
    if (ok && result == 0) {
        CAP_LOG(LOG_NOTICE, "Cap info refresh SUCCESS");
        SetCapJson(reply);
        ParseCapInfo();
        emit SigRefetch(CAM_CAP_REFETCH_OK);
        outcome = true;
    } else {
        CAP_LOG(LOG_NOTICE, "Cap info refresh FAILED");
        emit SigRefetch(CAM_CAP_REFETCH_FAILED);
    }
    emit SigRefreshed(outcome);
    pendingReqId = 0;
}

int CameraCapInfo::CapMemberAsInt(const char* key)
{
    const Json::Value& cap = GetCurrentCameraCap();
    int value = 0;
    if (cap.type() != Json::objectValue)
        return 0;
    if (!JsonTryConvert(DebugLogger::CAMERA, key, [&] { value = cap[key].asInt(); }))
        return 0;
    return value;
}

bool CameraCapInfo::HasTDCap()
{
    return CapMemberAsInt("TDCap") > 0;
}

bool CameraCapInfo::HasADCap()
{
    return CapMemberAsInt("ADCap") > 0;
}

bool CameraCapInfo::HasPDCap()
{
    return HasPirDetection(GetCurrentCameraCap());
}

bool CameraCapInfo::HasAcapCap()
{
    return GetJsonBool(GetCurrentCameraCap(), "application", false);
}

bool CameraCapInfo::HasDoorbell()
{
    return CapMemberAsInt("doorbellNum") > 0;
}

bool CameraCapInfo::IsIntercom() const
{
    return ioPortCap.blIntercom;
}

bool CameraCapInfo::IsMultiDI()
{
    bool value = false;
    GetBool(value, GetCurrentCameraCap(), "multiDI");
    return value;
}

bool CameraCapInfo::IsSingleStream()
{
    bool value = false;
    GetBool(value, GetCurrentCameraCap(), "singleStream");
    return value;
}

int CameraCapInfo::GetDINum()
{
    int value = 0;
    GetInt(value, GetCurrentCameraCap(), "DINum");
    return value;
}

QStringList CameraCapInfo::GetFirmwareList()
{
    QStringList list;
    const Json::Value& cap = GetCurrentCameraCap();
    if (cap.type() != Json::objectValue)
        return list;
    for (const Json::Value& firmware : cap["FirmwareList"]) {
        if (firmware.type() == Json::stringValue)
            list.append(QString::fromStdString(firmware.asString()));
    }
    return list;
}

bool CameraCapInfo::GetMntTypeDispMode(const QString& mountType, const QString& item)
{
    int code = 0;
    const Json::Value& modes = RefJsonObject(GetCurrentCameraCap(), "camMntTypeDispMode", &code);
    if (code != 0)
        return true;
    const int value = MapMountType(mountType);
    if (value > CAM_MOUNT_FLOOR)
        return false;
    Json::Value forMount;
    if (GetJsonObject(forMount, modes, QString::number(value)) != 0)
        return false;
    bool shown = false;
    if (GetBool(shown, forMount, item) != 0)
        return false;
    return shown;
}

QString CameraCapInfo::GetCurrentCameraCapStr()
{
    const Json::Value& cap = GetCurrentCameraCap();
    return cap.isNull() ? QString() : JsonToQString(cap);
}

QStringList CameraCapInfo::GetTvStandardList()
{
    if (!IsDataReady()) {
        CAP_LOG(LOG_ERROR, "data is not ready");
        return QStringList();
    }
    return {QStringLiteral("NTSC"), QStringLiteral("PAL")};
}
