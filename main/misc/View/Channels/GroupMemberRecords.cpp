/*
 * Reads the member lists of group channels into records once and finds those records again in two
 * ways. ReadLayouts reads each list, writes a fresh key into the channel's JSON and enters the key
 * and the address of the records' storage in two indexes. Find goes from the key in the JSON to
 * the records; MarkedForGpu goes from the storage address of a channel's members to a version with
 * blHwAcc set. One mutex guards both indexes, and the destructor takes its table's entries out of
 * them.
 */
#include "main/misc/View/Channels/GroupMemberRecords.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/ChannelInfo.h"

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <atomic>
#include <utility>

namespace {
QMutex g_indexMutex;
// Guarded by g_indexMutex: the table holding each key's records, and the key of the records
// each members' storage holds (a channel's copy of them shares it).
QHash<quint64, const GroupMemberTable*> g_index;
// An address matches only while a copy shares the storage: a copy that detaches through a write
// has another address and is no longer found.
QHash<const ChannelInfo*, quint64> g_keyOfStorage;
// Starts at 1 because MarkedForGpu takes 0 for "no key"; atomic because ReadLayouts draws keys
// without holding the mutex.
std::atomic<quint64> g_nextKey{1};

bool IsGroupChannel(const Json::Value& channel)
{
    return channel.isObject() && channel["itemType"].isIntegral() &&
           channel["itemType"].asInt() == ChannelInfo::ITEM_GROUP && channel["grpCamList"].isArray();
}
} // namespace

const char* const GroupMemberTable::kKeyMember = "grpCamListRecords";

GroupMemberTable::~GroupMemberTable()
{
    // The entries go before the members are released: an address left behind could later be that
    // of another vector and lead to a dead key.
    QMutexLocker lock(&g_indexMutex);
    for (auto it = m_groups.constBegin(); it != m_groups.constEnd(); ++it) {
        g_index.remove(it.key());
        if (!it.value()->isEmpty())
            g_keyOfStorage.remove(it.value()->constData());
    }
}

bool GroupMemberTable::ReadLayouts(Json::Value& layouts, const ChannelServerLookup& servers,
                                   const std::function<bool()>& stopped)
{
    if (!layouts.isArray())
        return true;
    QHash<quint64, Members> read;
    bool whole = true;
    for (Json::Value& layout : layouts) {
        // Looked at without adding members: the list is left as it came but for the marks.
        if (!whole || !layout.isObject() || !std::as_const(layout)["Channels"].isArray())
            continue;
        for (Json::Value& channel : layout["Channels"]) {
            if (!IsGroupChannel(channel))
                continue;
            auto members = std::make_shared<QVector<ChannelInfo>>();
            // A list cut short gets neither key nor records, while the groups finished before it
            // are still entered below.
            if (!ReadGroupMemberRecords(std::as_const(channel)["grpCamList"], servers, members.get(), stopped)) {
                whole = false;
                break;
            }
            const quint64 key = g_nextKey++;
            channel[kKeyMember] = Json::UInt64(key);
            m_members += members->size();
            read.insert(key, std::move(members));
        }
    }
    // The reading ran without the mutex, so lookups on other threads wait only for these
    // insertions.
    QMutexLocker lock(&g_indexMutex);
    for (auto it = read.constBegin(); it != read.constEnd(); ++it) {
        m_groups.insert(it.key(), it.value());
        g_index.insert(it.key(), this);
        // Empty vectors have no storage of their own to tell them apart, so their address is not
        // entered.
        if (!it.value()->isEmpty())
            g_keyOfStorage.insert(it.value()->constData(), it.key());
    }
    return whole;
}

GroupMemberTable::Members GroupMemberTable::Find(const Json::Value& groupChannel)
{
    if (!groupChannel.isObject() || !groupChannel[kKeyMember].isUInt64())
        return nullptr;
    const quint64 key = groupChannel[kKeyMember].asUInt64();
    Members members;
    {
        QMutexLocker lock(&g_indexMutex);
        const GroupMemberTable* table = g_index.value(key);
        if (table)
            members = table->m_groups.value(key);
    }
    // A list edited after the reading keeps its key, so the counts are compared: 12 records
    // against 11 members give null.
    const Json::Value& list = groupChannel["grpCamList"];
    if (!members || !list.isArray() || Json::ArrayIndex(members->size()) != list.size())
        return nullptr;
    return members;
}

GroupMemberTable::Members GroupMemberTable::MarkedForGpu(const QVector<ChannelInfo>& members)
{
    if (members.isEmpty())
        return nullptr;
    quint64 key = 0;
    Members records;
    {
        QMutexLocker lock(&g_indexMutex);
        key = g_keyOfStorage.value(members.constData(), 0);
        const GroupMemberTable* table = key ? g_index.value(key) : nullptr;
        if (!table)
            return nullptr;
        if (const Members marked = table->m_marked.value(key))
            return marked;
        records = table->m_groups.value(key);
    }
    if (!records)
        return nullptr;
    // The shared pointer keeps the records alive with the mutex released, so the check and the
    // copy hold up no other thread.
    const bool changes = std::any_of(records->cbegin(), records->cend(), [](const ChannelInfo& member) {
        return member.blHwAcc != member.CanUseGpuDecoder(false);
    });
    Members marked = records;
    if (changes) {
        auto copy = std::make_shared<QVector<ChannelInfo>>(*records);
        for (ChannelInfo& member : *copy)
            member.blHwAcc = member.CanUseGpuDecoder(false);
        marked = std::move(copy);
    }
    QMutexLocker lock(&g_indexMutex);
    // The table may have gone meanwhile (its list replaced): the marked members serve this once.
    if (const GroupMemberTable* table = g_index.value(key))
        table->m_marked.insert(key, marked);
    return marked;
}
