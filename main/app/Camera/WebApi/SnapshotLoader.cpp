#include "main/app/Camera/WebApi/SnapshotLoader.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoServerImage.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/app/Camera/WebApi/CamRequestParams.h"
#include "main/misc/Debug/DebugLogger.h"

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

namespace {
QString StringMember(const Json::Value& data, const char* key)
{
    if (!data.isObject() || !data[key].isString())
        return QString();
    return QString::fromStdString(data[key].asString());
}

// The picture of a reply's base64 "img" with its "contentType" hint. Any thread.
QImage DecodeReplyPicture(const QByteArray& base64, QByteArray format)
{
    const QByteArray bytes = QByteArray::fromBase64(base64);
    if (bytes.isEmpty())
        return QImage();
    // The hint may come as a media type ("image/jpeg"); the decoder knows the subtype.
    if (format.startsWith("image/"))
        format = format.mid(6);
    return DecodeBoundedImage(bytes, format.isEmpty() ? nullptr : format.constData());
}
} // namespace

SnapshotLoader::SnapshotLoader(QObject* parent, const int& serverId) : QObject(parent), serverId(serverId) {}

SnapshotLoader::~SnapshotLoader()
{
    if (reqId > 0)
        AbortReq(reqId);
}

CamInfo* SnapshotLoader::GetCamInfo()
{
    if (!camInfo) {
        camInfo = new CamInfo(this, CamInfo::MODE_EDITOR);
        connect(camInfo, &CamInfo::SigCamInfoRefresh, this, &SnapshotLoader::SlotCamInfoRefresh);
    }
    return camInfo;
}

void SnapshotLoader::LoadSnapshot(const int& hbId, const int& camIdOnServer)
{
    CAM_LOG(LOG_DEBUG, "Load snapshot, hb id = [%d], cam id = [%d]", hbId, camIdOnServer);
    serverId = hbId;
    CamInfo* info = GetCamInfo();
    info->SetCamIdByRecServer(hbId, camIdOnServer);
    // The stored settings may have changed since the last picture: always read them again.
    info->Refresh(true);
}

void SnapshotLoader::SlotCamInfoRefresh(bool blSuccess, QString strErrorMessage)
{
    if (!blSuccess) {
        emit SigLoaded(strErrorMessage, QImage());
        return;
    }
    LoadSnapshot(camInfo->FillCapRefreshParams());
}

Json::Value SnapshotLoader::BuildParams(const CapRefreshParams& params) const
{
    Json::Value json(Json::objectValue);
    json["camId"] = serverId == 0 ? params.camId : GlobalStore::GetSrcList()->GetRecServerCamId(serverId, params.camId);
    json["camIP"] = params.ip.toStdString();
    json["camPort"] = QString::number(params.port).toStdString();
    json["camModel"] = CamModelText(params, true).toStdString();
    json["camVideoType"] = PercentEncoded(params.videoType).toStdString();
    json["camChannel"] = (params.channel.isEmpty() ? QStringLiteral("1") : params.channel).toStdString();
    json["camUserName"] = params.user.toStdString();
    json["camPassword"] = params.password.toStdString();
    json["camStreamingType"] = params.streamingType.toStdString();
    json["camSourcePath"] = params.sourcePath.toStdString();
    json["jsonResponse"] = true;
    return json;
}

void SnapshotLoader::LoadSnapshot(const CapRefreshParams& params)
{
    const Json::Value json = BuildParams(params);
    CAM_LOG(LOG_DEBUG, "Sending load snapshot webapi, params = [%s]",
            qUtf8Printable(RequestForLog(json, "camPassword")));
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    ++loads;
    // The logged-in server asks the camera, whichever server records it.
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("GetSnapshot"), 1, 0, json,
                       DestructiblePtr(), MakeCustomCallback(this, &SnapshotLoader::LoadSnapshotBack));
}

QImage SnapshotLoader::DecodeImage(const Json::Value& data)
{
    return DecodeReplyPicture(StringMember(data, "img").toLatin1(), StringMember(data, "contentType").toLatin1());
}

void SnapshotLoader::LoadSnapshotBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    CAM_LOG(LOG_DEBUG, "Load snapshot back, success = [%d]", success ? 1 : 0);
    reqId = 0;
    const QString error = success ? QString() : GetErrorMsg(data);
    // Decoded on the pool; a reply of a request aborted meanwhile is not delivered.
    const QByteArray base64 = StringMember(data, "img").toLatin1();
    const QByteArray format = StringMember(data, "contentType").toLatin1();
    const int load = loads;
    RunServerImageDecodeLater(
        this, [base64, format] { return DecodeReplyPicture(base64, format); },
        [this, error, load](const QImage& image) {
            if (load != loads)
                return;
            CAM_LOG(LOG_DEBUG, "Loaded image size [%d, %d]", image.width(), image.height());
            emit SigLoaded(error, image);
        });
}
