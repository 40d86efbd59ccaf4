#pragma once
#include <functional>

class PtzActionHelper;
class UlvoOsdPanel;
struct sMediaInfo;

// The PTZ and camera-action helpers of one tile overlay, made at the first call and kept
// as the overlay's children; the overlay's PTZ requests and its button bar's actions go
// to them. info: the tile's stream record, read at every command. GUI thread.
PtzActionHelper* AttachOsdHelperPair(UlvoOsdPanel* osd, const sMediaInfo* info);
// The same, the helpers asking `source` for the tile's record at every command (a pair made
// already takes the source too).
PtzActionHelper* AttachOsdHelperPair(UlvoOsdPanel* osd, const std::function<const sMediaInfo*()>& source);
PtzActionHelper* FindOsdPtzHelper(UlvoOsdPanel* osd);
