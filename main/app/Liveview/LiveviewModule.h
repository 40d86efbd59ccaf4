#pragma once

class AppModule;

// The live view: its window, and the layout editor as the live view and the timeline open it.
const AppModule& LiveviewModule();
