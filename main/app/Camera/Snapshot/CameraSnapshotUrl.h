#pragma once
#include <QString>
#include <QtGlobal>

// The address of a camera's live snapshot (a JPEG): on the logged-in server for server id 0,
// else through the logged-in server's Redirect to recording server hbId. The time stamp, in
// seconds since 1970, keeps caches from answering; the short form takes the current time.
// The camera lists and the intercom call panel fetch it with a plain GET.
QString GetCamSnapshotUrl(int hbId, int cameraId);
QString GetCamSnapshotUrl(int hbId, int cameraId, qint64 now);
