#pragma once
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"

#include <QString>

// What the window manager's files share: the launch-parameter readers and the look of the
// task bar's plain buttons.
namespace DesktopWinMgrParams {
inline const QString& PlainButtonStyle()
{
    static const QString style = QStringLiteral("QWidget{background:none; border:none;}");
    return style;
}

// A launch parameter's int member; anything that is no integer reads as 0.
inline int IntMember(const Json::Value& param, const char* key)
{
    if (param.type() != Json::objectValue)
        return 0;
    const Json::Value& v = param[key];
    return v.isIntegral() ? NumberInIntRange(v, 0) : 0;
}

inline QString StringMember(const Json::Value& param, const char* key)
{
    if (param.type() != Json::objectValue || param[key].type() != Json::stringValue)
        return QString();
    return QString::fromStdString(param[key].asString());
}

inline bool BoolMember(const Json::Value& param, const char* key)
{
    if (param.type() != Json::objectValue)
        return false;
    const Json::Value& v = param[key];
    return v.type() == Json::booleanValue ? v.asBool() : false;
}

// The app types that can have a window factory.
inline bool IsFactoryType(int appType)
{
    return appType >= 1 && appType <= 26;
}
} // namespace DesktopWinMgrParams
