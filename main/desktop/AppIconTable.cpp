#include "main/desktop/AppIconTable.h"

#include "lib/Tools/UlvoAppTypes.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/desktop/AppModules.h"
#include "main/desktop/TaskBar/Module/AppIcon.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/misc/LayoutEditor/List/LayoutEditorResources.h"
#include "resources/AppIcons/UlvoAppIconResources.h"
#include "resources/Recording/UlvoRecordingResources.h"

namespace {
const int kMediumIcon = 2;

QString TaskBarIconPath(int appType)
{
    const QString folder = AppIconFolder(appType);
    return folder.isEmpty() ? QString() : GetAppIconPath(kMediumIcon, folder, folder);
}

QString IconFolderOrResources(int appType)
{
    const QString folder = AppIconFolder(appType);
    return folder.isEmpty() ? GetApplicationResourcesName(appType) : folder;
}
} // namespace

QString AppIconFolder(int appType)
{
    // The options window is the desktop's own, not an app.
    if (appType == PW_OPTIONS)
        return QStringLiteral("Options");
    const AppModule* module = FindAppModule(appType);
    return module ? module->IconFolder() : QString();
}

void InstallAppIcons(DesktopWinMgr* winMgr)
{
    // The apps whose icons live in their own bundles loaded theirs with the window manager.
    InitAppIconResources();
    // The recordings' indicator of the item views and the layout editor's type indicators.
    InitRecordingResources();
    InitLayoutEditorResources();
    // The buttons' tool tips stay the window manager's own.
    if (winMgr)
        winMgr->SetAppIconInfo(nullptr, &TaskBarIconPath);
    AppIconNames names;
    names.nameTextId = &GetTaskbarIconTooltipStringId;
    names.resourceFolder = &IconFolderOrResources;
    SetAppIconNames(names);
}

void RemoveAppIcons()
{
    SetAppIconNames({});
}
