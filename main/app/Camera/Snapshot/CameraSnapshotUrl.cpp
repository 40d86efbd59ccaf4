#include "main/app/Camera/Snapshot/CameraSnapshotUrl.h"

#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/WebApiUrl.h"

#include <QDateTime>

QString GetCamSnapshotUrl(int hbId, int cameraId)
{
    return GetCamSnapshotUrl(hbId, cameraId, QDateTime::currentSecsSinceEpoch());
}

QString GetCamSnapshotUrl(int hbId, int cameraId, qint64 now)
{
    const UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // An IPv6 host goes in brackets, or its colons would read as the port's.
    const QString base =
        QStringLiteral("%1://%2:%3").arg(GetServerScheme(0), UrlHostText(login->GetHost())).arg(login->GetPort());
    if (hbId == 0)
        return base + QStringLiteral("/webapi/entry.cgi?api=ULVO.Tarnwatch.Camera&method=GetSnapshot&version=1"
                                     "&cameraId=%1&timestamp=%2&preview=true&camStm=1")
                          .arg(cameraId)
                          .arg(now);
    return base + QStringLiteral("/webapi/entry.cgi?api=ULVO.Tarnwatch.CMS&version=1&method=Redirect&hbId=%1"
                                 "&isImage=true&webAPI={\"api\":\"ULVO.Tarnwatch.Camera\",\"method\":\"GetSnapshot\","
                                 "\"version\":\"1\",\"cameraId\":\"%2\",\"timestamp\":\"%3\",\"preview\":\"true\", "
                                 "\"camStm\":\"1\"}")
                      .arg(hbId)
                      .arg(cameraId)
                      .arg(now);
}
