#pragma once
#include "gui/Widget/Paint/UlvoStatusIcons.h"
#include "gui/Window/UlvoMsgWidget.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>

// The message boxes the notification tabs show, for the tests of their failures.
namespace NotifyTest {

// The texts of the visible boxes, without their markup.
inline QStringList ShownMessages()
{
    QStringList texts;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                texts << box->GetTextLabel()->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return texts;
}

inline void CloseMessages()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->close();
}

// The pixels between the field's right edge and the round information icon shown at its right
// on the same line; -1 when there is none.
inline int InfoIconGap(QWidget* field)
{
    QWidget* top = field->window();
    const QRect own(field->mapTo(top, QPoint()), field->size());
    int gap = -1;
    for (UlvoInfoIcon* icon : top->findChildren<UlvoInfoIcon*>()) {
        if (!icon->isVisible())
            continue;
        const QRect at(icon->mapTo(top, QPoint()), icon->size());
        if (at.center().y() < own.top() || at.center().y() > own.bottom() || at.left() <= own.right())
            continue;
        const int between = at.left() - own.right() - 1;
        if (gap < 0 || between < gap)
            gap = between;
    }
    return gap;
}

} // namespace NotifyTest
