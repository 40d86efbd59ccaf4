#pragma once

class AppModule;

// The home mode app: its window and the bound-devices window the desktop opens.
const AppModule& HomeModeModule();
