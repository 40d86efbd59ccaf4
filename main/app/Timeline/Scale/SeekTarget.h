#pragma once
#include <QMap>

// Where a seek takes one cell: a time (seconds since the epoch) and whether to snap to the
// nearest recording when the time falls in a gap.
struct SeekTarget
{
    int time = 0;
    bool snap = false;

    bool operator==(const SeekTarget& o) const { return time == o.time && snap == o.snap; }
};

// Cell index -> its target.
using SeekTargetMap = QMap<int, SeekTarget>;
