/*
 * Builds and closes the list items of search hits, and turns selected hits into request parameters
 * and clip names. A hit is created open with a provisional length of one second and no end;
 * closing it writes the end, the length and the length text. The state lives in the item's roles
 * alone, so the later functions need nothing but a model index. The clip parameters rely on a hit
 * that has been closed.
 */
#include "main/app/SmartSearch/Day/SmartSearchHit.h"

#include "media/common_lib/src/Utilities.h"

#include <QDateTime>
#include <QPixmap>
#include <QStandardItem>

QStandardItem* NewSmartSearchHit(const DayRecording& recording, const SmartSearchHitSource& source, int timeMs,
                                 int number, const QImage& frame)
{
    auto* hit = new QStandardItem;
    // Whole seconds only: 4700 ms into a recording that starts at 1000 gives 1004. The exact 4700
    // is kept in HIT_ROLE_TIME_MS.
    const int start = recording.startTime + timeMs / 1000;
    // The thumbnail is stretched to 160 x 120 whatever the frame's shape; without a frame the
    // decoration role stays unset.
    if (!frame.isNull())
        hit->setData(frame.scaled(160, 120, Qt::IgnoreAspectRatio, Qt::FastTransformation), Qt::DecorationRole);
    hit->setData(recording.recordingId, HIT_ROLE_EVENT_ID);
    // 257 is ROLE_REC_ID_ON_REC_SERVER in the recording rows, whose numbering the hit roles share.
    hit->setData(0, 257);
    hit->setData(source.serverId, HIT_ROLE_SERVER_ID);
    hit->setData(source.serverIp, HIT_ROLE_SERVER_IP);
    hit->setData(source.serverPort, HIT_ROLE_SERVER_PORT);
    hit->setData(source.serverValid, HIT_ROLE_SERVER_VALID);
    hit->setData(source.cameraId, HIT_ROLE_CAMERA_ID);
    hit->setData(source.mountId, HIT_ROLE_MOUNT_ID);
    hit->setData(source.cameraName, HIT_ROLE_CAMERA_NAME);
    hit->setData(source.cameraName, HIT_ROLE_CAMERA_NAME_2);
    hit->setData(recording.name, HIT_ROLE_RECORDING_NAME);
    hit->setData(recording.filePrefix, HIT_ROLE_FILE_PREFIX);
    hit->setData(source.streamPath, HIT_ROLE_STREAM_PATH);
    hit->setData(start, HIT_ROLE_START);
    hit->setData(recording.videoType, HIT_ROLE_VIDEO_TYPE);
    hit->setData(recording.imageWidth, HIT_ROLE_WIDTH);
    hit->setData(recording.imageHeight, HIT_ROLE_HEIGHT);
    hit->setData(!recording.audioFormat.isEmpty(), HIT_ROLE_HAS_AUDIO);
    hit->setData(recording.archived, HIT_ROLE_LOCKED);
    hit->setData(recording.isRecording, HIT_ROLE_RECORDING);
    // 285 and 286 are ROLE_REC_DEVICE_TYPE and ROLE_REC_PLAYABLE of the recording rows; 308
    // further down is ROLE_REC_DIRECT_DOWNLOAD.
    hit->setData(1, 285);
    hit->setData(true, 286);
    hit->setData(QDateTime::fromSecsSinceEpoch(start, source.zone).toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")),
                 HIT_ROLE_START_TEXT);
    hit->setData(source.fisheyeParam, HIT_ROLE_FISHEYE);
    hit->setData(source.noRegion, HIT_ROLE_NO_REGION);
    hit->setData(timeMs, HIT_ROLE_TIME_MS);
    hit->setData(recording.startTime, HIT_ROLE_RECORDING_START);
    hit->setData(true, 308);
    hit->setData(source.label, HIT_ROLE_LABEL);
    hit->setData(number, HIT_ROLE_NUMBER);
    // An open hit covers one second, from start to start + 1, until CloseSmartSearchHit replaces
    // the range. HIT_ROLE_END is left unset on purpose of the ended test.
    hit->setData(false, HIT_ROLE_ENDED);
    hit->setData(start, HIT_ROLE_FROM);
    hit->setData(start + 1, HIT_ROLE_TO);
    hit->setData(1, HIT_ROLE_LENGTH);
    return hit;
}

void CloseSmartSearchHit(QStandardItem* hit, const DayRecording& recording, int timeMs)
{
    // The first close wins: a second call leaves the end and length as they are.
    if (!hit || hit->data(HIT_ROLE_ENDED).toBool())
        return;
    const int end = recording.startTime + timeMs / 1000;
    const int length = end - hit->data(HIT_ROLE_FROM).toInt();
    hit->setData(true, HIT_ROLE_ENDED);
    hit->setData(end, HIT_ROLE_END);
    hit->setData(end, HIT_ROLE_TO);
    hit->setData(length, HIT_ROLE_LENGTH);
    hit->setData(FormatSecsHhMmSs(length), HIT_ROLE_LENGTH_TEXT);
}

bool IsSmartSearchHitEnded(const QModelIndex& hit)
{
    // Both roles are tested because CloseSmartSearchHit sets the flag before the end, and an item
    // in a model reports each change at once, so a listener can run between the two.
    return hit.data(HIT_ROLE_ENDED).toBool() && hit.data(HIT_ROLE_END).isValid();
}

Json::Value BuildHitIdList(const QModelIndexList& selected, QList<int>* ids)
{
    if (selected.isEmpty())
        return Json::Value();
    Json::Value list(Json::arrayValue);
    QSet<int> taken;
    for (const QModelIndex& index : selected) {
        const int eventId = index.data(HIT_ROLE_EVENT_ID).toInt();
        // Rows that repeat an event id add neither an element nor an entry in ids. Event 7 on
        // server 3 becomes id "0:7" with hbId 3.
        if (taken.contains(eventId))
            continue;
        taken.insert(eventId);
        Json::Value element(Json::objectValue);
        element["id"] = QStringLiteral("0:%1").arg(eventId).toStdString();
        element["hbId"] = index.data(HIT_ROLE_SERVER_ID).toInt();
        list.append(element);
        if (ids)
            ids->append(eventId);
    }
    return list;
}

QString MakeHitClipName(const QString& prefix, int hitStart, int hitEnd)
{
    // The multiplication is done in 64 bits, since seconds since 1970 times 1000 do not fit an
    // int.
    const QString date = QDateTime::fromMSecsSinceEpoch(qint64(hitStart) * 1000).toString(QStringLiteral("yyyyMMdd"));
    return QStringLiteral("%1-%2-%3-%4.mp4").arg(prefix, date).arg(hitStart).arg(hitEnd);
}

Json::Value BuildHitClipParams(const QModelIndex& hit)
{
    Json::Value params(Json::objectValue);
    const qint64 start = hit.data(HIT_ROLE_START).toLongLong();
    params["eventId"] = hit.data(HIT_ROLE_EVENT_ID).toInt();
    params["mountId"] = hit.data(HIT_ROLE_MOUNT_ID).toInt();
    // Both values are whole seconds in milliseconds. With the recording at 1000, the hit from 1004
    // to 1010 gives offset 4000 and play time 6000. An open hit has no end, which reads as 0 and
    // would make the play time negative.
    params["offsetTimeMs"] = Json::Int64((start - hit.data(HIT_ROLE_RECORDING_START).toLongLong()) * 1000);
    params["playTimeMs"] = Json::Int64((hit.data(HIT_ROLE_END).toLongLong() - start) * 1000);
    return params;
}
