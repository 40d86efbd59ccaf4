#pragma once

class AppModule;

// The log viewer: its window.
const AppModule& LogModule();
