/*
 * Builds the timeline's window module on the first call and returns that same object afterwards.
 */
#include "main/app/Timeline/Module/TimelineModule.h"

#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& TimelineModule()
{
    static const WindowAppModule<TimelineWidget> module(PW_TIMELINE, "Timeline");
    return module;
}
