/*
 * Provides the Client app's module, which ties the window to PW_CLIENT and, from Install to
 * Remove, offers the desktop a maker for the card of connected clients.
 */
#include "main/app/Client/Module/ClientModule.h"

#include "main/app/Client/ClientAppWidget.h"
#include "main/app/Client/Card/ClientStatusMiniWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"
#include "main/desktop/Widgets/MiniWidgetUtils.h"

namespace {
class ClientAppModule final : public WindowAppModule<ClientAppWidget>
{
public:
    ClientAppModule() : WindowAppModule<ClientAppWidget>(PW_CLIENT, "Client") {}
    // The desktop's widget panel shows the connected clients on this app's card.
    void Install(const AppModuleContext&) const override
    {
        // Reads the whole set, changes one entry and writes it back, so the makers set for other
        // cards are kept.
        MiniWidgetMakers makers = GetMiniWidgetMakers();
        makers.clientStatus = [](QWidget* parent) -> DesktopMiniWidget* { return new ClientStatusMiniWidget(parent); };
        SetMiniWidgetMakers(makers);
    }
    void Remove() const override
    {
        MiniWidgetMakers makers = GetMiniWidgetMakers();
        // Clears only what Install() set.
        makers.clientStatus = nullptr;
        SetMiniWidgetMakers(makers);
    }
};
} // namespace

const AppModule& ClientModule()
{
    static const ClientAppModule module;
    return module;
}
