#pragma once
#include <QList>
#include <QPoint>
#include <QRect>
#include <cstdint>
#include <vector>

// A region mask of the analytics: columns of ints indexed [x][y].
using RegionMask = std::vector<std::vector<int>>;

// One followed object: a detector's value (the tracker's age in ms), a display colour
// (blue, green, red), its path in frame pixels and its current box.
struct TrackPath
{
    int64_t m_nValue = 0;
    uint8_t m_Colour[3] = {0, 0, 0};
    QList<QPoint> m_listPoints;
    QRect m_rcBox;
};

// What a detector reports for one frame; owned by the analytics controller.
struct DetectResult
{
    QList<TrackPath> m_listTracks;
    QList<QRect> m_listAlarmRects;
    QList<QRect> m_listRects2;
    QList<QRect> m_listRects3;
    int m_nInCount = 0;
    int m_nOutCount = 0;
    int m_nCrossFlags = 0;
};
