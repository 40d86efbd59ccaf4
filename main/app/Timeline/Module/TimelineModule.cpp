#include "main/app/Timeline/Module/TimelineModule.h"

#include "main/app/Timeline/TimelineWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& TimelineModule()
{
    static const WindowAppModule<TimelineWidget> module(PW_TIMELINE, "Timeline");
    return module;
}
