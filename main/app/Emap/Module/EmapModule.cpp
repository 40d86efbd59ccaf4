/*
 * Provides the e-map's app module, a window module for PW_EMAP that sets the e-map openers when
 * installed and clears them when removed.
 */
#include "main/app/Emap/Module/EmapModule.h"

#include "main/app/Emap/List/EmapListWidget.h"
#include "main/app/Emap/Module/EmapOpeners.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class EmapAppModule final : public WindowAppModule<EmapListWidget>
{
public:
    EmapAppModule() : WindowAppModule<EmapListWidget>(PW_EMAP, "Emap") {}
    void Install(const AppModuleContext&) const override { InstallEmapOpeners(); }
    void Remove() const override { RemoveEmapOpeners(); }
};
} // namespace

const AppModule& EmapModule()
{
    // Built on the first call and shared by later callers.
    static const EmapAppModule module;
    return module;
}
