#pragma once
#include "main/app/Liveview/AlertWindow/LiveviewAlertSettingsWidget.h"

class DesktopWinMgr;

// The POS transactions app as other apps reach it: a live-view alert of a POS device opens
// the app on that device.
void InstallTransactionOpeners(DesktopWinMgr* winMgr);
void RemoveTransactionOpeners();
void OpenTransactionAlertEventApp(QWidget* parent, const AlertEventTarget& target);
