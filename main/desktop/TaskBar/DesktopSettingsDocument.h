#pragma once
#include "main/desktop/TaskBar/DesktopSettingTypes.h"

#include <functional>
#include <string>

// Whether the logged-in user may use an app type (rights, apps status, a factory).
using AppAllowedCheck = std::function<bool(int appType)>;

// The blocks of the settings document that a change has to send to the server again.
struct DesktopSettingBlocks
{
    bool desktop = false;
    bool taskbar = false;

    DesktopSettingBlocks& operator|=(const DesktopSettingBlocks& other)
    {
        desktop = desktop || other.desktop;
        taskbar = taskbar || other.taskbar;
        return *this;
    }
};

// The per-user desktop settings document as the server keeps it: reading it into
// DesktopSettingValues with the type rules of each member (a member that is missing or
// of another JSON type reads as its default), checking the values against the user's
// rights, and writing single blocks back. Plain functions of values: no thread, no
// network; any JSON value is accepted as a document.
class DesktopSettingsDocument
{
public:
    static const char* const kDesktopKey;     // "Desktop"
    static const char* const kTaskbarKey;     // "taskbar"
    static const char* const kMiniWidgetKey;  // "ULVO.UXB._Widget.Instance"
    static const char* const kGroupClassName; // "ULVO.UXB.VirtualGroup"
    // The most shortcuts a document's list, or a group's members, may hold: many screens full.
    static constexpr unsigned kMaxShortcutItems = 10000;

    // The app types in the order the main menu lists them by default.
    static QList<int> DefaultAppOrder();
    // The six shortcuts of a desktop without saved settings.
    static QList<Json::Value> DefaultShortcutItems();
    // The app types a user may pick as the app opened at start.
    static QList<int> DefaultAppCandidates();

    // "ULVO.TQ.App.<app>.Instance" ("ULVO.UXB.VirtualGroup" for 22); empty for no app.
    static std::string InstanceClassName(int appType);
    // "ULVO.TQ.App.<app>.MainWindow"; empty for no app.
    static std::string WindowName(int appType);
    // The reverse of InstanceClassName: 0 for a name of no app.
    static int TypeFromClassName(const std::string& className);
    // The app type of a shortcut item, by its "className"; 0 for anything else.
    static int TypeOfShortcutItem(const Json::Value& item);

    // Reads a whole document (the reply of "Load") over the current values, then
    // completes the menu order. Returns the blocks that now differ from the document.
    // Validation is a separate step (Validate).
    static DesktopSettingBlocks Read(const Json::Value& document, DesktopSettingValues& values,
                                     const AppAllowedCheck& allowed);
    // Drops what the user may not use from the pinned apps, the menu order, the
    // shortcuts and the restore list, and mends the default app.
    static DesktopSettingBlocks Validate(DesktopSettingValues& values, const AppAllowedCheck& allowed);
    // Appends every allowed app of the default order that the menu order lacks.
    static DesktopSettingBlocks CompleteAppOrder(DesktopSettingValues& values, const AppAllowedCheck& allowed);
    // The values of a desktop reset: everything to its default except the full-screen
    // flag of the default app and the auto-logout values; then validated.
    static DesktopSettingBlocks SetDefaults(DesktopSettingValues& values, const AppAllowedCheck& allowed);

    // The blocks as the client writes them. The desktop and mini-widget blocks start
    // from the loaded document's own block so that members this client does not use
    // survive.
    static Json::Value DesktopBlock(const Json::Value& loadedDocument, const DesktopSettingValues& values);
    static Json::Value TaskbarBlock(const DesktopSettingValues& values);
    static Json::Value MiniWidgetBlock(const Json::Value& loadedDocument, const MiniWidgetPanelState& state);
    // The member value of one app's last geometry (the member is named by InstanceClassName).
    static Json::Value GeometryMember(int appType, const WindowRestoreState& state);
    static Json::Value RestoreEntry(const WindowRestoreState& state);

    static QString WallpaperPosToString(int position);
    static DESKTOP_WALLPAPER_POS WallpaperPosFromString(const QString& text);
};
