#include "lib/WebSocket/WebSocketFallbackHandler.h"

#include "lib/Network/DestructibleJson.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

WebSocketFallbackHandler::WebSocketFallbackHandler(QObject* parent) : QObject(parent)
{
    FetchTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the 3 s are a minimum.
    FetchTimer.setTimerType(Qt::PreciseTimer);
    FetchTimer.setInterval(kFetchIntervalMs);
    connect(&FetchTimer, &QTimer::timeout, this, &WebSocketFallbackHandler::SlotFetch);
}

WebSocketFallbackHandler::~WebSocketFallbackHandler()
{
    if (RequestId > 0)
        AbortReq(RequestId);
}

void WebSocketFallbackHandler::Start()
{
    TimeStamp = 0;
    Active = true;
    FetchTimer.start();
}

void WebSocketFallbackHandler::Stop()
{
    Active = false;
    TimeStamp = 0;
    FetchTimer.stop();
    if (RequestId > 0) {
        AbortReq(RequestId);
        RequestId = 0;
    }
}

void WebSocketFallbackHandler::SlotFetch()
{
    Json::Value params(Json::objectValue);
    params["TimeStamp"] = Json::Int64(TimeStamp);
    if (RequestId > 0) {
        AbortReq(RequestId);
        RequestId = 0;
    }
    // The notices of a reply are taken out of it on the network thread, into the request's
    // context: the GUI thread then neither copies a burst of thousands nor frees them with the reply.
    const QSharedPointer<TqJson::DestructibleJson> notices = QSharedPointer<TqJson::DestructibleJson>::create();
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &WebSocketFallbackHandler::FetchBack);
    // A reply refused for its notices would be asked again from the same time stamp, and
    // refused again: the notices of a change to every camera of a site pass. Each notice's
    // own lists keep the bound of every reply's.
    callback->SetReplyListBounds({{{"data", "LongPollingData"}, kSiteListBound, "long-polling notices"}});
    callback->SetReplyReader([](ReplyReading& reading) {
        auto* taken = dynamic_cast<TqJson::DestructibleJson*>(reading.Custom.data());
        if (taken && reading.Ok && reading.Data.isObject() && reading.Data.isMember("LongPollingData"))
            taken->Value.swap(reading.Data["LongPollingData"]);
    });
    RequestId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.TaskQueue"), QStringLiteral("LongPolling"), 1, 0, params,
                           notices, callback);
}

void WebSocketFallbackHandler::FetchBack(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    RequestId = 0;
    auto* notices = dynamic_cast<TqJson::DestructibleJson*>(custom.data());
    if (!Active)
        return;
    if (ok) {
        // Throws for a stamp that is no number; the reply then counts as failed
        // (the callback's conversion boundary calls back with ok false).
        TimeStamp = data["TimeStamp"].asInt64();
        if (data.type() == Json::objectValue && data.isMember("LongPollingData"))
            WebSocketNotifier::Instance()->DispatchLongPollingData(
                notices && !notices->Value.isNull() ? std::move(notices->Value) : Json::Value(data["LongPollingData"]));
    } else {
        ULVO_LOG(DebugLogger::WEB_SOCKET, DebugLogger::LOG_ERROR, "Failed to fetch websocket data");
    }
    FetchTimer.start();
}
