#pragma once
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

class CamListWidget;

// Opens a camera's desktop shortcut in the camera window: asks the server whether the camera
// still exists and may be seen, closes the search result, switches to the shortcut's category
// and lets the base select the entry and the camera's row. GUI thread.
class CamLaunchDesktopShortcutDelegate : public LaunchDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit CamLaunchDesktopShortcutDelegate(CamListWidget* list);

protected:
    bool HasListItem() override { return true; }
    void SelectListItem() override;
    bool HasCategItem() override { return true; }
    void SelectCategItem() override;
    void OnCategoryChanged() override;

private:
    CamListWidget* m_list;
};
