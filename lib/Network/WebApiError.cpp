/*
 * Turns the JSON of a failed web-API reply into an error code, a text id or a message for the
 * user. GetErrorMsg picks the path by the reply's shape: a numeric code under "error" goes through
 * the error table, a section and key under "errinfo" through a lookup by name, and anything else
 * gets the general system error text. Replies the client itself refused as too long get their own
 * text instead of the one for their code. The last functions classify codes and requests and touch
 * no message.
 */
#include "lib/Network/WebApiError.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkMgr.h"
#include "lib/Network/WebApiErrorTable.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"

namespace {
constexpr int kListTooLongTextId = 3419; // tq_common_common_list_too_long
const char* const kErrorCodeRule = "{type: object,required: {error: {type: object,required: {code: int}}}}";
const char* const kErrorInfoRule = "{type: object, required: {errinfo: {type: object}}}";

QString StringMember(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

// An empty value leaves the placeholder standing in the message.
void ReplaceParam(QString& message, const char* placeholder, const Json::Value& holder, const char* name)
{
    const QString value = StringMember(holder, name);
    if (!value.isEmpty())
        message.replace(QLatin1String(placeholder), value);
}

// The file-manager codes have texts of their own, outside the error table.
int FilevaneTextId(int code)
{
    // The -1 for other codes is no text id: GetFilevaneErrorMsg tests for it to log the code and
    // skip the element.
    switch (code) {
    case 407:
        return 2925; // share_folder_error_privilege_not_enough
    case 414:
        return 2917; // share_folder_error_file_exist
    case 418:
        return 2926; // share_folder_error_reserved_name
    default:
        return -1;
    }
}
}

int GetErrorCode(const Json::Value& reply)
{
    if (Validate(kErrorCodeRule, reply) != 0) {
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_NOTICE, "Unknown json format to parse error code [%s]",
                 JsonToString(reply, true).c_str());
        // The same value as WEBAPI_ERR_UNKNOWN, and also the fallback for the code read below.
        return 100;
    }
    return GetJsonIntInRange(reply["error"], "code", 100);
}

int GetErrorTextId(int code)
{
    return UlvoNetworkMgr::Instance()->GetErrorTextId(code);
}

int GetReplyErrorTextId(const Json::Value& reply)
{
    // The refusal is the client's own, not the server's: its error code says nothing of it. A
    // body ended at its limit of bytes is refused for its length as much as a list counted past
    // its bound: only the lists of a reply grow that far.
    if (IsRefusedLongReply(reply))
        return kListTooLongTextId;
    return GetErrorTextId(GetErrorCode(reply));
}

QString GetErrorMsg(const Json::Value& reply)
{
    // The code is tried first, so a reply that carries both "error" and "errinfo" is described by
    // its code.
    if (Validate(kErrorCodeRule, reply) == 0)
        return GetErrorMsgFromCode(reply);
    if (Validate(kErrorInfoRule, reply) == 0)
        return GetErrorMsgFromKey(reply);
    return GetText(kWebApiSystemErrorTextId);
}

QString GetErrorMsgFromCode(const Json::Value& reply)
{
    const Json::Value& error = reply["error"];
    const int code = GetJsonIntInRange(error, "code", -1);
    // This text stands when "errors" is missing or of an unexpected type; an object only fills its
    // placeholders, while an array replaces it altogether.
    QString message = GetText(IsRefusedLongReply(reply) ? kListTooLongTextId : GetErrorTextId(code));
    if (error.type() == Json::objectValue && error.isMember("errors")) {
        const Json::Value& errors = error["errors"];
        if (errors.type() == Json::objectValue || errors.type() == Json::nullValue) {
            ReplaceParam(message, "{0}", errors, "param1");
            ReplaceParam(message, "{1}", errors, "param2");
        } else if (errors.type() == Json::arrayValue) {
            // One line for each element with a known code: 414 and 418 give two lines, 414 and 999
            // give one.
            message = GetFilevaneErrorMsg(reply).join(QLatin1Char('\n'));
        } else {
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
                     "Unhandled case, jsonResp.error.errors is not object and not array");
        }
    }
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Error code = '%d', Error msg = '%s'", code,
             message.toUtf8().constData());
    return message;
}

QString GetErrorMsgFromKey(const Json::Value& reply)
{
    QString message = GetText(kWebApiSystemErrorTextId);
    const Json::Value& info = reply["errinfo"];
    const QString sec = StringMember(info, "sec");
    const QString key = StringMember(info, "key");
    // The two parts are joined by an underscore, so sec "a" and key "b" look up "a_b". A result of
    // 0 or below keeps the system error text set above.
    const int textId = GetTextIdByKey(sec + QLatin1Char('_') + key);
    if (textId > 0)
        message = GetText(textId);
    ReplaceParam(message, "{0}", info, "param1");
    ReplaceParam(message, "{1}", info, "param2");
    ReplaceParam(message, "{2}", info, "param3");
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG,
             "Error string sec = '%s', Error string key = '%s', Error msg = '%s'", sec.toUtf8().constData(),
             key.toUtf8().constData(), message.toUtf8().constData());
    return message;
}

QStringList GetFilevaneErrorMsg(const Json::Value& reply)
{
    QStringList messages;
    const Json::Value& errors = reply["error"]["errors"];
    if (errors.type() == Json::arrayValue) {
        for (const Json::Value& element : errors) {
            const int code = GetJsonIntInRange(element, "code", -1);
            ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG, "Filevane error code = '%d'", code);
            const int textId = FilevaneTextId(code);
            if (textId < 0)
                ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN, "Filevane error code '%d' not handled", code);
            else
                messages.append(GetText(textId));
        }
    }
    // The list is never returned empty: without an array, with an empty one or with unknown codes
    // alone, the caller still has a text to show.
    if (messages.isEmpty())
        messages.append(GetText(kWebApiSystemErrorTextId));
    return messages;
}

bool IsLogoutErrorCode(int code)
{
    // Both ends of the range count, so 105 and 160 are logout codes while 103, 104 and 161 are
    // not. The fallback code 100 is outside too, so an error that cannot be read does not pass for
    // a logout.
    return code == 102 || (code >= 105 && code <= 160);
}

// 0 stands both for a request to another API and for one without a usable "hbId"; the caller
// cannot tell the two apart.
int GetRedirectHbId(const Json::Value& request)
{
    if (GetJsonString(request, "api", "") != "ULVO.Tarnwatch.CMS")
        return 0;
    return GetJsonIntInRange(request, "hbId", 0);
}
