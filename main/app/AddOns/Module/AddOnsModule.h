#pragma once

class AppModule;

// The add-ons app: its window.
const AppModule& AddOnsModule();
