// Reads each input as the replies of the Snapshot and Smart Search apps: a navigation List
// reply merged into the editor's buffer (each load method), the commands' objList, the
// download name of a server file name, a stack blur over a region the input names, and an
// EnumInterval day reply and a SearchAvaiDate month reply of the smart search, with seeks
// into the day read. No input may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/SmartSearch/Day/DayRecording.h"
#include "main/app/SmartSearch/Day/SmartSearchTimeline.h"
#include "main/app/Timeline/Scale/TimelineMonthRequest.h"
#include "main/app/Snapshot/Rules/SnapshotNavBuffer.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/Rules/StackBlur.h"

#include <QImage>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QString name = QString::fromUtf8(text.data(), int(text.size()));
    long long sink = SnapshotNameTail(name).size() + MakeSnapshotDownloadNameAt(name, name, name).size();
    sink += LocalizeSnapshotDownloadName(name, name.left(8), uint(size)).size();
    if (size >= 6) {
        QImage image(48, 32, QImage::Format_ARGB32);
        image.fill(0x80406080u);
        const QRect region(int(int8_t(data[0])), int(int8_t(data[1])), data[2] % 80, data[3] % 60);
        StackBlur(image, region, unsigned(data[4]) | (unsigned(data[5]) << 8));
        sink += image.pixel(0, 0);
    }
    Json::Value parsed;
    if (Parse(text, parsed, false) != 0)
        return 0;
    const Json::Value& reply = parsed;
    QList<Json::Value> received;
    if (reply.isObject() && reply["data"].isArray())
        for (const Json::Value& record : reply["data"])
            received.append(record);
    for (int method : {3, 1, 2}) {
        SnapshotNavBuffer nav;
        nav.anchorId = received.isEmpty() ? 0 : GetJsonIntInRange(received.first(), "id", 0);
        nav.Merge(3, received);
        sink += nav.Merge(method, received) + nav.NeededLoad() + nav.PickNeighbour(nav.anchorId, method - 1, true);
    }
    sink += ParseSnapshotObjList(reply.isObject() ? reply["objList"] : reply).size();
    Json::Value params = reply.isObject() ? reply : Json::Value(Json::objectValue);
    ApplyDateEntryRange(params, reply);
    sink += BuildSnapshotCmdBody(int(size % 10), reply, size % 2).size();
    DayRecordingList day;
    EventSlotRunList runs;
    sink += ParseSmartSearchDay(reply, GetJsonIntInRange(reply, "cam", 1), 2000000000, &day, &runs) + day.size() +
            runs.size();
    const qint64 probe = GetJsonIntInRange(reply, "t", 0);
    sink += LocateRecording(day, probe).offsetMs + FindSeekTarget(day, probe, size % 2, size % 3 == 0, 2000000000, {});
    MonthReply month;
    if (ParseMonthReply(reply.isObject() ? reply["data"] : reply, 1700000000, &month))
        sink += month.markedCells.size() + month.searchTime;
    return sink == -1 ? 1 : 0;
}
