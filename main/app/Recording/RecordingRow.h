#pragma once
#include "lib/Json/JsonValue.h"
#include <Qt>

class QStandardItem;

// Item-data roles of a recording, event or alert row: the recording player plays such
// rows and the apps that list recordings fill them.
enum RecRowRole {
    ROLE_REC_ID = 256,
    ROLE_REC_ID_ON_REC_SERVER = 257,
    ROLE_REC_ARCH_ID = 259,
    ROLE_REC_HB_ID = 261,
    ROLE_REC_HB_HOST = 262,
    ROLE_REC_HB_PORT = 263,
    ROLE_REC_HB_FIRST_FLAG = 264,
    ROLE_REC_CAMERA_ID = 265,
    ROLE_REC_MOUNT_ID = 267,
    ROLE_REC_CAMERA_NAME = 269,
    ROLE_REC_FILE_PATH = 271,
    ROLE_REC_FILE_PREFIX = 272,
    ROLE_REC_STREAM_PATH = 273,
    ROLE_REC_START_TIME = 274,
    ROLE_REC_STOP_TIME = 275,
    ROLE_REC_VIDEO_TYPE = 276,
    ROLE_REC_SIZE = 277,
    ROLE_REC_WIDTH = 278,
    ROLE_REC_HEIGHT = 279,
    ROLE_REC_HAS_AUDIO = 280,
    ROLE_REC_IN_PROGRESS = 282,
    ROLE_REC_DELETED = 284,
    ROLE_REC_DEVICE_TYPE = 285,
    ROLE_REC_PLAYABLE = 286,
    ROLE_REC_START_TEXT = 287,
    ROLE_REC_DURATION_TEXT = 288,
    ROLE_REC_PLAYED = 292,
    ROLE_REC_NOW_PLAYING = 297,
    ROLE_REC_FLUSHING = 298,
    ROLE_REC_FLUSHED = 299,
    ROLE_REC_SOURCE_KIND = 300,
    ROLE_REC_FISHEYE_PARAM = 301,
    ROLE_REC_MOUNT_TYPE = 302,
    ROLE_REC_FISHEYE_ORIGIN_VIEW = 303,
    ROLE_REC_OFFSET_MS = 306,
    ROLE_REC_START_MINUS_OFFSET = 307,
    ROLE_REC_DIRECT_DOWNLOAD = 308,
};

// Source kinds of a row (ROLE_REC_SOURCE_KIND).
enum RecRowSource { REC_SOURCE_RECORDING = 0, REC_SOURCE_ALERT = 1, REC_SOURCE_TRANSACTION = 2 };

// Fills the roles of a row from one record of a Recording List reply ("events"):
// source kind recording, device type camera, playable. shortTime gives the duration
// text without hours when below an hour. Members of the wrong kind read as absent.
void FillRecordingRow(QStandardItem* item, const Json::Value& record, bool shortTime, bool directDownload);
