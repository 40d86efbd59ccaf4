/*
 * Fills desktop shortcuts from a list row or a category, and translates between the list's
 * category keys and the type names stored in a shortcut. Both overrides let the base class fill
 * the shortcut first and then set their own members, so theirs win. The two translations must stay
 * inverse: what FillCategItemShortcut stores is read back through ListCategoryKey when the
 * shortcut is opened.
 */
#include "main/app/CMS/List/CMSShortcutDelegates.h"
#include "lib/Tools/UlvoServerStatus.h"

#include <QModelIndex>

CMSCreateDesktopShortcutDelegate::CMSCreateDesktopShortcutDelegate(QWidget* owner)
    : CreateDesktopShortcutDelegate(owner)
{
}

QString CMSCreateDesktopShortcutDelegate::ShortcutCategoryType(const QString& key)
{
    if (key == QLatin1String("recServ"))
        return QStringLiteral("hb_status");
    if (key == QLatin1String("model"))
        return QStringLiteral("hb_model");
    return key;
}

QString CMSCreateDesktopShortcutDelegate::ListCategoryKey(const QString& type)
{
    if (type == QLatin1String("hb_status"))
        return QStringLiteral("recServ");
    if (type == QLatin1String("hb_model"))
        return QStringLiteral("model");
    return type;
}

// The id goes to param.itemId, the member CMSServerWidget::ApplyLaunchParam reads to pick the row.
void CMSCreateDesktopShortcutDelegate::FillServerShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    shortcut["title"] = item.data(CMS_ROLE_NAME).toString().toStdString();
    shortcut["param"]["itemId"] = item.data(CMS_ROLE_ID).toInt();
}

void CMSCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    CreateDesktopShortcutDelegate::FillListItemShortcut(shortcut, item);
    FillServerShortcut(shortcut, item);
}

void CMSCreateDesktopShortcutDelegate::FillCategItemShortcut(Json::Value& shortcut)
{
    CreateDesktopShortcutDelegate::FillCategItemShortcut(shortcut);
    shortcut["param"]["categInfo"]["type"] = ShortcutCategoryType(GetCategoryKey()).toStdString();
}
