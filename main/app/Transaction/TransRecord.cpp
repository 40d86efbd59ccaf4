#include "main/app/Transaction/TransRecord.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonValuePtr.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "media/common_lib/src/Utilities.h"

#include <QByteArray>
#include <QSize>
#include <QStandardItem>
#include <QStringList>
#include <QVariant>

namespace {
// A recording event of the event kind the stream paths of transactions are made for.
const int kTransRecEventType = 2;

QString DeviceName(int hbId, int posId)
{
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources || posId <= 0)
        return QString();
    const PosDeviceInfo device =
        hbId == 0 ? sources->GetPosDevice(0, posId, 0) : sources->GetPosDeviceByRecServerId(hbId, posId);
    return device.name;
}

QString Str(const Json::Value& record, const char* key)
{
    return QString::fromStdString(GetJsonString(record, key, ""));
}
} // namespace

const std::set<std::string>& TransRecordFieldNames()
{
    static const std::set<std::string> names{
        "archId",      "audio_format", "begin_tmstmp",   "camera_id",      "camera_name", "closing",
        "content",     "hbId",         "end_tmstmp",     "eventId",        "framecount",  "id",
        "lock",        "pos_id",       "posevent_ids",   "recording",      "status",      "startOffset",
        "startTime",   "stopTime",     "customEndTime",  "transaction_id", "video_type",  "video_height",
        "video_width", "volume",       "snapshot_medium"};
    return names;
}

void FillTransactionItem(QStandardItem* item, const Json::Value& record)
{
    if (!item)
        return;
    const int hbId = GetJsonIntInRange(record, "hbId", 0);
    const int eventId = GetJsonIntInRange(record, "eventId", 0);
    const bool archived = GetJsonBool(record, "archId", false);
    const int posId = GetJsonIntInRange(record, "pos_id", 0);
    const int startTime = GetJsonIntInRange(record, "startTime", 0);
    const int startOffset = GetJsonIntInRange(record, "startOffset", 0);
    const int customEnd = GetJsonIntInRange(record, "customEndTime", 0);
    const QString audio = Str(record, "audio_format");
    const QString name = DeviceName(hbId, posId);

    // The snapshot's base64 goes to the decoder as it stands: a round trip through QString
    // would decode and encode some kilobytes of UTF-8 for every row. The base64 decoder skips
    // every byte outside its alphabet, so the text's other bytes never mattered. The picture
    // is decoded on the pool once the row is in its list (DecodeNotedRowPictures).
    const std::string snapshot = GetJsonString(record, "snapshot_medium", "");
    if (!snapshot.empty())
        NoteRowServerPicture(item, Qt::DecorationRole,
                             QByteArray::fromBase64(QByteArray::fromRawData(snapshot.data(), int(snapshot.size()))),
                             QSize(), "JPG");
    item->setData(eventId, TRANS_ROLE_EVENT_ID);
    item->setData(archived, TRANS_ROLE_ARCH_ID);
    item->setData(hbId, TRANS_ROLE_HB_ID);
    item->setData(GetJsonIntInRange(record, "camera_id", 0), TRANS_ROLE_CAMERA_ID);
    item->setData(name, TRANS_ROLE_DEVICE_NAME_REC);
    item->setData(DoMakeRecordingPath(hbId, eventId, 0, archived ? 1 : 0, kTransRecEventType), TRANS_ROLE_STREAM_PATH);
    item->setData(startTime + startOffset, TRANS_ROLE_CLIP_START);
    item->setData(startTime + customEnd, TRANS_ROLE_CLIP_END);
    item->setData(GetJsonIntInRange(record, "video_type", 0), TRANS_ROLE_VIDEO_TYPE);
    item->setData(GetJsonIntInRange(record, "video_width", 0), TRANS_ROLE_VIDEO_WIDTH);
    item->setData(GetJsonIntInRange(record, "video_height", 0), TRANS_ROLE_VIDEO_HEIGHT);
    item->setData(!audio.isEmpty(), TRANS_ROLE_HAS_AUDIO);
    item->setData(GetJsonBool(record, "lock", false), TRANS_ROLE_LOCK);
    item->setData(GetJsonBool(record, "recording", false), TRANS_ROLE_RECORDING);
    item->setData(256, TRANS_ROLE_DEVICE_TYPE);
    item->setData(true, TRANS_ROLE_PLAYABLE);
    item->setData(FormatSecsHhMmSs(customEnd - startOffset), TRANS_ROLE_DURATION_TEXT);
    item->setData(2, TRANS_ROLE_SOURCE_KIND);
    item->setData(startOffset * 1000, TRANS_ROLE_OFFSET_MS);
    item->setData(true, TRANS_ROLE_TRANSACTION_ROW);
    item->setData(audio, TRANS_ROLE_AUDIO_FORMAT);
    item->setData(GetJsonIntInRange(record, "begin_tmstmp", 0), TRANS_ROLE_BEGIN_TMSTMP);
    item->setData(GetJsonBool(record, "closing", false), TRANS_ROLE_CLOSING);
    // Copied once, straight into the item's value.
    item->setData(record.isObject() && record.isMember("content") ? QVariant::fromValue(record["content"])
                                                                  : QVariant::fromValue(Json::Value()),
                  TRANS_ROLE_CONTENT);
    item->setData(GetJsonIntInRange(record, "end_tmstmp", 0), TRANS_ROLE_END_TMSTMP);
    item->setData(GetJsonIntInRange(record, "id", 0), TRANS_ROLE_ID);
    item->setData(posId, TRANS_ROLE_POS_ID);
    item->setData(GetJsonIntInRange(record, "status", 0), TRANS_ROLE_STATUS);
    item->setData(GetJsonIntInRange(record, "transaction_id", 0), TRANS_ROLE_TRANSACTION_ID);
    item->setData(Str(record, "posevent_ids"), TRANS_ROLE_POSEVENT_IDS);
    item->setData(name, TRANS_ROLE_DEVICE_NAME);
    item->setData(GetJsonIntInRange(record, "volume", 0), TRANS_ROLE_VOLUME);
}

QString TransContentText(const Json::Value& content)
{
    QStringList pieces;
    if (content.isArray()) {
        for (const Json::Value& piece : content)
            pieces << QString::fromStdString(GetJsonString(piece, "content", ""));
    }
    return pieces.join(QLatin1Char('\n'));
}
