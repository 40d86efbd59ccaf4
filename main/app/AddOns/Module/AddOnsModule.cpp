#include "main/app/AddOns/Module/AddOnsModule.h"

#include "main/app/AddOns/AddOnsWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& AddOnsModule()
{
    static const WindowAppModule<AddOnsWidget> module(PW_ADDONS, "AddOns", &InitAddOnsResources);
    return module;
}
