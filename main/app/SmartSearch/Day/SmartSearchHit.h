#pragma once
#include "lib/Json/JsonValue.h"
#include "main/app/SmartSearch/Day/DayRecording.h"

#include <QImage>
#include <QList>
#include <QModelIndexList>
#include <QSet>
#include <QString>
#include <QTimeZone>

class QStandardItem;

// The item roles of a smart-search hit, read by the results panel, its delegate and the
// recording player.
enum SmartSearchHitRole {
    HIT_ROLE_EVENT_ID = 256,
    HIT_ROLE_SERVER_ID = 261,
    HIT_ROLE_SERVER_IP = 262,
    HIT_ROLE_SERVER_PORT = 263,
    HIT_ROLE_SERVER_VALID = 264,
    HIT_ROLE_CAMERA_ID = 265,
    HIT_ROLE_MOUNT_ID = 267,
    HIT_ROLE_CAMERA_NAME = 268,
    HIT_ROLE_CAMERA_NAME_2 = 269,
    HIT_ROLE_RECORDING_NAME = 271,
    HIT_ROLE_FILE_PREFIX = 272,
    HIT_ROLE_STREAM_PATH = 273,
    HIT_ROLE_START = 274,
    HIT_ROLE_END = 275,
    HIT_ROLE_VIDEO_TYPE = 276,
    HIT_ROLE_WIDTH = 278,
    HIT_ROLE_HEIGHT = 279,
    HIT_ROLE_HAS_AUDIO = 280,
    HIT_ROLE_LOCKED = 281,
    HIT_ROLE_RECORDING = 282,
    HIT_ROLE_START_TEXT = 287,
    HIT_ROLE_LENGTH_TEXT = 288,
    HIT_ROLE_PLAYING = 292,
    HIT_ROLE_FISHEYE = 301,
    HIT_ROLE_NO_REGION = 303,
    HIT_ROLE_TIME_MS = 306,
    HIT_ROLE_RECORDING_START = 307,
    HIT_ROLE_LABEL = 356,
    HIT_ROLE_NUMBER = 357,
    HIT_ROLE_ENDED = 358,
    HIT_ROLE_FROM = 359,
    HIT_ROLE_TO = 360,
    HIT_ROLE_LENGTH = 361,
};

// Who and what a hit is about, besides its recording.
struct SmartSearchHitSource
{
    int serverId = 0;
    QString serverIp;
    int serverPort = 0;
    bool serverValid = false;
    int cameraId = 0;
    int mountId = 0;
    QString cameraName;
    QString fisheyeParam;
    bool noRegion = true;
    QString streamPath;
    QString label;
    QTimeZone zone;
};

// A new open hit: the alarm at timeMs into the recording, numbered after the hits already
// listed, with the frame shown then as a 160 x 120 thumbnail.
QStandardItem* NewSmartSearchHit(const DayRecording& recording, const SmartSearchHitSource& source, int timeMs,
                                 int number, const QImage& frame);
// Ends an open hit at timeMs into its recording: end, length and its text.
void CloseSmartSearchHit(QStandardItem* hit, const DayRecording& recording, int timeMs);
// Whether a hit has ended (only ended hits know the clip to download).
bool IsSmartSearchHitEnded(const QModelIndex& hit);

// The Lock / UnLock "idList" of the selected hits, one element per event id ("0:<id>" and
// the hit's server); null without a selection. The event ids go to `ids`.
Json::Value BuildHitIdList(const QModelIndexList& selected, QList<int>* ids);
// "<prefix>-<yyyyMMdd, client's local date of the start>-<start>-<end>.mp4".
QString MakeHitClipName(const QString& prefix, int hitStart, int hitEnd);
// The Download parameters of a hit's clip.
Json::Value BuildHitClipParams(const QModelIndex& hit);
