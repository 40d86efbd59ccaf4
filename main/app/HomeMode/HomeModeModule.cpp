/*
 * Provides the one home-mode entry for the task bar: a function-local static, built on the first
 * HomeModeModule() call, ties HomeModeAppWidget to PW_HOME_MODE and its resources, while Install
 * and Remove add and take away the openers.
 */
#include "main/app/HomeMode/HomeModeModule.h"

#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/HomeModeOpeners.h"
#include "main/app/HomeMode/HomeModeResources.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class HomeModeAppModule final : public WindowAppModule<HomeModeAppWidget>
{
public:
    HomeModeAppModule() : WindowAppModule<HomeModeAppWidget>(PW_HOME_MODE, "HomeMode", &InitHomeModeResources) {}
    void Install(const AppModuleContext&) const override { InstallHomeModeOpeners(); }
    void Remove() const override { RemoveHomeModeOpeners(); }
};
} // namespace

const AppModule& HomeModeModule()
{
    static const HomeModeAppModule module;
    return module;
}
