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

// Tile camera statuses with which a cell counts its camera as connected and plays it.
bool IsLiveStatus(int status);
// Statuses without video: -2 (pending, before the first status report), -1, 0 and 5.
bool IsNoVideoStatus(int status);
// Item types a live-view cell can show: camera, e-map, door, camera group and POS.
bool IsSupportedItemType(int itemType);
// The camera codecs (1 to 8 except 4, which marks an e-map).
bool IsCameraVideoType(int videoType);
