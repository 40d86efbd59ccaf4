#pragma once
// The entries of every menu button under a CMS list that its open menu (or an open sub-menu)
// would not show: the names of the menu buttons whose entries are hidden.
#include "gui/Button/UlvoMenuButton.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

inline QStringList CmsMenusWithHiddenEntries(QWidget* root)
{
    QStringList hidden;
    for (UlvoMenuButton* button : root->findChildren<UlvoMenuButton*>()) {
        UlvoMenu* menu = button->GetMenu();
        if (!menu)
            continue;
        button->ShowMenu(true);
        QCoreApplication::processEvents();
        for (QWidget* entry : menu->Entries()) {
            if (qobject_cast<UlvoMenuSeparator*>(entry))
                continue;
            if (entry->isHidden())
                hidden.append(button->text());
            auto* right = qobject_cast<UlvoRightMenuButton*>(entry);
            if (!right || !right->GetSubMenu())
                continue;
            right->ShowMenu(true);
            for (QWidget* sub : right->GetSubMenu()->Entries())
                if (sub->isHidden())
                    hidden.append(button->text() + QStringLiteral(" > ") + right->text());
            right->ShowMenu(false);
        }
        button->ShowMenu(false);
    }
    return hidden;
}
