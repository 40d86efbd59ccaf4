#pragma once

class UlvoWindow;

// A window with the source tree filled from fixture replies (fisheye views, I/O ports,
// groups and e-maps) beside a category side panel of event cameras counted locally.
UlvoWindow* BuildPanelGallery();
