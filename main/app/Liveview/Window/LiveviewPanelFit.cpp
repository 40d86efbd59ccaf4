/*
 * Decides which side panels stay open within a given height, working only on the panel states and
 * touching no widget. Both entry points charge a header for each panel, open or collapsed, and add
 * content height for open ones. They change the vector in place, so the caller has to apply the
 * result to the real panels.
 */
#include "main/app/Liveview/Window/LiveviewPanelFit.h"

namespace {
int NeededHeight(const std::vector<SidePanelState>& panels)
{
    int need = SIDE_PANEL_HEADER_HEIGHT * int(panels.size());
    for (const SidePanelState& panel : panels)
        if (!panel.collapsed)
            need += panel.contentHeight;
    return need;
}
} // namespace

void FitSidePanels(std::vector<SidePanelState>& panels, int room, int lastExpanded)
{
    int need = NeededHeight(panels);
    if (need > room) {
        // With room 300 and three open panels of 100, need is 84 + 300 = 384; collapsing the last
        // gives 284 and the loop stops.
        for (int i = int(panels.size()) - 1; i >= 0; --i) {
            if (i == lastExpanded || panels[i].collapsed)
                continue;
            panels[i].collapsed = true;
            need -= panels[i].contentHeight;
            if (need <= room)
                break;
        }
        // A pass that had to collapse never goes on to reopen, even if collapsing left spare room.
        return;
    }
    int spare = room - need;
    for (int i = 0; i < 2 && i < int(panels.size()); ++i) {
        if (!panels[i].collapsed)
            continue;
        // Stopping here keeps the order: the second panel is not opened when the first is
        // collapsed and does not fit.
        if (panels[i].contentHeight > spare)
            break;
        panels[i].collapsed = false;
        spare -= panels[i].contentHeight;
    }
}

void CollapseForExpanding(std::vector<SidePanelState>& panels, int room, int expanding)
{
    if (expanding < 0 || expanding >= int(panels.size()))
        return;
    // The expanding panel's content is charged first, whatever its flag says; the flag itself is
    // left to the caller.
    int need = SIDE_PANEL_HEADER_HEIGHT * int(panels.size()) + panels[expanding].contentHeight;
    bool collapsedOne = false;
    for (int i = 0; i < int(panels.size()); ++i) {
        if (i == expanding || panels[i].collapsed)
            continue;
        if (collapsedOne || need + panels[i].contentHeight > room) {
            panels[i].collapsed = true;
            collapsedOne = true;
        } else {
            need += panels[i].contentHeight;
        }
    }
}
