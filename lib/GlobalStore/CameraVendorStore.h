#pragma once
#include <QObject>
#include <functional>

class CameraVendorInfo;

// The store's camera vendor and model list lives with the camera app (main/app/Camera),
// which the stores cannot link: the program installs these hooks at start-up, and the store
// then makes the list (parented to the store's holder) on first use, clears it with the
// other stores and loads it when a login asks. Without the hooks there is no list.
// GUI thread.
struct CameraVendorInfoHooks
{
    std::function<CameraVendorInfo*(QObject* holder)> create;
    std::function<void(CameraVendorInfo*)> clear;
    std::function<void(CameraVendorInfo*)> preload;
};
void SetCameraVendorInfoHooks(CameraVendorInfoHooks hooks);

// Starts the login's load of the list (once the server information is in).
void PreloadCameraVendorInfo();
