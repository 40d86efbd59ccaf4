#pragma once

class AppModule;

// The smart search: its window, as the timeline's side panel opens it.
const AppModule& SmartSearchModule();
