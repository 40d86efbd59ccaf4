#pragma once

class TimelineWidget;

// The spread, across the 16 cells in sync mode, of the media time of the pictures shown
// at one instant, sampled every 50 ms for `seconds` at 1x and at 4x; beside the same
// sampling of one cell read 16 times (what reading the cells one after another adds)
// and the frame interval. How far the last cell is behind the shared play clock tells a
// cell whose decoding falls behind from cells that disagree about the instant.
void RunSyncBench(TimelineWidget& window, int seconds);
