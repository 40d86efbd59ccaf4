#include "lib/Network/ReplyReader.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Network/UlvoRequestToken.h"
#include "lib/Network/WebApiErrCode.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QString>

#include <atomic>

namespace {
std::atomic<bool> g_readingStopped{false};
thread_local const UlvoRequestToken* t_readRequest = nullptr;
}

void SetReplyReadingStopped(bool stopped)
{
    g_readingStopped = stopped;
}

bool IsReplyReadingStopped()
{
    return g_readingStopped.load(std::memory_order_relaxed) || (t_readRequest && t_readRequest->IsAborted());
}

ReplyReadingScope::ReplyReadingScope(const UlvoRequestToken* token) : m_previous(t_readRequest)
{
    t_readRequest = token;
}

ReplyReadingScope::~ReplyReadingScope()
{
    t_readRequest = m_previous;
}

const Json::Value& RequestParamsOf(const Json::Value& request)
{
    if (request.isObject() && request.isMember("webAPI") && request["webAPI"].isObject())
        return request["webAPI"];
    return request;
}

Json::ArrayIndex RequestedPageSize(const Json::Value& request)
{
    const Json::Value& params = RequestParamsOf(request);
    if (!params.isObject())
        return 0;
    const Json::Value& limit = params["limit"];
    // Some windows send their parameters as texts.
    const int rows = limit.isString() ? QString::fromStdString(limit.asString()).toInt() : NumberInIntRange(limit, 0);
    return rows > 0 ? static_cast<Json::ArrayIndex>(rows) : 0;
}

qint64 ReplyBodyLimitForRows(Json::ArrayIndex rows)
{
    return kReplyBytesBeside + qint64(rows) * kReplyBytesPerRow;
}

bool CutReplyList(Json::Value& list, Json::ArrayIndex rows, const char* what)
{
    if (!list.isArray() || list.size() <= rows)
        return false;
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
             "%s: the reply holds %u rows where %u were asked; the rest is dropped.", what, list.size(), rows);
    list.resize(rows);
    return true;
}

bool RefuseLongReplyList(ReplyReading& reading, const Json::Value& list, Json::ArrayIndex bound, const char* what)
{
    if (!list.isArray() || list.size() <= bound)
        return false;
    RefuseLongReplyRows(reading, list.size(), bound, what);
    return true;
}

void RefuseLongReplyRows(ReplyReading& reading, Json::ArrayIndex rows, Json::ArrayIndex bound, const char* what)
{
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_ERROR,
             "%s: the reply holds %u rows, more than the %u a site holds; refused.", what, rows, bound);
    Json::Value refused = RefusedReplyOfRows(rows);
    reading.Ok = false;
    // The window hears of the refusal at once; the list (a part of that reply) is not read again.
    ReplaceReplyData(reading, std::move(refused));
}

void ReplaceReplyData(ReplyReading& reading, Json::Value replacement)
{
    replacement.swap(reading.Data);
    FreeOnPoolThread(std::move(replacement));
}

Json::Value RefusedReplyOfBytes(qint64 limit)
{
    Json::Value refused(Json::objectValue);
    refused["success"] = false;
    refused["error"]["code"] = static_cast<int>(WEBAPI_ERR_UNKNOWN);
    refused["error"]["refusedBytes"] = static_cast<Json::Int64>(limit);
    return refused;
}

Json::Value RefusedReplyOfRows(Json::ArrayIndex rows)
{
    Json::Value refused(Json::objectValue);
    refused["success"] = false;
    refused["error"]["code"] = static_cast<int>(WEBAPI_ERR_UNKNOWN);
    refused["error"]["refusedRows"] = rows;
    return refused;
}

bool IsRefusedLongReply(const Json::Value& reply)
{
    if (!reply.isObject() || !reply["error"].isObject())
        return false;
    const Json::Value& error = reply["error"];
    return error.isMember("refusedRows") || error.isMember("refusedBytes");
}

bool IsRefusedForRows(const Json::Value& reply)
{
    return reply.isObject() && reply["error"].isObject() && reply["error"].isMember("refusedRows");
}
