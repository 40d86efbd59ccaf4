#pragma once
#include <functional>

class QWidget;

// The hint over a door or intercom tile whose camera is missing: "No corresponding camera."
constexpr int kNoCameraHintType = 7;

// The side panel of a door or intercom tile: a 2 px separator and the panel to the right of
// the tile's video, in the tile's own row layout.
void AttachTileSidePanel(QWidget* tile, QWidget* panel);
// Runs `setExpanded` (the panel's width change) with the tile's layout held, then lays the
// tile out at once and sends it a resize of its own size, so the video area and the overlays
// placed on it take their new width in the same event.
void RelayoutTileSidePanel(QWidget* tile, const std::function<void()>& setExpanded);
