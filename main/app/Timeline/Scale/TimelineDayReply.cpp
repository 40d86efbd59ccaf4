/*
 * Builds the day request from the cells' cameras and reads the reply back into records per camera.
 * GroupTimelineCells fills two maps: one becomes the request's content, the other leads a camera
 * of the reply back to its cells. ParseDayReply walks content and reply side by side, so the
 * content passed in has to be the one that was sent. ReadCameraEntry then collects, filters and
 * sorts one camera's sections. The functions keep no state between calls; ParseDayReply handles
 * mistyped JSON itself, while ParseSection leaves that to its caller.
 */
#include "main/app/Timeline/Scale/TimelineDayReply.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int kMinSectionSeconds = 3;
// A recording in progress is shown only up to 30 s before its last reported second, which
// the server may not have written yet.
constexpr int kInProgressMarginSeconds = 30;

int ClampToInt(qint64 value)
{
    return int(
        std::max<qint64>(std::numeric_limits<int>::min(), std::min<qint64>(std::numeric_limits<int>::max(), value)));
}

qint64 KilobytesToBytes(qint64 kilobytes)
{
    // The limit is applied before the multiplication, as signed overflow would be undefined. 3
    // gives 3072; anything above 2^53 - 1 counts as 2^53 - 1.
    constexpr qint64 kMax = std::numeric_limits<qint64>::max() / 1024;
    return std::max(-kMax, std::min(kMax, kilobytes)) * 1024;
}

EventSlotRunList ReadEventRuns(const Json::Value& eventMap)
{
    EventSlotRunList runs;
    qint64 slotCount = 0;
    // Stops once the runs read so far fill a day of 17280 slots: of the counts 17000, 280 and 5
    // the last is not read.
    for (Json::ArrayIndex k = 0; k < eventMap.size() && slotCount < kEventSlotsPerDay; ++k) {
        const Json::Value& run = eventMap[k];
        runs.append({run[0].asInt(), run[1].asInt()});
        slotCount += runs.last().count;
    }
    return runs;
}

DayCameraRecords ReadCameraEntry(const Json::Value& camera, int mountId, const TimelineDayMap& dayMap,
                                 const QVector<TimelineCellChannel>& channels, int dayEnd)
{
    DayCameraRecords records;
    // Must match what TimelineDayKey::Of built for the cell, so camera_id is compared with
    // RequestCameraId. The mount id comes from the request's content, not from the camera entry.
    records.key = {camera["hbId"].asInt(), mountId, camera["camera_id"].asInt(), camera["archId"].asInt()};
    const auto found = dayMap.find(records.key);
    if (found == dayMap.end() || found->second.isEmpty())
        return records;
    records.cells = found->second;
    // The sections are built once for all cells of the key, so the first cell's channel supplies
    // the camera id and the fallback prefix. The id stored is the channel's own, which can differ
    // from the reply's camera_id for a recording server.
    const int firstCell = records.cells.first();
    const TimelineCellChannel channel =
        firstCell >= 0 && firstCell < channels.size() ? channels[firstCell] : TimelineCellChannel();
    QString filePrefix = QString::fromStdString(GetJsonString(camera, "filePrefix", ""));
    if (filePrefix.isEmpty())
        filePrefix = channel.name;

    // "total" may claim more entries than "event" holds: missing ones would only give
    // empty sections, which the length rule drops, so the walk stops at the array.
    const Json::Value& events = camera["event"];
    const qint64 total = std::min<qint64>(camera["total"].asInt(), events.size());
    // Read backwards, a newest-first list is already in ascending order, and the stable sort then
    // keeps that order among equal start times. A total of 0 or less reads nothing.
    for (qint64 n = total - 1; n >= 0; --n) {
        RecordingSection section;
        section.cameraId = channel.id;
        section.archId = records.key.archId;
        section.filePrefix = filePrefix;
        ParseSection(events[Json::ArrayIndex(n)], section, dayEnd);
        if (IsSectionLongEnough(section))
            records.sections.append(section);
    }
    // Playback walks the sections forward in time. A server that lists the day newest first
    // reads in that order already; one that lists it oldest first (or mixed) would leave the
    // walk nothing to find, so the order is the start times', whatever the reply's.
    std::stable_sort(records.sections.begin(), records.sections.end(),
                     [](const RecordingSection& a, const RecordingSection& b) { return a.startTime < b.startTime; });
    records.runs = ReadEventRuns(camera["event_map"]);
    return records;
}
} // namespace

void GroupTimelineCells(const QList<int>& cells, const QVector<TimelineCellChannel>& channels,
                        TimelineSourceMap* sources, TimelineDayMap* dayMap)
{
    // A camera shown in cells 0 and 2 is requested once, its id being in a set, but its day key
    // lists both cells. A cell given twice would be listed twice there as well.
    for (int cell : cells) {
        if (cell < 0 || cell >= channels.size() || !channels[cell].HasCamera())
            continue;
        const TimelineCellChannel& channel = channels[cell];
        if (sources)
            (*sources)[TimelineSourceKey::Of(channel)].insert(channel.RequestCameraId());
        if (dayMap)
            (*dayMap)[TimelineDayKey::Of(channel)].append(cell);
    }
}

Json::Value BuildSourceContent(const TimelineSourceMap& sources, const char* listKey)
{
    Json::Value content(Json::arrayValue);
    // Map order fixes the order of the entries, which the reply is matched by: ParseDayReply pairs
    // entry j with cameras[j].
    for (const auto& [key, cameraIds] : sources) {
        Json::Value entry(Json::objectValue);
        entry["hbId"] = key.recServerId;
        entry["mountId"] = key.mountId;
        entry["camGrpId"] = key.camGrpId;
        entry["archId"] = key.archId;
        Json::Value list(Json::arrayValue);
        for (int id : cameraIds)
            list.append(id);
        entry[listKey] = list;
        content.append(entry);
    }
    return content;
}

Json::Value BuildDayRequestParams(int from, int to, const TimelineSourceMap& sources)
{
    Json::Value params(Json::objectValue);
    params["from"] = from;
    params["to"] = to;
    params["recording"] = true;
    params["content"] = BuildSourceContent(sources, "camList");
    return params;
}

void ParseSection(const Json::Value& entry, RecordingSection& section, int dayEnd)
{
    section.videoType = SanitizeVideoType(entry["video_type"].asInt());
    if (section.videoType != 0)
        section.audioFormat = QString::fromStdString(GetJsonString(entry, "audio_format", ""));
    section.frameCount = entry["frameCount"].asInt();
    section.recordingId = entry["id_on_RecServer"].asInt();
    if (section.recordingId == 0)
        section.recordingId = entry["id"].asInt();
    section.imageHeight = entry["img_height"].asInt();
    section.imageWidth = entry["img_width"].asInt();
    section.isRecording = entry["is_recording"].asBool();
    section.folder = QString::fromStdString(GetJsonString(entry, "folder", ""));
    section.recordType = entry["record_type"].asInt();
    section.startTime = entry["startTime"].asInt();
    qint64 stop = entry["stopTime"].asInt();
    // With start 1000 and a reported stop of 1100 the section ends at 1070; a stop of 1020 gives
    // 990, raised to 1000, and the zero length then fails IsSectionLongEnough.
    if (section.isRecording)
        stop = std::max<qint64>(stop - kInProgressMarginSeconds, section.startTime);
    section.stopTime = ClampToInt(std::min<qint64>(stop, dayEnd));
    section.size = KilobytesToBytes(entry["event_size"].asInt64());
}

void ParseSectionArchiveFields(const Json::Value& entry, RecordingSection& section)
{
    section.archived = GetJsonBool(entry, "archived", false);
    section.name = QString::fromStdString(GetJsonString(entry, "name", ""));
    if (entry.isMember("archId"))
        section.archId = entry["archId"].asInt();
}

bool IsSectionLongEnough(const RecordingSection& section)
{
    // Subtracted in 64 bits, since two extreme int times could overflow. A start of 1000 needs a
    // stop of at least 1003.
    return qint64(section.stopTime) - section.startTime >= kMinSectionSeconds;
}

bool ParseDayReply(const Json::Value& content, const Json::Value& data, const TimelineDayMap& dayMap,
                   const QVector<TimelineCellChannel>& channels, int dayEnd, QList<DayCameraRecords>* out)
{
    out->clear();
    const Json::Value& cameras = data["cameras"];
    if (cameras.type() != Json::arrayValue) {
        ULVO_LOG(DebugLogger::TIMELINE, DebugLogger::LOG_ERROR, "Day reply without a camera list");
        return false;
    }
    const bool ok = JsonTryConvert(DebugLogger::TIMELINE, "day reply", [&] {
        for (Json::ArrayIndex j = 0; j < content.size(); ++j) {
            const int mountId = content[j]["mountId"].asInt();
            const Json::Value& entries = cameras[j];
            for (Json::ArrayIndex i = 0; i < entries.size(); ++i) {
                DayCameraRecords records = ReadCameraEntry(entries[i], mountId, dayMap, channels, dayEnd);
                if (!records.cells.isEmpty())
                    out->append(records);
            }
        }
    });
    // A mistyped member ends the walk midway, so cameras already appended are dropped: the caller
    // gets a whole reply or nothing.
    if (!ok)
        out->clear();
    return ok;
}

QPair<int, int> LocateSections(const RecordingSection& current, const RecordingSection& next,
                               const RecordingSectionList& newList)
{
    // e becomes the index of the current section, d that of the next. A section is found by its
    // recording id or, if that is gone, replaced by the first one that starts later. Once e is
    // set, d is simply e + 1: for recordings 5, 6 and 7 in time order, with 6 playing and 7 next,
    // the result is {1, 2}.
    int e = -1;
    int d = -1;
    for (int i = 0; i < newList.size(); ++i) {
        const RecordingSection& entry = newList[i];
        if (e == -1 && entry.cameraId == current.cameraId &&
            (entry.recordingId == current.recordingId || current.startTime < entry.startTime))
            e = i;
        if (d == -1 && entry.cameraId == next.cameraId &&
            (e != -1 || entry.recordingId == next.recordingId || next.startTime < entry.startTime))
            d = e != -1 ? e + 1 : i;
    }
    return {e, d};
}

bool IsRecordingRefreshPush(const Json::Value& jsonData)
{
    const Json::Value& events = jsonData["event"];
    if (events.type() != Json::arrayValue || events.empty())
        return false;
    for (const Json::Value& element : events) {
        if (element.type() == Json::arrayValue || element.type() == Json::nullValue) {
            // Of an array element only the first member counts, as in [[{"is_complete": true}]].
            const Json::Value& first = element[0];
            if (GetJsonBool(first, "markAsDel", false) || GetJsonBool(first, "is_complete", false))
                return true;
        } else if (element.isMember("refresh")) {
            // The member's presence is enough, whatever its value.
            return true;
        }
    }
    return false;
}
