#include "lib/Network/WebApiReply.h"

#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonReader.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkReply>

int ParseWebApiBody(const QByteArray& body, Json::Value& root)
{
    Json::Reader reader;
    Json::Value parsed;
    if (!reader.parse(body.constData(), body.constData() + body.size(), parsed, false))
        return -1;
    root.swap(parsed);
    return 0;
}

int JudgeWebApiReply(const Json::Value& root)
{
    if (root.type() != Json::objectValue)
        return -1;
    if (root["error"].type() == Json::objectValue)
        return -1;
    // Only a plain yes is a success; an absent (or null) member leaves the verdict
    // to "error" above. A number, an array or an object is no yes.
    const Json::Value& success = root["success"];
    switch (success.type()) {
    case Json::nullValue:
        return 0;
    case Json::stringValue:
        return success.asString() == "true" ? 0 : -1;
    case Json::booleanValue:
        return success.asBool() ? 0 : -1;
    default:
        return -1;
    }
}

int ParseJsonResponse(QNetworkReply* reply, Json::Value& root)
{
    return ParseJsonResponse(reply, reply && reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray(),
                             root);
}

int ParseJsonResponse(QNetworkReply* reply, const QByteArray& body, Json::Value& root)
{
    if (!reply) {
        root = Json::Value();
        return -1;
    }
    const bool failed = reply->error() != QNetworkReply::NoError;
    return ParseJsonResponse(failed, failed ? reply->errorString() : QString(), body, root);
}

int ParseJsonResponse(bool failed, const QString& errorText, const QByteArray& body, Json::Value& root)
{
    root = Json::Value();
    if (failed) {
        ULVO_LOG_TEXT(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, QStringLiteral("Failed to request: ") + errorText);
        return -1;
    }
    if (ParseWebApiBody(body, root) != 0) {
        root = Json::Value();
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Failed to parse json.");
        return -1;
    }
    if (JudgeWebApiReply(root) != 0) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Response is a failure.");
        return -1;
    }
    return 0;
}

Json::Value ExtractReplyData(const Json::Value& root)
{
    if (root.type() != Json::objectValue)
        return Json::Value();
    if (root.isMember("data"))
        return root["data"];
    return root;
}

bool RunReplyHandler(bool ok, const std::function<void(bool ok)>& handler)
{
    // Once only: a handler that threw part-way may already have changed things, and
    // calling it again as a failure would do those things twice.
    return JsonTryConvert(DebugLogger::WEBAPI, "webapi reply", [&] { handler(ok); });
}
