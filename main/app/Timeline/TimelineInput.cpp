// The timeline window's pointer and key input: the time tip over the strip, a click into
// the strip seeks, a click on a tile focuses it, the wheel scrolls a zoomed scale, I and F
// toggle the display buttons, a right click or Escape leaves full screen; and the relayout
// when the content area changes size.
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "gui/Window/Host/UlvoDesktopHost.h"
#include "media/common_lib/src/Session/WindowUtilities.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

QPoint TimelineWidget::MapFromContentArea(const QPoint& pos) const
{
    return GetContentWidget()->mapFrom(const_cast<TimelineWidget*>(this), pos);
}

void TimelineWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_blConstructed)
        m_pScale->HandleStripMouseMove(MapFromContentArea(event->pos()));
    UlvoAppWindow::mouseMoveEvent(event);
}

void TimelineWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_blConstructed && event->button() == Qt::RightButton && IsHostAppFullScreen()) {
        LeaveFullScreen();
        return;
    }
    if (!m_blConstructed || event->button() != Qt::LeftButton) {
        UlvoAppWindow::mousePressEvent(event);
        return;
    }
    const QPoint point = MapFromContentArea(event->pos());
    if (m_pScale->IsHover() && m_pStrip->geometry().contains(point) &&
        CanPlay(m_SeekState, IsSyncMode() ? -1 : GetFocusedCell()))
        SeekFocused(m_pScale->PosToTime(m_pScale->StripRowOf(point)), true);
    for (int i = 0; i < m_Views.size(); ++i) {
        TimelineView* view = m_Views.at(i);
        if (view->isVisible() && view->geometry().contains(point)) {
            SetFocusView(i);
            break;
        }
    }
    UlvoAppWindow::mousePressEvent(event);
}

void TimelineWidget::wheelEvent(QWheelEvent* event)
{
    if (m_blConstructed)
        m_pScale->HandleWheel(MapFromContentArea(event->position().toPoint()), event->angleDelta().y());
    UlvoAppWindow::wheelEvent(event);
}

void TimelineWidget::keyPressEvent(QKeyEvent* event)
{
    if (m_blConstructed && !IsScreenMaskVisible()) {
        if (event->key() == Qt::Key_F)
            m_pFixedRatioButton->toggle();
        else if (event->key() == Qt::Key_I)
            m_pInfoButton->toggle();
        else if (event->key() == Qt::Key_Escape)
            LeaveFullScreen();
    }
    UlvoAppWindow::keyPressEvent(event);
}

bool TimelineWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The content area takes its size after the window's own resize: lay out from there.
    if (m_blConstructed && watched == GetContentWidget() && event->type() == QEvent::Resize) {
        RelayoutAll(true);
        FitSidePanels(nullptr);
    }
    return UlvoAppWindow::eventFilter(watched, event);
}

void TimelineWidget::OnViewDoubleClick(const QPoint& point)
{
    for (int i = 0; i < m_Views.size(); ++i) {
        TimelineView* view = m_Views.at(i);
        if (view->isVisible() && view->geometry().contains(point)) {
            m_Layout.ToggleOneScreenMode();
            PlaceViews(i);
            return;
        }
    }
}

void TimelineWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_blConstructed && event->button() == Qt::LeftButton) {
        const QPoint point = MapFromContentArea(event->pos());
        TimelineView* focused = GetView(GetFocusedCell());
        if (!focused || !focused->IsInOsdButtonRow(point))
            OnViewDoubleClick(point);
    }
    UlvoAppWindow::mouseDoubleClickEvent(event);
}
