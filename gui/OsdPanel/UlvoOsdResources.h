#pragma once

// Registers the OSD's images (":/gui/images/%x/OSD/...") once; every OSD part that
// loads one calls it first, since the bundle lives in a static library.
void InitOsdResources();
