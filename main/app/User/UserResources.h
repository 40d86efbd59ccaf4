#pragma once

// Registers the users app's images (app icons and default user thumbnails) once.
void InitUserResources();
