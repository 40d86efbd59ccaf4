#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

// A desktop shortcut to one map of the e-map list: the map's picture as its icon, its name
// as title, and the viewer's launch parameters.
class EmapCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit EmapCreateDesktopShortcutDelegate(QWidget* owner);
    // The shortcut of the list row for maps of server hbId.
    static void FillShortcut(Json::Value& shortcut, const QModelIndex& item, int hbId);

protected:
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;

private:
    QWidget* m_pOwnerWidget;
};

// Opening the e-map app from a map's shortcut: the server confirms the map still exists and
// may be opened before its row is selected.
class EmapLaunchDesktopShortcutDelegate : public LaunchDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit EmapLaunchDesktopShortcutDelegate(QWidget* listWindow);

protected:
    bool HasListItem() override { return true; }
    void SelectListItem() override;
    bool HasCategItem() override { return false; }

private:
    QWidget* m_pWindow;
};

// The e-map viewer's launch parameters ("HbId", "HbName", "EmapId", "EmapName") of a
// desktop shortcut record this app made: its "title" and its "launchParams"
// "emap:emap_viewer" ("ownerHbId", "emapId").
Json::Value EmapViewerParamsOfShortcut(const Json::Value& shortcut);
