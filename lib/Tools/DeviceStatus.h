#pragma once
#include <QString>

// Status helpers of the door, POS and archiving apps that the source tree shows with its
// items. Plain functions.

// The source-tree status of a door's status flag: 0 gives 8; 1, 2, 4, 8 and every single
// bit from 16 to 0x4000 give 1; 0x8000 and 0x20000 give 3; 0x10000 gives 7; else 0.
int SrcItemFlagToViewType(int flag);

// The text of a raw POS status: 0 normal, 1 disconnected, 2 disabled, 3 deleted, 4 others,
// 5 configuring, 6 activating, 7 stopping, 8 migrating; 9 and anything else unknown.
QString GetPosStatusText(int status);
// The colour of that text: red for disconnected and unknown, grey otherwise ("#RRGGBB").
QString GetPosStatusColorName(int status);
// The camera-like status of a raw POS status, which device trees pick their icons by.
int MapPosStatus(int status);
inline int PosStatusToCamStatus(int status)
{
    return MapPosStatus(status);
}

// An archive task status from 3 to 6 is an error.
bool IsArchiveErrorStatus(int status);
