/*
 * Provides the Log app's module as one static object, built on first call.
 */
#include "main/app/Log/LogModule.h"

#include "main/app/Log/LogWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& LogModule()
{
    static const WindowAppModule<LogWidget> module(PW_LOG, "Log");
    return module;
}
