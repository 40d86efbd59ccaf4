#include "lib/Tools/UlvoAppTypes.h"

#include "main/misc/Debug/DebugLogger.h"

#include <QMap>
#include <map>

namespace {
const std::map<int, std::string>& AppTypeNames()
{
    static const std::map<int, std::string> names = {
        {1, "Liveview"},      {2, "Timeline"},     {3, "Event"},         {4, "Log"},
        {5, "Camera"},        {6, "Emap"},         {7, "Snapshot"},      {9, "User"},
        {10, "HelpBrowser"},  {11, "System"},      {12, "VD"},           {13, "IOModule"},
        {14, "ActionRule"},   {15, "Notification"}, {16, "AudioPattern"}, {17, "AxisAcsCtrler"},
        {18, "AddOns"},       {19, "CMS"},         {20, "SmartSearch"},  {21, "Client"},
        {23, "Archiving"},    {24, "VideoAnalytics"}, {25, "HomeMode"},  {26, "Transactions"},
        {28, "PersonalSettings"}, {29, "Joystick"},
    };
    return names;
}

const QMap<std::string, int>& AppNameTypes()
{
    static const QMap<std::string, int> types = [] {
        QMap<std::string, int> reverse;
        for (const auto& entry : AppTypeNames())
            reverse.insert(entry.second, entry.first);
        return reverse;
    }();
    return types;
}
} // namespace

std::string AppTypeToString(int appType)
{
    const auto it = AppTypeNames().find(appType);
    if (it != AppTypeNames().end())
        return it->second;
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Unknown window type [%d] to string", appType);
    return std::string();
}

int AppStringToType(const std::string& name)
{
    const auto it = AppNameTypes().constFind(name);
    if (it != AppNameTypes().constEnd())
        return it.value();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Unknown string [%s] to window type", name.c_str());
    return 0;
}
