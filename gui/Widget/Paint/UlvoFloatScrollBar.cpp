/*
 * Takes a scroll bar out of its view and keeps its place, height and visibility in step with the
 * host and the viewport. Size changes of either lead to SlotResize, while a new range or a newly
 * shown viewport leads to SlotCheckShow.
 */
#include "gui/Widget/Paint/UlvoFloatScrollBar.h"

#include "lib/Tools/UlvoListener.h"

#include <QScrollBar>

UlvoFloatScrollBar::UlvoFloatScrollBar(QScrollBar* bar, QWidget* host, QWidget* viewport, QPoint offset,
                                       bool blReserveWidth)
    : QObject(bar), m_pBar(bar), m_pViewport(viewport), m_offset(offset), m_blReserveWidth(blReserveWidth)
{
    bar->hide();
    // Only the widget parent changes; this object remains the bar's child.
    bar->setParent(host);
    bar->setFixedWidth(kBarWidth);
    bar->setStyleSheet(QStringLiteral("QScrollBar{ background-color: transparent; }"));

    auto* viewportListener = new UlvoListener(this);
    auto* hostListener = new UlvoListener(this);
    if (viewport)
        viewport->installEventFilter(viewportListener);
    if (host)
        host->installEventFilter(hostListener);
    connect(viewportListener, &UlvoListener::SigShowListened, this, &UlvoFloatScrollBar::SlotCheckShow);
    connect(viewportListener, &UlvoListener::SigHideListened, this, &UlvoFloatScrollBar::SlotHide);
    connect(viewportListener, &UlvoListener::SigResizeListened, this, &UlvoFloatScrollBar::SlotResize);
    connect(hostListener, &UlvoListener::SigResizeListened, this, &UlvoFloatScrollBar::SlotResize);
    connect(bar, &QScrollBar::rangeChanged, this, &UlvoFloatScrollBar::SlotCheckShow);
    SlotResize();
}

void UlvoFloatScrollBar::SlotCheckShow()
{
    if (!m_pBar)
        return;
    m_pBar->setVisible(m_pBar->minimum() < m_pBar->maximum() && !m_pBar->sizeHint().isEmpty());
}

void UlvoFloatScrollBar::SlotHide()
{
    if (m_pBar)
        m_pBar->hide();
}

// Setting the viewport's width can bring this slot back through its resize event, but the second
// pass sets the same width and so ends. With a host 300 wide and no offset the bar stands at x
// 290, and the viewport is 300 wide, or 290 with the width reserved.
void UlvoFloatScrollBar::SlotResize()
{
    if (!m_pBar || !m_pViewport || !m_pBar->parentWidget())
        return;
    const int W = m_pBar->parentWidget()->width();
    m_pViewport->setFixedWidth(m_blReserveWidth ? W - kBarWidth : W);
    m_pBar->setFixedHeight(m_pViewport->height());
    m_pBar->move(W + m_offset.x() - m_pBar->width(), m_offset.y());
}
