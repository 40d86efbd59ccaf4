#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <set>
#include <string>

class QStandardItem;

// Item data roles of the transaction history model: one item per transaction, read by the
// row delegates, the detail window, the transactions player and the history actions. The
// recording player plays these rows too, so the roles it reads (256 to 306) keep its numbers.
enum TRANS_ROLE {
    TRANS_ROLE_EVENT_ID = 256,
    TRANS_ROLE_ARCH_ID = 259,
    TRANS_ROLE_HB_ID = 261,
    TRANS_ROLE_CAMERA_ID = 266,
    TRANS_ROLE_DEVICE_NAME_REC = 269,
    TRANS_ROLE_STREAM_PATH = 273,
    TRANS_ROLE_CLIP_START = 274,
    TRANS_ROLE_CLIP_END = 275,
    TRANS_ROLE_VIDEO_TYPE = 276,
    TRANS_ROLE_VIDEO_WIDTH = 278,
    TRANS_ROLE_VIDEO_HEIGHT = 279,
    TRANS_ROLE_HAS_AUDIO = 280,
    TRANS_ROLE_LOCK = 281,
    TRANS_ROLE_RECORDING = 282,
    TRANS_ROLE_EXPANDED = 284,
    TRANS_ROLE_DEVICE_TYPE = 285,
    TRANS_ROLE_PLAYABLE = 286,
    TRANS_ROLE_DURATION_TEXT = 288,
    TRANS_ROLE_SOURCE_KIND = 300,
    TRANS_ROLE_OFFSET_MS = 306,
    TRANS_ROLE_TRANSACTION_ROW = 309,
    TRANS_ROLE_AUDIO_FORMAT = 310,
    TRANS_ROLE_BEGIN_TMSTMP = 311,
    TRANS_ROLE_CLOSING = 312,
    TRANS_ROLE_CONTENT = 313,
    TRANS_ROLE_END_TMSTMP = 314,
    TRANS_ROLE_ID = 315,
    TRANS_ROLE_POS_ID = 316,
    TRANS_ROLE_STATUS = 317,
    TRANS_ROLE_TRANSACTION_ID = 318,
    TRANS_ROLE_POSEVENT_IDS = 319,
    TRANS_ROLE_DEVICE_NAME = 320,
    TRANS_ROLE_VOLUME = 321,
};

// Transaction status of a record ("status").
enum TRANS_STATUS {
    TRANS_STATUS_COMPLETED = 1,
    TRANS_STATUS_CANCELED = 2,
    TRANS_STATUS_INCOMPLETE = 3,
};

// The record members the history's list store accepts, of any type.
const std::set<std::string>& TransRecordFieldNames();

// Fills one history item from a transaction record. A member that is missing or of another
// type reads as 0, false or the empty text; a snapshot that does not decode leaves a null
// pixmap as the decoration.
void FillTransactionItem(QStandardItem* item, const Json::Value& record);

// The transaction's text pieces joined by line feeds: what the overlay replays.
QString TransContentText(const Json::Value& content);
