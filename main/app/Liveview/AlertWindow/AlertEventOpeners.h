#pragma once
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"

#include <QMap>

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
