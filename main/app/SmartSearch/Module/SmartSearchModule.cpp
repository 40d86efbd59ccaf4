#include "main/app/SmartSearch/Module/SmartSearchModule.h"

#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

// The timeline opens the app through the shell: the module has no hooks of its own.
const AppModule& SmartSearchModule()
{
    static const WindowAppModule<SmartSearchWidget> module(PW_SMART_SEARCH, "SmartSearch");
    return module;
}
