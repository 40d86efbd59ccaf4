#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QMap>
#include <QPair>
#include <QSet>

// The "Enum" reply of the alert event list as plain values: its record shape, the
// "auInfo" part it must carry, and how an update reply changes a list loaded before.
// No network and no event loop: the controller and the fuzz target share these.

// The list shape of the reply ("history" records, "total", "id", the members of an event
// record and their rule types).
WebApiListShape AlertEventListShape();

// Whether the reply's other members hold a well-formed "auInfo" (action timestamp and
// deleted records).
bool IsValidAlertAuInfo(const Json::Value& extra);

// Per recording server, the newest "update_time" of the records (kept when larger).
void ReadAlertUpdateTimes(QMap<int, qint64>& times, const RecordPtrList& records);

// The records "auInfo" reports deleted, as (recording-server id, event id); reload is set
// when one of them asks for the whole list again.
QSet<QPair<int, int>> DeletedAlertRecords(const Json::Value& extra, bool& reload);

// Applies an update reply to the list loaded before: merges its records, removes the
// deleted ones and keeps at most `keep` records. True when the list must be loaded anew
// (the server asked for it, or records were lost to the cut while the server has more).
bool ApplyAlertUpdate(RecordPtrList& list, const RecordPtrList& updates, const Json::Value& extra, int keep, int total);
