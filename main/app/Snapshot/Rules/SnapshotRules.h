#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QRect>
#include <QString>

// The item roles of a snapshot row, shared by the list, its delegates, the shortcuts and
// the editor. The thumbnail sits in the decoration role.
enum SnapshotRole {
    SNAPSHOT_ROLE_CAM_NAME = 256,
    SNAPSHOT_ROLE_DISPLAY_TM = 257,
    SNAPSHOT_ROLE_DISPLAY_TEXT = 258,
    SNAPSHOT_ROLE_LOCKED = 259,
    SNAPSHOT_ROLE_WIDTH = 260,
    SNAPSHOT_ROLE_HEIGHT = 261,
    SNAPSHOT_ROLE_SIZE_FORMAT = 262,
    SNAPSHOT_ROLE_BYTE_SIZE = 263,
    SNAPSHOT_ROLE_ID = 264,
    SNAPSHOT_ROLE_MODIFIED_CNT = 265,
    SNAPSHOT_ROLE_DOWNLOAD_NAME = 266,
    SNAPSHOT_ROLE_RECORD_ID = 267,
    SNAPSHOT_ROLE_IMAGE_DATA = 268,
    SNAPSHOT_ROLE_CREATED_TM = 269,
    SNAPSHOT_ROLE_VIDEO_TM = 270,
};

extern const char* const kSnapshotApi;
constexpr int kSnapshotPageSize = 50;
constexpr int kSnapshotPrivView = 10;
constexpr int kSnapshotPrivEdit = 11;
constexpr int kSnapshotPrivDownload = 12;
constexpr int kSnapshotPrivLock = 13;
constexpr int kSnapshotPrivDelete = 14;

// The part of a server file name a download keeps: from four characters before the last
// "-Modified" (or ".jpg" when the name holds no "-Modified") to the end; the whole name
// when that suffix is missing or starts within the first four characters.
QString SnapshotNameTail(const QString& fileName);
// "<camera>-<yyyyMMdd-hhmmss in the display zone><tail>".
QString MakeSnapshotDownloadName(const QString& fileName, const QString& camName, uint time);
QString MakeSnapshotDownloadNameAt(const QString& fileName, const QString& camName, const QString& timeText);
// The editor's download name: the time of day after "<camera>-<yyyyMMdd>-" replaced by
// the local "HHmmss" of the time, so the name carries the client's clock.
QString LocalizeSnapshotDownloadName(const QString& downloadName, const QString& camName, uint time);
// A byte count in the largest unit that keeps the number at 1 or more, rounded: "2 KB".
QString FormatSize(qint64 bytes);

// The web-API method of a list command; empty for the silent refresh (9) and unknown values.
QString SnapshotCmdMethod(int cmd);
// {"id": "<server>:<snapshot>"} per id.
Json::Value MakeSnapshotObjList(int serverId, const QList<int>& ids);
// The request body of a list command: objList for 0 to 2; else the parameters without
// paging and sort, and for "delete all" whether nothing is filtered (deleteAllCommand).
Json::Value BuildSnapshotCmdBody(int cmd, const Json::Value& params, bool filtered);
// The snapshot ids of an objList: the number after the first ":"; malformed entries skipped.
QList<int> ParseSnapshotObjList(const Json::Value& objList);
// Narrows from/to to a date entry's from_start/from_end; a filter range that misses the
// entry becomes from = to = -1, which matches nothing.
void ApplyDateEntryRange(Json::Value& params, const Json::Value& entry);
// A record's time member (createdTm, videoTm, displayTm): either integer kind, cut to 32
// bits; 0 for any other kind and for a number past the signed 64 bits.
uint SnapshotTimeOf(const Json::Value& record, const char* key);
// A record's "camName" as the list, its thumbnails and the editor's title show it: cut to
// what a row shows, as they measure and elide it at every paint.
QString SnapshotCameraName(const Json::Value& record);
// Whether a pushed record belongs to the entry shown: every record for "-1", else its
// createdTm within [from_start, from_end) of a date entry.
bool IsSnapshotInEntry(const Json::Value& record, const Json::Value& entry, const QString& categoryKey);
// The sort key of a sortInfo text: the part before the first ",".
QString SnapshotSortKeyOf(const QString& sortInfo);

// The editor's region in image pixels from a rectangle in window coordinates: the image's
// left and top bound there, k = fitted width / image width; cut to the image.
QRect MapSnapshotRegion(const QRect& rect, int left, int top, double k, const QSize& imageSize);
// A quarter turn added to the rotation sum; a full turn (or back to 0) clears it.
int AddSnapshotRotation(int sum, int delta);
// The zoom after a wheel event: delta / 120 steps, kept within 0..20.
int SnapshotZoomAfterWheel(int zoom, int angleDelta);
