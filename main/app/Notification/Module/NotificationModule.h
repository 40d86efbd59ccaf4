#pragma once

class AppModule;

// The notification settings: their window.
const AppModule& NotificationModule();
