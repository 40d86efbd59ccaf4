#pragma once
#include "main/app/Liveview/LiveviewAlertSettingsWidget.h"

#include <QMap>

// The openers that several apps share. Each is one dispatcher, installed with the main
// window, with a branch per kind that the app handling that kind adds in AppOpeners.cpp; a
// dispatcher without branches is not installed, so the buttons that use it stay hidden.
//
// The alert pages' "open the app" of an event: a branch per device type (1 camera,
// 16 I/O module, 256 POS device), each the app that configures that device's events.
using AlertEventBranch = std::function<void(QWidget* parent, const AlertEventTarget& target)>;
void InstallAlertEventOpener(const QMap<int, AlertEventBranch>& branches);

class DesktopWinMgr;
void InstallAppOpeners(DesktopWinMgr* winMgr);
void RemoveAppOpeners();
