#pragma once
#include <QString>

// The common keys of a desktop shortcut per app type, and the text keys naming the
// category panels' keys. Plain lookups, usable from any thread.

struct AppShortcutInfo
{
    QString desc; // text key "section:key" of the app's name
    QString icon; // icon path template: "{0}" the scale folder, "{1}" the state
};

// Empty desc and icon for an app type that has no shortcut picture.
AppShortcutInfo GetAppShortcutInfo(int appType);
// "section:key" of the category's name; a key not known is returned unchanged.
QString GetCategoryTypeTextKey(const QString& categoryKey);
