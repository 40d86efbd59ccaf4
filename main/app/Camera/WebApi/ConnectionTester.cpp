#include "main/app/Camera/WebApi/ConnectionTester.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CapRefreshParams.h"
#include "main/app/Camera/WebApi/CamRequestParams.h"
#include "main/misc/Debug/DebugLogger.h"

#define CAM_LOG(level, ...) ULVO_LOG(DebugLogger::CAMERA, DebugLogger::level, __VA_ARGS__)

ConnectionTester::ConnectionTester(QObject* parent) : QObject(parent) {}

ConnectionTester::~ConnectionTester()
{
    if (reqId > 0)
        AbortReq(reqId);
}

Json::Value ConnectionTester::BuildParams(const CapRefreshParams& params)
{
    Json::Value json(Json::objectValue);
    json["camId"] = params.camId;
    json["camIP"] = params.ip.toStdString();
    json["camPort"] = QString::number(params.port).toStdString();
    json["camModel"] = CamModelText(params, true).toStdString();
    json["camVideoType"] = params.videoType.toStdString();
    json["camChannel"] = (params.channel.isEmpty() ? QStringLiteral("1") : params.channel).toStdString();
    json["camUserName"] = params.user.toStdString();
    json["camPassWord"] = params.password.toStdString();
    json["camStreamingType"] = params.streamingType.toStdString();
    json["camSourcePath"] = params.sourcePath.toStdString();
    return json;
}

void ConnectionTester::TestConnection(const CapRefreshParams& params)
{
    const Json::Value json = BuildParams(params);
    CAM_LOG(LOG_DEBUG, "Sending test connection webapi");
    CAM_LOG(LOG_DEBUG3, "Test connection params = '%s'", qUtf8Printable(RequestForLog(json, "camPassWord")));
    if (reqId > 0) {
        AbortReq(reqId);
        reqId = 0;
    }
    reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.CameraCap"), QStringLiteral("CameraTest"), 1, 0, json,
                       DestructiblePtr(), MakeCustomCallback(this, &ConnectionTester::TestConnectionBack));
}

void ConnectionTester::TestConnectionBack(bool success, const Json::Value& data, const Json::Value&, DestructiblePtr)
{
    CAM_LOG(LOG_DEBUG, "Test connect callback, success = '%d', response = '%s'", success ? 1 : 0,
            qUtf8Printable(CamJsonForLog(data)));
    reqId = 0;
    int result = 0;
    if (success)
        result = GetJsonIntInRange(data, "result", 0);
    // A call the server completed without reaching the camera reads like a failure.
    const QString error = success && result == 0 ? QString() : GetErrorMsg(data);
    emit SigTested(error);
}
