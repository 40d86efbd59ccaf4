#pragma once
#include <QMap>
#include <QString>
#include <functional>

class QWidget;

// Where an alert event is configured, for the app that opens it: the device, its server,
// the event and the parent window.
struct AlertEventTarget
{
    int deviceId = 0;
    int serverId = 0;
    int devType = 1;
    int eventId = 0;
    QString deviceName;
};
// The apps that configure detections (camera, event detection, I/O, analytics, POS) sit
// outside the live view: the desktop installs one opener for them at start-up, with the
// device types it has an app for (unset: every type). Without an opener the page's edit
// button stays hidden; for a device type no app handles it stays disabled.
using AlertEventAppOpener = std::function<void(QWidget* parent, const AlertEventTarget& target)>;
using AlertEventAppCheck = std::function<bool(int devType)>;
void SetAlertEventAppOpener(AlertEventAppOpener opener, AlertEventAppCheck handles = {});

// The alert pages' "open the app" of an event: one dispatcher with a branch per device type
// (1 camera, 16 I/O module, 256 POS device), each added by the app that configures that
// device's events. A dispatcher without branches is not installed, so the buttons that use
// it stay hidden.
using AlertEventBranch = std::function<void(QWidget* parent, const AlertEventTarget& target)>;
// Installs the dispatcher over exactly these branches.
void InstallAlertEventOpener(const QMap<int, AlertEventBranch>& branches);
// An app's module adds its branch with itself and takes it out again when it goes.
void AddAlertEventBranch(int devType, AlertEventBranch branch);
void RemoveAlertEventBranch(int devType);
