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
    return 0;
}

QString GetPosStatusText(int status)
{
    static const QHash<int, int> texts{{0, 923}, {1, 920}, {2, 915}, {3, 3674}, {4, 924},
                                       {5, 912}, {6, 928}, {7, 929}, {8, 922}};
    return GetText(texts.value(status, 930));
}

int MapPosStatus(int status)
{
    static const QHash<int, int> mapped{{0, 1}, {1, 3}, {2, 7}, {3, 2}, {4, 12}, {5, 9}, {8, 11}, {9, 10}};
    return mapped.value(status, 8);
}

bool IsArchiveErrorStatus(int status)
{
    return status >= 3 && status <= 6;
}
