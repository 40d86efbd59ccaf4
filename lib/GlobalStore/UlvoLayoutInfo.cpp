/*
 * Holds the layout lists of both app types and decides when they are fetched again. Pushes from
 * the task queue and door setting changes arrive in the slots; item changes are first matched
 * against the stored lists, so that only app types with an affected layout are fetched, while
 * layout and recording server pushes fetch without that check. FetchLayoutList gathers app types,
 * layout ids and reasons, and SlotFetchLayoutListDone takes each result over and emits one signal
 * when no app type is pending. Each replaced or cleared list gets a new serial, and big lists are
 * released on a pool thread.
 */
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Tools/AppSignaler.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"

#include <QHash>
#include <QStringList>
#include <utility>
#include <vector>

namespace {
// An item type outside the table gives 0, which is no FETCH_REASON value.
int ItemTypeToFetchReason(int itemType)
{
    static const QMap<int, int> reasons = {{0, FETCH_REASON_CAMERA_UPDATE},
                                           {1, FETCH_REASON_EMAP_UPDATE},
                                           {2, FETCH_REASON_DOOR_UPDATE},
                                           {3, FETCH_REASON_CAMGRP_UPDATE}};
    return reasons.value(itemType);
}

// Duplicates fall together, so "3,7,3" gives {3, 7}. An empty text gives a set with one empty
// string, not an empty set; it does no harm in the item checks, since no number's text is empty.
QSet<QString> SplitIds(const QString& ids)
{
    const QStringList parts = ids.split(QLatin1Char(','));
    return QSet<QString>(parts.begin(), parts.end());
}

// Ids in a push are text, so a layout's numbers are turned into text to be looked up among them.
QString IntText(const Json::Value& object, const char* name)
{
    return QString::number(GetJsonIntInRange(object, name, 0));
}

// The addresses of the recording servers as the server list holds them now, for records read
// on another thread: an id it does not know answers with the login's, as the list does.
ChannelServerLookup ChannelServersNow()
{
    // The returned function owns copies of these values, so calling it on another thread never
    // reaches into GlobalStore. The price is that it shows the servers as they were at this call,
    // which is why the fetcher is handed the function that makes it and not one finished lookup.
    QHash<int, ChannelServerAddress> known;
    std::vector<int> ids;
    GlobalStore::GetServerList()->GetServerIds(ids, false, -1);
    for (int id : ids)
        known.insert(id, {GetRecServerHost(id), GetRecServerPort(id)});
    const ChannelServerAddress login{GetRecServerHost(0), GetRecServerPort(0)};
    return [known, login](int hbId) { return hbId == 0 ? login : known.value(hbId, login); };
}
} // namespace

UlvoLayoutInfo::UlvoLayoutInfo(QObject* parent) : QObject(parent)
{
    // A queued connection looks an argument's type up by the name written in the signal, so the
    // alias has to be registered under that name.
    qRegisterMetaType<FetchReasonSet>("FetchReasonSet");
    for (int appType : {0, 1}) {
        // An empty array from the start lets readers walk the list before the first fetch has
        // ended.
        m_layoutLists.insert(appType, Json::Value(Json::arrayValue));
        auto* fetcher = new ViewLayoutFetcher(this, appType);
        // Each live view window keeps a copy of its list (with the alert states it applies),
        // and shows its camera groups, whose members are read with the list.
        fetcher->SetSpareCopy(appType == 0);
        if (appType == 0)
            fetcher->SetGroupMemberReading(&ChannelServersNow);
        m_fetchers.insert(appType, fetcher);
        // Both fetchers report to the same slot, which tells them apart by sender().
        connect(fetcher, &ViewLayoutFetcher::SigLayoutListFetched, this, &UlvoLayoutInfo::SlotFetchLayoutListDone);
    }
    TaskQueueMgr* tq = TaskQueueMgr::Instance();
    connect(tq, &TaskQueueMgr::SigLiveviewLayoutUpdated, this, &UlvoLayoutInfo::SlotRefreshLiveviewLayout);
    connect(tq, &TaskQueueMgr::SigTimelineLayoutUpdated, this, &UlvoLayoutInfo::SlotRefreshTimelineLayout);
    connect(tq, &TaskQueueMgr::SigUpdateCamera, this, &UlvoLayoutInfo::SlotNotifyUpdateCamera);
    connect(tq, &TaskQueueMgr::SigUpdateEmap, this, &UlvoLayoutInfo::SlotNotifyUpdateEmap);
    connect(tq, &TaskQueueMgr::SigUpdateCamGrp, this, &UlvoLayoutInfo::SlotNotifyUpdateCamGrp);
    connect(tq, &TaskQueueMgr::SigUpdateHb, this, &UlvoLayoutInfo::SlotNotifyUpdateHb);
    connect(AppSignaler::Instance(), &AppSignaler::SigDoorSettingsChange, this, &UlvoLayoutInfo::SlotNotifyUpdateDoor);
}

void UlvoLayoutInfo::FetchLayoutList(const QSet<int>& AppTypes, FETCH_REASON Reason, const QSet<QString>& LayoutIds,
                                     int ActionTime)
{
    // Requests add up until the finish signal: a call for {1} with id 9 while {0} with id 5 is
    // pending ends in one signal with both ids and both reasons.
    m_pendingAppTypes.unite(AppTypes);
    m_modifiedLayoutIds.unite(LayoutIds);
    m_fetchReasons.insert(Reason);
    // Only the latest fetch's time is kept, so a later fetch with 0 ends the matching of an
    // earlier edit's push.
    m_lastActionTime = ActionTime;
    // The loop may remove from m_pendingAppTypes, so it walks a copy. It covers app types still
    // pending from earlier calls too, which are asked to fetch again.
    const QSet<int> pending = m_pendingAppTypes;
    for (int appType : pending) {
        if (ViewLayoutFetcher* fetcher = m_fetchers.value(appType)) {
            fetcher->FetchLayoutList();
        } else {
            m_pendingAppTypes.remove(appType);
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Unsupported fetch layout app type: [%d]", appType);
        }
    }
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Fetch layout list: Count=[%d] Ids=[%s]",
             m_pendingAppTypes.size(), QStringList(LayoutIds.values()).join(QLatin1Char(',')).toUtf8().constData());
}

const Json::Value& UlvoLayoutInfo::GetLayout(int AppType) const
{
    // The method returns a reference, so the answer for an unknown app type needs an object that
    // outlives the call.
    static const Json::Value none;
    const auto it = m_layoutLists.constFind(AppType);
    return it == m_layoutLists.constEnd() ? none : it.value();
}

Json::Value UlvoLayoutInfo::TakeLayoutCopy(int AppType)
{
    auto it = m_spareCopies.find(AppType);
    // The exchange leaves null behind, so the spare is handed out once. After a fetch that brought
    // one, the first call moves it out and a second call copies the stored list and raises
    // m_copiesMade by one.
    if (it != m_spareCopies.end() && !it.value().isNull())
        return std::exchange(it.value(), Json::Value());
    ++m_copiesMade;
    return GetLayout(AppType);
}

void UlvoLayoutInfo::Clear()
{
    for (ViewLayoutFetcher* fetcher : qAsConst(m_fetchers))
        fetcher->ClearList();
    // A big site's lists (each layout with every channel's record) are freed on a pool
    // thread: at logout and exit they held the GUI thread for seconds.
    for (auto it = m_layoutLists.begin(); it != m_layoutLists.end(); ++it) {
        FreeOnPoolThread(std::exchange(it.value(), Json::Value(Json::arrayValue)));
        // One counter serves both app types, so a serial is never given twice: clearing a new
        // store gives type 0 serial 2 and type 1 serial 3. A window holding an older serial thus
        // sees that its copy is out of date.
        m_serials[it.key()] = m_nextSerial++;
    }
    for (Json::Value& copy : m_spareCopies)
        FreeOnPoolThread(std::exchange(copy, Json::Value()));
    // What was gathered for the old session goes as well, or its layout ids and reasons would be
    // carried in the first finish signal after the next login.
    m_pendingAppTypes.clear();
    m_modifiedLayoutIds.clear();
    m_fetchReasons.clear();
    m_lastActionTime = 0;
}

void UlvoLayoutInfo::SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonLayoutList)
{
    auto* fetcher = qobject_cast<ViewLayoutFetcher*>(sender());
    if (!fetcher)
        return;
    // The layouts are counted, not written out: a big site's list is tens of megabytes of text.
    if (!blSuccess)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Part of layout list may not complete. [%u layouts]",
                 jsonLayoutList.isArray() ? jsonLayoutList.size() : 0u);
    const int appType = m_fetchers.key(fetcher, -1);
    // A failed fetch ends the wait too; otherwise one failure would hold back the finish signal
    // for both app types.
    m_pendingAppTypes.remove(appType);
    // The fetcher's list moves here (a copy of a big site's list held the GUI thread for a
    // tenth of a second at each fetch). A fetcher that holds none failed before it had a new
    // one and would hand back the list it gave last, which this store already holds.
    if (fetcher->TakeLayoutList(&m_layoutLists[appType])) {
        // Serial and spare change only together with the list. The old spare, if no window took
        // it, belongs to the list just replaced and must not be handed out any more.
        m_serials[appType] = m_nextSerial++;
        FreeOnPoolThread(std::exchange(m_spareCopies[appType], fetcher->TakeSpareCopy()));
    }
    if (m_pendingAppTypes.isEmpty()) {
        // Copied and cleared before the emit, because a directly connected receiver may call
        // FetchLayoutList, and what that call gathers would be lost if the clearing came
        // afterwards.
        const QSet<QString> ids = m_modifiedLayoutIds;
        const FetchReasonSet reasons = m_fetchReasons;
        m_fetchReasons.clear();
        m_modifiedLayoutIds.clear();
        emit SigLoadLayoutFinished(ids, reasons);
    }
}

void UlvoLayoutInfo::RefreshFromPush(const QSet<int>& appTypes, FETCH_REASON reason, const QString& ids, int actionTime)
{
    // The layout editor's own change comes back with the action time it fetched with.
    if (actionTime == m_lastActionTime)
        return;
    FetchLayoutList(appTypes, reason, SplitIds(ids), 0);
}

void UlvoLayoutInfo::SlotRefreshLiveviewLayout(QString, QString strLayoutIds, int ActionTime)
{
    // A live view push reloads the timeline's list as well, while a timeline push leaves the live
    // view's alone.
    RefreshFromPush({0, 1}, FETCH_REASON_LIVEVIEW_UPDATE, strLayoutIds, ActionTime);
}

void UlvoLayoutInfo::SlotRefreshTimelineLayout(QString, QString strLayoutIds, int ActionTime)
{
    RefreshFromPush({1}, FETCH_REASON_TIMELINE_UPDATE, strLayoutIds, ActionTime);
}

void UlvoLayoutInfo::SlotNotifyUpdateCamera(QString strCamIdList, int)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Check camera update: ids=[%s]",
             strCamIdList.toUtf8().constData());
    CheckItemChanged(0, strCamIdList);
}

void UlvoLayoutInfo::SlotNotifyUpdateEmap(QString strEmapIdList, int)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Check emap update: ids=[%s]",
             strEmapIdList.toUtf8().constData());
    CheckItemChanged(1, strEmapIdList);
}

void UlvoLayoutInfo::SlotNotifyUpdateCamGrp(QString strCamGrpIdList)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Check cam group update: ids=[%s]",
             strCamGrpIdList.toUtf8().constData());
    CheckItemChanged(3, strCamGrpIdList);
}

void UlvoLayoutInfo::SlotNotifyUpdateDoor(int DoorControllerId)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Check door setting update: DoorControllerId=[%d]",
             DoorControllerId);
    // Door changes name a single controller, which is compared with the itemId of door channels.
    CheckItemChanged(2, QString::number(DoorControllerId));
}

void UlvoLayoutInfo::SlotNotifyUpdateHb(int HbId)
{
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Check rec server update: id=[%d]", HbId);
    // The server's id is only logged: stored layouts are not searched for it, so both lists are
    // fetched and no layout id is added to the signal.
    FetchLayoutList({0, 1}, FETCH_REASON_HB_UPDATE, {}, 0);
}

void UlvoLayoutInfo::CheckItemChanged(int ItemType, const QString& Ids)
{
    QSet<int> appTypes;
    QSet<QString> layoutIds;
    for (auto it = m_fetchers.constBegin(); it != m_fetchers.constEnd(); ++it) {
        const QSet<QString> changed = CheckItemChangedByApp(it.key(), ItemType, Ids);
        if (!changed.isEmpty()) {
            appTypes.insert(it.key());
            layoutIds.unite(changed);
        }
    }
    // One fetch covers both app types: layout 5 matching in type 0 and layout 9 in type 1 give app
    // types {0, 1} and ids {5, 9}. Without a match nothing is requested.
    if (!appTypes.isEmpty())
        FetchLayoutList(appTypes, FETCH_REASON(ItemTypeToFetchReason(ItemType)), layoutIds, 0);
}

// Works on the list as last stored, so an item that a layout gained since then is not found until
// that list is fetched. An app type without a list gives an empty set.
QSet<QString> UlvoLayoutInfo::CheckItemChangedByApp(int AppType, int ItemType, const QString& Ids) const
{
    const QSet<QString> ids = SplitIds(Ids);
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "CheckItemChangedByApp: ItemIdList=[%s] ItemType=[%d]",
             Ids.toUtf8().constData(), ItemType);
    QSet<QString> result;
    const Json::Value& layouts = GetLayout(AppType);
    if (!layouts.isArray())
        return result;
    for (const Json::Value& layout : layouts) {
        const int id = GetJsonIntInRange(layout, "id", 0);
        // The layout with id 0 counts as changed at any camera update, whichever cameras the push
        // names.
        bool changed = id == 0 && ItemType == 0;
        // A layout can be tied to a group as a whole, apart from its channels; a camGrpId below 1
        // never matches. Without a match here the channels are still searched for the group.
        if (!changed && ItemType == 3) {
            const int group = GetJsonIntInRange(layout, "camGrpId", 0);
            changed = group >= 1 && ids.contains(QString::number(group));
        }
        if (!changed) {
            for (const Json::Value& channel : layout["Channels"]) {
                // The kinds are compared before the ids, so that camera 7 in a push does not match
                // a channel showing emap 7.
                if (GetJsonIntInRange(channel, "itemType", 0) != ItemType)
                    continue;
                // The number a push names sits in a different member for each kind: idOnHost for
                // cameras, itemId for doors, id for emaps and camera groups.
                const char* key = ItemType == 0 ? "idOnHost" : ItemType == 2 ? "itemId" : "id";
                if (ids.contains(IntText(channel, key))) {
                    changed = true;
                    break;
                }
            }
        }
        if (changed)
            result.insert(QString::number(id));
    }
    return result;
}
