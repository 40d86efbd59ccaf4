#include "lib/GlobalStore/PosDeviceInfo.h"
#include "dupfromtq/src/jsonutils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

std::vector<ReplyListBound> PosDeviceListBounds()
{
    return {{{"data", "data"}, Json::ArrayIndex(kMaxPosDevices), "POS device list"}};
}

void ReadPosConnection(PosConnection& c, const Json::Value& device)
{
    c.connector = GetJsonIntInRange(device, "connector", 0);
    c.baudrate = GetJsonIntInRange(device, "baudrate", 9600);
    c.databits = GetJsonIntInRange(device, "databits", 8);
    c.flowControl = GetJsonIntInRange(device, "flowcontrol", 0);
    c.parityCheck = GetJsonIntInRange(device, "paritycheck", 0);
    c.stopBits = GetJsonIntInRange(device, "stopbits", 1);
    c.port = GetJsonIntInRange(device, "port", 0);
    c.host = QString::fromStdString(GetJsonString(device, "host", ""));
}

namespace {
// Every member but the parsing rule.
void FillPosDeviceFields(PosDeviceInfo& d, const Json::Value& object)
{
    ReadPosConnection(d.connection, object);
    TransOsdMsgInfo::ReadJson(d.osdInfo, object);
    d.pairedCamEnable = GetJsonBool(object, "pairedcam_enable", false);
    d.pairedCamId = GetJsonIntInRange(object, "pairedcam_id", 0);
    d.hbId = GetJsonIntInRange(object, "hb_id", 0);
    d.pairedCamHbId = d.hbId;
    d.id = GetJsonIntInRange(object, "id", 0);
    d.idOnRecServer = d.hbId != 0 ? GetJsonIntInRange(object, "id_on_rec_server", 0) : d.id;
    d.pairedCamStream = GetJsonIntInRange(object, "pairedcam_stream", 1);
    d.name = QString::fromStdString(GetJsonString(object, "name", ""));
    d.notifySchedule = QString::fromStdString(GetJsonString(object, "notifyschedule", ""));
    d.encoding = QString::fromStdString(GetJsonString(object, "encoding", "UTF-8"));
    d.status = GetJsonIntInRange(object, "status", 3);
    d.transSource = GetJsonIntInRange(object, "trans_source", 0);
    d.enable = GetJsonBool(object, "enable", false);
    d.alertEvent = GetJsonIntInRange(object, "alert_event", 0);
}
} // namespace

void FillPosDevice(PosDeviceInfo& d, const Json::Value& object)
{
    FillPosDeviceFields(d, object);
    d.parsingRule = TransParsingRule(object.isObject() ? object["pos_parsing_rule"] : Json::Value());
}

void TakePosDevice(PosDeviceInfo& d, Json::Value& object)
{
    FillPosDeviceFields(d, object);
    Json::Value rule;
    if (object.isObject() && object.isMember("pos_parsing_rule"))
        rule.swap(object["pos_parsing_rule"]);
    d.parsingRule = TransParsingRule(std::move(rule));
}

namespace {
bool PosOrder(const PosDeviceInfo& a, const PosDeviceInfo& b)
{
    return a.hbId != b.hbId ? a.hbId < b.hbId : a.id < b.id;
}
}

QList<PosDeviceInfo> SortedUniquePosDevices(QList<PosDeviceInfo> devices)
{
    QHash<int, int> lastOfId;
    lastOfId.reserve(devices.size());
    for (int i = 0; i < devices.size(); ++i)
        lastOfId.insert(devices.at(i).id, i);
    // The order is worked out on keys side by side in memory, not on the devices.
    struct Key
    {
        int hbId;
        int id;
        int at;
    };
    std::vector<Key> kept;
    kept.reserve(static_cast<size_t>(lastOfId.size()));
    for (int i = 0; i < devices.size(); ++i) {
        const PosDeviceInfo& device = devices.at(i);
        if (lastOfId.value(device.id) == i)
            kept.push_back({device.hbId, device.id, i});
    }
    const auto before = [](const Key& a, const Key& b) { return a.hbId != b.hbId ? a.hbId < b.hbId : a.id < b.id; };
    if (int(kept.size()) == devices.size() && std::is_sorted(kept.begin(), kept.end(), before))
        return devices;
    std::stable_sort(kept.begin(), kept.end(), before);
    // The list holds its devices by pointer: swapping places moves pointers, not devices.
    // Each place is filled in turn from wherever its device stands now; the devices that are
    // not kept end up past the last kept one and go in one erase.
    std::vector<int> placeOf(static_cast<size_t>(devices.size()));
    std::vector<int> standing(static_cast<size_t>(devices.size()));
    for (int i = 0; i < devices.size(); ++i)
        placeOf[size_t(i)] = standing[size_t(i)] = i;
    for (int k = 0; k < int(kept.size()); ++k) {
        const int wanted = kept[size_t(k)].at;
        const int from = placeOf[size_t(wanted)];
        if (from == k)
            continue;
        const int displaced = standing[size_t(k)];
        devices.swapItemsAt(k, from);
        standing[size_t(from)] = displaced;
        placeOf[size_t(displaced)] = from;
        standing[size_t(k)] = wanted;
        placeOf[size_t(wanted)] = k;
    }
    devices.erase(devices.begin() + int(kept.size()), devices.end());
    return devices;
}

namespace {
// The list's devices looked at by a merge, counted when a cost is asked for.
struct PosMergeReads
{
    PosMergeCost* cost;
    void Read(qint64 devices = 1) const
    {
        if (cost)
            cost->devicesRead += devices;
    }
};

// The first place of the sorted list whose device is not before (hbId, id).
int PosLowerBound(const QList<PosDeviceInfo>& devices, int hbId, int id, const PosMergeReads& reads)
{
    int low = 0;
    int count = devices.size();
    while (count > 0) {
        const int step = count / 2;
        const PosDeviceInfo& at = devices.at(low + step);
        reads.Read();
        if (at.hbId != hbId ? at.hbId < hbId : at.id < id) {
            low += step + 1;
            count -= step + 1;
        } else {
            count = step;
        }
    }
    return low;
}

int PosPlaceOf(const QList<PosDeviceInfo>& devices, int hbId, int id, const PosMergeReads& reads)
{
    const int at = PosLowerBound(devices, hbId, id, reads);
    if (at < devices.size() && devices.at(at).hbId == hbId && devices.at(at).id == id)
        return at;
    return -1;
}

// The servers of the sorted list, one after the other: a step of a search each.
std::vector<int> PosServersOf(const QList<PosDeviceInfo>& devices, const PosMergeReads& reads)
{
    std::vector<int> servers;
    for (int at = 0; at < devices.size();) {
        const int hbId = devices.at(at).hbId;
        reads.Read();
        servers.push_back(hbId);
        if (hbId == std::numeric_limits<int>::max())
            break;
        at = PosLowerBound(devices, hbId + 1, std::numeric_limits<int>::min(), reads);
    }
    return servers;
}

// Past this many servers a device is looked for under each of them no more: one walk of the
// list finds every moved device at once.
constexpr size_t kMostServersSearched = 64;

// No server: a device of the id is looked for under every one.
constexpr int kNoServer = std::numeric_limits<int>::min();

// The places (ascending, each once) of the devices of each id under every server the list holds
// but the one named beside the id: the sorted list is searched under each server for each id,
// and past kMostServersSearched servers walked once for all of them.
std::vector<int> PlacesOfIds(const QList<PosDeviceInfo>& devices, const std::vector<std::pair<int, int>>& ids,
                             const PosMergeReads& reads, PosMergeCost* cost)
{
    std::vector<int> places;
    const std::vector<int> servers = PosServersOf(devices, reads);
    if (servers.size() <= kMostServersSearched) {
        for (const auto& named : ids)
            for (int hbId : servers) {
                const int at = hbId == named.second ? -1 : PosPlaceOf(devices, hbId, named.first, reads);
                if (at >= 0)
                    places.push_back(at);
            }
    } else {
        QSet<int> wanted;
        for (const auto& named : ids)
            wanted.insert(named.first);
        for (int at = 0; at < devices.size(); ++at)
            if (wanted.contains(devices.at(at).id))
                places.push_back(at);
        reads.Read(devices.size());
        if (cost)
            ++cost->passes;
    }
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}

// Up to this many places the list's pointers are closed up one removal at a time; past it, in
// one pass from the first place.
constexpr size_t kMostRemovedOneByOne = 4;

// The devices at the places (ascending) taken out: the pointers after each move up, and no
// device is read or copied.
void ErasePosPlaces(QList<PosDeviceInfo>& devices, const std::vector<int>& places, PosMergeCost* cost)
{
    if (places.empty())
        return;
    qint64 moved = 0;
    if (places.size() <= kMostRemovedOneByOne) {
        for (auto at = places.rbegin(); at != places.rend(); ++at) {
            moved += devices.size() - 1 - *at;
            devices.removeAt(*at);
        }
    } else {
        // Each device kept changes places with the first one to go before it, so the ones that
        // go gather at the end.
        int kept = places.front();
        size_t next = 0;
        for (int at = places.front(); at < devices.size(); ++at) {
            if (next < places.size() && places[next] == at) {
                ++next;
                continue;
            }
            devices.swapItemsAt(kept++, at);
            ++moved;
        }
        devices.erase(devices.begin() + kept, devices.end());
    }
    if (cost)
        cost->slotsMoved += moved;
}

struct PosInsertion
{
    int place;
    int from; // in the incoming list
};

// The incoming devices put at their places of the list: appended, then every device from the
// first place on moved where it belongs in one pass of swaps, which moves the list's pointers
// and reads no device.
void InsertPosDevices(QList<PosDeviceInfo>& devices, const QList<PosDeviceInfo>& incoming,
                      const std::vector<PosInsertion>& insertions, PosMergeCost* cost)
{
    if (insertions.empty())
        return;
    const int held = devices.size();
    const int added = int(insertions.size());
    devices.reserve(held + added);
    for (const PosInsertion& insertion : insertions)
        devices.append(incoming.at(insertion.from));
    const int first = insertions.front().place;
    // Where each device from the first place on ends: one held is pushed on by the insertions
    // at or before it, the t-th inserted one stands t after its place.
    std::vector<int> target(size_t(held + added - first));
    int before = 0;
    for (int i = first; i < held; ++i) {
        while (before < added && insertions[size_t(before)].place <= i)
            ++before;
        target[size_t(i - first)] = i + before;
    }
    for (int t = 0; t < added; ++t)
        target[size_t(held + t - first)] = insertions[size_t(t)].place + t;
    for (int slot = 0; slot < int(target.size()); ++slot) {
        while (target[size_t(slot)] != slot + first) {
            const int to = target[size_t(slot)] - first;
            devices.swapItemsAt(slot + first, to + first);
            std::swap(target[size_t(slot)], target[size_t(to)]);
            if (cost)
                ++cost->slotsMoved;
        }
    }
}
} // namespace

int FindPosDevice(const QList<PosDeviceInfo>& devices, int hbId, int id)
{
    return PosPlaceOf(devices, hbId, id, PosMergeReads{nullptr});
}

void MergePosDevicesInPlace(QList<PosDeviceInfo>& devices, const QList<PosDeviceInfo>& incoming, PosMergeCost* cost,
                            PosListChanges* changes)
{
    const PosMergeReads reads{cost};
    // One device of each id, the later of two.
    QHash<int, int> lastOfId;
    lastOfId.reserve(incoming.size());
    for (int i = 0; i < incoming.size(); ++i)
        lastOfId.insert(incoming.at(i).id, i);
    // A device held under its server is replaced where it stands.
    std::vector<int> placeless;
    for (int i = 0; i < incoming.size(); ++i) {
        const PosDeviceInfo& device = incoming.at(i);
        if (lastOfId.value(device.id) != i)
            continue;
        const int at = PosPlaceOf(devices, device.hbId, device.id, reads);
        if (at >= 0) {
            devices[at] = device;
            if (changes)
                changes->replaced.push_back(at);
        } else {
            placeless.push_back(i);
        }
    }
    if (changes)
        std::sort(changes->replaced.begin(), changes->replaced.end());
    if (placeless.empty())
        return;
    // A device new to this server may be held under another one: out of its old place first.
    std::vector<std::pair<int, int>> moving;
    moving.reserve(placeless.size());
    for (int i : placeless)
        moving.emplace_back(incoming.at(i).id, incoming.at(i).hbId);
    std::vector<int> oldPlaces = PlacesOfIds(devices, moving, reads, cost);
    ErasePosPlaces(devices, oldPlaces, cost);
    std::vector<PosInsertion> insertions;
    insertions.reserve(placeless.size());
    for (int i : placeless) {
        const PosDeviceInfo& device = incoming.at(i);
        insertions.push_back({PosLowerBound(devices, device.hbId, device.id, reads), i});
    }
    // Several at one place go in their own order.
    std::sort(insertions.begin(), insertions.end(), [&incoming](const PosInsertion& a, const PosInsertion& b) {
        return a.place != b.place ? a.place < b.place : PosOrder(incoming.at(a.from), incoming.at(b.from));
    });
    InsertPosDevices(devices, incoming, insertions, cost);
    if (!changes)
        return;
    // The t-th device inserted stands t after the place it was inserted at; a device replaced
    // before moved back by those that left before it and on by those inserted at or before it.
    for (size_t t = 0; t < insertions.size(); ++t)
        changes->inserted.push_back(insertions[t].place + int(t));
    size_t gone = 0;
    size_t came = 0;
    for (int& at : changes->replaced) {
        while (gone < oldPlaces.size() && oldPlaces[gone] < at)
            ++gone;
        const int kept = at - int(gone);
        while (came < insertions.size() && insertions[came].place <= kept)
            ++came;
        at = kept + int(came);
    }
    changes->removed = std::move(oldPlaces);
}

int RemovePosDevicesInPlace(QList<PosDeviceInfo>& devices, const std::vector<int>& ids, PosMergeCost* cost,
                            PosListChanges* changes)
{
    if (ids.empty() || devices.isEmpty())
        return 0;
    const PosMergeReads reads{cost};
    std::vector<std::pair<int, int>> named;
    named.reserve(ids.size());
    for (int id : ids)
        named.emplace_back(id, kNoServer);
    std::vector<int> places = PlacesOfIds(devices, named, reads, cost);
    ErasePosPlaces(devices, places, cost);
    const int removed = int(places.size());
    if (changes)
        changes->removed = std::move(places);
    return removed;
}
