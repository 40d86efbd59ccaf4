/*
 * Lays two image strips over the top and bottom of a widget and shows or hides them by the scroll
 * position. Showing or resizing the widget runs SlotAdjustFadingMask, which places the strips and
 * then hands the current value to SlotUpdateFadingMask. Scrolling calls SlotUpdateFadingMask
 * directly, since it moves no strip.
 */
#include "gui/Widget/Paint/UlvoFadingMask.h"

#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/Tools/UlvoListener.h"

#include <QAbstractSlider>
#include <QWidget>

UlvoFadingMask::UlvoFadingMask(QWidget* widget, QAbstractSlider* scrollBar)
    : QObject(widget), m_pWidget(widget), m_pScrollBar(scrollBar)
{
    // Without a widget the edge pointers stay null, and both slots return early on that.
    if (!widget)
        return;
    auto* listener = new UlvoListener(this);
    widget->installEventFilter(listener);
    const auto makeEdge = [widget](const QString& image) {
        auto* edge = new QWidget(widget);
        // The strips cover content, so clicks must pass through to it.
        edge->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        edge->setFocusPolicy(Qt::NoFocus);
        edge->setStyleSheet(ScalePath(QStringLiteral("QWidget{border-image: url(:/gui/images/%x/Shadow/") + image +
                                      QStringLiteral("); background: transparent;}")));
        return edge;
    };
    m_pTopEdge = makeEdge(QStringLiteral("mask_top.png"));
    m_pBottomEdge = makeEdge(QStringLiteral("mask_btm.png"));
    connect(listener, &UlvoListener::SigShowListened, this, [this](QWidget*, QShowEvent*) { SlotAdjustFadingMask(); });
    connect(listener, &UlvoListener::SigResizeListened, this,
            [this](QWidget*, QResizeEvent*) { SlotAdjustFadingMask(); });
    if (scrollBar)
        connect(scrollBar, &QAbstractSlider::valueChanged, this, &UlvoFadingMask::SlotUpdateFadingMask);
    SlotAdjustFadingMask();
}

void UlvoFadingMask::SetOffset(int edge, const QPoint& offset)
{
    if (edge == 0)
        m_topOffset = offset;
    else if (edge == 1)
        m_bottomOffset = offset;
}

void UlvoFadingMask::SlotAdjustFadingMask()
{
    if (!m_pTopEdge || !m_pBottomEdge || !m_pWidget || !m_pScrollBar)
        return;
    const int w = m_pWidget->width();
    const int h = m_pWidget->height();
    m_pTopEdge->setFixedSize(w, 6);
    m_pTopEdge->move(m_topOffset);
    m_pBottomEdge->setFixedSize(w, 6);
    // With a height of 300 and no offset the strip starts at 294 and ends flush with the bottom.
    m_pBottomEdge->move(m_bottomOffset.x(), h + m_bottomOffset.y() - 6);
    if (m_pScrollBar->isVisible()) {
        SlotUpdateFadingMask(m_pScrollBar->value());
    } else {
        m_pTopEdge->hide();
        m_pBottomEdge->hide();
    }
}

// For a range of 0 to 200, value 0 shows only the bottom edge, 50 both and 200 only the top one.
// The top test compares with 0, so it counts on a range that starts there.
void UlvoFadingMask::SlotUpdateFadingMask(int Value)
{
    if (!m_pTopEdge || !m_pBottomEdge || !m_pScrollBar)
        return;
    if (Value != 0) {
        m_pTopEdge->show();
        m_pTopEdge->raise();
    } else {
        m_pTopEdge->hide();
    }
    if (Value == m_pScrollBar->maximum()) {
        m_pBottomEdge->hide();
    } else {
        m_pBottomEdge->show();
        m_pBottomEdge->raise();
    }
}
