#pragma once
#include "main/desktop/TaskBar/Shortcuts/CreateDesktopShortcutDelegate.h"
#include "main/desktop/TaskBar/Shortcuts/LaunchDesktopShortcutDelegate.h"

class ViewdeckListWidget;

// Desktop shortcuts to one decoder or to a status or model entry: they open the decoder
// app for the same recording server ("blCmsApp", "hbId"); a decoder's also names its id
// ("itemId") and carries its name as the title. GUI thread.
class ViewdeckCreateDesktopShortcutDelegate : public CreateDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit ViewdeckCreateDesktopShortcutDelegate(QWidget* owner);

protected:
    void FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item) override;
    void FillCategItemShortcut(Json::Value& shortcut) override;

private:
    int OwnerHbId() const;
    QWidget* m_pOwner;
};

// Opens such a shortcut in the list: the filter is cleared so that the decoder can show,
// the grouping switches to the shortcut's, then the base selects the entry and the row
// (matched by decoder id) or says the decoder is gone.
class ViewdeckLaunchDesktopShortcutDelegate : public LaunchDesktopShortcutDelegate
{
    Q_OBJECT
public:
    explicit ViewdeckLaunchDesktopShortcutDelegate(ViewdeckListWidget* list);

protected:
    bool HasCategItem() override { return true; }
    void SelectCategItem() override;
    void OnCategoryChanged() override;

private:
    ViewdeckListWidget* m_pList;
};
