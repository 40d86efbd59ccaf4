/*
 * Draws an ON/OFF switch from its own m_on flag, which is separate from the checked state of
 * QAbstractButton. The event handlers only change the flags and ask for a repaint; paintEvent then
 * draws the whole picture from them.
 */
#include "main/desktop/Widgets/SwitchButton.h"

#include "lib/Tools/UlvoAppCursor.h"

#include <QLinearGradient>
#include <QPainter>

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent)
{
    setFixedSize(64, 24);
    setCursor(GetAppCursor(3));
    // Without tracking, moves arrive only while a button is held, and plain hovering would not be
    // noticed.
    setMouseTracking(true);
}

// Emits no signal, so an owner can show an outside state without setting off its own toggle
// handler.
void SwitchButton::SetOn(bool on)
{
    m_on = on;
    update();
}

void SwitchButton::mousePressEvent(QMouseEvent* event)
{
    QAbstractButton::mousePressEvent(event);
    m_on = !m_on;
    update();
    // Sent on the press, after the flag has changed, so a slot may call SetOn to turn the switch
    // back.
    emit SigToggleBtn(m_on);
}

void SwitchButton::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    m_hovered = isEnabled();
    update();
}

void SwitchButton::focusOutEvent(QFocusEvent* event)
{
    QAbstractButton::focusOutEvent(event);
    m_hovered = false;
    update();
}

void SwitchButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    m_hovered = false;
    update();
}

void SwitchButton::paintEvent(QPaintEvent*)
{
    const int w = width();
    const int h = height();
    const bool enabled = isEnabled();
    QPainter painter(this);
    painter.fillRect(0, 0, w, h, QColor(QStringLiteral("#B4BEC8")));

    QLinearGradient knob(1, 1, 1, h - 2);
    knob.setColorAt(0, QColor(QStringLiteral("#F5FAFF")));
    knob.setColorAt(1, QColor(enabled && m_hovered ? QStringLiteral("#E6EBF0") : QStringLiteral("#EBF0F5")));
    // The numbers fit the fixed 64 by 24 size. When on, the label covers x 1 to 35, the divider
    // stands at 36 and the knob covers 37 to 62; when off, the knob covers 1 to 26, the divider is
    // at 27 and the label covers 28 to 62. The outer pixel keeps the first fill as a border.
    painter.fillRect(m_on ? QRect(37, 1, 26, 22) : QRect(1, 1, 26, 22), knob);

    const int x = m_on ? 36 : 27;
    painter.setPen(QColor(QStringLiteral("#B4BEC8")));
    painter.drawLine(x, 0, x, h - 1);

    const QRect label = m_on ? QRect(1, 1, 35, 22) : QRect(28, 1, 35, 22);
    if (m_on) {
        painter.fillRect(label, QColor(enabled ? QStringLiteral("#0086E5") : QStringLiteral("#99D4FF")));
        painter.setPen(QColor(enabled ? QStringLiteral("#FFFFFF") : QStringLiteral("#E5F4FF")));
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("ON"));
    } else {
        painter.fillRect(label, QColor(enabled ? QStringLiteral("#F5FAFF") : QStringLiteral("#E6EBF0")));
        painter.setPen(QColor(enabled ? QStringLiteral("#505A64") : QStringLiteral("#96A0AA")));
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("OFF"));
    }
}
