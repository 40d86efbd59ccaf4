#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <functional>

// What the desktop's item shortcuts open in other apps' windows. Each app installs its
// opener at start-up; the context-menu entry of an opener that is not installed stays hidden.
struct DesktopLaunchHooks
{
    // The preview player of a camera of the logged-in server (raised when already open).
    std::function<void(int camId, const QString& name)> openCamPreview;
    std::function<void(const Json::Value& params)> openEventPlayer;
    // A shortcut's recordings, an e-map or a snapshot, its record as the app made it: the
    // app reads its own launch parameters from it.
    std::function<void(const Json::Value& shortcut)> openRecordingApp;
    std::function<void(const Json::Value& shortcut)> openEmapViewer;
    std::function<void(const Json::Value& shortcut)> openSnapshotEditor;
};
void SetDesktopLaunchHooks(const DesktopLaunchHooks& hooks);
const DesktopLaunchHooks& GetDesktopLaunchHooks();
