#include "lib/GlobalStore/HomeModeInfo.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiError.h"
#include "lib/Network/Widgets/WebApiErrorBox.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QCheckBox>
#include <QSet>
#include <algorithm>

namespace {
constexpr int kSwitchHintTextId = 2030;
constexpr int kNoHintTextId = 2033;
constexpr int kHomeModeChanged = 24;
constexpr int kPushReloadMs = 250;
// The most notification entries a record lists: one per event type (the client knows 79),
// with room to spare. The page lays out a row per entry; a record past it is refused while it
// arrives. Its other lists (the bound mobile devices) keep the bound of every reply's list.
constexpr Json::ArrayIndex kMostNotifyEvents = 1000;

HomeModeInfo::OpenServerIdsHook& OpenServerIds()
{
    static HomeModeInfo::OpenServerIdsHook hook;
    return hook;
}

// The context of a home-mode request: its server, the switch state asked for, and the
// request's own id so that a replaced request's reply is recognised.
class HomeModeTag : public Destructible
{
public:
    int hbId = 0;
    bool on = false;
    int reqId = 0;
    // The record of a load, taken out of its reply on the network thread: stored without a copy.
    Json::Value info;
    bool taken = false;
};
} // namespace

ULVO_REGISTER_HOOK("HomeModeInfo::SetOpenServerIdsHook", [] { return bool(OpenServerIds()); });

void HomeModeInfo::SetOpenServerIdsHook(OpenServerIdsHook hook)
{
    OpenServerIds() = std::move(hook);
}

HomeModeInfo::HomeModeInfo(QObject* parent) : QObject(parent)
{
    m_pushReload = new UlvoCoalescedRun(
        this, kPushReloadMs, [this] { ReloadAnnounced(); }, [this] { return IsLoading(); });
    m_pushReload->SetRunsAtOnce(UlvoCoalescedRun::kPushRunsAtOnce);
    connect(WebSocketNotifier::Instance(), &WebSocketNotifier::SigWebsocketUpdate, this,
            &HomeModeInfo::SlotWebSocketUpdate, Qt::UniqueConnection);
}

int HomeModeInfo::Send(const QString& method, int hbId, const Json::Value& params, bool on,
                       const UlvoNetworkCallbackPtr& cb)
{
    QSharedPointer<HomeModeTag> tag(new HomeModeTag);
    tag->hbId = hbId;
    tag->on = on;
    tag->reqId = SendWebApi(QStringLiteral("ULVO.Tarnwatch.HomeMode"), method, 1, hbId, params, tag, cb);
    return tag->reqId;
}

Json::Value HomeModeInfo::GetInfo(int HbId)
{
    const auto it = m_infos.constFind(HbId);
    if (it != m_infos.constEnd())
        return it.value();
    Load(HbId);
    return Json::Value();
}

void HomeModeInfo::Load(int HbId)
{
    if (HbId < 0)
        return;
    if (m_infoReqIds.value(HbId) > 0) {
        AbortReq(m_infoReqIds.value(HbId));
        m_infoReqIds[HbId] = 0;
    }
    Json::Value params(Json::objectValue);
    params["need_mobiles"] = true;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &HomeModeInfo::LoadCallback);
    callback->SetReplyListBounds(
        {{{"data", "notify_event_list"}, kMostNotifyEvents, "home-mode notification entries"}});
    callback->SetReplyReader([](ReplyReading& reading) {
        auto* tag = dynamic_cast<HomeModeTag*>(reading.Custom.data());
        if (!tag || !reading.Ok)
            return;
        tag->info.swap(reading.Data);
        tag->taken = true;
    });
    m_infoReqIds[HbId] = Send(QStringLiteral("GetInfo"), HbId, params, false, callback);
}

void HomeModeInfo::LoadCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    auto* tag = dynamic_cast<HomeModeTag*>(custom.data());
    if (!tag || m_infoReqIds.value(tag->hbId) != tag->reqId || tag->reqId <= 0)
        return;
    if (!ok) {
        const QString reason = GetErrorMsg(data);
        ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Fail to get home mode info, errmsg: %s",
                 reason.toUtf8().constData());
        m_infoReqIds.remove(tag->hbId);
        emit SigInfoFailed(tag->hbId, reason);
        return;
    }
    m_infoReqIds.remove(tag->hbId);
    if (tag->taken)
        m_infos[tag->hbId] = std::move(tag->info);
    else
        m_infos.insert(tag->hbId, data);
    emit SigInfoUpdated(tag->hbId);
}

void HomeModeInfo::Switch(int HbId, bool On)
{
    if (HbId < 0)
        return;
    if (!m_askBeforeSwitch) {
        DoSwitch(HbId, On);
        return;
    }
    UlvoMsgWidget* box = UlvoMsgWidget::ShowMsgBox(GetHostMainWidget(), GetText(kSwitchHintTextId), MSG_ICON_QUESTION,
                                                   MSG_BUTTONS_YES_NO, false, true, 0);
    auto* check = new UlvoWordWrapCheckBox(GetText(kNoHintTextId), nullptr);
    check->setFixedHeight(28);
    box->AddExtraWidget(check);
    m_noHintCheckBox = check;
    box->SetUserData(QVariantList{HbId, On});
    box->UpdateSize();
    connect(box, &UlvoMsgWidget::SigYesClicked, this, &HomeModeInfo::SlotSwitchByMsgWidget);
    connect(box, &UlvoMsgWidget::SigNoClicked, this, &HomeModeInfo::SlotRevertSwitch);
}

void HomeModeInfo::SlotSwitchByMsgWidget()
{
    auto* box = qobject_cast<UlvoMsgWidget*>(sender());
    if (!box)
        return;
    auto* check = box->findChild<UlvoWordWrapCheckBox*>();
    if (check && check->GetCheckBox() && check->GetCheckBox()->isChecked())
        m_askBeforeSwitch = false;
    const QVariantList data = box->GetUserData().toList();
    if (data.size() == 2)
        DoSwitch(data.at(0).toInt(), data.at(1).toBool());
    box->close();
    box->deleteLater();
    m_noHintCheckBox = nullptr;
}

void HomeModeInfo::SlotRevertSwitch()
{
    auto* box = qobject_cast<UlvoMsgWidget*>(sender());
    if (!box)
        return;
    const QVariantList data = box->GetUserData().toList();
    if (data.size() == 2)
        emit SigRevertSwitch(data.at(0).toInt(), !data.at(1).toBool());
    box->close();
    box->deleteLater();
    m_noHintCheckBox = nullptr;
}

void HomeModeInfo::DoSwitch(int HbId, bool On)
{
    if (m_switchReqIds.value(HbId) > 0) {
        AbortReq(m_switchReqIds.value(HbId));
        m_switchReqIds[HbId] = 0;
    }
    Json::Value params(Json::objectValue);
    params["on"] = On ? 1 : 0;
    m_switchReqIds[HbId] =
        Send(QStringLiteral("Switch"), HbId, params, On, MakeCustomCallback(this, &HomeModeInfo::SwitchCallback));
}

void HomeModeInfo::SwitchCallback(bool ok, const Json::Value& data, const Json::Value&, DestructiblePtr custom)
{
    const auto* tag = dynamic_cast<const HomeModeTag*>(custom.data());
    if (!tag || m_switchReqIds.value(tag->hbId) != tag->reqId || tag->reqId <= 0)
        return;
    m_switchReqIds.remove(tag->hbId);
    if (ok)
        return;
    ULVO_LOG(DebugLogger::HOME_MODE, DebugLogger::LOG_ERROR, "Fail to switch home mode info, errmsg: %s",
             GetErrorMsg(data).toUtf8().constData());
    // The control already shows the new state: put it back and say why.
    emit SigRevertSwitch(tag->hbId, !tag->on);
    ShowErrorMsgBox(GetHostMainWidget(), data);
}

void HomeModeInfo::Clear()
{
    m_pushReload->Cancel();
    m_askBeforeSwitch = true;
    m_infos.clear();
    m_noHintCheckBox = nullptr;
    for (int id : qAsConst(m_infoReqIds))
        if (id > 0)
            AbortReq(id);
    for (int id : qAsConst(m_switchReqIds))
        if (id > 0)
            AbortReq(id);
    m_infoReqIds.clear();
    m_switchReqIds.clear();
}

void HomeModeInfo::SlotWebSocketUpdate(WEBSOCKET_MSG_CMD Cmd, const Json::Value& jsonData)
{
    if (Cmd != WEBSOCKET_MSG_TASKQUEUE_UPDATE || !jsonData.isMember("taskqueue") || m_infos.isEmpty())
        return;
    for (const Json::Value& task : jsonData["taskqueue"]) {
        if (GetJsonIntInRange(task, "type", 0) == kHomeModeChanged) {
            m_pushReload->Request();
            return;
        }
    }
}

int HomeModeInfo::GetPushReloads() const
{
    return m_pushReload->Runs();
}

bool HomeModeInfo::IsLoading() const
{
    for (int id : m_infoReqIds)
        if (id > 0)
            return true;
    return false;
}

void HomeModeInfo::ReloadAnnounced()
{
    // Forgotten meanwhile (signed out): nothing to keep current.
    if (m_infos.isEmpty())
        return;
    QSet<int> ids{0};
    if (OpenServerIds()) {
        const QList<int> open = OpenServerIds()();
        for (int id : open)
            ids.insert(id);
    }
    QList<int> ordered = ids.values();
    std::sort(ordered.begin(), ordered.end());
    for (int id : ordered)
        Load(id);
}
