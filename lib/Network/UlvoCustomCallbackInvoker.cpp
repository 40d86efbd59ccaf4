#include "lib/Network/UlvoCustomCallbackInvoker.h"

#include "lib/Network/UlvoCallbackParam.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/WebApiReply.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkReply>

UlvoCustomCallbackInvoker::UlvoCustomCallbackInvoker(UlvoNetworkCallbackPtr callback, JsonValuePtr request,
                                                     DestructiblePtr custom)
    : UlvoNetworkCallbackInvoker(std::move(callback),
                                 new UlvoCustomCallbackParam(std::move(request), std::move(custom)))
{
}

UlvoCustomCallbackInvoker::~UlvoCustomCallbackInvoker()
{
    // A large reply's tree, and what its readers built from it, take about as long to free as
    // to parse; let go of here, on the network thread, they held every other app's requests
    // that long (a second for the e-map list of a big site with its pictures). Handed to a pool
    // thread, they are freed there unless their receiver still holds them.
    if (m_readBytes < kFreedApartBodyBytes)
        return;
    auto* param = static_cast<UlvoCustomCallbackParam*>(Param);
    if (param->Data)
        FreeOnPoolThread(std::move(param->Data));
    if (param->Custom)
        FreeOnPoolThread(std::move(param->Custom));
}

void UlvoCustomCallbackInvoker::ProcessReply(QNetworkReply* reply)
{
    if (!Callback)
        return;
    TakeOutcome(reply);
    ReadTaken();
    PostParam();
}

void UlvoCustomCallbackInvoker::TakeOutcome(QNetworkReply* reply)
{
    m_failed = !reply || reply->error() != QNetworkReply::NoError;
    m_errorText = reply && m_failed ? reply->errorString() : QString();
    if (!HasReadBody) {
        ReadBody = reply && !m_failed ? reply->readAll() : QByteArray();
        HasReadBody = true;
    }
}

void UlvoCustomCallbackInvoker::DropRead()
{
    auto* param = static_cast<UlvoCustomCallbackParam*>(Param);
    if (param->Data)
        FreeOnPoolThread(std::move(*param->Data));
    // What a reader built into the context (rows for a window) goes the same way; the
    // context may be freed on any thread.
    if (param->Custom)
        FreeOnPoolThread(std::move(param->Custom));
}

namespace {
// The call a reply answers, for its log lines: "ULVO.Tarnwatch.TaskQueue List".
std::string ReplyWhat(const Json::Value& request)
{
    const Json::Value& params = RequestParamsOf(request);
    if (!params.isObject() || !params["api"].isString())
        return "a reply";
    return params["api"].asString() + (params["method"].isString() ? " " + params["method"].asString() : "");
}
} // namespace

void UlvoCustomCallbackInvoker::ReadTaken()
{
    auto* param = static_cast<UlvoCustomCallbackParam*>(Param);
    m_readBytes = ReadBody.size();
    if (IsReplyReadingStopped()) {
        // The client is ending: nobody will read the reply.
        ReadBody = QByteArray();
        param->Ok = false;
        param->Data = JsonValuePtr::create();
        return;
    }
    const JsonValuePtr request = param->Request ? param->Request : JsonValuePtr::create();
    // Read from its text, a reply is never held as one tree beside that text. Where the reply
    // is logged whole it is parsed whole, as the log shows it.
    if (Callback->HasReplyTextReader() && RefusedBodyLimit == 0 && m_refusedListRows == 0 && !m_failed &&
        !ULVO_LOG_ON(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3)) {
        QByteArray body = std::move(ReadBody);
        ReadBody = QByteArray();
        // The reader builds its rows from the elements it parses of the text, never from the
        // parsed reply: their texts are cut in the text, as the parsed reply's would be. The
        // parse a reader leaves the body to reads it so cut, and finds nothing more to cut.
        if (!m_textSpans.empty()) {
            CutLongBodyTexts(body, m_textSpans, ReplyWhat(*request).c_str());
            m_textSpans = {};
        }
        param->Data = JsonValuePtr::create();
        ReplyTextReading text{body, param->Ok, *param->Data, *request, param->Custom};
        if (Callback->ReadReplyText(text)) {
            if (m_textsToCut)
                CutLongReplyTexts(*param->Data, LongTextsOfCall(Callback->GetReplyLongTexts(), *request),
                                  ReplyWhat(*request).c_str(), {"data"});
            ReplyReading reading{param->Ok, *param->Data, *request, param->Custom};
            Callback->ReadReply(reading);
            return;
        }
        ReadBody = body;
    }
    Json::Value root;
    const int result = ParseJsonResponse(m_failed, m_errorText, ReadBody, root);
    ReadBody = QByteArray();
    // Cut before anything reads it, the log of the reply included: a window is never handed
    // a name or a message of megabytes.
    if (m_textsToCut)
        CutLongReplyTexts(root, LongTextsOfCall(Callback->GetReplyLongTexts(), *request), ReplyWhat(*request).c_str());
    param->Ok = (result == 0);
    // Moved out of a reply that is not logged: a long one is not held twice.
    param->Data = JsonValuePtr::create();
    if (root.isObject() && root.isMember("data") && !ULVO_LOG_ON(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3))
        param->Data->swap(root["data"]);
    else
        *param->Data = ExtractReplyData(root);
    if (RefusedBodyLimit > 0) {
        param->Ok = false;
        *param->Data = RefusedReplyOfBytes(RefusedBodyLimit);
    }
    if (m_refusedListRows > 0) {
        param->Ok = false;
        *param->Data = RefusedReplyOfRows(m_refusedListRows);
    }
    ReplyReading reading{param->Ok, *param->Data, *request, param->Custom};
    Callback->ReadReply(reading);
    if (ULVO_LOG_ON(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3))
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3, "Webapi response: [%s]",
                 MaskedJsonText(root).constData());
}
