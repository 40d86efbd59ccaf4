#include "main/app/IOModule/Module/IOModuleModule.h"

#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/Module/IOModuleOpeners.h"
#include "main/app/IOModule/IOModuleResources.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class IOModuleAppModule final : public WindowAppModule<IOModuleApp>
{
public:
    IOModuleAppModule() : WindowAppModule<IOModuleApp>(PW_IOMODULE, "IOModule", &InitIOModuleResources) {}
    void Install(const AppModuleContext&) const override { InstallIOModuleOpeners(); }
    void Remove() const override { RemoveIOModuleOpeners(); }
};
} // namespace

const AppModule& IOModuleModule()
{
    static const IOModuleAppModule module;
    return module;
}
