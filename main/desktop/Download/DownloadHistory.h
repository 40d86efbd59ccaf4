#pragma once
#include <QString>

// The download manager's persistent history: the client setting "DownloadHistory",
// a compact JSON object {"maximum_id": n, "record_list": [records]}.

// Status of a download record in the history.
enum DOWNLOAD_RECORD_STATUS {
    DOWNLOAD_RECORD_FINISHED = 2,
    DOWNLOAD_RECORD_CANCELED = 5,
    DOWNLOAD_RECORD_FAILED = 6,
};

// A download that was still waiting, running or paused when the last run ended can no
// longer go on: every record whose "Status" is neither finished (2) nor failed (6) is
// marked canceled (5). The history is stored again only when a record changed; a
// stored text that is not a JSON object with a "record_list" array is logged and left
// exactly as it is.
void MarkUnfinishedRecordsCanceled();

// The start-up's name for the same repair.
inline void RepairDownloadHistory()
{
    MarkUnfinishedRecordsCanceled();
}

// The repair on a history text: the repaired text, or an empty text when nothing
// needed to change (or the text could not be read).
QString RepairedDownloadHistory(const QString& history);
