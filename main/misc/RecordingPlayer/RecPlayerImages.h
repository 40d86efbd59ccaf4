#pragma once

// Registers the recording player's images (control panel, settings panel, stop overlay, section
// markers, clip handles) once; a static library's bundle is not linked in by itself. Every
// widget that shows them calls this in its constructor, so each works on its own too.
void InitRecPlayerImages();
