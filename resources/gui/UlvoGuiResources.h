#pragma once

// Registers the widget library's bundle (style sheet, images, font) from this static
// library and makes the bundled font stand in for the Windows interface fonts.
// Call once after the application object exists; later calls do nothing.
void InitGuiResources();
