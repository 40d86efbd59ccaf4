/*
 * Maps raw status numbers to view types, text, colours and camera-like states by fixed tables and
 * range tests; values with no entry fall to a default.
 */
#include "lib/Tools/DeviceStatus.h"

#include "lib/Text/TextLookup.h"

#include <QHash>

int SrcItemFlagToViewType(int flag)
{
    if (flag == 0)
        return 8;
    if (flag == 0x8000 || flag == 0x20000)
        return 3;
    if (flag == 0x10000)
        return 7;
    // A single bit from 1 to 0x4000.
    if (flag > 0 && flag <= 0x4000 && (flag & (flag - 1)) == 0)
        return 1;
    // Flags with several bits, such as 3 (3 & 2 is 2, not 0), and negative ones end here.
    return 0;
}

QString GetPosStatusText(int status)
{
    static const QHash<int, const char*> keys{
        {0, "camera_conn_status_normal"},  {1, "camera_conn_status_failed"},   {2, "camera_conn_status_disabled"},
        {3, "tq_common_status_deleted"},   {4, "camera_conn_status_others"},   {5, "camera_conn_status_configuring"},
        {6, "camera_conn_status_setting"}, {7, "camera_conn_status_stopping"}, {8, "camera_conn_status_migrating"}};
    return GetTextByKey(QLatin1String(keys.value(status, "camera_conn_status_unknown")));
}

QString GetPosStatusColorName(int status)
{
    // Keep this range in step with the text table: 9 reads as unknown there, so it is red here.
    const bool alarming = status == 1 || status < 0 || status > 8;
    return alarming ? QStringLiteral("#FA4B4B") : QStringLiteral("#A8ABAD");
}

int MapPosStatus(int status)
{
    static const QHash<int, int> mapped{{0, 1}, {1, 3}, {2, 7}, {3, 2}, {4, 12}, {5, 9}, {8, 11}, {9, 10}};
    // 6 and 7 have no entry and share 8 with unlisted values.
    return mapped.value(status, 8);
}

bool IsArchiveErrorStatus(int status)
{
    return status >= 3 && status <= 6;
}
