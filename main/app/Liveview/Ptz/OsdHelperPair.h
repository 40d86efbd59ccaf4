#pragma once

class PtzActionHelper;
class UlvoOsdPanel;
struct sMediaInfo;

// The PTZ and camera-action helpers of one tile overlay, made at the first call and kept
// as the overlay's children; the overlay's PTZ requests and its button bar's actions go
// to them. info: the tile's stream record, read at every command. GUI thread.
PtzActionHelper* AttachOsdHelperPair(UlvoOsdPanel* osd, const sMediaInfo* info);
PtzActionHelper* FindOsdPtzHelper(UlvoOsdPanel* osd);
