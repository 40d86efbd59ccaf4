#pragma once

// Registers the Archiving app's image bundle (row state icons, app and bandwidth icons).
// Safe to call more than once.
void InitArchivingResources();
