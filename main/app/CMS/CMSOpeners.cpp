#include "main/app/CMS/CMSOpeners.h"

#include "main/app/CMS/List/CMSAppIconList.h"
#include "main/desktop/TaskBar/DesktopWinMgr.h"

#include <QPointer>

void InstallCmsOpeners(DesktopWinMgr* winMgr)
{
    QPointer<DesktopWinMgr> manager(winMgr);
    SetCmsAppLauncher([manager](int appType, const Json::Value& params, UlvoBaseWindow* opener) {
        if (manager)
            manager->CreateApp(appType, params, opener);
    });
}

void RemoveCmsOpeners()
{
    SetCmsAppLauncher(nullptr);
}
