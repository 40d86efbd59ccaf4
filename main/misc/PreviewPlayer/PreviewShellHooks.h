#pragma once
#include <functional>

class JoystickWorker;

// What the preview windows need of the main window's joystick beyond what the shell offers
// (the top window and the joystick's actions), installed by the application core at
// start-up (the preview folder sits below it). Unset hooks read as "no joystick". GUI thread.
struct PreviewShellHooks
{
    // The polling worker that reports a joystick plugged in or out.
    std::function<JoystickWorker*()> joystickWorker;
    std::function<bool()> isJoystickPlugged;
};

void SetPreviewShellHooks(const PreviewShellHooks& hooks);
const PreviewShellHooks& GetPreviewShellHooks();
