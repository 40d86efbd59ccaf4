#include "main/app/Recording/RecordingRow.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/RecServerAccess.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/Json/JsonGuard.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/Utilities.h"
#include "lib/Tools/UlvoServerImageRows.h"

#include <QByteArray>
#include <QStandardItem>
#include <limits>

namespace {
QString Text(const Json::Value& record, const char* name)
{
    return QString::fromStdString(GetJsonString(record, name, ""));
}

// "video_type" comes as a codec name or as the type number.
int VideoTypeOf(const Json::Value& record)
{
    const Json::Value& v = record["video_type"];
    if (v.isString())
        return VideoTypeFromCodecName(QString::fromStdString(v.asString()));
    return GetJsonIntInRange(record, "video_type", 0);
}

void FillRow(QStandardItem* item, const Json::Value& record, bool shortTime, bool directDownload)
{
    const int eventId = GetJsonIntInRange(record, "id", 0);
    const int hbId = GetJsonIntInRange(record, "hbId", GetJsonIntInRange(record, "mountSrcHbId", 0));
    const int mountId = GetJsonIntInRange(record, "mountId", 0);
    const int archId = GetJsonIntInRange(record, "archId", 0);
    const int start = GetJsonIntInRange(record, "startTime", 0);
    const int stop = GetJsonIntInRange(record, "stopTime", 0);
    const int offsetMs = GetJsonIntInRange(record, "offsetTimeMS", 0);
    const std::string camera = GetJsonString(record, "camera_name", "");
    // The list, the playlist and the player's title show the name: a name of megabytes is
    // cut here once. A download still names its file after the whole name.
    const QString cameraName = CutDisplayText(camera, kDisplayNameChars, "camera name");
    QString prefix = Text(record, "filePrefix");
    if (prefix.isEmpty())
        prefix = QString::fromStdString(camera);
    const RecServerInfo server = GetServerInfo(hbId);

    item->setText(cameraName);
    item->setData(eventId, ROLE_REC_ID);
    item->setData(GetJsonIntInRange(record, "idOnRecServer", GetJsonIntInRange(record, "recordId", 0)),
                  ROLE_REC_ID_ON_REC_SERVER);
    item->setData(archId, ROLE_REC_ARCH_ID);
    item->setData(hbId, ROLE_REC_HB_ID);
    item->setData(server.ip, ROLE_REC_HB_HOST);
    item->setData(server.port, ROLE_REC_HB_PORT);
    item->setData(server.valid, ROLE_REC_HB_FIRST_FLAG);
    item->setData(GetJsonIntInRange(record, "cameraId", 0), ROLE_REC_CAMERA_ID);
    item->setData(mountId, ROLE_REC_MOUNT_ID);
    item->setData(cameraName, ROLE_REC_CAMERA_NAME);
    item->setData(Text(record, "name"), ROLE_REC_FILE_PATH);
    item->setData(prefix, ROLE_REC_FILE_PREFIX);
    item->setData(MakeRecordingPath(hbId, eventId, mountId, archId), ROLE_REC_STREAM_PATH);
    item->setData(start, ROLE_REC_START_TIME);
    item->setData(stop, ROLE_REC_STOP_TIME);
    item->setData(VideoTypeOf(record), ROLE_REC_VIDEO_TYPE);
    item->setData(qlonglong(GetJsonIntInRange(record, "eventSize", 0)), ROLE_REC_SIZE);
    item->setData(GetJsonIntInRange(record, "resoW", 0), ROLE_REC_WIDTH);
    item->setData(GetJsonIntInRange(record, "resoH", 0), ROLE_REC_HEIGHT);
    item->setData(!Text(record, "audio_format").isEmpty(), ROLE_REC_HAS_AUDIO);
    item->setData(!GetJsonBool(record, "is_complete", true), ROLE_REC_IN_PROGRESS);
    item->setData(GetJsonBool(record, "markAsDel", false), ROLE_REC_DELETED);
    item->setData(1, ROLE_REC_DEVICE_TYPE);
    item->setData(true, ROLE_REC_PLAYABLE);
    // Times come from the server: a stop far below the start must not overflow the difference.
    const int duration = int(qBound<qint64>(0, qint64(stop) - qint64(start), std::numeric_limits<int>::max()));
    QString durationText = FormatSecsHhMmSs(duration);
    if (shortTime && duration < 3600 && durationText.size() > 3)
        durationText = durationText.mid(3);
    item->setData(durationText, ROLE_REC_DURATION_TEXT);
    item->setData(REC_SOURCE_RECORDING, ROLE_REC_SOURCE_KIND);
    const Json::Value& lens = record["fisheyeParam"];
    item->setData(lens.isString() ? QString::fromStdString(lens.asString())
                                  : QString::fromStdString(JsonToString(lens, true)),
                  ROLE_REC_FISHEYE_PARAM);
    item->setData(GetJsonIntInRange(record, "mount_type", 0), ROLE_REC_MOUNT_TYPE);
    item->setData(GetJsonBool(record, "fisheye_origin_view", false), ROLE_REC_FISHEYE_ORIGIN_VIEW);
    item->setData(offsetMs, ROLE_REC_OFFSET_MS);
    item->setData(start - offsetMs / 1000, ROLE_REC_START_MINUS_OFFSET);
    item->setData(directDownload, ROLE_REC_DIRECT_DOWNLOAD);
    // Decoded on the pool once the row is in its playlist (DecodeNotedRowPictures).
    const QByteArray snapshot = QByteArray::fromBase64(Text(record, "snapshot_medium").toLatin1());
    if (!snapshot.isEmpty())
        NoteRowServerPicture(item, Qt::DecorationRole, snapshot);
}
} // namespace

void FillRecordingRow(QStandardItem* item, const Json::Value& record, bool shortTime, bool directDownload)
{
    // A null element reads as an empty object: it is no recording either.
    if (!item || !record.isObject() || record.isNull())
        return;
    // The members are read with defaults; should a reading throw all the same, the row
    // stays unplayable instead of the reply handler failing.
    if (!JsonTryConvert(DebugLogger::WEBAPI, "recording row",
                        [&] { FillRow(item, record, shortTime, directDownload); }))
        item->setData(false, ROLE_REC_PLAYABLE);
}
