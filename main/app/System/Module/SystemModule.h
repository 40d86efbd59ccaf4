#pragma once

class AppModule;

// The system app: its window.
const AppModule& SystemModule();
