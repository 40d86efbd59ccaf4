/*
 * Keeps the handle's rectangle in step with the slider's value and turns it into hover signals.
 * PlaceHandle moves the handle from code and SlotSliderMoved follows a drag; both store
 * m_handleRect, which pointer positions are then tested against. A hit carries a y in the parent's
 * coordinates.
 */
#include "main/app/Timeline/Scale/UlvoTlSlider.h"

#include <QCursor>
#include <QMouseEvent>
#include <QStyle>
#include <cstdlib>

UlvoTlSlider::UlvoTlSlider(QWidget* parent) : QSlider(Qt::Vertical, parent)
{
    connect(this, &QSlider::valueChanged, this, &UlvoTlSlider::SlotSliderMoved);
    connect(this, &QSlider::sliderPressed, this, &UlvoTlSlider::SlotSliderPressed);
    connect(this, &QSlider::sliderReleased, this, &UlvoTlSlider::SlotSliderReleased);
}

int UlvoTlSlider::PixelPosOf(int value) const
{
    // The result is the handle's top row, so its length is taken off the span: a height of 114
    // leaves rows 0 to 100.
    return QStyle::sliderPositionFromValue(minimum(), maximum(), value, height() - m_handleLength, false);
}

int UlvoTlSlider::HandleCentre() const
{
    // The middle row of the 14-pixel handle image.
    return y() + PixelPosOf(value()) + 6;
}

bool UlvoTlSlider::IsHandleAt(int value) const
{
    if (isHidden())
        return false;
    return std::abs(PixelPosOf(value) - PixelPosOf(this->value())) <= m_handleLength / 2;
}

void UlvoTlSlider::PlaceHandle(int value)
{
    if (value < minimum() || value > maximum()) {
        hide();
        return;
    }
    const QRect rect(0, PixelPosOf(value), width(), m_handleLength);
    if (rect == m_handleRect)
        return;
    m_handleRect = rect;
    // Outside a drag, the valueChanged this raises is ignored by SlotSliderMoved.
    if (PixelPosOf(this->value()) != PixelPosOf(value))
        setValue(value);
    // The handle may have moved under or away from a resting pointer, which sends no mouse event.
    ReportHandleUnder(mapFromGlobal(QCursor::pos()));
}

void UlvoTlSlider::ReportHandleUnder(const QPoint& pointer)
{
    if (m_handleRect.contains(pointer))
        emit SigSliderHitAtPoint(HandleCentre());
    else
        emit SigSliderLeaveHit();
}

void UlvoTlSlider::SlotSliderMoved(int Value)
{
    if (!m_dragging)
        return;
    m_handleRect = QRect(0, PixelPosOf(Value), width(), m_handleLength);
    emit SigSliderHitAtPoint(HandleCentre());
}

void UlvoTlSlider::SlotSliderPressed()
{
    m_dragging = true;
}

void UlvoTlSlider::SlotSliderReleased()
{
    m_dragging = false;
}

void UlvoTlSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        ReportHandleUnder(event->pos());
    QSlider::mouseMoveEvent(event);
}

void UlvoTlSlider::leaveEvent(QEvent* event)
{
    m_dragging = false;
    emit SigSliderLeaveHit();
    QSlider::leaveEvent(event);
}

void UlvoTlSlider::hideEvent(QHideEvent* event)
{
    // A slider hidden during a drag may not see the release.
    m_dragging = false;
    emit SigSliderLeaveHit();
    QSlider::hideEvent(event);
}
