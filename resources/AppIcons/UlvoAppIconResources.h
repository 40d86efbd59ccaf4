#pragma once

// Registers the app icon bundle from this static library. Safe to call often.
void InitAppIconResources();
