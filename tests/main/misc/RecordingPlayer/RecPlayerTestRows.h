#pragma once
#include "lib/Json/JsonValue.h"
#include <QList>
#include <QStandardItemModel>

// A Recording List record of a camera recording: event id, start (seconds) and length.
Json::Value RecordingRecord(int eventId, int start, int length);
// A model of rows filled from the records as the recording list fills them.
QStandardItemModel* MakeRecordingModel(const QList<Json::Value>& records, QObject* parent);
