#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Timeline/Scale/RecordingSection.h"

#include <QList>

// One recording of the searched day: the timeline's record with its archive fields.
using DayRecording = RecordingSection;
using DayRecordingList = QList<DayRecording>;

// The recordings one camera has on the searched day, oldest first, from an EnumInterval
// reply ("cameras": one list per content entry, each camera with "event", "total",
// "filePrefix" and "event_map"): recordings in progress end 30 s early, none runs past
// dayEnd, and those shorter than 3 s are dropped. Event runs, when asked for, fill at most
// one day of 5-second slots. False (logged, out empty) for a malformed reply.
bool ParseSmartSearchDay(const Json::Value& data, int cameraId, int dayEnd, DayRecordingList* out,
                         EventSlotRunList* runs = nullptr);
