/*
 * Turns the network tab's calls into web API requests, and their replies into signals, model rows
 * and message boxes. A load sends two list requests side by side, each callback stores its reply,
 * and the compounder's slot rebuilds the model from both. A save either reloads the lists or, when
 * the reply asks for a move to new addresses, points the login at the first one and starts a
 * polling loop that ends in a restart. The polling methods share the address list, its index, the
 * start time and the ended flag, so these must be set before the first poll.
 */
#include "main/app/System/NetSettingHelper.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoWebApiCompounder.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTimer>

namespace {
// Hands back the request id through reqId when one is passed; the list load needs it to register
// both requests with the compounder.
void SendNetRequest(const QString& api, const char* method, const Json::Value& params, UlvoNetworkCallbackPtr callback,
                    int* reqId = nullptr)
{
    const int id = SendWebApi(api, QLatin1String(method), 1, 0, params, std::move(callback));
    if (reqId)
        *reqId = id;
}

UlvoNetworkCallbackPtr BoundedInterfaceList(UlvoNetworkCallbackPtr callback)
{
    // Interface rows are short: a reply of many is ended at its first row past the bound
    // while it arrives, instead of being parsed whole to be refused.
    callback->SetReplyListBounds({{{"data"}, kMaxNetInterfaces, "network interfaces"}});
    // Checks the parsed list once more: 256 rows pass, 257 are refused. A failed reply, or one
    // whose data is not an array, is left as it is for the callback to handle.
    callback->SetReplyReader([](ReplyReading& reading) {
        if (!reading.Ok || !reading.Data.isArray() || reading.Data.size() <= kMaxNetInterfaces)
            return;
        RefuseLongReplyList(reading, reading.Data, kMaxNetInterfaces, "network interfaces");
    });
    return callback;
}

// Climbs the QObject parents to the nearest widget, then that widget's parents to a base window.
// Without a base window the nearest widget is returned, and null when there is no widget at all.
QWidget* TopBaseWindowOf(QObject* object)
{
    QWidget* widget = nullptr;
    for (QObject* o = object; o && !widget; o = o->parent())
        widget = qobject_cast<QWidget*>(o);
    QWidget* top = nullptr;
    // The loop goes on after a match, so with one base window inside another the outermost wins.
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (qobject_cast<UlvoBaseWindow*>(w))
            top = w;
    return top ? top : widget;
}
} // namespace

NetSettingHelper::NetSettingHelper(QObject* parent, QStandardItemModel* model) : QObject(parent), m_pModel(model)
{
    // Emitting the failure is enough to have the rows read again from the server; the save paths
    // do not reload on failure themselves.
    connect(this, &NetSettingHelper::SigSaveNetworkFailed, this, &NetSettingHelper::SlotLoadNetWork);
}

HollexNetSettingHelper::HollexNetSettingHelper(QObject* parent, QStandardItemModel* model)
    : NetSettingHelper(parent, model)
{
    m_clock = [] {
        // The static timer gives all helpers one time base that starts at the first call, so only
        // the difference between two readings has a meaning.
        static QElapsedTimer monotonic;
        if (!monotonic.isValid())
            monotonic.start();
        return monotonic.elapsed();
    };
    m_restart = [] {
        // Queued, so the restart runs from the event loop and not inside the reply callback that
        // ended the phase.
        if (QWidget* main = GetHostMainWidget())
            QMetaObject::invokeMethod(main, "SlotRestart", Qt::QueuedConnection);
    };
}

void HollexNetSettingHelper::SlotLoadNetWork()
{
    UlvoWebApiCompounder* compounder = CreateWebApiCompounder(this, SLOT(SlotListDataReady()));
    // A new load replaces one still in flight. The QPointer reads as null once the earlier
    // compounder is deleted, so no stale pointer is aborted.
    if (m_pCompounder)
        m_pCompounder->AbortAll();
    int ethernet = 0;
    int bond = 0;
    SendNetRequest(QStringLiteral("ULVO.Core.Network.Ethernet"), "list", Json::Value(),
                   BoundedInterfaceList(MakeCustomCallback(this, &HollexNetSettingHelper::EthernetListCallBack)),
                   &ethernet);
    SendNetRequest(QStringLiteral("ULVO.Core.Network.Bond"), "list", Json::Value(),
                   BoundedInterfaceList(MakeCustomCallback(this, &HollexNetSettingHelper::BondListCallBack)), &bond);
    // The ids are known only once the requests are sent, so they are registered here.
    if (compounder) {
        compounder->AddReq(ethernet);
        compounder->AddReq(bond);
    }
    m_pCompounder = compounder;
}

// One failed list spoils the pair, so the whole load is aborted instead of filling the model from
// half the data. Of the failures, a list refused for its length is the one reported in a box here.
void HollexNetSettingHelper::EthernetListCallBack(bool ok, const Json::Value& data)
{
    if (!ok && m_pCompounder)
        m_pCompounder->AbortAll();
    if (!ok && IsRefusedLongReply(data))
        ShowSaveError(data);
    m_ethernetData = data;
}

// Does for bonds what EthernetListCallBack does for LAN ports. Each callback writes its own
// member, so the replies may come in either order.
void HollexNetSettingHelper::BondListCallBack(bool ok, const Json::Value& data)
{
    if (!ok && m_pCompounder)
        m_pCompounder->AbortAll();
    if (!ok && IsRefusedLongReply(data))
        ShowSaveError(data);
    m_bondData = data;
}

void HollexNetSettingHelper::SlotListDataReady()
{
    // The rows stay as they are when the replies name no LAN port; the done signal follows even
    // then.
    RefillInterfaceModel(m_pModel, m_bondData, m_ethernetData);
    emit SigLoadNetworkDone();
}

// The outcome arrives by signal. A kind without an API fails through a zero timer, so the caller
// has returned from this call before it hears of the failure.
void HollexNetSettingHelper::SaveNetwork(const NetInterfaceData& data)
{
    const QString api = GetInterfaceHandleMethod(data.kind);
    if (api.isEmpty()) {
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Unkown type");
        // No API saves such an interface: the caller hears of a failure instead of waiting for good.
        QTimer::singleShot(0, this, [this] {
            emit SigSaveNetworkFailed();
            ShowSaveError(Json::Value());
        });
        return;
    }
    SendNetRequest(api, "set", MakeSaveParams(data),
                   MakeCustomCallback(this, &HollexNetSettingHelper::SaveNetworkCallBack));
}

// Sorts the reply into four outcomes: failed, saved in place, a redirect that cannot be followed,
// and one that can. On failure the signal goes out before the box, so the editor is unmasked when
// the error appears.
void HollexNetSettingHelper::SaveNetworkCallBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        emit SigSaveNetworkFailed();
        ShowSaveError(data);
        return;
    }
    const NetSaveReply reply = ReadSaveReply(data);
    if (!reply.redirect) {
        SlotLoadNetWork();
        emit SigSaveNetworkDone();
        return;
    }
    if (!reply.usable) {
        emit SigSaveNetworkFailed();
        ShowSaveError(Json::Value());
        return;
    }
    // A usable reply holds at least one address, which first() requires. The login has to be moved
    // before the polling starts.
    m_newAddresses = reply.addresses;
    m_nAddressIndex = 0;
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetHost(m_newAddresses.first());
    login->SetPort(reply.port);
    StartApplying();
    emit SigSaveNetworkDone();
}

void HollexNetSettingHelper::StartApplying()
{
    TaskQueueMgr::Instance()->Stop();
    QWidget* main = GetHostMainWidget();
    m_pApplyingBox =
        ShowMsgBox(main ? static_cast<QObject*>(main) : parent(), TranslateTextKey("system_connect_new_ip"),
                   MSG_ICON_NONE, MSG_BUTTONS_NONE, true, false, 1);
    // Time and flag are reset together, so a second address change gets its own full ten minutes
    // (600000 ms).
    m_nApplyingSinceMs = m_clock();
    m_blEnded = false;
    QTimer::singleShot(m_nFirstPollMs, this, &HollexNetSettingHelper::SlotPollingTarnStatus);
}

// Sends one request; its callback decides whether another follows, so the polls of one phase do
// not overlap.
void HollexNetSettingHelper::SlotPollingTarnStatus()
{
    Json::Value params(Json::objectValue);
    params["id"] = "Tarnwatch";
    params["additional"] = Json::Value(Json::arrayValue);
    params["additional"].append("status");
    SendNetRequest(QStringLiteral("ULVO.Core.Package"), "get", params,
                   MakeCustomCallback(this, &HollexNetSettingHelper::PollingTarnCallback));
}

void HollexNetSettingHelper::PollingTarnCallback(bool ok, const Json::Value& data)
{
    // A reply that arrives after the phase has ended must neither poll again nor restart a second
    // time.
    if (m_blEnded)
        return;
    // A package that never settles must not keep the client behind a box without buttons.
    const bool overdue = m_nApplyingSinceMs >= 0 && m_clock() - m_nApplyingSinceMs > kMostApplyingMs;
    if (ok) {
        const Json::Value& additional =
            data.isObject() && !data.isNull() && data.isMember("additional") ? data["additional"] : Json::Value();
        const QString status = QString::fromStdString(GetJsonString(additional, "status", ""));
        // Only these two passing states are polled again. Other statuses end the phase, and so do
        // these once overdue: started at 5000 ms, the limit is passed at 605001 ms.
        if ((status == QLatin1String("stopping") || status == QLatin1String("starting")) && !overdue) {
            QTimer::singleShot(m_nPollAgainMs, this, &HollexNetSettingHelper::SlotPollingTarnStatus);
            return;
        }
        if (status != QLatin1String("running"))
            ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_NOTICE,
                     "TARN status is [%s], not running, stopping, and starting", qUtf8Printable(status));
        EndApplying();
        return;
    }
    // Null data means the address gave no answer, so the next one is tried at once. With two
    // addresses index 0 moves to 1, then 1 + 1 < 2 fails and the phase ends. A failure that
    // carries data ends it directly.
    if (data.isNull() && m_nAddressIndex + 1 < m_newAddresses.size() && !overdue) {
        ++m_nAddressIndex;
        GlobalStore::GetLoginInfo()->SetHost(m_newAddresses.at(m_nAddressIndex));
        SlotPollingTarnStatus();
        return;
    }
    ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Polling TARN status failed [%s]",
             JsonToString(data, true).c_str());
    EndApplying();
}

void HollexNetSettingHelper::EndApplying()
{
    // Set first, so that a reply arriving during the close or the restart finds the phase over.
    m_blEnded = true;
    if (m_pApplyingBox)
        m_pApplyingBox->close();
    if (m_restart)
        m_restart();
}

void HollexNetSettingHelper::LoadNetworkOrder(const QString& ipType)
{
    Json::Value params(Json::objectValue);
    params["iptype"] = ipType.toStdString();
    params["type"] = "wan";
    SendNetRequest(QStringLiteral("ULVO.Core.Network.Router.Gateway.List"), "get", params,
                   MakeCustomCallback(this, &HollexNetSettingHelper::OrderLoadCallBack));
}

// Each path emits the signal, so the listener is not left waiting. A readable order comes with an
// empty message, a failure with an empty list and an error text; a single unreadable member
// discards the whole order.
void HollexNetSettingHelper::OrderLoadCallBack(bool ok, const Json::Value& data)
{
    if (!ok) {
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Send webapi failed");
        emit SigLoadNetworkOrderDone({}, GetErrorMsg(data));
        return;
    }
    QString unreadable;
    const QList<NetOrderData> order = ReadNetworkOrder(data, &unreadable);
    if (!unreadable.isEmpty()) {
        ULVO_LOG(DebugLogger::SYSTEM, DebugLogger::LOG_ERROR, "Cannot read the gateway order: unreadable members %s",
                 qUtf8Printable(unreadable));
        emit SigLoadNetworkOrderDone({}, TranslateTextKey("tq_common_error_system"));
        return;
    }
    emit SigLoadNetworkOrderDone(order, QString());
}

// Null data, also passed for failures found on the client's side, gives the general system error.
// Escaping makes markup characters in a message show as plain text.
void HollexNetSettingHelper::ShowSaveError(const Json::Value& data)
{
    const QString text = data.isNull() ? TranslateTextKey("tq_common_error_system") : GetErrorMsg(data);
    ShowMsgBox(TopBaseWindowOf(parent()), text.toHtmlEscaped(), MSG_ICON_NONE, MSG_BUTTONS_OK, true);
}
