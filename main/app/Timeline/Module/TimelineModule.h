#pragma once

class AppModule;

// The timeline: its window.
const AppModule& TimelineModule();
