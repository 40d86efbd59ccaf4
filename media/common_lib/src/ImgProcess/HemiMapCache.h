#pragma once
#include <memory>

class FisheyeParameter;
struct HemiMapEntry;

// A view's window on a shared 360-degree panorama table: the view reads windowWidth
// floats of every row, starting columnOffset floats in, wrapping around the row. The
// window keeps its table alive; a window without a table stands for a missing one.
struct HemiMapWindow
{
    const float* table = nullptr;
    int rowLength = 0; // floats per table row, 4 x output width - 4
    int rows = 0;
    int columnOffset = 0; // floats
    int rowOffset = 0;
    int windowWidth = 0; // floats, 2 x output width
    std::shared_ptr<const HemiMapEntry> holder;
};

// The panorama table of ceiling and floor cameras for one lens, mount, output and
// source size, computed once on first request (with that request's position and zoom)
// and shared by every view and tile asking for the same key. Tables no window holds
// any more are freed when the next table is built or when PruneHemiMaps runs.
HemiMapWindow GetHEMIMapWrapper(int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, int positionX,
                                int positionY, double zoom, const FisheyeParameter& lens, int mountType,
                                int dewarpType);
void PruneHemiMaps();
// Number of cached tables, for tests and diagnostics.
int HemiMapCount();

// First column of a panorama view's window, so that its 180 degrees are centred on the
// direction of its position as seen from the picture centre.
int GetPanoramaColumnShift(int positionX, int positionY, int columns);
