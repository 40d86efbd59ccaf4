/*
 * Turns the JSON replies for the source types into tree items whose data sits in the SRC_COL_
 * columns. Each reader appends to a SrcItemList without clearing it first and, where a required
 * member is absent, may note its name in missingKey. Fisheye views, ports and mounted or archived
 * cameras become child items. Views of cameras on other servers come in a second reply:
 * ReadCameraList raises needsRemoteFisheye, and ApplyRemoteFisheye adds them to the items already
 * made. MakeRecords then copies the items' values into plain records, and the two clear methods
 * delete what the list still holds.
 */
#include "gui/Tree/UlvoSrcTreeReaders.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/Tree/UlvoSrcItem.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/DeviceStatus.h"

#include <QHash>
#include <QPair>
#include <QThreadPool>
#include <QStringList>
#include <QTreeWidgetItem>
#include <algorithm>

namespace {
void Set(QTreeWidgetItem* item, int column, const QVariant& value)
{
    item->setData(column, Qt::EditRole, value);
}

// A column that was never set reads as 0, just like a stored 0. ApplyRemoteFisheye relies on this
// for items without a stream column.
int ColInt(const QTreeWidgetItem* item, int column)
{
    return item->data(column, Qt::EditRole).toInt();
}

QString Str(const Json::Value& object, const char* name)
{
    return QString::fromStdString(GetJsonString(object, name, ""));
}

int Int(const Json::Value& object, const char* name, int fallback = 0)
{
    return GetJsonIntInRange(object, name, fallback);
}

// Null is ruled out separately, since some jsoncpp releases let isObject() and isArray() hold for
// a null value too.
bool IsRealObject(const Json::Value& value)
{
    return !value.isNull() && value.isObject();
}

bool IsRealArray(const Json::Value& value)
{
    return !value.isNull() && value.isArray();
}

// The array member, or null with the key noted when the reply lacks it.
const Json::Value* Member(const Json::Value& data, const char* name, SrcItemList* out)
{
    // The first missing key is kept if several are looked up. The pointer returned leads into data
    // and is valid as long as data is; whether it is really an array is left to the caller to
    // check.
    if (!IsRealObject(data) || !data.isMember(name)) {
        if (out->missingKey.isEmpty())
            out->missingKey = QString::fromLatin1(name);
        return nullptr;
    }
    return &data[name];
}

// Records 0 .. total-1 that exist: "total" may claim more than the array holds.
Json::ArrayIndex RecordCount(const Json::Value& data, const Json::Value& list)
{
    const int total = Int(data, "total", 0);
    const Json::ArrayIndex size = IsRealArray(list) ? list.size() : 0;
    // Total 10 with 3 records gives 3, total 2 with 5 records gives 2. The sign is tested before
    // the cast, because -1 as an unsigned index would become huge and let the whole array through.
    return total <= 0 ? 0 : std::min<Json::ArrayIndex>(size, Json::ArrayIndex(total));
}

// A new item with the columns every reader sets first.
QTreeWidgetItem* NewItem(const QString& name, int position, int type, int hbId, int id)
{
    auto* item = new QTreeWidgetItem;
    Set(item, SRC_COL_NAME, name);
    Set(item, SRC_COL_POSITION, position);
    Set(item, SRC_COL_TYPE, type);
    Set(item, SRC_COL_HBID, hbId);
    Set(item, SRC_COL_ID, id);
    return item;
}

void SetTooltips(QTreeWidgetItem* item, const QString& iconTip, const QString& textTip)
{
    // The order is fixed: icon tip first, text tip second.
    Set(item, SRC_COL_TOOLTIPS, QStringList{iconTip, textTip});
}

// Gives a child the identity and state of its parent, so the parent's columns have to be set
// before children are added. A column the parent lacks, such as the device type of an I/O module,
// reads as 0 in the child too.
void CopyFromParent(QTreeWidgetItem* child, const QTreeWidgetItem* parent)
{
    for (int column : {SRC_COL_HBID, SRC_COL_ID, SRC_COL_ID_ON_SERVER, SRC_COL_STATUS, SRC_COL_DEVICE_TYPE})
        Set(child, column, parent->data(column, Qt::EditRole));
}

// A view shares type, server and id with its camera; the region id in SRC_COL_SUB_ID is what tells
// it from the camera, whose sub id is 0. If regions is not an array, the camera simply gets no
// views.
void AddFisheyeViews(QTreeWidgetItem* camera, const Json::Value& regions)
{
    if (!IsRealArray(regions))
        return;
    for (Json::ArrayIndex j = 0; j < regions.size(); ++j) {
        const Json::Value& region = regions[j];
        auto* view = new QTreeWidgetItem;
        const QString name = GetFisheyeRegionName(Str(region, "name"), Int(region, "type"));
        Set(view, SRC_COL_NAME, name);
        Set(view, SRC_COL_PARENT_NAME, camera->data(SRC_COL_NAME, Qt::EditRole));
        Set(view, SRC_COL_POSITION, int(j));
        Set(view, SRC_COL_TYPE, SRC_TREE_CAMERA);
        CopyFromParent(view, camera);
        Set(view, SRC_COL_SUB_ID, Int(region, "id"));
        Set(view, SRC_COL_REGION_TYPE, Int(region, "type"));
        SetTooltips(view, GetFisheyeRegionTypeText(Int(region, "type")), name);
        camera->addChild(view);
    }
}

// Serves cameras and I/O modules alike: the port takes over its parent's type, and SRC_COL_IS_PORT
// with the port index and type marks it as a port.
void AddIOPorts(QTreeWidgetItem* parent, const Json::Value& record)
{
    int k = 0;
    for (const IOPortRecord& port : ParseIOPortList(record)) {
        if (port.type != 1 && port.type != 3)
            continue;
        auto* item = new QTreeWidgetItem;
        Set(item, SRC_COL_NAME, port.name);
        // Counts the kept ports alone: port types 1, 2, 3 give two items at positions 0 and 1. The
        // port's own index goes into SRC_COL_PORT_IDX.
        Set(item, SRC_COL_POSITION, k++);
        Set(item, SRC_COL_TYPE, parent->data(SRC_COL_TYPE, Qt::EditRole));
        CopyFromParent(item, parent);
        SetTooltips(item, GetText(port.type == 1 ? 1916 : 1993), port.name);
        Set(item, SRC_COL_PORT_IDX, port.index);
        Set(item, SRC_COL_PORT_TYPE, port.type);
        Set(item, SRC_COL_IS_PORT, true);
        Set(item, SRC_COL_PAIRED_CAM, port.camId);
        parent->addChild(item);
    }
}
} // namespace

// Takes a snapshot of an item and, by recursion, of its children. Names and ids are copied, so
// later changes to the item do not show in the record, while record.item still points to the item
// and must not be used after its deletion. The case-folded name is worked out once here, for
// comparisons that ignore case.
SrcRecord MakeSrcRecord(QTreeWidgetItem* item)
{
    SrcRecord record;
    record.item = item;
    record.key = GetItemKey(item);
    record.type = ColInt(item, SRC_COL_TYPE);
    record.hbId = ColInt(item, SRC_COL_HBID);
    record.id = ColInt(item, SRC_COL_ID);
    record.rank = quint32(GetSortRank(record.type));
    record.name = item->data(SRC_COL_NAME, Qt::EditRole).toString();
    record.foldedName = record.name.toCaseFolded();
    record.children.reserve(size_t(item->childCount()));
    for (int c = 0; c < item->childCount(); ++c)
        record.children.push_back(MakeSrcRecord(item->child(c)));
    return record;
}

// Covers items but not inactive, with records in the order of items. It has to run again after
// items changes.
void SrcItemList::MakeRecords()
{
    records.clear();
    records.reserve(size_t(items.size()));
    for (QTreeWidgetItem* item : qAsConst(items))
        records.push_back(MakeSrcRecord(item));
}

// Deleting an item deletes its children with it. What is still in the lists is owned here, so an
// item handed to a tree has to leave them first or it is deleted there as well. The records go
// too, as they point to the deleted items.
void SrcItemList::Clear()
{
    qDeleteAll(items);
    qDeleteAll(inactive);
    items.clear();
    inactive.clear();
    records.clear();
    needsRemoteFisheye = false;
    missingKey.clear();
}

// Deletes short lists at once and hands long ones to a worker: 999 items go here, 1000 go to the
// pool. Only top-level items are counted, not their children.
void SrcItemList::ClearOnPoolThread()
{
    records.clear();
    if (items.size() + inactive.size() < 1000) {
        Clear();
        return;
    }
    // Collected items belong to no view, so nothing of the GUI thread sees them go.
    QList<QTreeWidgetItem*> garbage = items + inactive;
    // Emptied before Clear runs, so that it resets the other fields without deleting the items a
    // second time. The lambda holds its own copy of the list.
    items.clear();
    inactive.clear();
    Clear();
    QThreadPool::globalInstance()->start([garbage]() { qDeleteAll(garbage); });
}

// Returns ports of every type in list order; AddIOPorts does the filtering. A record without a
// usable io_list gives an empty list.
QList<IOPortRecord> ParseIOPortList(const Json::Value& record)
{
    QList<IOPortRecord> ports;
    if (!IsRealObject(record) || !record.isMember("io_list") || !IsRealArray(record["io_list"]))
        return ports;
    const Json::Value& list = record["io_list"];
    const Json::Value pairing = record.isMember("io_port_pairing") ? record["io_port_pairing"] : Json::Value();
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        IOPortRecord port;
        port.index = Int(list[i], "idx", -1);
        port.type = Int(list[i], "io_type", 0);
        port.name = Str(list[i], "name");
        // The pairing comes either as an array indexed by port or as an object keyed by the port
        // number: port 2 looks at element 2 or at member "2". A negative index must not reach the
        // cast, where it would turn into a large number. With no match, camId keeps its default.
        if (IsRealArray(pairing) && port.index >= 0 && Json::ArrayIndex(port.index) < pairing.size())
            port.camId = Int(pairing[Json::ArrayIndex(port.index)], "cam_id", 0);
        else if (IsRealObject(pairing) && pairing.isMember(std::to_string(port.index)))
            port.camId = Int(pairing[std::to_string(port.index)], "cam_id", 0);
        ports.append(port);
    }
    return ports;
}

// Splits the cameras into items and inactive and adds children according to mode: fisheye views in
// modes 3, 4 and 6, ports in mode 1, so a camera never gets both kinds.
void ReadCameraList(const Json::Value& data, int mode, SrcItemList* out)
{
    const Json::Value* cameras = Member(data, "cameras", out);
    // A missing "total" replaces a key noted before it, so when both members are absent, "total"
    // is the one reported.
    if (!IsRealObject(data) || !data.isMember("total")) {
        out->missingKey = QStringLiteral("total");
        return;
    }
    if (!cameras)
        return;
    const bool fisheye = mode == 3 || mode == 4 || mode == 6;
    const Json::ArrayIndex count = RecordCount(data, *cameras);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& record = (*cameras)[i];
        auto* item = new QTreeWidgetItem;
        const QString name = Str(record, "name");
        const int status = Int(record, "camStatus");
        const int deviceType = Int(record, "deviceType");
        const int owner = Int(record, "ownerHbId");
        const QString suffix = GetCamStatusText(status);
        Set(item, SRC_COL_NAME, name);
        // The index in the reply, counted over inactive cameras too, so positions in items can
        // have gaps.
        Set(item, SRC_COL_POSITION, int(i));
        Set(item, SRC_COL_TYPE, SRC_TREE_CAMERA);
        Set(item, SRC_COL_HBID, owner);
        Set(item, SRC_COL_ID, Int(record, "id"));
        Set(item, SRC_COL_ID_ON_SERVER, Int(record, "camIdOnRecServer"));
        Set(item, SRC_COL_SUB_ID, 0);
        Set(item, SRC_COL_STATUS, status);
        Set(item, SRC_COL_DEVICE_TYPE, deviceType);
        SetTooltips(item, GetCameraTypeText(deviceType) + suffix, name + suffix);
        Set(item, SRC_COL_FISHEYE_STREAM, Int(record, "stmFisheyeType"));
        Set(item, SRC_COL_IS_PORT, false);
        // Status 8 and 11 are set aside in every mode, status 2 in all but mode 4. These cameras
        // get no children and do not ask for remote fisheye data.
        if (status == 8 || status == 11 || (status == 2 && mode != 4)) {
            out->inactive.append(item);
            continue;
        }
        out->items.append(item);
        if (fisheye) {
            // Owner 0 has its regions in this very record. For other owners the flag is raised
            // without looking at the stream type, so it can be set even if none of those cameras
            // turns out to be a fisheye.
            if (owner != 0)
                out->needsRemoteFisheye = true;
            else if (Int(record, "stmFisheyeType") != 0 && record.isMember("feRegionList"))
                AddFisheyeViews(item, record["feRegionList"]);
        }
        if (mode == 1 && record.isMember("io_list"))
            AddIOPorts(item, record);
    }
}

// Expects feRegion to map server ids to arrays of records. A record with id 12 under "3" goes to
// the camera whose SRC_COL_HBID is 3 and whose SRC_COL_ID_ON_SERVER is 12; SRC_COL_ID plays no
// part. Children of items are not searched.
void ApplyRemoteFisheye(const Json::Value& data, const QList<QTreeWidgetItem*>& items)
{
    if (!IsRealObject(data) || !data.isMember("feRegion") || !IsRealObject(data["feRegion"]))
        return;
    // The fisheye cameras by server and id there, in list order, found in one walk: a site's
    // records times its cameras would hold the GUI thread for seconds.
    QHash<QPair<int, int>, QList<QTreeWidgetItem*>> fisheyeCameras;
    for (QTreeWidgetItem* camera : items)
        if (ColInt(camera, SRC_COL_FISHEYE_STREAM) != 0 && ColInt(camera, SRC_COL_TYPE) == SRC_TREE_CAMERA)
            fisheyeCameras[qMakePair(ColInt(camera, SRC_COL_HBID), ColInt(camera, SRC_COL_ID_ON_SERVER))].append(
                camera);
    const Json::Value& servers = data["feRegion"];
    for (const std::string& serverName : servers.getMemberNames()) {
        bool ok = false;
        const int serverId = QString::fromStdString(serverName).toInt(&ok);
        const Json::Value& records = servers[serverName];
        // A member whose name is not a number, or whose value is not an array, is passed over and
        // the other servers are still read.
        if (!ok || !IsRealArray(records))
            continue;
        for (Json::ArrayIndex r = 0; r < records.size(); ++r) {
            const Json::Value& record = records[r];
            if (!IsRealObject(record) || !record.isMember("feRegionList") || !IsRealArray(record["feRegionList"]) ||
                record["feRegionList"].size() == 0)
                continue;
            const auto found = fisheyeCameras.constFind(qMakePair(serverId, Int(record, "id")));
            if (found == fisheyeCameras.constEnd())
                continue;
            for (QTreeWidgetItem* camera : found.value()) {
                // The reply may list the logged-in server's cameras too, whose views came with
                // the camera list: a camera that has its views keeps them, not a second copy.
                if (camera->childCount() == 0)
                    AddFisheyeViews(camera, record["feRegionList"]);
            }
        }
    }
}

// Reads the whole array, without a "total" to limit it. Groups have no state of their own in the
// reply, so their status is always 1.
void ReadCamGroupList(const Json::Value& data, SrcItemList* out)
{
    const Json::Value* groups = Member(data, "data", out);
    if (!groups || !IsRealArray(*groups))
        return;
    for (Json::ArrayIndex i = 0; i < groups->size(); ++i) {
        const Json::Value& record = (*groups)[i];
        const QString name = Str(record, "name");
        QTreeWidgetItem* item = NewItem(name, int(i), SRC_TREE_CAMGROUP, Int(record, "ownerHbId"), Int(record, "id"));
        Set(item, SRC_COL_SUB_ID, 0);
        Set(item, SRC_COL_STATUS, 1);
        SetTooltips(item, GetText(3378), name);
        const Json::Value camList =
            IsRealObject(record) && record.isMember("camList") ? record["camList"] : Json::Value();
        // The camera list is copied onto the heap, so the item does not depend on the reply
        // staying alive. Without a camList the copy is a null JSON value, not a null pointer.
        Set(item, SRC_COL_CAM_LIST, QVariant::fromValue(JsonValuePtr(new Json::Value(camList))));
        out->items.append(item);
    }
}

// Here "total" is looked at first and ends the reading when absent; the maps all get server id 0.
void ReadEmapList(const Json::Value& data, SrcItemList* out)
{
    if (!IsRealObject(data) || !data.isMember("total")) {
        out->missingKey = QStringLiteral("total");
        return;
    }
    const Json::Value* maps = Member(data, "emap", out);
    if (!maps)
        return;
    const Json::ArrayIndex count = RecordCount(data, *maps);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& record = (*maps)[i];
        const QString name = Str(record, "name");
        QTreeWidgetItem* item = NewItem(name, int(i), SRC_TREE_EMAP, 0, Int(record, "id"));
        Set(item, SRC_COL_STATUS, 1);
        SetTooltips(item, GetText(3398), name);
        out->items.append(item);
    }
}

void ReadMountList(const Json::Value& data, SrcItemList* out)
{
    const Json::Value* mounts = Member(data, "eventmount", out);
    if (!mounts || !IsRealArray(*mounts))
        return;
    for (Json::ArrayIndex i = 0; i < mounts->size(); ++i) {
        const Json::Value& record = (*mounts)[i];
        // Keeps enabled mounts with status 0. The fallbacks, false and 3, make a record that lacks
        // either member drop out.
        if (!GetJsonBool(record, "enable", false) || Int(record, "status", 3) != 0)
            continue;
        const QString name = Str(record, "name");
        QTreeWidgetItem* mount = NewItem(name, int(i), SRC_TREE_MOUNT, 0, Int(record, "id"));
        Set(mount, SRC_COL_SUB_ID, 0);
        SetTooltips(mount, GetText(1422), name);
        const Json::Value cams = record.isMember("camlist") ? record["camlist"] : Json::Value();
        // A missing or malformed camlist ends the loop at once, and the mount is listed without
        // children.
        for (Json::ArrayIndex j = 0; IsRealArray(cams) && j < cams.size(); ++j) {
            const Json::Value& cam = cams[j];
            auto* child = new QTreeWidgetItem;
            const QString camName = Str(cam, "name");
            const bool fisheye = IsRealObject(cam) && cam.isMember("fisheyeParam") && cam["fisheyeParam"].size() > 0;
            Set(child, SRC_COL_NAME, camName);
            Set(child, SRC_COL_PARENT_NAME, name);
            Set(child, SRC_COL_POSITION, int(j));
            Set(child, SRC_COL_TYPE, SRC_TREE_MOUNT);
            Set(child, SRC_COL_HBID, 0);
            // The id is the mount's, and the camera's own id goes into the sub id: camera 7 of
            // mount 2 has id 2 and sub id 7, while the mount itself has sub id 0.
            Set(child, SRC_COL_ID, Int(record, "id"));
            Set(child, SRC_COL_SUB_ID, Int(cam, "id"));
            // The device type is derived, not read: 8 for a camera with a non-empty fisheyeParam,
            // otherwise 0.
            Set(child, SRC_COL_DEVICE_TYPE, fisheye ? 8 : 0);
            SetTooltips(child, GetText(fisheye ? 894 : 3377), camName);
            mount->addChild(child);
        }
        out->items.append(mount);
    }
}

// This reply is the array itself, with no member around it. A reply of another kind therefore
// leaves the list as it was and notes no missing key.
void ReadDoorList(const Json::Value& data, SrcItemList* out)
{
    if (!IsRealArray(data))
        return;
    for (Json::ArrayIndex i = 0; i < data.size(); ++i) {
        const Json::Value& record = data[i];
        // Mapped once here, because both the status column and GetDoorStatusSuffix work with the
        // mapped value. A record without a status is mapped from 1.
        const int status = SrcItemFlagToViewType(Int(record, "status", 1));
        const QString name = Str(record, "name");
        QTreeWidgetItem* item = NewItem(name, int(i), SRC_TREE_DOOR, 0, Int(record, "id"));
        Set(item, SRC_COL_DOOR_CAM_ID, Int(record, "cam_id_on_server"));
        Set(item, SRC_COL_DOOR_CAM_HBID, Int(record, "cam_hb_id"));
        Set(item, SRC_COL_STATUS, status);
        SetTooltips(item, GetText(393), name + GetDoorStatusSuffix(status));
        out->items.append(item);
    }
}

// Unlike ReadCameraList it sets no module aside for its status; the state shows in the status
// column and the tooltips. Ports are added in mode 1.
void ReadIOModuleList(const Json::Value& data, int mode, SrcItemList* out)
{
    const Json::Value* modules = Member(data, "modules", out);
    if (!modules || !IsRealArray(*modules))
        return;
    for (Json::ArrayIndex i = 0; i < modules->size(); ++i) {
        const Json::Value& record = (*modules)[i];
        auto* item = new QTreeWidgetItem;
        const QString name = Str(record, "name");
        const int status = Int(record, "status");
        const QString suffix = GetCamStatusText(status);
        Set(item, SRC_COL_NAME, name);
        Set(item, SRC_COL_POSITION, int(i));
        Set(item, SRC_COL_TYPE, SRC_TREE_IOMODULE);
        Set(item, SRC_COL_HBID, Int(record, "owner_hb_id"));
        Set(item, SRC_COL_ID, Int(record, "id"));
        Set(item, SRC_COL_ID_ON_SERVER, Int(record, "id_on_rec_server"));
        Set(item, SRC_COL_STATUS, status);
        SetTooltips(item, GetText(3417) + suffix, name + suffix);
        Set(item, SRC_COL_IS_PORT, false);
        if (mode == 1 && IsRealObject(record) && record.isMember("io_list"))
            AddIOPorts(item, record);
        out->items.append(item);
    }
}

void ReadPosList(const Json::Value& data, SrcItemList* out)
{
    // Without a "data" member the list stays null, RecordCount gives 0 and nothing is read; no
    // missing key is noted.
    const Json::Value list = IsRealObject(data) && data.isMember("data") ? data["data"] : Json::Value();
    const Json::ArrayIndex count = RecordCount(data, list);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        const Json::Value& record = list[i];
        const int raw = Int(record, "status");
        // Raw status 3 is left out, but positions still follow the reply: raw statuses 0, 3, 1
        // give items at positions 0 and 2.
        if (raw == 3)
            continue;
        auto* item = new QTreeWidgetItem;
        const QString name = Str(record, "name");
        const QString suffix = GetPosStatusSuffix(raw);
        Set(item, SRC_COL_NAME, name);
        Set(item, SRC_COL_POSITION, int(i));
        Set(item, SRC_COL_TYPE, SRC_TREE_POS);
        Set(item, SRC_COL_HBID, Int(record, "hb_id"));
        Set(item, SRC_COL_ID, Int(record, "id"));
        Set(item, SRC_COL_ID_ON_SERVER, Int(record, "id_on_rec_server"));
        // Both forms are stored, since the mapped status alone would lose the raw one, from which
        // the suffix above is made.
        Set(item, SRC_COL_STATUS, MapPosStatus(raw));
        Set(item, SRC_COL_POS_RAW_STATUS, raw);
        Set(item, SRC_COL_PAIRED_CAM, Int(record, "pairedcam_id"));
        SetTooltips(item, GetText(4939) + suffix, name + suffix);
        out->items.append(item);
    }
}

namespace {
// The members of an object keyed by decimal ids, in ascending id order.
std::vector<std::pair<int, std::string>> ById(const Json::Value& object)
{
    std::vector<std::pair<int, std::string>> ids;
    if (!IsRealObject(object))
        return ids;
    for (const std::string& name : object.getMemberNames()) {
        bool ok = false;
        const int id = QString::fromStdString(name).toInt(&ok);
        if (ok)
            ids.emplace_back(id, name);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The archive type and a stream type of 0 keep these cameras out of ApplyRemoteFisheye. archId
// ties the camera to its task, so the same camera in two tasks can be told apart.
QTreeWidgetItem* ArchiveCamera(const Json::Value& record, int position, int cameraId, int idOnServer, int archId)
{
    auto* item = new QTreeWidgetItem;
    const QString name = Str(record, "newName");
    const int deviceType = Int(record, "deviceType");
    Set(item, SRC_COL_NAME, name);
    Set(item, SRC_COL_POSITION, position);
    Set(item, SRC_COL_TYPE, SRC_TREE_ARCHIVE);
    Set(item, SRC_COL_HBID, 0);
    Set(item, SRC_COL_ID, cameraId);
    Set(item, SRC_COL_ID_ON_SERVER, idOnServer);
    Set(item, SRC_COL_SUB_ID, 0);
    Set(item, SRC_COL_ARCH_ID, archId);
    Set(item, SRC_COL_STATUS, 1);
    Set(item, SRC_COL_DEVICE_TYPE, deviceType);
    SetTooltips(item, GetCameraTypeText(deviceType), name);
    Set(item, SRC_COL_FISHEYE_STREAM, 0);
    return item;
}
} // namespace

// QMap iterates by ascending key, so tasks come in the order of their ids, and n runs along as
// their position. The task's id is its own SRC_COL_ID and the SRC_COL_ARCH_ID of its cameras. A
// task without "enabled" counts as enabled.
void ReadArchiveTasks(const QMap<int, Json::Value>& tasks, SrcItemList* out)
{
    int n = 0;
    for (auto it = tasks.constBegin(); it != tasks.constEnd(); ++it, ++n) {
        const Json::Value& task = it.value();
        auto* item = new QTreeWidgetItem;
        const QString name = Str(task, "name");
        Set(item, SRC_COL_NAME, name);
        Set(item, SRC_COL_POSITION, n);
        Set(item, SRC_COL_TYPE, SRC_TREE_ARCHIVE);
        Set(item, SRC_COL_HBID, 0);
        Set(item, SRC_COL_ID, it.key());
        Set(item, SRC_COL_SUB_ID, 0);
        SetTooltips(item, GetText(200), name);
        Set(item, SRC_COL_ARCH_ENABLED, GetJsonBool(task, "enabled", true));
        Set(item, SRC_COL_ARCH_STATUS, Int(task, "status"));
        const Json::Value cameras = IsRealObject(task) && task.isMember("cameras") ? task["cameras"] : Json::Value();
        int position = 0;
        // The camera id is the member's name in number form, and the id on the server is given as
        // 0.
        for (const auto& camera : ById(cameras))
            item->addChild(ArchiveCamera(cameras[camera.second], position++, camera.first, 0, it.key()));
        out->items.append(item);
    }
}

// Lists the cameras of one task without a task item above them. Unlike in ReadArchiveTasks, both
// ids come from the record's "id" rather than the member name, and the order is the text order of
// the names, so "10" precedes "9".
void ReadArchiveTaskCameras(const Json::Value& task, int archId, SrcItemList* out)
{
    const Json::Value cameras = IsRealObject(task) && task.isMember("cameras") ? task["cameras"] : Json::Value();
    if (!IsRealObject(cameras))
        return;
    int position = 0;
    for (const std::string& name : cameras.getMemberNames()) {
        const Json::Value& record = cameras[name];
        QTreeWidgetItem* item = ArchiveCamera(record, position++, Int(record, "id"), Int(record, "id"), archId);
        Set(item, SRC_COL_IS_PORT, false);
        out->items.append(item);
    }
}
