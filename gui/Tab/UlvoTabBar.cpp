/*
 * Turns what happens to a tab bar into signals for its owner and keeps the cursor in step with the
 * tab under the pointer. The event overrides run the base handler first, so the cursor test and
 * the receivers of the signals see the bar after Qt has updated it.
 */
#include "gui/Tab/UlvoTabBar.h"

#include "lib/Tools/UlvoAppCursor.h"

#include <QMouseEvent>
#include <QToolButton>

UlvoTabBar::UlvoTabBar(QWidget* parent) : QTabBar(parent)
{
    // Without tracking, move events come only while a button is held, and plain hovering would not
    // change the cursor.
    setMouseTracking(true);
    for (QToolButton* button : findChildren<QToolButton*>()) {
        button->setFixedHeight(24);
        button->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
        connect(button, &QAbstractButton::clicked, this, &UlvoTabBar::SigScrollBtnClicked);
    }
}

void UlvoTabBar::UpdateCursor(const QPoint& pos)
{
    const int index = tabAt(pos);
    // tabAt gives -1 beside the tabs, which keeps the arrow.
    const bool choosable = index >= 0 && index != currentIndex() && isTabEnabled(index);
    setCursor(GetAppCursor(choosable ? CURSOR_POINTING_HAND : CURSOR_ARROW));
}

void UlvoTabBar::mousePressEvent(QMouseEvent* event)
{
    QTabBar::mousePressEvent(event);
    // The press may have just selected this tab, which then loses the hand.
    UpdateCursor(event->pos());
}

void UlvoTabBar::mouseMoveEvent(QMouseEvent* event)
{
    QTabBar::mouseMoveEvent(event);
    UpdateCursor(event->pos());
}

void UlvoTabBar::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    emit SigMoved();
}

void UlvoTabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    emit SigResized();
}
