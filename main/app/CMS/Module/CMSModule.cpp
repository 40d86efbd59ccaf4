#include "main/app/CMS/Module/CMSModule.h"

#include "gui/Window/UlvoDesktopShell.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class CMSAppModule final : public WindowAppModule<CMSWidget>
{
public:
    CMSAppModule() : WindowAppModule<CMSWidget>(PW_CMS, "CMS") {}
    // The desktop reads the server's role from the store from the first login on.
    void InstallForRun() const override { SetCmsRole(CMSInfo::Instance()); }
    void Install(const AppModuleContext&) const override
    {
        // A failover that changed this server's state rebuilds the desktop.
        CMSInfo::Instance()->SetResetDesktopHook(&ResetShellDesktop);
    }
    void Remove() const override { CMSInfo::Instance()->SetResetDesktopHook({}); }
};
} // namespace

const AppModule& CMSModule()
{
    static const CMSAppModule module;
    return module;
}
