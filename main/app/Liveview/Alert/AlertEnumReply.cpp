#include "main/app/Liveview/Alert/AlertEnumReply.h"

#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/JsonGuard.h"
#include "main/app/Liveview/Alert/AlertRecordValues.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>
#include <vector>

namespace {
const char* const AUINFO_RULE =
    "{type: object, required: {auInfo: {type: object, required: {timestamp: number,deleteByRecordId: "
    "{type: object, required: {data: {type: array, element: {type: object, required: {id: string}}}}}}}}}";

QMap<QString, QString> AlertEventFieldTypes()
{
    return {{"devType", "int"},
            {"archived", "bool"},
            {"camera_name", "string"},
            {"closing", "bool"},
            {"hbId", "int"},
            {"cameraId", "int"},
            {"eventSize", "number"},
            {"id", "string|int"},
            {"mountId", "int"},
            {"name", "string"},
            {"reason", "int"},
            {"recording", "bool"},
            {"snapshot_medium", "string"},
            {"startTime", "int"},
            {"stopTime", "int"},
            {"video_type", "int"},
            {"blViewed", "bool"},
            {"blFileDel", "bool"},
            {"folder", "string"},
            {"audio_format", "string"},
            {"update_time", "number"},
            {"resoW", "int"},
            {"resoH", "int"},
            {"volume", "all"},
            {"event_name", "all"},
            {"fisheye_origin_view", "bool"},
            {"fisheyeParam", "object"},
            {"pairedCamHbId", "all"},
            {"pairedCamId", "all"},
            {"pairedCamIdOnRec", "all"}};
}
} // namespace

WebApiListShape AlertEventListShape()
{
    WebApiListShape shape;
    shape.dataKey = "history";
    shape.totalKey = "total";
    shape.idKey = "id";
    shape.optionalFields = AlertEventFieldTypes();
    shape.totalFromReply = true;
    return shape;
}

bool IsValidAlertAuInfo(const Json::Value& extra)
{
    return Validate(AUINFO_RULE, extra) == 0;
}

void ReadAlertUpdateTimes(QMap<int, qint64>& times, const RecordPtrList& records)
{
    for (const RecordPtr& record : records) {
        const qint64 t = AlertRecordInt64(record, "update_time");
        const int hbId = AlertRecordInt(record, "hbId");
        times[hbId] = std::max(times.value(hbId, 0), t);
    }
}

QSet<QPair<int, int>> DeletedAlertRecords(const Json::Value& extra, bool& reload)
{
    QSet<QPair<int, int>> gone;
    for (const Json::Value& item : extra["auInfo"]["deleteByRecordId"]["data"]) {
        std::vector<int> numbers;
        const std::string text = GetJsonString(item, "id", "");
        if (!JsonTryConvert(DebugLogger::LIVEVIEW, "deleted alert id", [&] { numbers = SplitToIntVector(text, "_"); }))
            continue;
        if (numbers.size() < 2)
            continue;
        if (numbers[1] == -1)
            reload = true;
        gone.insert(qMakePair(numbers[0], numbers[1]));
    }
    return gone;
}

bool ApplyAlertUpdate(RecordPtrList& list, const RecordPtrList& updates, const Json::Value& extra, int keep, int total)
{
    MergeAlertEvents(list, updates);
    bool reloadFlag = false;
    RemoveDeletedAlertEvents(list, DeletedAlertRecords(extra, reloadFlag));
    keep = std::max(keep, 0);
    while (list.size() > keep)
        list.removeLast();
    if (list.size() == keep)
        return reloadFlag;
    return list.size() < total || reloadFlag;
}
