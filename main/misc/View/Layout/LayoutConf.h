#pragma once
#include "media/src/ChannelInfo.h"
#include <QMap>

// One screen of video cells as a layout record describes it: the channel at each
// location, the cell geometry as text and the grid type. Plain value, copied whole.
struct LayoutConf
{
    // Longest position text kept, as the record's fixed buffer holds it.
    static constexpr int POS_LIST_MAX = 2047;
    // The type of a record made from a null layout: no layout selected.
    static constexpr int TYPE_NONE = 2552;

    QMap<int, ChannelInfo> channels;
    // Column, row, column span and row span of every cell, joined by commas.
    QString posList;
    int type = -1;
    bool blShowInfo = false;
    bool blFixedRatio = false;
    int emapId = 0;
};

// One cell of the grid, in grid units.
struct LayoutCell
{
    int column = 0;
    int row = 0;
    int columnSpan = 1;
    int rowSpan = 1;
};
