#include "lib/GlobalStore/PosDeviceInfo.h"
#include "dupfromtq/src/jsonutils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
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

void MergePosDevicesInPlace(QList<PosDeviceInfo>& devices, const QList<PosDeviceInfo>& incoming)
{
    // Many devices at once (the pushes of a storm, merged together): one sort of the whole
    // list costs less than a walk of it for each new device. The later of two wins.
    constexpr int kMostMergedInPlace = 64;
    if (incoming.size() > kMostMergedInPlace) {
        devices.append(incoming);
        devices = SortedUniquePosDevices(std::move(devices));
        return;
    }
    for (const PosDeviceInfo& device : incoming) {
        auto place = std::lower_bound(devices.begin(), devices.end(), device, PosOrder);
        if (place != devices.end() && place->id == device.id) {
            *place = device;
            continue;
        }
        // A device new to the list, or one that changed its server: out of its old place first.
        const auto old = std::find_if(devices.begin(), devices.end(),
                                      [&device](const PosDeviceInfo& kept) { return kept.id == device.id; });
        if (old != devices.end()) {
            devices.erase(old);
            place = std::lower_bound(devices.begin(), devices.end(), device, PosOrder);
        }
        devices.insert(place, device);
    }
}
