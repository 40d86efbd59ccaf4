#pragma once

class AppModule;

// The decoder app: its window (its icons stand for its help pages too).
const AppModule& ViewdeckModule();
