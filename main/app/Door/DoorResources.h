#pragma once

// Registers the door app's image bundle once (the app icon and the list thumbnails).
void InitDoorResources();
