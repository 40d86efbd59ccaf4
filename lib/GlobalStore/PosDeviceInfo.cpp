#include "lib/GlobalStore/PosDeviceInfo.h"
#include "dupfromtq/src/jsonutils.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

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

void FillPosDevice(PosDeviceInfo& d, const Json::Value& object)
{
    ReadPosConnection(d.connection, object);
    d.parsingRule = TransParsingRule(object.isObject() ? object["pos_parsing_rule"] : Json::Value());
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

namespace {
bool PosOrder(const PosDeviceInfo& a, const PosDeviceInfo& b)
{
    return a.hbId != b.hbId ? a.hbId < b.hbId : a.id < b.id;
}
}

void SortPosDevices(QList<PosDeviceInfo>& devices)
{
    std::stable_sort(devices.begin(), devices.end(), [](const PosDeviceInfo& a, const PosDeviceInfo& b) {
        return a.hbId != b.hbId ? a.hbId < b.hbId : a.id < b.id;
    });
}

QList<PosDeviceInfo> SortedUniquePosDevices(QList<PosDeviceInfo> devices)
{
    QHash<int, int> lastOfId;
    lastOfId.reserve(devices.size());
    for (int i = 0; i < devices.size(); ++i)
        lastOfId.insert(devices.at(i).id, i);
    // Positions are sorted, not the devices: a device is moved once, into its place.
    std::vector<int> kept;
    kept.reserve(static_cast<size_t>(lastOfId.size()));
    for (int i = 0; i < devices.size(); ++i)
        if (lastOfId.value(devices.at(i).id) == i)
            kept.push_back(i);
    std::stable_sort(kept.begin(), kept.end(),
                     [&devices](int a, int b) { return PosOrder(devices.at(a), devices.at(b)); });
    QList<PosDeviceInfo> sorted;
    sorted.reserve(static_cast<int>(kept.size()));
    for (int i : kept)
        sorted.append(std::move(devices[i]));
    return sorted;
}

void MergePosDevicesInPlace(QList<PosDeviceInfo>& devices, const QList<PosDeviceInfo>& incoming)
{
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
