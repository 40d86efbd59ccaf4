#pragma once
#include "main/app/Liveview/AlertWindow/AlertEventOpeners.h"

// The POS transactions app as other apps reach it: a live-view alert of a POS device opens
// the app (through the shell) on that device.
void InstallTransactionOpeners();
void RemoveTransactionOpeners();
void OpenTransactionAlertEventApp(QWidget* parent, const AlertEventTarget& target);
