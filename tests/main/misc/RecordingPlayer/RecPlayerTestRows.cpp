/*
 * Builds recording-list records as JSON and makes a one-column model of them, passing each through
 * FillRecordingRow so that tests read rows laid out by the client's own code. The parent given to
 * the model deletes it.
 */
#include "RecPlayerTestRows.h"
#include "main/app/Recording/RecordingRow.h"

Json::Value RecordingRecord(int eventId, int start, int length)
{
    Json::Value r;
    r["id"] = eventId;
    r["cameraId"] = 1;
    r["camera_name"] = "Gate";
    r["startTime"] = start;
    r["stopTime"] = start + length;
    r["video_type"] = "H.264";
    r["resoW"] = 320;
    r["resoH"] = 240;
    r["eventSize"] = 100;
    r["is_complete"] = true;
    return r;
}

QStandardItemModel* MakeRecordingModel(const QList<Json::Value>& records, QObject* parent)
{
    auto* model = new QStandardItemModel(0, 1, parent);
    for (const Json::Value& record : records) {
        auto* item = new QStandardItem;
        FillRecordingRow(item, record, false, false);
        model->appendRow(item);
    }
    return model;
}
