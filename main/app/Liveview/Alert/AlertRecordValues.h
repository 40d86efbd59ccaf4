#pragma once
#include "lib/WebApiStore/WebApiRecord.h"

#include <QPair>
#include <QSet>

// Values of alert event records. Server data writes numbers as numbers or as numeric
// text; a member that is neither reads as 0 (and is logged).
int AlertJsonInt(const Json::Value& value);
qint64 AlertJsonInt64(const Json::Value& value);
int AlertRecordInt(const RecordPtr& record, const char* key);
qint64 AlertRecordInt64(const RecordPtr& record, const char* key);
// The event id (the record's id member).
int AlertRecordId(const RecordPtr& record);

// Merges update records into a list ordered newest first: a record with the id, "devType"
// and recording server of a listed one replaces it in place; the others go in by start
// time, those older than every listed one at the end.
void MergeAlertEvents(RecordPtrList& list, const RecordPtrList& updates);
// Removes the records named as (recording-server id, event id).
void RemoveDeletedAlertEvents(RecordPtrList& list, const QSet<QPair<int, int>>& gone);
