#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <map>
#include <string>

// The names of the desktop's app types (the PINNABLE_WINDOW numbers: 1 to 7, 9 to 21 and
// 23 to 26 for the apps, 28 Options, 29 Joystick; 22 the web desktop's virtual group).
// Table lookups on constant data; a key outside its table gives the neutral value after
// an info line in the log.

// The app part of the web desktop's class names ("ULVO.TQ.App.<name>.Instance"):
// empty for a type that names no app.
std::string AppTypeToString(int appType);
// The reverse: 0 for a name that is no app (names are case-sensitive).
int AppStringToType(const std::string& name);

// Name -> id of an id -> name map, walking the ids in ascending order: a name given to
// two ids keeps the larger id.
QMap<std::string, int> InvertAppNameMap(const std::map<int, std::string>& names);

std::string AppTypeToInstanceClassName(int appType);
// "ULVO.TQ.App.<name>.<sub>.Application"; the "." before the sub-name only when both
// parts are non-empty.
std::string MakeAppApplicationClassName(int appType, const std::string& subName);
std::string AppTypeToMainWindowClassName(int appType);
// 22 for the virtual group, the type of an instance class name, else 0.
int AppTypeFromClassName(const std::string& className);
int AppTypeFromJson(const Json::Value& shortcut);
// {"className": the instance class name}.
Json::Value MakeAppShortcutJson(int appType);

// The folder of the app's images and style sheets; empty for an unknown type.
QString GetApplicationResourcesName(int appType);
// The fixed 1x icon of a standalone app window; empty (and an error line) otherwise.
QString GetStandaloneIconPath(int appType);

// The text id of the app's task-bar tooltip ("Unknown" for an unknown type), its text,
// and window titles built on it: " - <HbName>" follows when the launch parameters name
// a recording server other than 0 ("HbId").
int GetTaskbarIconTooltipStringId(int appType);
QString GetTaskbarIconTooltip(int appType);
QString GetAppWindowTitle(int appType, const QVariantMap& params);
QString GetWindowTitleWithServer(int textId, const QVariantMap& params);

// Apps that may run alone in a process of their own, and the one of them that also runs
// without a login (help).
bool IsStandaloneAppType(int appType);
bool IsOfflineStandaloneAppType(int appType);
bool IsAdminOnlyAppType(int appType);

// The app types in the order of the default desktop shortcuts.
QList<int> GetAllAppTypes();
