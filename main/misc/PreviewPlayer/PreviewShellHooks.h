#pragma once
#include <functional>

class JoystickController;
class JoystickWorker;
class QWidget;

// What the preview windows need of the main window, installed by the application core at
// start-up (the preview folder sits below it). Unset hooks read as "no joystick" and "no
// topmost window". GUI thread.
struct PreviewShellHooks
{
    // The desktop's topmost app window: only that window takes joystick input.
    std::function<QWidget*()> topWindow;
    std::function<JoystickController*()> joystick;
    // The polling worker that reports a joystick plugged in or out.
    std::function<JoystickWorker*()> joystickWorker;
    std::function<bool()> isJoystickPlugged;
};

void SetPreviewShellHooks(const PreviewShellHooks& hooks);
const PreviewShellHooks& GetPreviewShellHooks();
