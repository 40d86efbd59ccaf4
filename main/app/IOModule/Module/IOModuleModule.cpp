#include "main/app/IOModule/Module/IOModuleModule.h"

#include "main/app/IOModule/IOModuleApp.h"
#include "main/app/IOModule/IOModuleResources.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& IOModuleModule()
{
    static const WindowAppModule<IOModuleApp> module(PW_IOMODULE, "IOModule", &InitIOModuleResources);
    return module;
}
