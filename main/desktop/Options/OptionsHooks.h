#pragma once
#include <functional>

class DesktopWinMgr;

// What the options window needs of the main window beyond the shell (restart, logout and
// the desktop's reset go through UlvoDesktopShell): the main window installs it at
// start-up and empties it when it goes. An empty hook means the piece is absent and the
// call does nothing. GUI thread only.
struct OptionsHooks
{
    // The window manager whose desktop previews the colours and the wallpaper.
    std::function<DesktopWinMgr*()> winMgr;
};

void SetOptionsHooks(const OptionsHooks& hooks);
const OptionsHooks& GetOptionsHooks();
