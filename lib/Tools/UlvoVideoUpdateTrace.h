#pragma once

// The video-update trace flag: the video refresh controller sets it each time it
// asks the video views to repaint; the application object times the first
// repaint request dispatched after that and clears it. Both run on the GUI
// thread, so the flag needs no lock.
namespace UlvoVideoUpdateTrace {

inline bool& Flag()
{
    static bool traced = false;
    return traced;
}

inline void Set()
{
    Flag() = true;
}
inline void Clear()
{
    Flag() = false;
}
inline bool IsSet()
{
    return Flag();
}

}
