/*
 * Hands out the one module object that ties ClientAppWidget to PW_CLIENT, built at the first call.
 */
#include "main/app/Client/ClientModule.h"

#include "main/app/Client/ClientAppWidget.h"
#include "main/desktop/TaskBar/AppModule.h"
#include "main/desktop/TaskBar/PinnableWindow.h"

const AppModule& ClientModule()
{
    static const WindowAppModule<ClientAppWidget> module(PW_CLIENT, "Client");
    return module;
}
