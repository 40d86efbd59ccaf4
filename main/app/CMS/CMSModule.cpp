#include "main/app/CMS/CMSModule.h"

#include "main/app/CMS/CMSOpeners.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class CMSAppModule final : public WindowAppModule<CMSWidget>
{
public:
    CMSAppModule() : WindowAppModule<CMSWidget>(PW_CMS, "CMS") {}
    void Install(const AppModuleContext& context) const override
    {
        InstallCmsOpeners(context.winMgr);
    }
    void Remove() const override
    {
        RemoveCmsOpeners();
    }
};
} // namespace

const AppModule& CMSModule()
{
    static const CMSAppModule module;
    return module;
}
