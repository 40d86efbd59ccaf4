#include "main/app/IOModule/Module/IOModuleOpeners.h"

#include "gui/Window/UlvoDesktopShell.h"
#include "lib/Json/JsonValue.h"
#include "lib/Text/TextLookup.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

void InstallIOModuleOpeners()
{
    AddAlertEventBranch(16, &OpenIOModuleAlertEventApp);
}

void RemoveIOModuleOpeners()
{
    RemoveAlertEventBranch(16);
}

void OpenIOModuleAlertEventApp(QWidget*, const AlertEventTarget& target)
{
    Json::Value params(Json::objectValue);
    params["entryText"] = TranslateTextKey("tq_common_categ_all_dates").toStdString();
    params["moduleName"] = target.deviceName.toStdString();
    OpenShellApp(PW_IOMODULE, params);
}
