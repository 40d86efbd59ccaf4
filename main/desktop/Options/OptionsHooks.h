#pragma once
#include <functional>

class DesktopWinMgr;
class UlvoBaseWindow;

// What the options window and the option menu need of the main window, which sits
// above this library: the main window installs these at start-up and empties them
// when it goes. An empty hook means the piece is absent and the call does nothing.
// GUI thread only.
struct OptionsHooks
{
    // Brings an open desktop window to the front.
    std::function<void(UlvoBaseWindow*)> raiseWin;
    // Ends the run so that a new instance starts (asks first when a user is logged in).
    std::function<void()> restart;
    // Rebuilds the desktop under a screen mask after its settings were reset.
    std::function<void()> resetDesktop;
    // The operator's logout from the option menu: asks about running downloads,
    // returns to the login window and stores the window states.
    std::function<void()> logout;
    // The window manager whose desktop previews the colours and the wallpaper.
    std::function<DesktopWinMgr*()> winMgr;
};

void SetOptionsHooks(const OptionsHooks& hooks);
const OptionsHooks& GetOptionsHooks();
