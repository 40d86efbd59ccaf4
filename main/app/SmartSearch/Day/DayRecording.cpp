/*
 * Reads one camera's recordings for a day out of a JSON reply, together with its event runs on
 * request. The camera may occur in more than one list, so results are gathered over all lists
 * before they are sorted. Conversion runs under a guard, and a failure there empties both outputs,
 * so a caller never gets half a day.
 */
#include "main/app/SmartSearch/Day/DayRecording.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>

namespace {
void ReadSmartSearchRuns(const Json::Value& eventMap, EventSlotRunList* runs)
{
    // The sum is 64-bit and leaves out negative counts, so odd run lengths can neither overflow it
    // nor lower it.
    qint64 filled = 0;
    for (Json::ArrayIndex k = 0; eventMap.isArray() && k < eventMap.size() && filled < kEventSlotsPerDay; ++k) {
        const Json::Value& run = eventMap[k];
        runs->append({run[0].asInt(), run[1].asInt()});
        filled += std::max(0, runs->last().count);
    }
}
} // namespace

bool ParseSmartSearchDay(const Json::Value& data, int cameraId, int dayEnd, DayRecordingList* out,
                         EventSlotRunList* runs)
{
    out->clear();
    if (runs)
        runs->clear();
    // Gives the reference below a lasting null value to bind to when data is no object; the array
    // test then rejects that case too.
    static const Json::Value kNone;
    const Json::Value& lists = data.isObject() ? data["cameras"] : kNone;
    if (!lists.isArray()) {
        ULVO_LOG(DebugLogger::SMART_SEARCH, DebugLogger::LOG_ERROR, "Day reply without a camera list");
        return false;
    }
    const bool ok = JsonTryConvert(DebugLogger::SMART_SEARCH, "day reply", [&] {
        for (const Json::Value& list : lists) {
            for (Json::ArrayIndex i = 0; list.isArray() && i < list.size(); ++i) {
                const Json::Value& camera = list[i];
                if (camera["camera_id"].asInt() != cameraId)
                    continue;
                const QString prefix = QString::fromStdString(GetJsonString(camera, "filePrefix", ""));
                const Json::Value& events = camera["event"];
                // The smaller of the two counts rules: a total of 5 with 3 events reads entries 2,
                // 1 and 0, and a total of 0 or an event member that is no array reads nothing.
                const qint64 total = std::min<qint64>(camera["total"].asInt64(), events.isArray() ? events.size() : 0);
                for (qint64 n = total - 1; n >= 0; --n) {
                    DayRecording recording;
                    recording.cameraId = cameraId;
                    recording.filePrefix = prefix;
                    const Json::Value& entry = events[Json::ArrayIndex(n)];
                    ParseSection(entry, recording, dayEnd);
                    ParseSectionArchiveFields(entry, recording);
                    if (IsSectionLongEnough(recording))
                        out->append(recording);
                }
                if (runs)
                    ReadSmartSearchRuns(camera["event_map"], runs);
            }
        }
    });
    if (!ok) {
        out->clear();
        if (runs)
            runs->clear();
        return false;
    }
    // Entries were appended from the last to the first; the stable sort keeps that order among
    // recordings with the same start time.
    std::stable_sort(out->begin(), out->end(),
                     [](const DayRecording& a, const DayRecording& b) { return a.startTime < b.startTime; });
    return true;
}
