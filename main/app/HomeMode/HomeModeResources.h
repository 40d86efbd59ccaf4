#pragma once

// Registers the app's pictures and map pages (once; any thread before first use).
void InitHomeModeResources();
