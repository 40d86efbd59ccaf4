#pragma once
#include "lib/Json/JsonValue.h"
#include <functional>

class JoystickController;
class QWidget;
class UlvoBaseWindow;

// What the live-view window needs of the main window, installed by the application core
// at start-up (the app may not include the main window). Unset hooks read as "not in
// full screen" and do nothing. GUI thread.
struct LiveviewShellHooks
{
    std::function<bool()> isFullScreen;
    // The main window enters or leaves full screen because an app asked for it.
    std::function<void(bool)> showFullScreen;
    // The desktop's topmost app window: only that window takes joystick input.
    std::function<QWidget*()> topWindow;
    // The joystick actions of the main window; null while none runs.
    std::function<JoystickController*()> joystick;
    // The apps the layout panel opens, installed by those apps; the layout editor's button
    // stays hidden without its opener.
    std::function<void(QWidget* owner, const Json::Value& params)> openEmapViewer;
    std::function<void(QWidget* owner, int layoutId, bool fixedRatio)> openLayoutEditor;
    // The alert management window: opened for a live-view window and its layout (null
    // without one) as a desktop window; told of the layout the live view changes to.
    std::function<UlvoBaseWindow*(QWidget* owner, const Json::Value& layout)> openAlertManagement;
    std::function<void(UlvoBaseWindow* window, const Json::Value& layout)> setAlertManagementLayout;
};

void SetLiveviewShellHooks(const LiveviewShellHooks& hooks);
const LiveviewShellHooks& GetLiveviewShellHooks();
