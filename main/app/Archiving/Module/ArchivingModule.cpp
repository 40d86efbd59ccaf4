#include "main/app/Archiving/Module/ArchivingModule.h"

#include "main/app/Archiving/ArchivingMain.h"
#include "main/app/Archiving/Module/ArchivingOpeners.h"
#include "main/app/Archiving/ArchivingResources.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class ArchivingAppModule final : public WindowAppModule<ArchivingMain>
{
public:
    ArchivingAppModule() : WindowAppModule<ArchivingMain>(PW_ARCHIVING, "Archiving", &InitArchivingResources) {}
    void Install(const AppModuleContext&) const override { InstallArchivingOpeners(); }
    void Remove() const override { RemoveArchivingOpeners(); }
};
} // namespace

const AppModule& ArchivingModule()
{
    static const ArchivingAppModule module;
    return module;
}
