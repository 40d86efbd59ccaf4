#pragma once

class AppModule;

// The e-map app: its list window and the e-map viewer as the desktop and the live view open it.
const AppModule& EmapModule();
