/*
 * Provides the one shared module object that joins the user app's window type with its resource
 * set-up.
 */
#include "main/app/User/Module/UserModule.h"

#include "main/app/User/UserAppWidget.h"
#include "main/app/User/UserResources.h"
#include "main/desktop/TaskBar/Module/AppModule.h"
#include "lib/Tools/PinnableWindow.h"

const AppModule& UserModule()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold it.
    static const WindowAppModule<UserAppWidget> module(PW_USER, "User", &InitUserResources);
    return module;
}
