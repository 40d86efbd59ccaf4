#pragma once

class AppModule;

// Help: its window, which only the help process makes (in the client the window manager hands the type to the help process).
const AppModule& HelpModule();
