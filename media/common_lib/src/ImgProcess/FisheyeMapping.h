#pragma once

class FisheyeParameter;

// Replaces a source size by the natural output size of a layout or view of that
// dewarp type; -1 leaves it, an unknown type is logged and leaves it.
void GetDewarpReso(int mountType, int dewarpType, int& width, int& height);

// Fills a mapping table: for every output pixel, row by row from the top, the source
// position (x, y) to sample, in source pixels. Panoramas of ceiling and floor mounts
// produce the full turn, 2 x outputWidth - 2 columns. 0 on success, -1 when the
// source is empty or the mount or mode has no mapping.
int BuildMappingTable(float* table, int outputWidth, int outputHeight, int sourceWidth, int sourceHeight, int positionX,
                      int positionY, double zoom, const FisheyeParameter& lens, int mountType, int dewarpType);

// True for the modes whose table is a shared 360-degree panorama (ceiling and floor).
bool IsSharedPanorama(int mountType, int dewarpType);
