#include "lib/Network/WebApiRequestBuilder.h"

#include "lib/Utils/LogMasking.h"
#include "main/misc/Debug/DebugLogger.h"

#include "lib/Json/JsonWriter.h"

#include <algorithm>

QByteArray CompactJsonText(const Json::Value& value)
{
    QByteArray text = QByteArray::fromStdString(Json::FastWriter().write(value));
    text.replace('\n', QByteArray());
    text.replace('\r', QByteArray());
    return text;
}

QByteArray MakeUrlEncodedBody(const Json::Value& body)
{
    if (body.type() != Json::objectValue)
        return QByteArray();
    std::vector<std::string> names = body.getMemberNames();
    // std::string compares as unsigned bytes: ascending byte order of the names.
    std::sort(names.begin(), names.end());
    QByteArray out;
    for (const std::string& name : names) {
        if (!out.isEmpty())
            out += '&';
        out += QByteArray::fromStdString(name).toPercentEncoding();
        out += '=';
        out += CompactJsonText(body[name]).toPercentEncoding();
    }
    return out;
}

Json::Value MakeWebApiBody(const QString& api, const QString& method, int version, int serverId,
                           const Json::Value& params)
{
    Json::Value body(Json::objectValue);
    if (params.type() == Json::objectValue)
        body = params;
    else if (params.type() != Json::nullValue)
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
                 "Webapi parameters are not an object, sent without them: %s",
                 CompactJsonText(params).left(200).constData());
    body["api"] = api.toStdString();
    body["method"] = method.toStdString();
    body["version"] = version;
    if (serverId == 0)
        return body;
    Json::Value wrapper(Json::objectValue);
    wrapper["api"] = "ULVO.Tarnwatch.CMS";
    wrapper["method"] = "Redirect";
    wrapper["hbId"] = serverId;
    wrapper["version"] = 1;
    wrapper["webAPI"] = body;
    return wrapper;
}
