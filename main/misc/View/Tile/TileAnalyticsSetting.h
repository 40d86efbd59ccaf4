#pragma once
#include <QString>
#include <cstdint>

// The client-side analytics setting of a video tile, as the tile and the analytics
// settings window keep it.
struct TileAnalyticsSetting
{
    uint8_t Enabled = 0; // 1 = analytics on
    uint8_t Reserved[3] = {0, 0, 0};
    int DwellSec = 5;    // loitering
    int ObjectSize = 2;  // percent of the view area
    int Extra = 0;       // not read by the analytics
    int Sensitivity = 1; // 0 low, 1 medium, 2 high
    int Type = 0;        // analytics type 1 to 6, 0 none
    QString strRegion;   // the zone string
};
