#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QList>
#include <functional>

class QModelIndex;
class QStandardItem;
class QStandardItemModel;

// One alert event as a list row: a QStandardItem whose data roles carry the event, with the
// role numbers of recording rows, so the recording player reads both alike. The alert
// history and the alert panel share this format and each adds roles of its own.
namespace AlertRole {
enum {
    Id = 256,
    Kind0 = 257,
    ServerId = 261,
    ServerIp = 262,
    ServerPort = 263,
    ServerValid = 264,
    CamId = 265,
    CamIdOnRec = 266,
    MountId = 267,
    CamName = 268,
    ShownCamName = 269,
    Folder = 270,
    Name = 271,
    Path = 273,
    StartTime = 274,
    StopTime = 275,
    VideoType = 276,
    SizeMb = 277,
    ResoW = 278,
    ResoH = 279,
    HasAudio = 280,
    Archived = 281,
    Recording = 282,
    Closing = 283,
    FileDeleted = 284,
    DevType = 285,
    HasCamera = 286,
    StartText = 287,
    DurationText = 288,
    Reason = 295,
    EventNames = 296,
    RowKind = 300,
    FisheyeParam = 301,
    FisheyeOrigin = 303,
};
}

// Sets the roles above from an alert event record. For a camera event (devType 1) the row's
// camera is the event's own; for other devices it is the paired camera the record names.
void FillAlertRow(QStandardItem* row, const Json::Value& record);

// Makes a new row for a record (each list fills its own roles after FillAlertRow).
using AlertRowMaker = std::function<QStandardItem*(const Json::Value& record)>;

// Brings the model's rows in line with the records; both are ordered by id, highest first.
// Rows whose event is unchanged keep their items, selection and later roles.
// Records of the alert store: their data, with "id" taken from the record when the data lacks it.
void SyncAlertRows(QStandardItemModel* model, const QList<Json::Value>& records, const AlertRowMaker& makeRow);
void SyncAlertRows(QStandardItemModel* model, const RecordPtrList& records, const AlertRowMaker& makeRow);
// A store record's data as one event record (see above); null for a null record.
Json::Value AlertRecordJson(const RecordPtr& record);

// 0 when the row holds the record's event; -1 when the record's id is smaller; 1 when greater.
int CompareAlertRowId(const QModelIndex& row, const Json::Value& record);
// Whether the reason, the recording flag or the lock of the event changed.
bool IsAlertRowChanged(const QModelIndex& row, const Json::Value& record);
