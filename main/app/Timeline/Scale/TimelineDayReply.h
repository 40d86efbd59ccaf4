#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/Timeline/Scale/RecordingSection.h"
#include "main/app/Timeline/Scale/TimelineCellChannel.h"

#include <QList>
#include <QPair>
#include <QVector>
#include <map>
#include <set>

// The day load's request and reply, as plain functions over values: the window groups its
// cells, sends the parameters, and hands the reply to ParseDayReply, the one place where
// the server's day data is read.

using TimelineSourceMap = std::map<TimelineSourceKey, std::set<int>>;
using TimelineDayMap = std::map<TimelineDayKey, QList<int>>;

// Adds the listed cells that hold a camera (channels indexed by cell) to both maps: the
// request camera id to its source key, the cell to its day key. Either map may be null.
void GroupTimelineCells(const QList<int>& cells, const QVector<TimelineCellChannel>& channels,
                        TimelineSourceMap* sources, TimelineDayMap* dayMap);

// One object per source key, in key order: "hbId", "mountId", "camGrpId", "archId" and the
// camera ids under listKey ("camList" for the day, "camlist" for the month).
Json::Value BuildSourceContent(const TimelineSourceMap& sources, const char* listKey);

// "from", "to", "recording" and "content" of an EnumInterval call.
Json::Value BuildDayRequestParams(int from, int to, const TimelineSourceMap& sources);

// The sections and event runs the reply gave one camera, for every cell that shows it.
struct DayCameraRecords
{
    TimelineDayKey key;
    QList<int> cells;
    RecordingSectionList sections;
    EventSlotRunList runs;
};

// Fills one section from one "event" entry; a recording still in progress ends 30 s before
// its reported stop, and no section ends after dayEnd. Throws on a mistyped member (call
// inside JsonTryConvert).
void ParseSection(const Json::Value& entry, RecordingSection& section, int dayEnd);
// The members of an "event" entry that only the smart search reads: "archived" (default
// false), "name" and "archId" (kept when absent). Throws like ParseSection.
void ParseSectionArchiveFields(const Json::Value& entry, RecordingSection& section);
// Whether a parsed section lasts long enough to be kept (3 s or more).
bool IsSectionLongEnough(const RecordingSection& section);

// Reads an EnumInterval reply against the "content" that was sent. Camera entries that
// match no cell are skipped; sections shorter than 3 s are dropped; each camera's list is
// ordered by start time (the reverse of the reply's newest-first list, whatever order the
// server used). False (logged, out empty) for a malformed reply.
bool ParseDayReply(const Json::Value& content, const Json::Value& data, const TimelineDayMap& dayMap,
                   const QVector<TimelineCellChannel>& channels, int dayEnd, QList<DayCameraRecords>* out);

// Where a cell's current and next sections sit in a refreshed list (-1: none), so that a
// refresh keeps playing the same recording. A cell at the end of its list passes default
// records.
QPair<int, int> LocateSections(const RecordingSection& current, const RecordingSection& next,
                               const RecordingSectionList& newList);

// Whether a recordingUpdate push asks the timeline to load its day and month again.
bool IsRecordingRefreshPush(const Json::Value& jsonData);
