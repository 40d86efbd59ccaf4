/*
 * Keeps the list of downloads as one JSON text in the client settings. Ordinary reads pass through
 * LoadRoot, which turns unusable text into an empty history, so callers can rely on a record list
 * being there. Setters go through ChangeRecord, and they, like additions and removals, end in
 * SaveDownloadHistory, which trims the list and stores it. The status repairs take a separate
 * path, because they must leave unreadable text alone instead of replacing it. Nothing is cached
 * between calls, so each change parses and writes the whole history.
 */
#include "main/desktop/Download/DownloadRecords.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsMemory.h"
#include "lib/Utils/UlvoSettingsReader.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QFile>
#include <QFileInfo>

#include <vector>

namespace {

const QString kHistoryKey = QStringLiteral("DownloadHistory");

// A stored history longer than this client writes is still read, up to this many
// characters, and its newest records kept: an earlier client's start-up repair stored
// histories past the bound, and a history can be edited by hand.
constexpr int kMaxStoredHistoryChars = 4 * kMaxDownloadHistoryChars;

QString StoredHistory()
{
    return ReadSettingText(kHistoryKey, kMaxStoredHistoryChars);
}

void StoreHistory(const QString& text)
{
    StoreSettingValue(kHistoryKey, text);
}

// The stored history as an object with a "record_list" array, or false.
bool ReadHistory(const QString& text, Json::Value& root)
{
    if (text.trimmed().isEmpty())
        return false;
    Json::Value parsed;
    // A null member would pass as an array: the list must be there.
    if (Parse(text.toStdString(), parsed, false) != 0 || !parsed.isObject() || !parsed.isMember("record_list") ||
        parsed["record_list"].type() != Json::arrayValue)
        return false;
    // Assigned only after all checks have passed, so the caller's root is untouched when the
    // result is false.
    root = parsed;
    return true;
}

// Tolerant read: a record that is no object, a missing member, a text such as "5" or a number that
// does not fit an int gives the fallback. Callers pass -1 for an id and 0 for a status or the
// maximum id.
int IntOf(const Json::Value& record, const char* name, int fallback)
{
    if (!record.isObject() || !record.isMember(name) || !record[name].isNumeric())
        return fallback;
    int value = fallback;
    if (!JsonTryConvert(DebugLogger::DOWNLOAD, name, [&] { value = record[name].asInt(); }))
        return fallback;
    return value;
}

int MaximumId(const Json::Value& root)
{
    return IntOf(root, "maximum_id", 0);
}

// Sets `status` on every record that is neither completed nor failed. True when one changed.
bool MarkUnfinished(Json::Value& records, int status)
{
    bool changed = false;
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        Json::Value& record = records[i];
        if (!record.isObject())
            continue;
        const int old = IntOf(record, "Status", 0);
        // A record without a usable status reads as 0 and so gets marked too. The isInt test
        // catches a stored 5.5, which converts to 5 but is still a fraction in the text, and has
        // it rewritten.
        if (old == DOWNLOAD_FINISHED || old == DOWNLOAD_FAILED || (old == status && record["Status"].isInt()))
            continue;
        record["Status"] = status;
        changed = true;
    }
    return changed;
}

// Canceled counts as finished here but not in MarkUnfinished, which therefore turns canceled
// records into paused ones when the login repair runs.
bool IsFinished(const Json::Value& record)
{
    const int status = IntOf(record, "Status", 0);
    return status == DOWNLOAD_FINISHED || status == DOWNLOAD_CANCELED || status == DOWNLOAD_FAILED;
}

// Measured in QString characters, the same unit as the size() of the stored text that is compared
// with the bound. A count of UTF-8 bytes would come out larger for names with non-ASCII letters.
int TextLength(const Json::Value& value)
{
    return QString::fromStdString(JsonToString(value, true)).size();
}

// The records of a history whose text, with `overhead` characters around the list, stays
// within what the settings reader accepts. Past that the oldest records go first that no
// download can go on from (completed, canceled, failed), then the oldest of the others.
Json::Value WithinBound(const Json::Value& records, int overhead)
{
    const Json::ArrayIndex count = records.size();
    std::vector<int> lengths(count);
    qint64 total = overhead;
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        lengths[i] = TextLength(records[i]);
        // The 1 is the comma before each record but the first. With an overhead of 40 and three
        // records of 100, the total is 40 + 100 + 101 + 101 = 342, and each record dropped below
        // takes 101 off.
        total += lengths[i] + (i > 0 ? 1 : 0);
    }
    if (total <= kMaxDownloadHistoryChars)
        return records;
    std::vector<bool> dropped(count, false);
    int droppedCount = 0;
    // The first pass drops finished records only, the second whatever is left. Both start at the
    // oldest and stop as soon as the total fits, so the second does nothing when the first was
    // enough. Marking instead of erasing keeps the indexes in step with lengths.
    for (const bool finishedOnly : {true, false}) {
        for (Json::ArrayIndex i = 0; i < count && total > kMaxDownloadHistoryChars; ++i) {
            if (dropped[i] || (finishedOnly && !IsFinished(records[i])))
                continue;
            dropped[i] = true;
            ++droppedCount;
            total -= lengths[i] + 1;
        }
    }
    ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_NOTICE, "Download history full: %d oldest records dropped",
             droppedCount);
    Json::Value kept(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < count; ++i) {
        if (!dropped[i])
            kept.append(records[i]);
    }
    return kept;
}

// Keeps the root's records within the bound, its other members as they are.
void FitWithinBound(Json::Value& root)
{
    Json::Value records(Json::arrayValue);
    // The swap leaves an empty array under "record_list", so the text measured next is just what
    // surrounds the records, and the records themselves are moved out without a copy.
    records.swap(root["record_list"]);
    const int overhead = TextLength(root);
    root["record_list"] = WithinBound(records, overhead);
}

Json::Value LoadRoot()
{
    Json::Value root;
    const QString stored = StoredHistory();
    if (!ReadHistory(stored, root)) {
        root = Json::Value(Json::objectValue);
        root["maximum_id"] = 0;
        root["record_list"] = Json::Value(Json::arrayValue);
    } else if (stored.size() > kMaxDownloadHistoryChars) {
        // Trims only the copy in memory; the stored text keeps its length until something writes
        // the history.
        FitWithinBound(root);
    }
    return root;
}

// The repaired history is stored within the bound like every other write, so that the
// next start reads it; a stored history past the bound is stored again with its newest
// records even when no status changed.
QString RepairedHistory(const QString& history, int status)
{
    if (history.trimmed().isEmpty())
        return QString();
    Json::Value root;
    if (!ReadHistory(history, root)) {
        ULVO_LOG(DebugLogger::DOWNLOAD, DebugLogger::LOG_WARN, "Download history unreadable, kept as stored");
        return QString();
    }
    // MarkUnfinished has to stand first: it changes root as a side effect, and with the size test
    // in front a history past the bound would be stored again without its statuses marked.
    if (!MarkUnfinished(root["record_list"], status) && history.size() <= kMaxDownloadHistoryChars)
        return QString();
    FitWithinBound(root);
    return QString::fromStdString(JsonToString(root, true));
}

void MarkUnfinishedRecords(int status)
{
    const QString repaired = RepairedHistory(StoredHistory(), status);
    if (!repaired.isEmpty())
        StoreHistory(repaired);
}

// The change edits the record inside root, so saving the list stores it. Going through
// SaveDownloadHistory applies the bound again, since a longer name or fail reason can push the
// text past it.
template <class Change>
void ChangeRecord(int id, Change change)
{
    Json::Value root = LoadRoot();
    Json::Value& records = root["record_list"];
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        if (IntOf(records[i], "Id", -1) != id)
            continue;
        change(records[i]);
        SaveDownloadHistory(MaximumId(root), records);
        return;
    }
}

} // namespace

Json::Value LoadDownloadRecords()
{
    return LoadRoot()["record_list"];
}

int GetMaximumDownloadId()
{
    return MaximumId(LoadRoot());
}

// Builds the root anew, so the two members set here are all that is stored, whereas the repair
// writes back the root it read. Records that are not an array are stored as an empty list.
void SaveDownloadHistory(int maximumId, const Json::Value& records)
{
    Json::Value root(Json::objectValue);
    root["maximum_id"] = maximumId;
    root["record_list"] = records.isArray() ? records : Json::Value(Json::arrayValue);
    FitWithinBound(root);
    StoreHistory(QString::fromStdString(JsonToString(root, true)));
}

void AddDownloadRecord(DownloadTaskInfo& task)
{
    Json::Value root = LoadRoot();
    // The id must be set before ToJson so that the record carries it. It follows the stored
    // maximum, not the list: with 7 as the maximum, the next task gets 8 even if record 7 has been
    // removed.
    task.Id = MaximumId(root) + 1;
    Json::Value& records = root["record_list"];
    records.append(task.ToJson());
    SaveDownloadHistory(task.Id, records);
}

void SetDownloadRecordStatus(int id, int status)
{
    ChangeRecord(id, [status](Json::Value& record) { record["Status"] = status; });
}

void SetDownloadRecordFileSize(int id, qint64 bytes)
{
    ChangeRecord(id, [bytes](Json::Value& record) { record["FileSizeByte"] = static_cast<Json::Int64>(bytes); });
}

void SetDownloadRecordFileName(int id, const QString& fileName)
{
    ChangeRecord(id, [&fileName](Json::Value& record) { record["FileName"] = fileName.toStdString(); });
}

void SetDownloadRecordFailReason(int id, const QString& reason)
{
    ChangeRecord(id, [&reason](Json::Value& record) { record["FailReason"] = reason.toStdString(); });
}

QString GetDownloadRecordFailReason(const Json::Value& record)
{
    return record.isObject() && record["FailReason"].isString()
               ? QString::fromStdString(record["FailReason"].asString())
               : QString();
}

// Leaves task as it was when no record matches, so check the result before using it.
bool LoadDownloadRecord(int id, DownloadTaskInfo& task)
{
    const Json::Value records = LoadDownloadRecords();
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        if (IntOf(records[i], "Id", -1) == id) {
            task = DownloadTaskInfo::FromJson(records[i]);
            return true;
        }
    }
    return false;
}

qint64 GetPartialFileSize(int id)
{
    DownloadTaskInfo task;
    // An empty name would make the path that of a file called just ".tarndownload" in the download
    // folder, which belongs to no task.
    if (!LoadDownloadRecord(id, task) || task.FileName.isEmpty())
        return 0;
    const QFileInfo partial(task.PartialFilePath());
    return partial.exists() && partial.isFile() ? partial.size() : 0;
}

void RemoveDownloadRecords(const QList<int>& ids)
{
    Json::Value root = LoadRoot();
    const Json::Value& records = root["record_list"];
    Json::Value kept(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        const Json::Value& record = records[i];
        if (!ids.contains(IntOf(record, "Id", -1))) {
            kept.append(record);
            continue;
        }
        const DownloadTaskInfo task = DownloadTaskInfo::FromJson(record);
        // A canceled or failed task loses its partial file here as well, so it cannot be continued
        // afterwards.
        if (task.Status != DOWNLOAD_FINISHED && !task.FileName.isEmpty()) {
            const QString partial = task.PartialFilePath();
            if (QFileInfo(partial).isFile())
                QFile::remove(partial);
        }
    }
    // Passing the old maximum on keeps the ids of removed records from being given out again.
    SaveDownloadHistory(MaximumId(root), kept);
}

// Works on the history alone: unlike RemoveDownloadRecords, it leaves partial files on the disk. A
// record without a readable status counts as status 0.
void RemoveDownloadRecordsByStatus(const QList<int>& statuses)
{
    Json::Value root = LoadRoot();
    const Json::Value& records = root["record_list"];
    Json::Value kept(Json::arrayValue);
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        if (!statuses.contains(IntOf(records[i], "Status", 0)))
            kept.append(records[i]);
    }
    SaveDownloadHistory(MaximumId(root), kept);
}

void MarkUnfinishedRecordsCanceled()
{
    MarkUnfinishedRecords(DOWNLOAD_CANCELED);
}

void MarkUnfinishedRecordsPaused()
{
    MarkUnfinishedRecords(DOWNLOAD_PAUSED);
}

void ClearDownloadHistory()
{
    // The maximum goes back to 0 too, so the next task gets id 1.
    SaveDownloadHistory(0, Json::Value(Json::arrayValue));
}

QString RepairedDownloadHistory(const QString& history)
{
    return RepairedHistory(history, DOWNLOAD_CANCELED);
}
