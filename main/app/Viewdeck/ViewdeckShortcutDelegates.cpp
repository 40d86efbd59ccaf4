/*
 * Supplies the decoder app's part of making and opening desktop shortcuts, while the base classes
 * drive both sequences and call these overrides. Creation reads the name and id from a list row's
 * roles and adds the id of the server whose window holds the widget. Launching works on the list
 * widget itself, through its filter and its grouping.
 */
#include "main/app/Viewdeck/ViewdeckShortcutDelegates.h"

#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "main/app/Viewdeck/Data/VdShortcutRules.h"
#include "main/app/Viewdeck/ViewdeckListWidget.h"
#include "main/app/Viewdeck/ViewdeckRows.h"

#include <QModelIndex>

ViewdeckCreateDesktopShortcutDelegate::ViewdeckCreateDesktopShortcutDelegate(QWidget* owner)
    : CreateDesktopShortcutDelegate(owner), m_pOwner(owner)
{
}

int ViewdeckCreateDesktopShortcutDelegate::OwnerHbId() const
{
    // Asked anew for each shortcut; 0 stands for a widget that sits in no base window.
    UlvoBaseWindow* window = GetParentBaseWin(m_pOwner);
    return window ? window->GetHbId() : 0;
}

void ViewdeckCreateDesktopShortcutDelegate::FillListItemShortcut(Json::Value& shortcut, const QModelIndex& item)
{
    FillVdDecoderShortcut(shortcut, item.data(VD_ROLE_NAME).toString(), item.data(VD_ROLE_ID).toInt(), OwnerHbId());
}

void ViewdeckCreateDesktopShortcutDelegate::FillCategItemShortcut(Json::Value& shortcut)
{
    FillVdCategoryShortcut(shortcut, OwnerHbId());
}

ViewdeckLaunchDesktopShortcutDelegate::ViewdeckLaunchDesktopShortcutDelegate(ViewdeckListWidget* list)
    : LaunchDesktopShortcutDelegate(list), m_pList(list)
{
    // Has to be a role that FillVdListItem sets, and the same one FillListItemShortcut takes the
    // id from.
    SetItemRole(VD_ROLE_ID);
}

void ViewdeckLaunchDesktopShortcutDelegate::SelectCategItem()
{
    // The base waits for the list's next load; an empty filter box would never give it one.
    if (m_pList->GetFilterBox()->text().isEmpty())
        m_pList->SlotFilterCateg();
    else
        m_pList->ClearFilter();
}

void ViewdeckLaunchDesktopShortcutDelegate::OnCategoryChanged()
{
    m_pList->ChangeCategory(GetCategoryType());
}
