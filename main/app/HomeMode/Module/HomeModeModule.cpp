/*
 * Describes the home mode window as an app module and ties it into the desktop while it is
 * installed. Install sets the window opener and then the card maker; Remove takes them away in the
 * reverse order.
 */
#include "main/app/HomeMode/Module/HomeModeModule.h"

#include "main/app/HomeMode/HomeModeAppWidget.h"
#include "main/app/HomeMode/Card/HomeModeMiniWidget.h"
#include "main/app/HomeMode/Module/HomeModeOpeners.h"
#include "main/app/HomeMode/HomeModeResources.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/Widgets/MiniWidgetUtils.h"

namespace {
class HomeModeAppModule final : public WindowAppModule<HomeModeAppWidget>
{
public:
    HomeModeAppModule() : WindowAppModule<HomeModeAppWidget>(PW_HOME_MODE, "HomeMode", &InitHomeModeResources) {}
    void Install(const AppModuleContext&) const override
    {
        InstallHomeModeOpeners();
        // The desktop's widget panel shows the server's home mode on this app's card.
        MiniWidgetMakers makers = GetMiniWidgetMakers();
        // The makers are read, changed in this one member and written back, so the makers set for
        // other cards survive.
        makers.homeMode = [](QWidget* parent) -> DesktopMiniWidget* { return new HomeModeMiniWidget(parent); };
        SetMiniWidgetMakers(makers);
    }
    void Remove() const override
    {
        MiniWidgetMakers makers = GetMiniWidgetMakers();
        makers.homeMode = nullptr;
        SetMiniWidgetMakers(makers);
        RemoveHomeModeOpeners();
    }
};
} // namespace

const AppModule& HomeModeModule()
{
    // One shared instance, built on first use; the returned reference stays valid until static
    // objects are destroyed at exit.
    static const HomeModeAppModule module;
    return module;
}
