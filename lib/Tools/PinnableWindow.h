#pragma once
#include <QMetaType>

// The app types by which the desktop opens, pins, limits and names app windows.
// 1 to 26 are apps (8 names none; 22 is a desktop shortcut group, which opens no
// window); 27 names no app; 28 and 29 are windows of the main window itself; 0 is a
// desktop window that is no app. Values from settings and requests may be any int,
// so the type holds every int.
enum PINNABLE_WINDOW : int {
    PW_NOT_PINNABLE = 0,
    PW_LIVEVIEW = 1,
    PW_TIMELINE = 2,
    PW_RECORDING = 3,
    PW_LOG = 4,
    PW_CAMERA = 5,
    PW_EMAP = 6,
    PW_SNAPSHOT = 7,
    PW_USER = 9,
    PW_HELP = 10,
    PW_SYSTEM = 11,
    PW_VIEWDECK = 12,
    PW_IOMODULE = 13,
    PW_ACTION_RULE = 14,
    PW_NOTIFICATION = 15,
    PW_AUDIO_PATTERN = 16,
    PW_DOOR = 17,
    PW_ADDONS = 18,
    PW_CMS = 19,
    PW_SMART_SEARCH = 20,
    PW_CLIENT = 21,
    PW_SHORTCUT_GROUP = 22,
    PW_ARCHIVING = 23,
    PW_VIDEO_ANALYTICS = 24,
    PW_HOME_MODE = 25,
    PW_TRANSACTION = 26,
    PW_OPTIONS = 28,
    PW_JOYSTICK = 29,
};
Q_DECLARE_METATYPE(PINNABLE_WINDOW)

// The most windows of a factory type that may be open at once (5 or 1); 0 for a value
// that has no factory.
int AppInstanceLimit(int appType);
// The app types whose window works on one recording server and is reused for it.
bool IsServerScopedAppType(int appType);
