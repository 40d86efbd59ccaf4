/*
 * Asks the central server for its recording servers, turns the reply into a map by id and answers
 * look-ups from it. A load runs from SlotLoadSlaveHB through the reply reader to
 * LoadSlavehbListCallback, which swaps the map in whole and then republishes the addresses. The
 * address snapshot is the one piece shared with the network thread, so code that changes m_servers
 * has to call PublishAddresses afterwards.
 */
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/FailoverStatus.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/Utils/WebApiUrl.h"
#include "gui/Window/UlvoLaunchParams.h"
#include "main/desktop/TaskQueue/Manager/TaskQueueMgr.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMutex>
#include <algorithm>
#include <memory>

namespace {
constexpr int kServerListLocalHostTextId = 3571;
constexpr int kStatusUnknownTextId = 3680;

// What the network thread may read of the list: replaced whole, never changed in place.
using AddressMap = QMap<int, WebApiServerAddress>;
// Guards the pointer below, not the map it points to, so it is held just long enough to copy or
// replace a pointer.
QMutex addressLock;
std::shared_ptr<const AddressMap> publishedAddresses = std::make_shared<AddressMap>();

// On a miss it returns false and leaves address as the caller passed it.
bool LookUpAddress(int serverId, WebApiServerAddress& address)
{
    std::shared_ptr<const AddressMap> map;
    {
        // The copied pointer keeps this map alive once the lock is let go, even if
        // PublishAddresses replaces it during the search.
        QMutexLocker locker(&addressLock);
        map = publishedAddresses;
    }
    const auto it = map->constFind(serverId);
    if (it == map->constEnd())
        return false;
    address = it.value();
    return true;
}

QString LocalHostText()
{
    return GetText(kServerListLocalHostTextId);
}

bool IsFailoverActive(int status)
{
    return status == 1 || status == 4;
}
} // namespace

UlvoServerList::UlvoServerList(QObject* parent) : QObject(parent)
{
    SetRecServerAddressLookup(&LookUpAddress);
    // False makes an unknown id give an empty name here instead of the status text.
    SetRecServerNameLookup([this](int hbId) { return GetServerName(hbId, false); });
    TaskQueueMgr* tq = TaskQueueMgr::Instance();
    connect(tq, &TaskQueueMgr::SigServerListRefresh, this, &UlvoServerList::SlotLoadSlaveHB);
    // The central-management service finished switching: only the central host has a list.
    connect(tq, &TaskQueueMgr::SigServiceComplete, this, [this](int service, bool, int) {
        if (service == 7 && GetCmsRole()->IsHost())
            SlotLoadSlaveHB();
    });
}

UlvoServerList::~UlvoServerList()
{
    // The name lookup captured this, so it must be taken back before the object is gone.
    SetRecServerNameLookup({});
}

void UlvoServerList::SlotLoadSlaveHB()
{
    if (m_request.IsPending())
        return;
    Json::Value params(Json::objectValue);
    params["blNeedStatus"] = true;
    params["blGetSortInfo"] = true;
    params["UserId"] = GlobalStore::GetTqInfo()->GetInt(QStringLiteral("uid"), 0);
    params["slaveMode"] = -1;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(this, &UlvoServerList::LoadSlavehbListCallback);
    // Bounds the list before the callback sees it. A reply without the list passes through here
    // and is turned down in the callback.
    callback->SetReplyReader([](ReplyReading& reading) {
        if (reading.Ok && reading.Data.isObject() && reading.Data.isMember("slavehb"))
            RefuseLongReplyList(reading, reading.Data["slavehb"], kMaxRecServers, "recording server list");
    });
    m_request.Send(QStringLiteral("ULVO.Tarnwatch.CMS.SlavehbList"), QStringLiteral("Load"), 1, 0, params, callback);
}

void UlvoServerList::LoadSlavehbListCallback(bool ok, const Json::Value& data, const Json::Value&,
                                             DestructiblePtr custom)
{
    // Has to come first: a reply dropped by Clear must neither refill the list nor emit
    // SigServerLoadDone.
    if (!m_request.TakeReply(custom))
        return;
    // A failed reload keeps the servers of the last good one: emptying the list would
    // send every recording server's calls to the login's own address.
    bool result = false;
    if (ok) {
        if (!data.isObject() || !data.isMember("slavehb")) {
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG, "Invalid json response.");
        } else {
            // Filled aside, so a conversion that fails halfway leaves m_servers as it was. Of two
            // elements with the same id the later one wins.
            QMap<int, RecServerInfo> servers;
            result = JsonTryConvert(DebugLogger::GENERAL, "recording-server list", [&] {
                const Json::Value& list = data["slavehb"];
                if (!list.isArray())
                    return;
                for (const Json::Value& element : list) {
                    const RecServerInfo info = ReadRecServerInfo(element);
                    servers.insert(info.id, info);
                }
            });
            if (result) {
                m_servers = std::move(servers);
                PublishAddresses();
            }
        }
    }
    emit SigServerLoadDone(result);
}

void UlvoServerList::Clear()
{
    // Emptied before PublishAddresses runs, since the snapshot is built from it; LookUpAddress
    // then finds no id.
    m_servers.clear();
    m_request.Abort();
    PublishAddresses();
}

void UlvoServerList::PublishAddresses()
{
    // Built before the lock is taken, so the network thread waits at most for a pointer move, not
    // for the copying of the servers.
    auto map = std::make_shared<AddressMap>();
    for (const RecServerInfo& info : qAsConst(m_servers))
        map->insert(info.id, WebApiServerAddress{info.ip, info.port, info.useHttps});
    QMutexLocker locker(&addressLock);
    publishedAddresses = std::move(map);
}

QString UlvoServerList::EmbeddedModelName()
{
    return QStringLiteral("TW-E100");
}

// A known id overwrites the whole record. The fallback sets just the fields below and leaves the
// others, status and slave_mode among them, as the caller passed them, so pass a fresh record. An
// unknown id 7 comes back as id 7 with the login's address and valid false.
void UlvoServerList::GetServer(int id, RecServerInfo& out) const
{
    const auto it = m_servers.constFind(id);
    if (it != m_servers.constEnd()) {
        out = it.value();
        return;
    }
    out.id = id;
    out.ip = GetLoginHost();
    out.port = GetLoginPort();
    out.name = LocalHostText();
    out.valid = false;
    out.useHttps = IsRecServerHttps(0);
    if (id == 0)
        out.enable = true;
}

RecServerInfo UlvoServerList::GetServerWithFailover(int id) const
{
    RecServerInfo info;
    GetServer(id, info);
    // The server keeps its own id and address and borrows the partner's name and mode. With server
    // 3 at failover status 4 and pair id 5, the result is id 3 under the name of server 5; with
    // pair id 0 it stays unchanged.
    if (IsFailoverActive(info.failoverStatus) && info.failover_pair_id > 0) {
        RecServerInfo partner;
        GetServer(info.failover_pair_id, partner);
        info.name = partner.name;
        info.slave_mode = partner.slave_mode;
    }
    return info;
}

QList<RecServerInfo> UlvoServerList::GetServers(const RecServerFilter& f) const
{
    QList<RecServerInfo> list;
    // The local entry goes first and is not subject to the filters below, which test the servers
    // of the map alone.
    if (f.withLocalServer) {
        RecServerInfo local;
        local.id = 0;
        local.ip = GetLoginHost();
        local.port = GetLoginPort();
        local.name = LocalHostText();
        local.valid = false;
        local.useHttps = IsRecServerHttps(0);
        local.enable = true;
        local.status = 0;
        local.hb_model = GlobalStore::GetTqInfo()->GetString(QStringLiteral("HBModelName"), QString());
        list.append(local);
    }
    const QString embedded = EmbeddedModelName();
    for (const RecServerInfo& info : m_servers) {
        if (f.onlineOnly && info.status != 0)
            continue;
        if (f.enabledOnly && !info.enable)
            continue;
        if (f.normalModeOnly && info.slave_mode != 0)
            continue;
        if (f.noFailedOver && IsFailedOverStatus(info.failoverStatus))
            continue;
        if (!f.withEmbeddedModel && info.hb_model == embedded)
            continue;
        list.append(info);
    }
    return list;
}

QList<RecServerInfo> UlvoServerList::GetServerList(int slaveMode) const
{
    QList<RecServerInfo> list;
    for (const RecServerInfo& info : m_servers) {
        if (slaveMode == -1 || info.slave_mode == slaveMode)
            list.append(info);
    }
    return list;
}

// Appends to out without clearing it, in ascending id order; a slaveMode of -1 takes servers of
// every mode.
void UlvoServerList::GetServerIds(std::vector<int>& out, bool enabledOnly, int slaveMode) const
{
    for (const RecServerInfo& info : m_servers) {
        if (enabledOnly && !info.enable)
            continue;
        if (slaveMode != -1 && info.slave_mode != slaveMode)
            continue;
        out.push_back(info.id);
    }
}

QList<RecServerInfo> UlvoServerList::GetSlaveModeServers() const
{
    QList<RecServerInfo> list;
    for (auto it = m_servers.constBegin(); it != m_servers.constEnd(); ++it) {
        // The mode is tested after the failover swap, not as stored. A server of mode 0 whose
        // failover is active is listed when its partner has mode 1, and one of mode 1 drops out
        // when its partner has mode 0.
        const RecServerInfo info = GetServerWithFailover(it.key());
        if (info.slave_mode == 1)
            list.append(info);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](const RecServerInfo& a, const RecServerInfo& b) { return a.id < b.id; });
    return list;
}

// With unknownIfEmpty, a listed server whose name is empty gets the status text just as an unknown
// id does.
QString UlvoServerList::GetServerName(int id, bool unknownIfEmpty) const
{
    if (id == 0)
        return LocalHostText();
    const auto it = m_servers.constFind(id);
    const QString name = it == m_servers.constEnd() ? QString() : it->name;
    if (name.isEmpty() && unknownIfEmpty)
        return GetText(kStatusUnknownTextId);
    return name;
}

// Matches the exact name, case included, and returns -1 when there is none. The local host's text
// is tried first, so it wins over a server of the same name; among servers sharing a name the
// lowest id wins.
int UlvoServerList::GetServerIdByName(const QString& name) const
{
    if (name == LocalHostText())
        return 0;
    for (const RecServerInfo& info : m_servers) {
        if (info.name == name)
            return info.id;
    }
    return -1;
}

// Appends each id whose name contains text. An empty text is contained in every name and so
// matches them all. The enabledOnly test does not apply to the local server's id 0.
void UlvoServerList::FindServerIdsByName(const QString& text, std::vector<int>& out, bool enabledOnly) const
{
    if (LocalHostText().contains(text, Qt::CaseInsensitive))
        out.push_back(0);
    for (const RecServerInfo& info : m_servers) {
        if (enabledOnly && !info.enable)
            continue;
        if (info.name.contains(text, Qt::CaseInsensitive))
            out.push_back(info.id);
    }
}

// Asks the map alone, without GetServer's fallback, so an id that is not in it gives false; the
// two queries below do the same.
bool UlvoServerList::IsServerEnabled(int id) const
{
    const auto it = m_servers.constFind(id);
    return it != m_servers.constEnd() && it->enable;
}

bool UlvoServerList::IsServerOnline(int id) const
{
    const auto it = m_servers.constFind(id);
    // Status 14 counts as online here, while the onlineOnly filter of GetServers takes status 0
    // alone.
    return it != m_servers.constEnd() && (it->status == 0 || it->status == 14);
}

bool UlvoServerList::IsServerFailedOver(int id) const
{
    const auto it = m_servers.constFind(id);
    return it != m_servers.constEnd() && IsFailedOverStatus(it->failoverStatus);
}

// Passing a server's own id as excludeId keeps it from matching itself. Hosts are compared as
// text, so a host name and its IP address count as different.
bool UlvoServerList::HasServerWithAddress(int excludeId, const QString& ip, int port) const
{
    for (const RecServerInfo& info : m_servers) {
        if (info.id != excludeId && info.ip == ip && info.port == port)
            return true;
    }
    return false;
}

// Tests the stored slave_mode, not the one GetServerWithFailover borrows, so a partner's mode does
// not change the count.
int UlvoServerList::CountFailoverActive() const
{
    return static_cast<int>(std::count_if(m_servers.cbegin(), m_servers.cend(), [](const RecServerInfo& info) {
        return info.slave_mode == 0 && IsFailoverActive(info.failoverStatus);
    }));
}

int UlvoServerList::CountFailedOver() const
{
    return static_cast<int>(std::count_if(m_servers.cbegin(), m_servers.cend(), [](const RecServerInfo& info) {
        return info.slave_mode == 0 && IsFailedOverStatus(info.failoverStatus);
    }));
}
