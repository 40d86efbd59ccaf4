#include "main/app/Viewdeck/Module/ViewdeckModule.h"

#include "main/app/Viewdeck/Data/ViewdeckListRules.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& ViewdeckModule()
{
    static const WindowAppModule<ViewdeckListWidget> module(PW_VIEWDECK, "Viewdeck", &InitViewdeckResources);
    return module;
}
