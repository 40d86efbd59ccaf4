#include "main/app/IOModule/Module/IOModuleModule.h"

#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleResources.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& IOModuleModule()
{
    static const WindowAppModule<IOModuleApp> module(PW_IOMODULE, "IOModule", &InitIOModuleResources);
    return module;
}
