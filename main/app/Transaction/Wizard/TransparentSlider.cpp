/*
 * Paints a tick scale and a bar by hand and lets the base slider draw its styled handle on top.
 * All drawing starts from the handle rectangle the style reports, so the scale follows the style
 * sheet's sizes. Revert and the dirty check compare with a committed value that changes in Commit
 * alone.
 */
#include "main/app/Transaction/Wizard/TransparentSlider.h"
#include "gui/Window/Host/UlvoScaleInfo.h"

#include <QPainter>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <cmath>

namespace {
// Halves are rounded away from zero, so a handle 9 wide gives 5.
int HalfHandle(int handleWidth)
{
    return int(std::lround(handleWidth * 0.5));
}

// Returned unrounded, so callers round the final positions. A widget 214 wide with a handle 9 wide
// gives (214 - 4 - 10) / 10 = 20.
double TickStep(int widgetWidth, int handleWidth)
{
    return (widgetWidth - 4 - 2 * HalfHandle(handleWidth)) / 10.0;
}

QString SliderStyleSheet()
{
    // The pressed rule stands after the hover rule because both apply while the mouse holds the
    // handle, and the later one wins.
    QString sheet = QStringLiteral("QSlider{height: 32px; margin-left: 4px; margin-right:4px; background: transparent;}"
                                   "QSlider::groove:horizontal{height: 6px; background: transparent;}"
                                   "QSlider::handle:horizontal{width: 9px; height: 16px; margin: 6px 0px -15px;}"
                                   "QSlider::handle:horizontal:!hover:!pressed{border-image: url(%1);}"
                                   "QSlider::handle:horizontal:hover{border-image: url(%2);}"
                                   "QSlider::handle:horizontal:pressed{border-image: url(%3);}");
    return sheet.arg(ScalePath(QStringLiteral(":/Transaction/images/%x/slider/advance_adjust_bar_button_normal.png")),
                     ScalePath(QStringLiteral(":/Transaction/images/%x/slider/advance_adjust_bar_button_hover.png")),
                     ScalePath(QStringLiteral(":/Transaction/images/%x/slider/advance_adjust_bar_button_pressed.png")));
}
} // namespace

TransparentSlider::TransparentSlider(QWidget* parent) : UlvoSlider(parent, Qt::Horizontal)
{
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);
    setStyleSheet(SliderStyleSheet());
    // The style sheet's height is no property a layout reads: held here, it keeps the room the
    // handle hangs into below the groove.
    setFixedHeight(36);
    m_committed = minimum();
}

// Moves the value without committing it, so the slider is dirty afterwards unless the minimum was
// the committed value.
void TransparentSlider::ResetToDefault()
{
    SetSliderValueIfMoved(this, minimum());
}

void TransparentSlider::Revert()
{
    SetSliderValueIfMoved(this, m_committed);
}

QVector<int> TransparentSlider::TickPositions(int widgetWidth, int handleWidth)
{
    QVector<int> xs;
    const int h = HalfHandle(handleWidth);
    const double c = TickStep(widgetWidth, handleWidth);
    // Each tick is rounded from its own multiple, so errors do not add up. At width 217 and handle
    // 9 the step is 20.3, and the ticks start at 6, 26 and 47.
    for (int i = 0; i <= 10; ++i)
        xs << h + 1 + int(std::lround(i * c));
    return xs;
}

int TransparentSlider::BarWidth(int widgetWidth, int handleWidth)
{
    // The extra pixel covers the last tick's column: at width 214 and handle 9 the bar is 201 wide
    // and runs from 6 to 206, where the last tick stands.
    return int(std::lround(10 * TickStep(widgetWidth, handleWidth))) + 1;
}

QRect TransparentSlider::HandleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TransparentSlider::paintEvent(QPaintEvent* event)
{
    const QRect handle = HandleRect();
    {
        // The block ends this painter before the base class paints, since a widget can have one
        // active painter at a time. Painting first also keeps the handle above the scale.
        QPainter painter(this);
        const QColor grey(QStringLiteral("#B9B9B9"));
        painter.setPen(grey);
        for (int x : TickPositions(width(), handle.width()))
            painter.drawLine(x, handle.top() - 4, x, handle.top());
        painter.setPen(Qt::NoPen);
        painter.setBrush(grey);
        painter.drawRect(HalfHandle(handle.width()) + 1, handle.top(), BarWidth(width(), handle.width()), 4);
    }
    UlvoSlider::paintEvent(event);
}

void TransparentSlider::mousePressEvent(QMouseEvent* event)
{
    // The plain slider's press, not the jump-to-click of the base.
    QSlider::mousePressEvent(event);
}

void TransparentSlider::SlotShowTooltip()
{
    const QRect handle = HandleRect();
    // Centres a box 29 wide over the handle, shifted 3 to the left, and lifts it 53 above the
    // handle's top. A handle at x 50 and 9 wide gives 50 + 5 - 15 - 3 = 37.
    const QPoint at(handle.x() + int(std::lround(handle.width() * 0.5)) - int(std::lround(29 * 0.5)) - 1 - 2,
                    handle.y() - 27 - 10 - 16);
    QToolTip::showText(mapToGlobal(at), QString::number(value()), this);
}
