#pragma once
// The message boxes a test waits for, wherever they opened: on the desktop of the main window
// (or the test's stand-in for it), as windows of their own, or inside a separate top-level
// window that asked for them.
#include "gui/Window/UlvoMsgWidget.h"

#include <QApplication>
#include <QList>
#include <QWidget>

namespace UlvoTestMsgBoxes {

// Every box under every top-level window, hidden ones included, the windows' own boxes first.
inline QList<UlvoMsgWidget*> AllBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(top))
            boxes << box;
        boxes << top->findChildren<UlvoMsgWidget*>();
    }
    return boxes;
}

// The top-level windows with, after them, the boxes that opened inside any of them: for the
// searches that look for a box among the windows.
inline QWidgetList WindowsAndBoxes()
{
    QWidgetList found = QApplication::topLevelWidgets();
    for (UlvoMsgWidget* box : AllBoxes())
        if (!found.contains(box))
            found << box;
    return found;
}

// The boxes shown now.
inline QList<UlvoMsgWidget*> ShownBoxes()
{
    QList<UlvoMsgWidget*> shown;
    for (UlvoMsgWidget* box : AllBoxes())
        if (box->isVisible())
            shown << box;
    return shown;
}

// The one box shown, or the last of several; null when none is.
inline UlvoMsgWidget* ShownBox()
{
    const QList<UlvoMsgWidget*> shown = ShownBoxes();
    return shown.isEmpty() ? nullptr : shown.last();
}

} // namespace UlvoTestMsgBoxes
