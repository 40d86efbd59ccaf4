#include "main/app/Help/Module/HelpModule.h"

#include "gui/Window/Host/UlvoDesktopHost.h"
#include "lib/Tools/UlvoHelpOpener.h"
#include "main/app/Help/HelpAppWidget.h"
#include "main/app/Help/HelpInstanceMgr.h"
#include "main/app/Help/Search/HelpPageInfo.h"
#include "main/app/Help/Module/HelpProcess.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

#include <memory>

namespace {
// The client's side of the help process, while the main window lives.
std::unique_ptr<HelpInstanceMgr>& HelpManager()
{
    static std::unique_ptr<HelpInstanceMgr> manager;
    return manager;
}

class HelpAppModule final : public WindowAppModule<HelpAppWidget>
{
public:
    HelpAppModule() : WindowAppModule<HelpAppWidget>(PW_HELP, "Help", &InitHelpResources) {}
    void Install(const AppModuleContext& context) const override
    {
        // The help runs in a process of its own, which the client finds or starts; the help
        // process itself shows its window through its window manager instead.
        if (IsHostStandaloneApp())
            return;
        auto arguments = context.standaloneArguments;
        HelpManager() = MakeHelpInstanceMgr(
            [arguments] { return arguments ? arguments(PW_HELP, true, QString()) : QStringList(); });
        HelpInstanceMgr* help = HelpManager().get();
        SetHelpOpener([help](const QString& page) {
            if (page.isEmpty())
                help->OpenHelp();
            else
                help->OpenHelpPage(page);
        });
    }
    void Remove() const override
    {
        SetHelpOpener({});
        // Ends the help process over its connection, while the stores it reads still exist.
        HelpManager().reset();
    }
};
} // namespace

const AppModule& HelpModule()
{
    static const HelpAppModule module;
    return module;
}
