#include "main/app/SmartSearch/Module/SmartSearchModule.h"

#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

// The timeline opens the app through the shell: the module has no hooks of its own.
const AppModule& SmartSearchModule()
{
    static const WindowAppModule<SmartSearchWidget> module(PW_SMART_SEARCH, "SmartSearch");
    return module;
}
