#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"

// The desktop shortcut to a recording server (its name and id) or to a server category of
// the CMS list. Stored category types are the shortcut's own names for the list's keys.
class CMSCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit CMSCreateDesktopShortcutDelegate(QWidget* owner);

    // "recServ" -> "hb_status", "model" -> "hb_model", any other key unchanged; and back.
    static QString ShortcutCategoryType(const QString& categoryKey);
    static QString ListCategoryKey(const QString& shortcutType);
    static void FillServerShortcut(Json::Value& shortcut, const QModelIndex& item);

protected:
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;
    void FillCategItemShortcut(Json::Value& shortcut) override;
};
