#pragma once

// Registers the desktop shell's bundle from this static library. Later calls do nothing.
void InitTaskBarResources();
