#pragma once
#include "main/app/Liveview/AlertWindow/AlertEventOpeners.h"

// The I/O module app as other apps reach it: a live-view alert of a module opens the app
// (through the shell) on that module's row.
void InstallIOModuleOpeners();
void RemoveIOModuleOpeners();
void OpenIOModuleAlertEventApp(QWidget* parent, const AlertEventTarget& target);
