#pragma once
#include <vector>

// The side panels of the live-view window's left column as the fitting rules see them:
// collapsed or not and how tall the content is. Every panel header is 28 pixels.
struct SidePanelState
{
    bool collapsed = true;
    int contentHeight = 0;
};

constexpr int SIDE_PANEL_HEADER_HEIGHT = 28;

// Fits the panels into room pixels: collapses from the last panel up (never the one the
// user expanded last) while they overflow; with room to spare re-expands the first two
// (layout, then alert) while each fits completely.
void FitSidePanels(std::vector<SidePanelState>& panels, int room, int lastExpanded);

// Makes room for the panel about to expand: every other expanded panel that no longer
// fits, and every expanded panel after the first that did not, collapses.
void CollapseForExpanding(std::vector<SidePanelState>& panels, int room, int expanding);
