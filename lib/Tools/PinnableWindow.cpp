/*
 * Answers from fixed lists how many windows an app type may have and whether its window belongs to
 * one recording server; any int is accepted.
 */
#include "lib/Tools/PinnableWindow.h"

int AppInstanceLimit(int appType)
{
    switch (appType) {
    case PW_LIVEVIEW:
    case PW_TIMELINE:
    case PW_EMAP:
    case PW_SNAPSHOT:
    case PW_USER:
    case PW_VIEWDECK:
    case PW_ACTION_RULE:
    case PW_NOTIFICATION:
    case PW_AUDIO_PATTERN:
    case PW_DOOR:
    case PW_ADDONS:
    case PW_SMART_SEARCH:
    case PW_HOME_MODE:
        return 5;
    case PW_RECORDING:
    case PW_LOG:
    case PW_CAMERA:
    case PW_HELP:
    case PW_SYSTEM:
    case PW_IOMODULE:
    case PW_CMS:
    case PW_CLIENT:
    case PW_ARCHIVING:
    case PW_VIDEO_ANALYTICS:
    case PW_TRANSACTION:
        return 1;
    // Reached by 0, 8, 22, 27, 28, 29 and numbers outside the enum.
    default:
        return 0;
    }
}

bool IsServerScopedAppType(int appType)
{
    // Each type listed here has a limit of 5, but PW_TIMELINE and PW_SMART_SEARCH share that limit
    // without being server-scoped.
    switch (appType) {
    case PW_NOTIFICATION:
    case PW_ACTION_RULE:
    case PW_USER:
    case PW_EMAP:
    case PW_SNAPSHOT:
    case PW_ADDONS:
    case PW_VIEWDECK:
    case PW_DOOR:
    case PW_AUDIO_PATTERN:
    case PW_LIVEVIEW:
    case PW_HOME_MODE:
        return true;
    default:
        return false;
    }
}
