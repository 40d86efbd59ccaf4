#pragma once

// Registers the pictures of the display page's preview (once; safe to call again).
void InitTransPreviewResources();
