#include "main/desktop/AppIconTable.h"

#include "lib/Tools/UlvoAppTypes.h"
#include "main/app/Help/HelpPageInfo.h"
#include "main/app/Viewdeck/ViewdeckListRules.h"
#include "main/app/VideoAnalytics/VideoAnalyticsAppWidget.h"
#include "lib/Tools/UlvoIconPaths.h"
#include "main/app/Door/DoorResources.h"
#include "main/app/Transaction/TransResources.h"
#include "main/desktop/TaskBar/AppIcon.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"
#include "main/desktop/TaskBar/PinnableWindow.h"
#include "main/misc/LayoutEditor/LayoutEditorResources.h"
#include "resources/AppIcons/UlvoAppIconResources.h"
#include "resources/Recording/UlvoRecordingResources.h"

namespace {
struct AppIconRow
{
    int appType;
    const char* folder;
};

// One row per app the client has. The recording player, preview and joystick windows are no
// app types: they name their own icons in the same bundle.
const AppIconRow kAppIcons[] = {
    {PW_LIVEVIEW, "Liveview"},
    {PW_TIMELINE, "Timeline"},
    {PW_CAMERA, "Camera"},
    {PW_EMAP, "Emap"},
    {PW_CMS, "CMS"},
    {PW_ARCHIVING, "Archiving"},
    {PW_LOG, "Log"},
    {PW_NOTIFICATION, "Notification"},
    {PW_IOMODULE, "IOModule"},
    {PW_DOOR, "Door"},
    {PW_SNAPSHOT, "Snapshot"},
    {PW_SMART_SEARCH, "SmartSearch"},
    {PW_USER, "User"},
    {PW_HELP, "Help"},
    {PW_VIDEO_ANALYTICS, "VideoAnalytics"},
    {PW_SYSTEM, "System"},
    {PW_CLIENT, "Client"},
    {PW_HOME_MODE, "HomeMode"},
    {PW_OPTIONS, "Options"},
    {PW_VIEWDECK, "Viewdeck"},
    {PW_ADDONS, "AddOns"},
    {PW_TRANSACTION, "Transaction"},
};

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
    for (const AppIconRow& row : kAppIcons)
        if (row.appType == appType)
            return QLatin1String(row.folder);
    return QString();
}

void InstallAppIcons(DesktopWinMgr* winMgr)
{
    InitAppIconResources();
    // The apps whose icons live in their own bundles.
    InitDoorResources();
    InitHelpResources();
    InitVideoAnalyticsResources();
    // The decoders' icons stand for their help pages too.
    InitViewdeckResources();
    InitTransactionResources();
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
