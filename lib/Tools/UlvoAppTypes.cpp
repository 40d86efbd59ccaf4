/*
 * Translates an app type number into its class names, resource folder, icon, tooltip and window
 * title, and class names back into the number. Each lookup goes through a constant table, and most
 * of the other functions only combine such lookups, so a new app needs an entry in every table
 * that should know it. A failed lookup does not stop its caller: the neutral value flows on into
 * the name or title being built. Nothing here changes after its table is built.
 */
#include "lib/Tools/UlvoAppTypes.h"

#include "lib/Text/TextLookup.h"
#include "lib/Tools/PinnableWindow.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QMap>
#include <QSet>
#include <map>

namespace {

const char* const kClassPrefix = "ULVO.TQ.App.";
const char* const kInstanceSuffix = ".Instance";
const char* const kVirtualGroupClass = "ULVO.UXB.VirtualGroup";
const int kTextUnknown = 3680; // tq_common_status_unknown

// Built before main: the reverse map below is built from this one, so it comes first.
const std::map<int, std::string> kAppTypeNames = {
    {1, "Liveview"},
    {2, "Timeline"},
    {3, "Event"},
    {4, "Log"},
    {5, "Camera"},
    {6, "Emap"},
    {7, "Snapshot"},
    {9, "User"},
    {10, "HelpBrowser"},
    {11, "System"},
    {12, "VD"},
    {13, "IOModule"},
    {14, "ActionRule"},
    {15, "Notification"},
    {16, "AudioPattern"},
    {17, "AxisAcsCtrler"},
    {18, "AddOns"},
    {19, "CMS"},
    {20, "SmartSearch"},
    {21, "Client"},
    {23, "Archiving"},
    {24, "VideoAnalytics"},
    {25, "HomeMode"},
    {26, "Transactions"},
    {28, "PersonalSettings"},
    {29, "Joystick"},
};

const QMap<std::string, int> kAppNameTypes = InvertAppNameMap(kAppTypeNames);

// Folder names are not the class names: type 3 is "Event" there and "Recording" here, 12 is "VD"
// and "Viewdeck", 28 is "PersonalSettings" and "Options". Neither table can replace the other.
// This one and the two below are built at first use, unlike the two name maps above.
const QMap<int, QString>& ResourceNames()
{
    static const QMap<int, QString> names = {
        {1, "Liveview"},   {2, "Timeline"},        {3, "Recording"},   {4, "Log"},           {5, "Camera"},
        {6, "Emap"},       {7, "Snapshot"},        {9, "User"},        {10, "Help"},         {11, "System"},
        {12, "Viewdeck"},  {13, "IOModule"},       {14, "ActionRule"}, {15, "Notification"}, {16, "AudioPattern"},
        {17, "Door"},      {18, "AddOns"},         {19, "CMS"},        {20, "SmartSearch"},  {21, "Client"},
        {23, "Archiving"}, {24, "VideoAnalytics"}, {25, "HomeMode"},   {26, "Transaction"},  {28, "Options"},
        {29, "Joystick"},
    };
    return names;
}

// Has the same keys as the resource names; a type missing here gets the "unknown" text as its
// tooltip and also as its window title.
const QMap<int, int>& TooltipTextIds()
{
    static const QMap<int, int> ids = {
        {1, 3420},  // tq_common_common_liveview
        {2, 1627},  // event_event_timeline
        {3, 1131},  // camera_recording
        {4, 3425},  // tq_common_common_log
        {5, 1050},  // camera_ip_camera
        {6, 3398},  // tq_common_common_emap
        {7, 3453},  // tq_common_common_snapshot
        {9, 3462},  // tq_common_common_user
        {10, 1848}, // helpbrowser_apptitle
        {11, 3688}, // tq_common_system
        {12, 3464}, // tq_common_common_vd
        {13, 3417}, // tq_common_common_iomodule
        {14, 8},    // action_rule_action_rule
        {15, 3601}, // tq_common_notification
        {16, 294},  // audio_pattern_audio_pattern
        {17, 356},  // axis_access_controller_axis_access_controller
        {18, 3334}, // tq_common_advanced_tab_addons
        {19, 3380}, // tq_common_common_central_management
        {20, 3452}, // tq_common_common_smartsearch
        {21, 3241}, // tq_client_client_management
        {23, 202},  // archive_stowhold
        {24, 5056}, // video_analytics_video_analytics
        {25, 2025}, // home_mode_home_mode
        {26, 4934}, // transactions_transactions
        {28, 3440}, // tq_common_common_options
        {29, 2113}, // joystick_joystick_control
    };
    return ids;
}

// The keys also decide IsStandaloneAppType, so adding an icon here declares that app able to run
// alone.
const QMap<int, QString>& StandaloneIconPaths()
{
    static const QMap<int, QString> paths = {
        {1, ":/Liveview/images/1x/AppIcon/Liveview_m.png"},   {2, ":/Timeline/images/1x/AppIcon/Timeline_m.png"},
        {3, ":/Recording/images/1x/AppIcon/Recording_m.png"}, {7, ":/Snapshot/images/1x/AppIcon/Snapshot_m.png"},
        {10, ":/Help/images/1x/AppIcon/Help_m.png"},          {20, ":/SmartSearch/images/1x/AppIcon/SmartSearch_m.png"},
    };
    return paths;
}

// Cuts out the first occurrence wherever it stands, not just at the start or end; a text without
// the part comes back unchanged.
std::string RemoveFirst(std::string text, const std::string& part)
{
    const auto at = text.find(part);
    if (at != std::string::npos)
        text.erase(at, part.size());
    return text;
}

} // namespace

// QMap::insert replaces the value of a key already present, and std::map is walked from the
// smallest id up: {1, "A"}, {2, "A"} ends as "A" -> 2.
QMap<std::string, int> InvertAppNameMap(const std::map<int, std::string>& names)
{
    QMap<std::string, int> reverse;
    for (const auto& entry : names)
        reverse.insert(entry.second, entry.first);
    return reverse;
}

std::string AppTypeToString(int appType)
{
    const auto it = kAppTypeNames.find(appType);
    if (it != kAppTypeNames.end())
        return it->second;
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Unknown window type [%d] to string", appType);
    return std::string();
}

// 0 is free to mean "no app" because no entry of the table uses it.
int AppStringToType(const std::string& name)
{
    const auto it = kAppNameTypes.constFind(name);
    if (it != kAppNameTypes.constEnd())
        return it.value();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Unknown string [%s] to window type", name.c_str());
    return 0;
}

// For an unknown type the empty name is passed on, so the result is whatever class name is made
// from an empty app name.
std::string AppTypeToInstanceClassName(int appType)
{
    return MakeAppInstanceClassName(QString::fromStdString(AppTypeToString(appType))).toStdString();
}

std::string MakeAppApplicationClassName(int appType, const std::string& subName)
{
    const std::string app = AppTypeToString(appType);
    // The prefix already ends in a dot and the suffix starts with one, so only the joint between
    // app and sub-name needs its own. Type 10 with "Main" gives
    // "ULVO.TQ.App.HelpBrowser.Main.Application", and with an empty sub-name
    // "ULVO.TQ.App.HelpBrowser.Application".
    const std::string dot = !app.empty() && !subName.empty() ? "." : "";
    return kClassPrefix + app + dot + subName + ".Application";
}

std::string AppTypeToMainWindowClassName(int appType)
{
    return kClassPrefix + AppTypeToString(appType) + ".MainWindow";
}

int AppTypeFromClassName(const std::string& className)
{
    // The group is no entry of the name table, so it must be caught before the lookup, which would
    // log it as unknown and return 0.
    if (className == kVirtualGroupClass)
        return PW_SHORTCUT_GROUP;
    // "ULVO.TQ.App.Camera.Instance" loses its prefix, then its suffix, and "Camera" gives 5. Since
    // a missing part is no error, the bare name "Camera" gives 5 too.
    return AppStringToType(RemoveFirst(RemoveFirst(className, kClassPrefix), kInstanceSuffix));
}

int AppTypeFromJson(const Json::Value& shortcut)
{
    // The tests must stay in this order: members may be asked for only on an object, and the type
    // only of a member that is there. Anything malformed is treated as an empty class name, which
    // ends as 0 with the usual info line.
    if (!shortcut.isObject() || !shortcut.isMember("className") || !shortcut["className"].isString())
        return AppTypeFromClassName(std::string());
    return AppTypeFromClassName(shortcut["className"].asString());
}

// Holds the one key that AppTypeFromJson reads, so a known type can be turned into a shortcut and
// back.
Json::Value MakeAppShortcutJson(int appType)
{
    Json::Value shortcut(Json::objectValue);
    shortcut["className"] = AppTypeToInstanceClassName(appType);
    return shortcut;
}

QString GetApplicationResourcesName(int appType)
{
    const auto it = ResourceNames().constFind(appType);
    if (it != ResourceNames().constEnd())
        return it.value();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Unknown window type [%d] to get resource name", appType);
    return QString();
}

// A miss is logged as an error here, while the other tables log it as information; callers that
// are merely asking should use IsStandaloneAppType, which logs nothing.
QString GetStandaloneIconPath(int appType)
{
    const auto it = StandaloneIconPaths().constFind(appType);
    if (it != StandaloneIconPaths().constEnd())
        return it.value();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_ERROR, "Unsupported standalone app type: [%d]", appType);
    return QString();
}

int GetTaskbarIconTooltipStringId(int appType)
{
    const auto it = TooltipTextIds().constFind(appType);
    if (it != TooltipTextIds().constEnd())
        return it.value();
    ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_INFO, "Unknown window type [%d] to get tooltip", appType);
    return kTextUnknown;
}

QString GetTaskbarIconTooltip(int appType)
{
    return GetText(GetTaskbarIconTooltipStringId(appType));
}

QString GetWindowTitleWithServer(int textId, const QVariantMap& params)
{
    QString title = GetText(textId);
    // A missing "HbId", or one that does not convert to a number, counts as 0 and leaves the title
    // bare. With "HbId" 3 and "HbName" "Lobby" the text "Log" becomes "Log - Lobby".
    if (params.value(QStringLiteral("HbId"), 0).toInt() != 0)
        title += QStringLiteral(" - ") + params.value(QStringLiteral("HbName")).toString();
    return title;
}

// The title is the tooltip's text, so changing a tooltip id renames the app's windows as well.
QString GetAppWindowTitle(int appType, const QVariantMap& params)
{
    return GetWindowTitleWithServer(GetTaskbarIconTooltipStringId(appType), params);
}

bool IsStandaloneAppType(int appType)
{
    return StandaloneIconPaths().contains(appType);
}

// Type 10 must also keep its icon entry, or it would count as offline but not as standalone.
bool IsOfflineStandaloneAppType(int appType)
{
    return appType == 10;
}

// Only tells which types are reserved; it does not look at the user, so the caller has to combine
// it with the user's rights.
bool IsAdminOnlyAppType(int appType)
{
    static const QSet<int> adminOnly = {9, 11, 12, 14, 15, 16, 18, 19, 23, 24};
    return adminOnly.contains(appType);
}

// Holds every type of the name table except 28 and 29. The order is meaningful and not numeric,
// and a new app does not appear until it is added by hand.
QList<int> GetAllAppTypes()
{
    return {1, 2, 5, 3, 6, 7, 4, 11, 9, 12, 10, 13, 14, 15, 16, 18, 20, 19, 21, 17, 23, 24, 25, 26};
}
