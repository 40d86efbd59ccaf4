// Feeds arbitrary bytes, read as JSON, to the timeline's reply readers: the day reply
// (EnumInterval) against a fixed request of two sources, the calendar page's reply
// (SearchAvaiDate) and the recording push check. Members of any kind, size and nesting
// must give sections, marks or an error, never a throw, a hang or a crash.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Timeline/Scale/TimelineDayReply.h"
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    static const QVector<TimelineCellChannel> channels = [] {
        QVector<TimelineCellChannel> cells(4);
        cells[0].id = 5;
        cells[0].idOnRecServer = 5;
        cells[1].id = 5;
        cells[1].idOnRecServer = 5;
        cells[2].id = 100;
        cells[2].recServerId = 3;
        cells[2].idOnRecServer = 41;
        return cells;
    }();
    TimelineSourceMap sources;
    TimelineDayMap dayMap;
    GroupTimelineCells({0, 1, 2, 3}, channels, &sources, &dayMap);
    const Json::Value content = BuildDayRequestParams(0, 86400, sources)["content"];
    QList<DayCameraRecords> records;
    if (ParseDayReply(content, reply, dayMap, channels, 1718229600, &records)) {
        for (const DayCameraRecords& camera : records)
            (void)camera.sections.size();
    }
    MonthReply month;
    (void)ParseMonthReply(reply, 1718143200, &month);
    (void)IsRecordingRefreshPush(reply);
    return 0;
}
