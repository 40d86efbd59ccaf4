#pragma once

namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// The cell lists of the live-view layout types: for every cell its column, row, column
// span and row span on the square grid of the type. Plain functions, any thread.

// True for the layout types a live-view layout may have (-2 is the custom layout, 0 the
// sequence layout).
bool IsValidLayoutType(int type);
// Fills cells with the standard cell list of the type and returns the number of cells.
// appType 2 (video-wall decoder layouts) lays type 6 out as 3 columns by 2 rows; every
// unknown type is one cell covering the whole area.
int GetLayoutChnPosList(int appType, int type, Json::Value& cells);
