#pragma once

// What one play section of the recording player plays of the current row: its fisheye
// view and where in the row it starts.
struct SectionParam
{
    int ViewIdx = 0;
    int PanX = 0; // region centre, 0 to 1000
    int PanY = 0;
    double Zoom = 0;   // copied unchanged between the row's description and the section
    int RegionId = -1; // -1 the whole picture, 0 a dewarped region
    int StartOffsetMs = 0;

    void Reset() { *this = SectionParam(); }
};
