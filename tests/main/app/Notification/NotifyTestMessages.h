#pragma once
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

} // namespace NotifyTest
