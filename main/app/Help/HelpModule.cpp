/*
 * Provides the help window's module as a single static object, built on the first call and shared
 * afterwards.
 */
#include "main/app/Help/HelpModule.h"

#include "main/app/Help/HelpAppWidget.h"
#include "main/app/Help/HelpPageInfo.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& HelpModule()
{
    static const WindowAppModule<HelpAppWidget> module(PW_HELP, "Help", &InitHelpResources);
    return module;
}
