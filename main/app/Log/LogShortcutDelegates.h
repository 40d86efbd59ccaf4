#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

class LogListWidget;

// A desktop shortcut to a log group: the group, and on a central host inside one server's
// groups that server ("filterInfo" "hbId", "srcType") with its name as the description.
// Log entries themselves get no shortcuts. GUI thread.
class LogCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit LogCreateDesktopShortcutDelegate(LogListWidget* list);

    // The members above from the category's state: cmsSecondLevel tells whether a central
    // host shows one server's groups, filter are the list params of the selection.
    static void FillLogShortcut(Json::Value& shortcut, bool cmsSecondLevel, const Json::Value& filter,
                                const QString& serverName);

protected:
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;
    void FillCategItemShortcut(Json::Value& shortcut) override;

private:
    LogListWidget* m_list;
};

// Opens a log shortcut in the Log app: asks the logged-in server whether the stored server's
// log may still be seen ("CheckLogValid"), drops the list's conditions, switches to the
// shortcut's grouping (date or log type; the server level keeps the key) and, on a central
// host, to the stored server's groups; the base then selects the group. GUI thread.
class LogLaunchDesktopShortcutDelegate : public LaunchDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit LogLaunchDesktopShortcutDelegate(LogListWidget* list);

    // "param" "filterInfo" "hbId" of the shortcut, 0 when absent.
    int FilterServerId() const;

protected:
    bool HasListItem() override { return true; }
    void SelectListItem() override;
    bool HasCategItem() override { return true; }
    void SelectCategItem() override;
    void OnCategoryChanged() override;
    void OnParamParsed() override;

private:
    LogListWidget* m_list;
};
