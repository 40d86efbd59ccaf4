/*
 * Ties alert event branch 256 to opening the transactions app with the alert's device id as
 * posDeviceId; installing and removing must name the same branch.
 */
#include "main/app/Transaction/Module/TransactionOpeners.h"

#include "gui/Window/UlvoDesktopShell.h"
#include "lib/Json/JsonValue.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

void InstallTransactionOpeners()
{
    AddAlertEventBranch(256, &OpenTransactionAlertEventApp);
}

void RemoveTransactionOpeners()
{
    RemoveAlertEventBranch(256);
}

void OpenTransactionAlertEventApp(QWidget*, const AlertEventTarget& target)
{
    Json::Value params(Json::objectValue);
    params["posDeviceId"] = target.deviceId;
    OpenShellApp(PW_TRANSACTION, params);
}
