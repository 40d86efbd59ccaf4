// Whose alerts a layout wants: the cameras, I/O modules and POS devices of its channels
// and of the e-maps it shows, with the server's e-map list behind them.
#include "main/app/Liveview/AlertControl/AlertController.h"
#include "main/app/Liveview/Alert/AlertEmapSources.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "lib/Utils/UlvoPoolFree.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QSet>
#include <algorithm>
#include <utility>

namespace {
QString Str(const Json::Value& object, const char* key)
{
    return QString::fromStdString(GetJsonString(object, key, ""));
}

bool ContainsEqual(const QList<SrcItemInfo>& items, const SrcItemInfo& item)
{
    return std::any_of(items.cbegin(), items.cend(), [&](const SrcItemInfo& other) { return other.Equals(item); });
}

// The server's e-map list as the network thread reads it: validated and indexed by id there,
// the e-maps moved out of the reply, so that of a list of 100,000 e-maps the GUI thread only
// takes the index.
class EmapReading : public Destructible
{
public:
    // True once the reader has gone through the reply, whether or not the list was valid;
    // EmapCallback then uses these results instead of checking the data itself.
    bool read = false;
    bool valid = false;
    unsigned count = 0;
    QHash<int, Json::Value> emaps;
};

// Runs as the reply reader of m_emapCallback. Without an EmapReading carrier, or after a failed
// reply, it does nothing and read stays false.
void ReadEmapReply(ReplyReading& reading)
{
    auto* carrier = dynamic_cast<EmapReading*>(reading.Custom.data());
    if (!carrier || !reading.Ok)
        return;
    carrier->read = true;
    carrier->valid = IsValidAlertEmapList(reading.Data);
    Json::Value& list = reading.Data["emap"];
    // Counted for the log line that EmapCallback writes about an invalid list.
    carrier->count = list.isArray() ? list.size() : 0;
    if (!carrier->valid)
        return;
    for (Json::Value& emap : list) {
        // The id is read before the move, which takes the content out of emap. If an id occurs
        // twice, the later e-map replaces the earlier one.
        const int id = GetJsonIntInRange(emap, "id", -1);
        carrier->emaps.insert(id, std::move(emap));
    }
    // The array holds only moved-from values by now, so the reply gets an empty object; from here
    // the e-maps live in the carrier alone.
    ReplaceReplyData(reading, Json::Value(Json::objectValue));
}

// The e-map of the id, without a copy; null when the list has none.
const Json::Value& EmapOf(const QHash<int, Json::Value>& emaps, int emapId)
{
    // Static, so the reference returned for an unknown id outlives the call. For a known id it
    // points into emaps and holds only until that hash changes.
    static const Json::Value none;
    const auto it = emaps.constFind(emapId);
    return it == emaps.cend() ? none : it.value();
}

// What the alert sources read of a layout: the channels of cameras, e-maps, doors and POS
// devices with the keys read of them. A layout of camera groups, whose members no alert
// source reads, costs a walk of its channels rather than a copy of every member.
Json::Value AlertSourceChannels(const Json::Value& layout)
{
    if (!layout.isObject())
        return Json::Value();
    Json::Value kept(Json::objectValue);
    const Json::Value& channels = layout["Channels"];
    // An object without a channel array gives an empty object, and a layout that is no object
    // gives null; GetSourceItems and GetPosInfos return empty lists for both.
    if (!channels.isArray())
        return kept;
    Json::Value& list = kept["Channels"];
    list = Json::Value(Json::arrayValue);
    // Has to name every key that GetSourceItems, GetPosInfos and GetPosInfoFromPos read. One left
    // out is dropped from the stored layout, and they would quietly get its default, such as 0 for
    // itemId.
    static const char* const keys[] = {"itemType", "id",   "idOnHost", "hbId",
                                       "itemId",   "name", "camName",  "enableInstPlay"};
    for (const Json::Value& channel : channels) {
        const int itemType = GetJsonIntInRange(channel, "itemType", -1);
        if (itemType != 0 && itemType != 1 && itemType != 2 && itemType != 5)
            continue;
        Json::Value entry(Json::objectValue);
        for (const char* key : keys)
            if (channel.isMember(key))
                entry[key] = channel[key];
        list.append(std::move(entry));
    }
    return kept;
}

// Ids 3 and 7 give "3,7", and an empty list gives an empty string. The owning server is not part
// of the text.
QString JoinItemIds(const QList<SrcItemInfo>& items)
{
    QStringList ids;
    for (const SrcItemInfo& item : items)
        ids << QString::number(item.id);
    return ids.join(',');
}
} // namespace

void AlertController::SetLayout(const Json::Value& layout)
{
    m_layout = AlertSourceChannels(layout);
    // A change of layout alone costs no request once a list is ready. After a failed fetch
    // m_blEmapReady is still false, so the next layout tries again.
    if (!m_blEmapReady)
        SlotUpdateEmap();
}

void AlertController::SetUpEmapReading()
{
    // Has to be set before the list is requested for ReadEmapReply to take part; without it
    // EmapCallback validates and indexes the reply itself.
    m_emapCallback->SetReplyReader(ReadEmapReply);
}

void AlertController::TakeEmaps(QHash<int, Json::Value>&& emaps)
{
    // The list it replaces goes to a pool thread: freeing 100,000 e-maps held the GUI thread.
    FreeOnPoolThread(std::exchange(m_emaps, std::move(emaps)));
    // Opens GetSourceItems and GetPosInfos, which return nothing until a first list is in, even
    // for channels that need no e-map.
    m_blEmapListRead = true;
}

void AlertController::SlotUpdateEmap()
{
    // One request at a time. Returning before SigMask keeps each mask paired with the SigUnmask of
    // its reply.
    if (m_blEmapRunning)
        return;
    // Only the ready flag drops: m_emaps and m_blEmapListRead keep the previous list in use until
    // a valid new one replaces it.
    m_blEmapReady = false;
    m_blEmapRunning = true;
    emit SigMask();
    Json::Value params(Json::objectValue);
    params["includeImage"] = false;
    params["includeItems"] = true;
    // Each request takes a fresh carrier along, which ReadEmapReply fills and EmapCallback gets
    // back as custom.
    SendWebApi(QStringLiteral("ULVO.Tarnwatch.Emap"), QStringLiteral("List"), 1, 0, params,
               DestructiblePtr(new EmapReading), m_emapCallback);
}

void AlertController::EmapCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom)
{
    Q_UNUSED(request)
    emit SigUnmask();
    m_blEmapRunning = false;
    auto* reading = dynamic_cast<EmapReading*>(custom.data());
    const bool readAlready = reading && reading->read;
    // A valid list was moved out of the reply by the reader, so checking data again would fail;
    // the carrier's verdict counts instead.
    const bool valid = readAlready ? reading->valid : IsValidAlertEmapList(data);
    if (!ok) {
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to get emap information");
    } else if (!valid) {
        // The reply's size, not its text: a list of 100,000 e-maps written out was gigabytes.
        ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_ERROR, "Failed to validate json: %u e-maps",
                 readAlready ? reading->count
                             : unsigned(data.isObject() && data["emap"].isArray() ? data["emap"].size() : 0));
    } else {
        TakeEmaps(readAlready ? std::move(reading->emaps) : IndexAlertEmaps(data["emap"]));
        m_blEmapReady = true;
        if (m_blLoadWaiting) {
            // Cleared before Load, so the waiting load runs once. After a failed or invalid reply
            // the flag stays set and the load waits for the next valid list.
            m_blLoadWaiting = false;
            Load(true, m_lastParams);
        }
    }
    // Sent after a failure too, so a receiver cannot take it as proof that a new list was stored.
    emit SigEmapDataReady();
}

Json::Value AlertController::FindEmap(int emapId, const Json::Value& emapList)
{
    return FindAlertEmap(emapId, emapList);
}

QList<SrcItemInfo> AlertController::GetCamInfosFromEmap(int emapId, const Json::Value& emapList, int type)
{
    return AlertEmapItems(emapId, emapList, type);
}

QList<PosDeviceInfo> AlertController::GetPosInfosFromEmap(int emapId, const Json::Value& emapList)
{
    return AlertEmapPosDevices(emapId, emapList);
}

PosDeviceInfo AlertController::GetPosInfoFromPos(const Json::Value& channel)
{
    PosDeviceInfo device;
    device.hbId = GetJsonIntInRange(channel, "hbId", 0);
    device.id = GetJsonIntInRange(channel, "itemId", 0);
    device.name = Str(channel, "name");
    ULVO_LOG(DebugLogger::LIVEVIEW, DebugLogger::LOG_DEBUG,
             "Pos channel get pos info, hb id = [%d], id on host = [%d], name = [%s]", device.hbId, device.id,
             device.name.toUtf8().constData());
    return device;
}

// The type picks what is collected: 0 for cameras, 3 for I/O modules, 4 for POS devices. Modules
// come from e-maps alone, since the channel branches below handle only 0 and 4.
QList<SrcItemInfo> AlertController::GetSourceItems(int type) const
{
    QList<SrcItemInfo> items;
    // A layout that is no object has no channels (and cannot be asked for any).
    if (!m_layout.isObject() || !m_blEmapListRead)
        return items;
    const Json::Value& channels = m_layout["Channels"];
    if (!channels.isArray())
        return items;
    for (const Json::Value& channel : channels) {
        const int itemType = GetJsonIntInRange(channel, "itemType", -1);
        if (itemType == 1) {
            const int emapId = GetJsonIntInRange(channel, "id", 0);
            items << AlertEmapItemsOf(emapId, EmapOf(m_emaps, emapId), type);
            continue;
        }
        if (itemType != 0 && itemType != 2 && itemType != 5)
            continue;
        if (type == 0) {
            // A channel without the enableInstPlay key reads as false and adds no camera.
            if (!GetJsonBool(channel, "enableInstPlay", false))
                continue;
            // A POS channel contributes a camera here, so the name comes from camName; its name
            // key belongs to the device itself.
            SrcItemInfo item(Str(channel, itemType == 5 ? "camName" : "name"));
            item.id = GetJsonIntInRange(channel, "idOnHost", 0);
            item.ownerHbId = GetJsonIntInRange(channel, "hbId", 0);
            if (!ContainsEqual(items, item))
                items << item;
        } else if (type == 4) {
            SrcItemInfo item(Str(channel, "name"));
            item.id = GetJsonIntInRange(channel, "itemId", 0);
            item.ownerHbId = GetJsonIntInRange(channel, "hbId", 0);
            item.deviceType = 256;
            if (!ContainsEqual(items, item))
                items << item;
        }
    }
    return items;
}

QList<PosDeviceInfo> AlertController::GetPosInfos() const
{
    QList<PosDeviceInfo> devices;
    if (!m_layout.isObject() || !m_blEmapListRead)
        return devices;
    const Json::Value& channels = m_layout["Channels"];
    if (!channels.isArray())
        return devices;
    // Devices of e-maps and of POS channels pass through the same check, so one that appears in
    // both is listed once, as first found.
    auto add = [&devices](const PosDeviceInfo& device) {
        const bool listed = std::any_of(devices.cbegin(), devices.cend(),
                                        [&](const PosDeviceInfo& other) { return other.id == device.id; });
        if (!listed)
            devices << device;
    };
    for (const Json::Value& channel : channels) {
        const int itemType = GetJsonIntInRange(channel, "itemType", -1);
        if (itemType == 1) {
            const int emapId = GetJsonIntInRange(channel, "id", 0);
            for (const PosDeviceInfo& device : AlertEmapPosDevicesOf(emapId, EmapOf(m_emaps, emapId)))
                add(device);
        } else if (itemType == 5) {
            add(GetPosInfoFromPos(channel));
        }
    }
    return devices;
}

QString AlertController::GetCamIdList() const
{
    return JoinItemIds(GetSourceItems(0));
}

QString AlertController::GetIoModuleIdList() const
{
    return JoinItemIds(GetSourceItems(3));
}

Json::Value AlertController::GetDeviceList() const
{
    // Typed as an array from the start, so a layout without POS devices gives an empty array and
    // not null.
    Json::Value list(Json::arrayValue);
    for (const PosDeviceInfo& device : GetPosInfos()) {
        Json::Value entry(Json::objectValue);
        entry["deviceType"] = 256;
        entry["idOnHost"] = device.id;
        list.append(entry);
    }
    return list;
}

QList<RecServerInfo> AlertController::GetSourceServers() const
{
    QSet<int> ids;
    for (int type : {0, 3, 4}) {
        for (const SrcItemInfo& item : GetSourceItems(type))
            ids.insert(item.ownerHbId);
    }
    // The set folds repeated owners but has no fixed order, so sorting makes the result
    // repeatable: owners 2, 0 and 2 give 0, 2.
    QList<int> sorted = ids.values();
    std::sort(sorted.begin(), sorted.end());
    QList<RecServerInfo> servers;
    for (int id : sorted)
        servers << GetServerInfo(id);
    return servers;
}
