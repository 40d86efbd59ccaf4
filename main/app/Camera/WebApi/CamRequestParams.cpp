#include "main/app/Camera/WebApi/CamRequestParams.h"

#include "main/app/Camera/Utils/CameraUtils.h"
#include "main/app/Camera/Model/CapRefreshParams.h"

QString CamModelText(const CapRefreshParams& params, bool withFirmware)
{
    if (!withFirmware || params.firmware.isEmpty())
        return QStringLiteral("%1 %2").arg(params.vendor, params.model);
    return QStringLiteral("%1 %2|%3").arg(params.vendor, params.model, params.firmware);
}

QString PercentEncoded(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString RequestForLog(const Json::Value& params, const char* secretKey)
{
    Json::Value shown = params;
    if (shown.isObject())
        shown.removeMember(secretKey);
    return CamJsonForLog(shown);
}
