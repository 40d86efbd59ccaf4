#pragma once

class AppModule;

// The camera app: its list window, the camera editor and add wizard it opens, the ways into it from elsewhere and what the ringing intercom borrows of it.
const AppModule& CameraModule();
