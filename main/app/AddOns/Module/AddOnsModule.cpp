#include "main/app/AddOns/Module/AddOnsModule.h"

#include "main/app/AddOns/AddOnsWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& AddOnsModule()
{
    static const WindowAppModule<AddOnsWidget> module(PW_ADDONS, "AddOns", &InitAddOnsResources);
    return module;
}
