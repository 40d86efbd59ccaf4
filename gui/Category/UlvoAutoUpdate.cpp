/*
 * Runs one cycle of poll and reply for a category panel, or passes push messages on to its page. A
 * start arms the timer or connects the notifier; the timer sends a request built from the
 * category's last params, and the reply arms the timer again and goes first to the panel's counts,
 * then to the page. The request id and the shared read result belong to the one outstanding poll
 * and are dropped together, so an aborted poll leaves nothing for the next. Start and stop act
 * only on a change of the running flag, so a caller who wants a fresh interval has to stop first.
 */
#include "gui/Category/UlvoAutoUpdate.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoAutoUpdateDelegate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryData.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/misc/Debug/DebugLogger.h"

struct UlvoAutoUpdate::PollRead
{
    // Tells Callback whether the reader ran at all; while false, update holds nothing from the
    // server.
    bool read = false;
    UpdateReply update;
};

UlvoAutoUpdate::UlvoAutoUpdate(UlvoAutoUpdateDelegate* updateDelegate, UlvoCategory* category,
                               QSharedPointer<UlvoWebApiStore> store, bool webSocketMode)
    : QObject(category), m_blWebSocketMode(webSocketMode), m_pUpdateDelegate(updateDelegate), m_pCategory(category),
      m_store(store)
{
    if (!webSocketMode) {
        // Single shot, because Callback arms the next poll: the interval counts from the reply,
        // and a slow server never has two polls waiting.
        m_timer.setSingleShot(true);
        m_timer.setInterval(kPollIntervalMs);
        connect(&m_timer, &QTimer::timeout, this, &UlvoAutoUpdate::SlotAutoUpdate);
    }
    if (updateDelegate)
        m_schema = updateDelegate->GetUpdateSchema();
    // QObject emits destroyed before it deletes its children, so this object still exists when the
    // slot stops the polls.
    if (category)
        connect(category, &QObject::destroyed, this, &UlvoAutoUpdate::SlotTerminateUpdate);
}

UlvoAutoUpdate::~UlvoAutoUpdate()
{
    AbortRequest();
}

void UlvoAutoUpdate::AbortRequest()
{
    if (m_nRequestId > 0)
        AbortReq(m_nRequestId);
    m_nRequestId = 0;
    // Gives up this object's share only. The reader holds its own, so one still running on the
    // network thread writes into live memory.
    m_pollRead.reset();
}

void UlvoAutoUpdate::SlotStartAutoUpdate(bool blDirectUpdate)
{
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "Start AutoUpdating");
    if (m_blRunning)
        return;
    // Clears a poll sent by a direct call of SlotAutoUpdate while stopped; its reply would
    // otherwise arrive in the middle of the new cycle.
    AbortRequest();
    if (blDirectUpdate)
        SlotAutoUpdate();
    else if (m_blWebSocketMode)
        connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
                &UlvoAutoUpdate::SlotWebSocketUpdate, Qt::UniqueConnection);
    else
        m_timer.start();
    m_blRunning = true;
}

void UlvoAutoUpdate::SlotStopAutoUpdate()
{
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "Stop AutoUpdating");
    if (!m_blRunning)
        return;
    if (m_blWebSocketMode)
        disconnect(WebSocketNotifier::Instance(), nullptr, this, nullptr);
    else
        m_timer.stop();
    AbortRequest();
    m_blRunning = false;
}

void UlvoAutoUpdate::SlotTerminateUpdate()
{
    m_pCategory = nullptr;
    SlotStopAutoUpdate();
}

bool UlvoAutoUpdate::IsAllComponentsExist() const
{
    if (m_pCategory && m_store && m_pUpdateDelegate)
        return true;
    // A 1 marks the part that is missing: Category[1], Store[0], AutoUpdate[0] means that only the
    // category is gone.
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR,
             "Someone is NULL Category[%d],, Store[%d], AutoUpdate[%d]\n", m_pCategory ? 0 : 1, m_store ? 0 : 1,
             m_pUpdateDelegate ? 0 : 1);
    return false;
}

void UlvoAutoUpdate::SlotAutoUpdate()
{
    if (!IsAllComponentsExist())
        return;
    Json::Value params = m_pCategory->GetLastParams();
    if (!params.isObject())
        params = Json::Value(Json::objectValue);
    params["update"] = MakeUpdateStampsText(m_pUpdateDelegate->GetRecordTimestamps());
    params["blIncludeRecCnt"] = true;
    params["blIncludeAuInfo"] = true;
    UlvoStoreAccess* stores = GetStoreAccess();
    const QString api = m_store->GetApi();
    params["timezoneOffset"] =
        stores->GetUtcOffsetMinutes(stores->GetServerNow(), api != QLatin1String("ULVO.Tarnwatch.Recording"));
    // 0 until a reply has brought a stamp; afterwards the highest one seen.
    params["auActionTimestamp"] = m_nAuActionTimestamp;
    if (stores->IsCmsHost()) {
        params["blServerChecked"] = false;
    } else {
        params["blServerChecked"] = true;
        params["ownerHbId"] = 0;
    }
    params.removeMember("offset");
    // Has to come before m_pollRead is set below, since it resets that pointer as well.
    AbortRequest();
    UlvoNetworkCallbackPtr callback(new UlvoCustomCallback<UlvoAutoUpdate>(this, &UlvoAutoUpdate::Callback));
    // A poll brings records of the store's own kind: no more of them than a page of the
    // list holds, and the page's check of them, as for its loads. The reply is checked
    // against the rule there too, so that a long one costs the GUI thread nothing.
    auto read = std::make_shared<PollRead>();
    m_pollRead = read;
    // The reader captures the shared result and a copy of the schema, not this object, so the
    // network thread touches no member of it.
    m_store->BoundReplies(*callback, [read, schema = m_schema](ReplyReading& reading) {
        read->update = ReadUpdateReply(static_cast<const Json::Value&>(reading.Data), schema);
        // Set last, so that the flag stands for a completely stored update.
        read->read = true;
    });
    m_nRequestId =
        SendWebApi(api, m_store->GetMethod(), m_store->GetVersion(), GetHbIdByWidget(m_pCategory), params, callback);
}

void UlvoAutoUpdate::Callback(bool ok, const Json::Value& reply)
{
    m_nRequestId = 0;
    // Leaves the member empty, so this result cannot be taken for that of a later poll.
    const std::shared_ptr<PollRead> read = std::move(m_pollRead);
    if (!IsAllComponentsExist())
        return;
    // A reply that cannot be read is logged and the next poll still comes: the list is
    // refreshed again once the server answers in the agreed form.
    if (!m_blWebSocketMode && m_blRunning)
        m_timer.start();
    UpdateReply update;
    // Without a result from the reader the reply is read here, on the GUI thread, by the same
    // rule.
    if (ok)
        update = read && read->read ? std::move(read->update) : ReadUpdateReply(reply, m_schema);
    if (!update.valid) {
        ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_ERROR, "Failed to validate resp: [%s]",
                 MaskedJsonText(reply).constData());
        return;
    }
    // The stamp never goes back: with 500 held, a reply carrying 300 leaves 500, and one carrying
    // 620 raises it.
    m_nAuActionTimestamp = qMax(m_nAuActionTimestamp, update.auTimestamp);
    ULVO_LOG(DebugLogger::CATEGORY, DebugLogger::LOG_DEBUG, "TimeStamp = [%s], AuActionTimestamp = [%d]",
             update.timestampText.c_str(), m_nAuActionTimestamp);
    // A member the page cannot convert costs this reply only, not the polls after it.
    JsonTryConvert(DebugLogger::CATEGORY, "auto-update reply", [&] {
        // Both calls share one guard, so a conversion that throws in the counts skips the records
        // of this reply too.
        m_pCategory->UpdateCateg(update.recCnt, update.timestamp);
        m_pUpdateDelegate->UpdateRecord(reply);
    });
}

void UlvoAutoUpdate::SlotWebSocketUpdate(WEBSOCKET_MSG_CMD CmdType, const Json::Value& jsonData)
{
    if (m_pUpdateDelegate)
        m_pUpdateDelegate->UpdateWebSocketData(CmdType, jsonData);
}
