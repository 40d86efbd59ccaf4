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
// The windows that configure a camera's detections (event detection, I/O ports, analytics,
// the camera's own settings) belong to the camera app, which the alert pages do not link:
// the app installs one opener for them at start-up, with the device types it has a window
// for (unset: every type). The I/O module and POS apps need no opener, since the pages open
// them through the shell with the device in their launch parameters.
using AlertEventAppOpener = std::function<void(QWidget* parent, const AlertEventTarget& target)>;
using AlertEventAppCheck = std::function<bool(int devType)>;
void SetAlertEventAppOpener(AlertEventAppOpener opener, AlertEventAppCheck handles = {});
// The pages' side: whether an opener is installed, whether it handles the device type, and
// running it (nothing without one).
bool HasAlertEventAppOpener();
bool HasAlertEventAppFor(int devType);
void OpenAlertEventApp(QWidget* parent, const AlertEventTarget& target);

// The opener as one dispatcher with a branch per device type (1 camera), each added by the
// app that configures that device's events. A dispatcher without branches is not
// installed.
using AlertEventBranch = std::function<void(QWidget* parent, const AlertEventTarget& target)>;
// Installs the dispatcher over exactly these branches.
void InstallAlertEventOpener(const QMap<int, AlertEventBranch>& branches);
// An app's module adds its branch with itself and takes it out again when it goes.
void AddAlertEventBranch(int devType, AlertEventBranch branch);
void RemoveAlertEventBranch(int devType);
