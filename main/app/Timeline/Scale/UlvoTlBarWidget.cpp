/*
 * Gives each tick a fixed size by its flag and leaves the painting to the widget's style.
 */
#include "main/app/Timeline/Scale/UlvoTlBarWidget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

UlvoTlBarWidget::UlvoTlBarWidget(bool largeScale, QWidget* parent) : QWidget(parent)
{
    SetLargeScale(largeScale);
}

void UlvoTlBarWidget::SetLargeScale(bool largeScale)
{
    m_largeScale = largeScale;
    setFixedSize(largeScale ? 3 : 2, 1);
    // The style sheet may select on the property: apply it again.
    style()->unpolish(this);
    style()->polish(this);
}

void UlvoTlBarWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A QWidget subclass gets its style sheet background only when it draws PE_Widget itself.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
