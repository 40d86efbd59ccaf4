#include "main/misc/RecordingPlayer/DisplayTime.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"

QDateTime ToDisplayDateTime(int time)
{
    if (TimeInfo* info = GlobalStore::GetTimeInfo())
        return info->ToDateTime(uint(time), true);
    return QDateTime::fromSecsSinceEpoch(time);
}

QString FormatDisplayTime(int time, const QString& format)
{
    if (TimeInfo* info = GlobalStore::GetTimeInfo())
        return info->FormatTime(uint(time), format);
    return QDateTime::fromSecsSinceEpoch(time).toString(format);
}

int FromDisplayDateTime(const QDateTime& wall)
{
    if (TimeInfo* info = GlobalStore::GetTimeInfo())
        return int(info->ToTimestampInZone(wall, true));
    return int(wall.toSecsSinceEpoch());
}
