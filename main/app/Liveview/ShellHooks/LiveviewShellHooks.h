#pragma once
#include "lib/Json/JsonValue.h"
#include <functional>

class QWidget;
class UlvoBaseWindow;

// The windows the live view opens from other apps and from its own window libraries,
// installed by the modules that have them (full screen, the top window and the joystick
// come through the shell). Unset hooks do nothing. GUI thread.
struct LiveviewShellHooks
{
    // The apps the layout panel opens, installed by those apps; the layout editor's button
    // stays hidden without its opener.
    std::function<void(QWidget* owner, const Json::Value& params)> openEmapViewer;
    std::function<void(QWidget* owner, int layoutId, bool fixedRatio)> openLayoutEditor;
    // The alert management window: opened for a live-view window and its layout (null
    // without one) as a desktop window; told of the layout the live view changes to.
    std::function<UlvoBaseWindow*(QWidget* owner, const Json::Value& layout)> openAlertManagement;
    std::function<void(UlvoBaseWindow* window, const Json::Value& layout)> setAlertManagementLayout;
    // Tells that window a camera's event settings changed elsewhere (device id on this
    // server, event id, the changed members such as "detType").
    std::function<void(UlvoBaseWindow* window, int deviceId, int eventId, const Json::Value& params)>
        updateAlertManagementCam;
};

void SetLiveviewShellHooks(const LiveviewShellHooks& hooks);
const LiveviewShellHooks& GetLiveviewShellHooks();
