/*
 * Shows one selectable legend entry whose look is driven by the dynamic properties "Status" on the
 * frame and "Type" on the icon. Each setter writes a property and repolishes the widget. Mouse
 * events on the icon arrive through eventFilter, which moves the status and reports a click with
 * SigSelected. SetSelected changes the state without a signal, so an owner can call it while
 * handling one.
 */
#include "main/misc/Schedule/ScheduleBox.h"

#include "gui/Widget/UlvoWordWrapLabel.h"
#include "lib/Tools/UlvoAppCursor.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QStyle>

namespace {
// A style sheet rule that selects on a property is not evaluated again when the property changes;
// unpolishing and polishing makes the style do so.
void Repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}
} // namespace

ScheduleBox::ScheduleBox(QWidget* parent, bool readOnly) : QWidget(parent), blReadOnly(readOnly)
{
    label = new UlvoWordWrapLabel(this);
    label->SetLineHeight(24);
    frame = new QWidget(this);
    frame->setObjectName(QStringLiteral("ScheduleBoxFrame"));
    frame->setAttribute(Qt::WA_StyledBackground, true);
    frame->setFixedSize(24, 24);
    frame->setCursor(GetAppCursor(CURSOR_POINTING_HAND));
    frame->setProperty("Status", 0);
    icon = new QWidget(frame);
    icon->setObjectName(QStringLiteral("ScheduleBoxIcon"));
    icon->setAttribute(Qt::WA_StyledBackground, true);
    icon->setFixedSize(24, 24);
    icon->setProperty("Type", QStringLiteral("0"));
    // The icon covers the whole frame, so the mouse events reach the icon and not the frame.
    icon->installEventFilter(this);

    setStyleSheet(QStringLiteral("QWidget {background-color: transparent;}"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(readOnly ? 0 : 6, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(frame, 0, Qt::AlignTop);
    layout->addWidget(label);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(icon);
}

void ScheduleBox::SetType(int newType)
{
    type = newType;
    // Only the picture changes: a customized box of type 1 still returns 1 from GetType and emits
    // 1.
    icon->setProperty("Type", blCustomized && type == 1 ? QStringLiteral("4") : QString::number(type));
    Repolish(icon);
}

void ScheduleBox::SetCustomized(bool customized)
{
    blCustomized = customized;
    // Applies the type again, so SetCustomized and SetType may be called in either order.
    SetType(type);
}

void ScheduleBox::SetText(const QString& text)
{
    label->SetText(text);
}

void ScheduleBox::SetSelected(bool selected)
{
    blSelected = selected;
    SetStatus(selected ? 2 : 0);
}

void ScheduleBox::SetStatus(int status)
{
    frame->setProperty("Status", status);
    Repolish(frame);
    frame->update();
}

bool ScheduleBox::eventFilter(QObject* watched, QEvent* event)
{
    // A selected box ignores the mouse, so leaving it does not reset status 2 and a second click
    // emits nothing.
    if (watched == icon && !blSelected && !blReadOnly) {
        switch (event->type()) {
        case QEvent::Enter:
            SetStatus(1);
            break;
        case QEvent::Leave:
            SetStatus(0);
            break;
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                SetStatus(2);
                update();
                // Set before the signal, because a listener may call SetSelected during it and its
                // value must be the last one.
                blSelected = true;
                emit SigSelected(type);
            }
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}
