#pragma once

// Registers the application core's bundle from this static library. Later calls do nothing.
void InitDesktopResources();
