#pragma once
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/ImgProcess/HemiMapCache.h"
#include <vector>

class VideoPic;

// The dewarper of one view. Its mapping table is rebuilt lazily: any parameter change
// or a new source size marks it dirty, and the next Dewarp rebuilds it before
// remapping. Panoramas of ceiling and floor cameras own no table; they read a window
// of the shared panorama table. Not locked: used under its MultiViewDeFisheye's lock.
class DeFisheye
{
public:
    bool SetParams(int positionX, int positionY, double zoom, const FisheyeParameter& lens, int mountType,
                   int dewarpType, int outputWidth, int outputHeight);
    void SetOutputSize(int width, int height);
    // Sizes the target to the view and fills it.
    bool Dewarp(const VideoPic* source, VideoPic* target);
    // Fills the view's area of a larger target from (left, top) on, without a copy of its
    // own; false, with nothing written, when the view does not fit there.
    bool DewarpAt(const VideoPic* source, VideoPic* target, int left, int top);

    bool IsDirty() const { return m_bDirty; }
    int GetOutputWidth() const { return m_nOutputWidth; }
    int GetOutputHeight() const { return m_nOutputHeight; }
    // How often the view's own table was built, for tests and diagnostics.
    int GetTableBuilds() const { return m_nTableBuilds; }

private:
    // Takes the source's size (a new one marks the table dirty); false without pixels.
    bool TakeSource(const VideoPic* source);
    // Builds a dirty table, then remaps into the target's area at (left, top).
    bool RemapInto(const VideoPic* source, VideoPic* target, int left, int top);

    bool m_bDirty = false;
    int m_nRequestedWidth = 0;
    int m_nRequestedHeight = 0;
    double m_dZoom = 0;
    int m_nPosX = 0;
    int m_nPosY = 0;
    int m_nSourceWidth = 0;
    int m_nSourceHeight = 0;
    int m_nOutputWidth = 0;
    int m_nOutputHeight = 0;
    std::vector<float> m_Table;
    FisheyeParameter m_Lens;
    int m_nMountType = 0;
    int m_nDewarpType = -1;
    HemiMapWindow m_Panorama;
    int m_nTableBuilds = 0;
};
