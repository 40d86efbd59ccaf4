#pragma once

class DesktopWinMgr;

// Gives the window manager the factory of every app window class the client has. The
// apps lie above the desktop shell, so the application core registers them.
void RegisterAppFactories(DesktopWinMgr* winMgr);
