#include "main/app/Liveview/Alert/AlertRecordValues.h"

#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>

int AlertJsonInt(const Json::Value& value)
{
    int out = 0;
    if (!value.isNull())
        JsonTryConvert(DebugLogger::LIVEVIEW, "alert value", [&] { out = value.asInt(); });
    return out;
}

qint64 AlertJsonInt64(const Json::Value& value)
{
    qint64 out = 0;
    if (!value.isNull())
        JsonTryConvert(DebugLogger::LIVEVIEW, "alert value", [&] { out = value.asInt64(); });
    return out;
}

int AlertRecordInt(const RecordPtr& record, const char* key)
{
    return record ? AlertJsonInt(record->data[key]) : 0;
}

qint64 AlertRecordInt64(const RecordPtr& record, const char* key)
{
    return record ? AlertJsonInt64(record->data[key]) : 0;
}

int AlertRecordId(const RecordPtr& record)
{
    return record ? QString::fromStdString(record->id).toInt() : 0;
}

namespace {
// Event ids are counted per recording server: the same id on two servers is two events.
bool SameEvent(const RecordPtr& a, const RecordPtr& b)
{
    return AlertRecordId(a) == AlertRecordId(b) && AlertRecordInt(a, "devType") == AlertRecordInt(b, "devType") &&
           AlertRecordInt(a, "hbId") == AlertRecordInt(b, "hbId");
}
} // namespace

void MergeAlertEvents(RecordPtrList& list, const RecordPtrList& updates)
{
    RecordPtrList news = updates;
    std::stable_sort(news.begin(), news.end(), [](const RecordPtr& a, const RecordPtr& b) {
        return AlertRecordInt(a, "startTime") > AlertRecordInt(b, "startTime");
    });
    int i = 0;
    if (!list.isEmpty()) {
        for (int j = 0; j < list.size() && i < news.size(); ++j) {
            if (SameEvent(list[j], news[i])) {
                list[j] = news[i];
                ++i;
            } else if (AlertRecordInt(list[j], "startTime") < AlertRecordInt(news[i], "startTime")) {
                list.insert(j, news[i]);
                ++i;
            }
        }
    }
    for (; i < news.size(); ++i)
        list.append(news[i]);
}

void RemoveDeletedAlertEvents(RecordPtrList& list, const QSet<QPair<int, int>>& gone)
{
    if (gone.isEmpty())
        return;
    for (int j = list.size() - 1; j >= 0; --j) {
        if (gone.contains(qMakePair(AlertRecordInt(list[j], "hbId"), AlertRecordId(list[j]))))
            list.removeAt(j);
    }
}
