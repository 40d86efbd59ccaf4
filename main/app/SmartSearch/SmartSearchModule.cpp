/*
 * Offers the smart search to the desktop as an app module, whose install and remove steps connect
 * it to and detach it from the timeline's openers.
 */
#include "main/app/SmartSearch/SmartSearchModule.h"

#include "main/app/SmartSearch/SmartSearchOpeners.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class SmartSearchAppModule final : public WindowAppModule<SmartSearchWidget>
{
public:
    SmartSearchAppModule() : WindowAppModule<SmartSearchWidget>(PW_SMART_SEARCH, "SmartSearch") {}
    void Install(const AppModuleContext& context) const override { InstallSmartSearchOpeners(context.winMgr); }
    void Remove() const override { RemoveSmartSearchOpeners(); }
};
} // namespace

const AppModule& SmartSearchModule()
{
    // Built on the first call and kept until exit, so the reference stays valid.
    static const SmartSearchAppModule module;
    return module;
}
