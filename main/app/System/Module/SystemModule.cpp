#include "main/app/System/Module/SystemModule.h"

#include "main/app/System/SystemWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& SystemModule()
{
    static const WindowAppModule<SystemWidget> module(PW_SYSTEM, "System");
    return module;
}
