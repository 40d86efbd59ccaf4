#include "main/app/Camera/WebApi/CapRenewer.h"

#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/app/Camera/WebApi/CamRequestParams.h"
#include "main/misc/Debug/DebugLogger.h"

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

CapRenewer::CapRenewer(QObject* parent) : QObject(parent) {}

CapRenewer::~CapRenewer()
{
    if (reqId > 0)
        AbortReq(reqId);
}

Json::Value CapRenewer::BuildRenewParams(const CapRefreshParams& params)
{
    Json::Value json(Json::objectValue);
    json["camId"] = params.camId;
    json["camIP"] = params.ip.toStdString();
    json["camPort"] = QString::number(params.port).toStdString();
    json["camModel"] = CamModelText(params, false).toStdString();
    json["camVideoType"] = params.videoType.toStdString();
    json["camChannel"] = params.channel.toStdString();
    json["camUserName"] = params.user.toStdString();
    json["camPassWord"] = params.password.toStdString();
    json["camStreamingType"] = params.streamingType.toStdString();
    json["camSourcePath"] = PercentEncoded(params.sourcePath).toStdString();
    return json;
}

Json::Value CapRenewer::BuildChangeParams(const CapRefreshParams& params)
{
    Json::Value json(Json::objectValue);
    json["camIP"] = params.ip.toStdString();
    json["camPort"] = QString::number(params.port).toStdString();
    json["camVendor"] = params.vendor.toStdString();
    return json;
}

void CapRenewer::Send(const char* method, const Json::Value& params, UlvoNetworkCallbackPtr callback)
{
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QString::fromLatin1(method), 1, 0, params,
                       DestructiblePtr(), std::move(callback));
}

void CapRenewer::RenewCap(const CapRefreshParams& params)
{
    const Json::Value json = BuildRenewParams(params);
    CAM_LOG(LOG_DEBUG, "Sending renew cap webapi");
    CAM_LOG(LOG_DEBUG3, "Renew cap params = '%s'", qUtf8Printable(RequestForLog(json, "camPassWord")));
    Send("RenewCap", json, MakeCustomCallback(this, &CapRenewer::RenewCapBack));
}

void CapRenewer::UpdateCap(const CapRefreshParams& params)
{
    const Json::Value json = BuildChangeParams(params);
    CAM_LOG(LOG_DEBUG, "Sending change cap webapi");
    CAM_LOG(LOG_DEBUG3, "Update cap params = '%s'", qUtf8Printable(RequestForLog(json, "camPassWord")));
    Send("ChangeCap", json, MakeCustomCallback(this, &CapRenewer::ChangeCapBack));
}

void CapRenewer::RenewCapBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    CAM_LOG(LOG_DEBUG, "Renew cap callback, success = '%d', response = '%s'", success ? 1 : 0,
            qUtf8Printable(CamJsonForLog(data)));
    reqId = 0;
    bool needUpdate = false;
    if (success && data.isObject() && data["Isdiff"].isBool())
        needUpdate = data["Isdiff"].asBool();
    emit SigCapRenewed(needUpdate, success ? QString() : GetErrorMsg(data));
}

void CapRenewer::ChangeCapBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    CAM_LOG(LOG_DEBUG, "Change cap callback, success = '%d', response = '%s'", success ? 1 : 0,
            qUtf8Printable(CamJsonForLog(data)));
    reqId = 0;
    emit SigCapUpdated(success ? QString() : GetErrorMsg(data));
}
