#pragma once
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"

class DesktopWinMgr;

// The I/O module app as other apps reach it: a live-view alert of a module opens the app
// on that module's row.
void InstallIOModuleOpeners(DesktopWinMgr* winMgr);
void RemoveIOModuleOpeners();
void OpenIOModuleAlertEventApp(QWidget* parent, const AlertEventTarget& target);
