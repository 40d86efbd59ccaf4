#include "lib/Network/WebApiRequestBuilder.h"

#include "main/misc/Debug/DebugLogger.h"


#include "lib/Json/JsonWriter.h"

#include <algorithm>

namespace {
const char* const kCredentialMask = "********";
}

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
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN, "Webapi parameters are not an object, sent without them: %s",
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

bool IsCredentialName(const std::string& name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    static const char* const parts[] = {"pass", "key", "token", "secret", "session", "cookie"};
    for (const char* part : parts)
        if (lower.find(part) != std::string::npos)
            return true;
    return lower == "sid" || lower == "_sid" || lower == "otp_code";
}

Json::Value MaskCredentials(const Json::Value& value)
{
    if (value.type() == Json::arrayValue) {
        Json::Value out(Json::arrayValue);
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            out.append(MaskCredentials(value[i]));
        return out;
    }
    if (value.type() != Json::objectValue)
        return value;
    Json::Value out(Json::objectValue);
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string name = it.name();
        out[name] = IsCredentialName(name) ? Json::Value(kCredentialMask) : MaskCredentials(*it);
    }
    return out;
}

QByteArray MaskedJsonText(const Json::Value& value)
{
    return CompactJsonText(MaskCredentials(value));
}
