/*
 * Turns an alert event's JSON into the data roles of a list row and merges an ordered set of
 * events into a model. Store records first pass through AlertRecordJson, which makes sure they
 * carry an id, then go to the JSON overload of SyncAlertRows. That one matches rows and events by
 * id, uses IsAlertRowChanged to find outdated rows and calls the caller's row maker, which is
 * expected to use FillAlertRow. FillAlertRow also looks up the camera and server in the global
 * store, so a row reflects what the store held when it was filled.
 */
#include "main/app/Liveview/AlertRows/AlertRows.h"

#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/LenientMembers.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "main/app/Liveview/AlertRows/AlertTypeText.h"
#include "lib/Tools/UlvoModelSync.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "lib/Utils/DisplayText.h"
#include "media/common_lib/src/Utilities.h"

#include <QStandardItemModel>
#include <QStringList>
#include <cmath>

namespace {
const int kAudioPrivilege = 8; // the camera privilege bit that lets a viewer hear it

QString TextOf(const Json::Value& value)
{
    if (value.isString())
        return QString::fromStdString(value.asString());
    return QString::fromStdString(JsonToString(value, true));
}

// An application event's name as the rows show it; anything but a text reads as its JSON.
QString ShownEventName(const Json::Value& value)
{
    return value.isString() ? EventNameOf(value) : CutDisplayText(TextOf(value), kDisplayNameChars, "event name");
}

// An array gives one entry per element, and an empty array an empty list; any other value becomes
// a list of one.
QStringList EventNameListOf(const Json::Value& value)
{
    QStringList list;
    if (value.isArray()) {
        for (Json::ArrayIndex i = 0; i < value.size(); ++i)
            list.append(ShownEventName(value[i]));
    } else {
        list.append(ShownEventName(value));
    }
    return list;
}

// The camera's name as the event's reply gives it, for the rows and the player's title: a
// name of megabytes is cut here once, not measured at every paint.
QString ShownCameraName(const Json::Value& record)
{
    if (record.isObject() && record["camera_name"].isString())
        return CutDisplayText(record["camera_name"].asString(), kDisplayNameChars, "camera name");
    return CutDisplayText(StringMember(record, "camera_name"), kDisplayNameChars, "camera name");
}

// Accepts a number or a text that parses as one, so 12.5 and "12.5" give the same result. A
// missing member or unreadable text gives 0.
double DoubleMember(const Json::Value& record, const char* name)
{
    if (!record.isObject() || !record.isMember(name))
        return 0;
    const Json::Value& value = record[name];
    if (value.isDouble() || value.isInt() || value.isUInt())
        return value.asDouble();
    bool ok = false;
    const double parsed = TextOf(value).toDouble(&ok);
    return ok ? parsed : 0;
}
} // namespace

void FillAlertRow(QStandardItem* row, const Json::Value& record)
{
    if (!row)
        return;
    using namespace AlertRole;
    const int devType = IntMember(record, "devType", 0);
    const bool ofCamera = devType == 1;
    const int serverId = ofCamera ? IntMember(record, "hbId", 0) : IntMember(record, "pairedCamHbId", 0);
    const int camId = ofCamera ? IntMember(record, "cameraId", 0) : IntMember(record, "pairedCamId", 0);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    // A camera event carries the camera's own id, which the source list translates to the id on
    // its recording server; for other devices the record already names that id. Without a source
    // list a camera event gets 0 and the camera details stay at their defaults.
    const int camIdOnRec = ofCamera ? (sources ? sources->GetRecServerCamId(serverId, camId) : 0)
                                    : IntMember(record, "pairedCamIdOnRec", 0);
    const SrcItemInfo cam = sources ? sources->GetCamByRecServerId(serverId, camIdOnRec) : SrcItemInfo();
    const RecServerInfo server = GetServerInfo(serverId);
    const int id = IntMember(record, "id", 0);
    const int idOnRec = IntMember(record, "idOnRecServer", 0);
    const int start = IntMember(record, "startTime", 0);
    const int stop = IntMember(record, "stopTime", 0);
    const int reason = IntMember(record, "reason", 0);

    row->setData(id, Id);
    row->setData(0, Kind0);
    row->setData(serverId, ServerId);
    row->setData(server.ip, ServerIp);
    row->setData(server.port, ServerPort);
    row->setData(server.valid, ServerValid);
    row->setData(camId, CamId);
    row->setData(camIdOnRec, CamIdOnRec);
    row->setData(IntMember(record, "mountId", 0), MountId);
    const QString cameraName = ShownCameraName(record);
    row->setData(cameraName, CamName);
    // For other devices the record's camera_name is not used here; the name comes from the paired
    // camera found in the source list.
    row->setData(ofCamera ? cameraName : cam.name, ShownCamName);
    row->setData(StringMember(record, "folder"), Folder);
    row->setData(StringMember(record, "name"), Name);
    row->setData(MakeAlertRecordingPath(serverId, id, idOnRec), Path);
    row->setData(start, StartTime);
    row->setData(stop, StopTime);
    row->setData(SanitizeVideoType(IntMember(record, "video_type", 0)), VideoType);
    // Adding 0.5 before the floor rounds to the nearest whole number: 2.4 becomes 2 and 2.5
    // becomes 3.
    row->setData(int(std::floor(DoubleMember(record, "eventSize") + 0.5)), SizeMb);
    row->setData(IntMember(record, "resoW", 0), ResoW);
    row->setData(IntMember(record, "resoH", 0), ResoH);
    bool hasAudio = !StringMember(record, "audio_format").isEmpty();
    // Viewers also need the audio bit on the camera: privilege 12 contains 8 and keeps the sound,
    // 7 does not. Other users depend on the audio format alone.
    if (hasAudio && IsViewerUser())
        hasAudio = (cam.privilege & kAudioPrivilege) != 0;
    row->setData(hasAudio, HasAudio);
    row->setData(BoolMember(record, "archived"), Archived);
    row->setData(BoolMember(record, "recording"), Recording);
    row->setData(BoolMember(record, "closing"), Closing);
    row->setData(BoolMember(record, "blFileDel"), FileDeleted);
    row->setData(devType, DevType);
    row->setData(camId > 0, HasCamera);
    TimeInfo* time = GlobalStore::GetTimeInfo();
    row->setData(time ? time->FormatTime(uint(start), QStringLiteral("yyyy/MM/dd hh:mm:ss")) : QString(), StartText);
    row->setData(FormatSecsHhMmSs(stop - start), DurationText);
    row->setData(reason, Reason);
    // Names are stored only for reasons above the low 24 bits, so 16777215 has none and 16777216
    // can. Otherwise the role is not set at all, as with FisheyeParam below, and readers must
    // expect it to be missing.
    if (reason > 0xFFFFFF && record.isObject() && record.isMember("event_name") && !record["event_name"].isNull())
        row->setData(EventNameListOf(record["event_name"]), EventNames);
    row->setData(1, RowKind);
    if (record.isObject() && record.isMember("fisheyeParam"))
        row->setData(QString::fromStdString(JsonToString(record["fisheyeParam"], true)), FisheyeParam);
    row->setData(BoolMember(record, "fisheye_origin_view"), FisheyeOrigin);
}

// The sign follows the descending order of the list: row 120 against record 100 gives -1, because
// the row comes first; row 100 against record 120 gives 1.
int CompareAlertRowId(const QModelIndex& row, const Json::Value& record)
{
    const int rowId = row.data(AlertRole::Id).toInt();
    const int recordId = IntMember(record, "id", 0);
    if (rowId == recordId)
        return 0;
    return recordId < rowId ? -1 : 1;
}

// Other fields are not compared: a stop time that changes alone leaves the row as it is, while the
// end of a recording flips its flag and marks the row as changed.
bool IsAlertRowChanged(const QModelIndex& row, const Json::Value& record)
{
    if (row.data(AlertRole::Reason).toInt() != IntMember(record, "reason", 0))
        return true;
    if (row.data(AlertRole::Recording).toBool() != BoolMember(record, "recording"))
        return true;
    return row.data(AlertRole::Archived).toBool() != BoolMember(record, "archived");
}

// Both sides must run from the highest id down, as they are walked together. With rows 9, 7, 5 and
// records 10, 7, 5, event 10 is inserted before row 9, row 9 is removed when record 7 is reached,
// and 7 and 5 stay if unchanged. Without a row maker new rows are empty items.
void SyncAlertRows(QStandardItemModel* model, const QList<Json::Value>& records, const AlertRowMaker& makeRow)
{
    // The shared sync removes rows that sort before the record; here a row sorts before
    // the record when its id is higher (CompareAlertRowId -1).
    SyncModelRows<Json::Value>(
        model, records.size(), [&records](int i) { return records.at(i); },
        [](const QModelIndex& row, const Json::Value& record) { return CompareAlertRowId(row, record); },
        [](const QModelIndex& row, const Json::Value& record) { return IsAlertRowChanged(row, record); },
        [&makeRow](const Json::Value& record) { return makeRow ? makeRow(record) : new QStandardItem; });
}

Json::Value AlertRecordJson(const RecordPtr& record)
{
    if (!record)
        return Json::Value();
    Json::Value data = record->data.isObject() ? record->data : Json::Value(Json::objectValue);
    // Without an id the event would read as id 0 and be matched and sorted wrongly. The record's
    // own id is text, so "57" becomes 57, and text that is not a number becomes 0. The id is added
    // to a copy, and the stored record stays as it was.
    if (!data.isMember("id") || data["id"].isNull())
        data["id"] = QString::fromStdString(record->id).toInt();
    return data;
}

void SyncAlertRows(QStandardItemModel* model, const RecordPtrList& records, const AlertRowMaker& makeRow)
{
    // The events are converted up front so that the sync can fetch them by index; their order is
    // kept, so the records must already be sorted by descending id.
    QList<Json::Value> events;
    events.reserve(records.size());
    for (const RecordPtr& record : records)
        events.append(AlertRecordJson(record));
    SyncAlertRows(model, events, makeRow);
}
