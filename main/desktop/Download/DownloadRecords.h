#pragma once
#include "lib/Json/JsonValue.h"
#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QList>
#include <QString>

// The download history: the client setting "DownloadHistory", one compact JSON
// object {"maximum_id": n, "record_list": [records, oldest first]}. Every function
// reads the setting afresh and writes back that one key only, leaving the rest of
// the client settings as they are. GUI thread only.
//
// A stored text that is empty or no such object reads as an empty history; the
// next write replaces it. Every write, the start-up repair's included, stays within
// kMaxDownloadHistoryChars, its oldest finished records dropped first; a stored
// history past that bound (up to four times it) reads the same way, with its newest
// records, and one longer still reads as empty.

Json::Value LoadDownloadRecords();
int GetMaximumDownloadId();
void SaveDownloadHistory(int maximumId, const Json::Value& records);
// Gives the task the next id and appends its record.
void AddDownloadRecord(DownloadTaskInfo& task);
// Change the first record with this id; no such record, no write.
void SetDownloadRecordStatus(int id, int status);
void SetDownloadRecordFileSize(int id, qint64 bytes);
void SetDownloadRecordFileName(int id, const QString& fileName);
// Why the task failed ("FailReason", see MakeDownloadFailReason); empty when none was kept.
void SetDownloadRecordFailReason(int id, const QString& reason);
QString GetDownloadRecordFailReason(const Json::Value& record);
// Size of the partial file of the record with this id; 0 without record or file.
qint64 GetPartialFileSize(int id);
bool LoadDownloadRecord(int id, DownloadTaskInfo& task);
// Removes the records, deleting the partial file of each one not completed.
void RemoveDownloadRecords(const QList<int>& ids);
void RemoveDownloadRecordsByStatus(const QList<int>& statuses);
// A download that was still waiting, running or paused when the last run ended can
// no longer go on: every record neither completed (2) nor failed (6) is marked
// canceled (5) at program start, or paused (4) at login so that it can be resumed.
// The history is stored again only when a record changed or the stored text was
// past the bound; a stored text that is not a JSON object with a "record_list" array
// is logged and left as it is.
void MarkUnfinishedRecordsCanceled();
void MarkUnfinishedRecordsPaused();
void ClearDownloadHistory();

// The start-up's name for the canceling repair.
inline void RepairDownloadHistory()
{
    MarkUnfinishedRecordsCanceled();
}

// The canceling repair on a history text: the repaired text, or an empty text when
// nothing needed to change (or the text could not be read).
QString RepairedDownloadHistory(const QString& history);
