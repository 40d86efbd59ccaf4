#pragma once
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>

// The supported joystick models: 0 none, 1 the AXIS T8311, 2 the CH Products IP Desktop
// Controller. Travels in queued signals under the name "JOYSTICK_TYPE".
typedef int JOYSTICK_TYPE;
enum : int { JOYSTICK_NONE = 0, JOYSTICK_AXIS_T8311 = 1, JOYSTICK_CH_IPD = 2 };

// An action bound to a button: first the option, second its parameter.
typedef QPair<int, int> JS_SETTING_ITEM_PAIR;

// The action codes of a button's option.
enum JS_OPTION : int {
    JS_OPT_NONE = 0,
    JS_OPT_PTZ_CONTROL = 1,
    JS_OPT_SETTINGS = 2, // held three seconds: the settings window
    JS_OPT_LAYOUT = 3,
    JS_OPT_SNAPSHOT = 4,
    JS_OPT_HOME = 5,
    JS_OPT_INFO = 6,
    JS_OPT_ASPECT = 7,
    JS_OPT_FULL_SCREEN = 8,
    JS_OPT_MANUAL_REC = 9,
    JS_OPT_PAUSE = 10,
    JS_OPT_PRESET = 11,
    JS_OPT_PATROL = 12,
    JS_OPT_AUTO_PAN = 13,
    JS_OPT_TRACKING = 14,
    JS_OPT_DIGITAL_OUTPUT = 15,
    JS_OPT_AUDIO_OUTPUT = 16,
};

// One model's setting: speed control (0 fixed, 1 from the stick's deflection) and one
// action per button, in the model's button order.
struct JoystickSettingRec
{
    int speedControl = 0;
    QList<JS_SETTING_ITEM_PAIR> options;
};

// Registers "JOYSTICK_TYPE", "QList<int>" and "JS_SETTING_ITEM_PAIR"; safe to call often.
void RegisterJoystickMetaTypes();

// The model of an SDL device by its name (case ignored) and exact button count; 0 for none.
JOYSTICK_TYPE MatchJoystickType(const QString& sdlName, int buttons);
// 6, 12, or 0 for any other type.
int JoystickButtonCount(JOYSTICK_TYPE type);
// The web API's model names: "AXIS - T8311", "CH Products - IPD-USB"; empty for others.
QString JoystickTypeToModelName(JOYSTICK_TYPE type);
// The reverse, case-sensitive; 0 for any other name.
JOYSTICK_TYPE ModelNameToJoystickType(const QString& name);
// Button index of each option entry: 4, 5, 0..3 for type 1; 10, 11, 0..9 for type 2.
QList<int> GetJoystickButtonOrder(JOYSTICK_TYPE type);
// The model's setting before the server's arrives; speed 0 and no options for others.
JoystickSettingRec GetDefaultJoystickSetting(JOYSTICK_TYPE type);

// The web API's options text: [["o","p"],["o","p"],...] without spaces.
QString MakeJoystickOptionsString(const QList<JS_SETTING_ITEM_PAIR>& options);
// Reads such a text leniently: pairs in the order found; a part that is no number reads 0.
QList<JS_SETTING_ITEM_PAIR> ParseJoystickOptions(const QString& text);

// A raw SDL axis value as reported: value / 64 truncated, with the dead zone -32..32
// folded to 0 and the negative side shifted by one so both sides reach 511.
int ConvertJoystickAxis(int raw);
// The pan and tilt speed of an axis pair: 1 to 5 from the deflection.
int JoystickSpeed(int x, int y);
// The direction sector 0 to 31 of an axis pair (0 right, 8 up, 16 left, 24 down with y
// pointing down); 32 for the centre.
int GetJoystickDirection(int x, int y);
