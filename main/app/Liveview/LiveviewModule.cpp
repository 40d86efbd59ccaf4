#include "main/app/Liveview/LiveviewModule.h"

#include "main/app/Liveview/LayoutEditorOpeners.h"
#include "main/app/Liveview/LiveviewWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

namespace {
class LiveviewAppModule final : public WindowAppModule<LiveviewWidget>
{
public:
    LiveviewAppModule() : WindowAppModule<LiveviewWidget>(PW_LIVEVIEW, "Liveview") {}
    void Install(const AppModuleContext&) const override
    {
        InstallLayoutEditorOpeners();
    }
    void Remove() const override
    {
        RemoveLayoutEditorOpeners();
    }
};
} // namespace

const AppModule& LiveviewModule()
{
    static const LiveviewAppModule module;
    return module;
}
