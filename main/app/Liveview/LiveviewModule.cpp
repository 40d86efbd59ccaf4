/*
 * Plugs the live view into the application as a module around its window type. Installing sets the
 * alert type text and two groups of openers; removing takes them out in reverse order, and each
 * group clears just its own hooks.
 */
#include "main/app/Liveview/LiveviewModule.h"

#include "gui/Grid/AlertListDelegate.h"
#include "main/app/Liveview/AlertRows/AlertTypeText.h"
#include "main/app/Liveview/LayoutEditorOpeners.h"
#include "main/app/Liveview/Window/LiveviewWidget.h"
#include "main/app/Liveview/LiveviewWindowOpeners.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

namespace {
class LiveviewAppModule final : public WindowAppModule<LiveviewWidget>
{
public:
    LiveviewAppModule() : WindowAppModule<LiveviewWidget>(PW_LIVEVIEW, "Liveview") {}
    void Install(const AppModuleContext&) const override
    {
        // Alert cards and lists name each alert's reason from its row.
        InstallAlertTypeText();
        InstallLayoutEditorOpeners();
        InstallLiveviewWindowOpeners();
    }
    void Remove() const override
    {
        RemoveLiveviewWindowOpeners();
        RemoveLayoutEditorOpeners();
        SetAlertTypeTextProvider({});
    }
};
} // namespace

const AppModule& LiveviewModule()
{
    // Built on the first call; later calls return the same object.
    static const LiveviewAppModule module;
    return module;
}
