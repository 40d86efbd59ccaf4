#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QString>
#include <functional>
#include <map>

// The log type settings as plain functions: the server's log groups mapped to the display
// groups, the settings key of a log type, their order, the names, and the bodies saved.

// The display group (1..15) of a server log group; 0 ("UNKNOWN") for any other value.
int MapLogGroup(int logGrp);
// "<display group>_<log type>".
QString LogTypeKey(int group, int type);
// Orders keys by their group, then by their type, both as numbers (2_9 before 2_10).
bool LessLogTypeKey(const QString& a, const QString& b);
struct LogTypeKeyLess
{
    bool operator()(const QString& a, const QString& b) const { return LessLogTypeKey(a, b); }
};
using LogTypeMap = std::map<QString, Json::Value, LogTypeKeyLess>;

// The name of a log type from its "logTypeKey"; "undefined" without a text for it.
QString GetLogTypeName(const QString& logTypeKey);

// The items of a "GetSetting" reply by settings key; items with a negative or missing
// "logGrp" are skipped (and reported through skipped), a later item of the same key wins.
// The members of the first item that could not be read (of another kind, or a type or state
// missing) go to unreadable when it is given.
LogTypeMap ReadLogTypeItems(const Json::Value& data, const std::function<void(int)>& skipped = {},
                            QString* unreadable = nullptr);

// The "data" of "SetSetting": one {"TQLogType", "enable"} per pending change whose stored
// item has an integer type, in the text order of the keys.
Json::Value LogTypeSaveData(const QMap<QString, bool>& pending, const LogTypeMap& stored);

// An item's "enable" (a bool, or an int taken as one), false otherwise.
bool LogTypeEnabled(const Json::Value& item);
