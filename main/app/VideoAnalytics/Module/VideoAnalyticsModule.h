#pragma once

class AppModule;

// The video analytics app: its window.
const AppModule& VideoAnalyticsModule();
