/*
 * Draws the outlines of the dewarp views over the fisheye picture and lets the user drag and zoom
 * them. View positions are kept in thousandths of the picture; Recompute turns them into panel
 * pixels for m_Region, which does the hit tests and the painting. Drags and wheel steps write
 * straight into the views behind m_pViews, then recompute and emit SigRegionOsdDragged. Pointer
 * events that miss the outlines are handed to the overlay's mouse area. A single-shot timer hides
 * the panel and is held off during drags.
 */
#include "gui/OsdPanel/UlvoOsdFisheyePanel.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/OsdPanel/UlvoOsdPlayer.h"
#include "lib/Tools/UlvoAppCursor.h"
#include "media/common_lib/src/ImgProcess/FisheyeCamDef.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {
const QColor OUTLINE_COLOUR(0, 176, 255, 255);

bool IsPanoramaView(int type)
{
    return type == DEWARP_PANORAMA || type == DEWARP_HALF_PANORAMA;
}

// If low is above high, the result is high.
int Clamp(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}
} // namespace

UlvoOsdFisheyePanel::UlvoOsdFisheyePanel(QWidget* parent)
    : QWidget(parent), UlvoOsdFeatureBase(QStringLiteral("Fisheye"))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_AutoHideTimer.setSingleShot(true);
    m_AutoHideTimer.setInterval(AUTO_HIDE_MS);
    connect(&m_AutoHideTimer, &QTimer::timeout, this, [this] { HidePanel(true); });
    hide();
}

double UlvoOsdFisheyePanel::LensRadiusRatio(const FisheyeParameter& lens)
{
    const double ratio = FisheyeCamDef::GetAdapter(lens)->GetRegionLimit(DEWARP_REGION);
    // A lens text without a limit reads as 0; the plain lens's 1.0 keeps views inside the picture.
    return ratio > 0 ? ratio : 1.0;
}

// Ignored without views or with an index outside the current view count.
void UlvoOsdFisheyePanel::SetFocusedRegion(int index)
{
    if (!m_pViews || index < 0 || index >= m_pViews->GetViewCount())
        return;
    m_Region.SetFocusedView(index);
}

// A focused view goes before the one under the pointer.
int UlvoOsdFisheyePanel::FocusedIndex() const
{
    return m_Region.m_nFocused == 1 ? m_Region.m_nFocusedView : m_Region.m_nHoveredView;
}

// Returns a pointer into the shared view data, so a caller's change takes effect there directly.
// No more than four views are used, the same limit as in Recompute.
FisheyeViewInfo* UlvoOsdFisheyePanel::FocusedView()
{
    const int index = FocusedIndex();
    if (!m_pViews || index < 0 || index >= std::min(m_pViews->GetViewCount(), 4))
        return nullptr;
    return &m_pViews->m_Views[index];
}

// Has to run after each change of view, lens, video size or panel size, because hit tests and
// painting use the pixel outlines stored in m_Region.
void UlvoOsdFisheyePanel::Recompute()
{
    if (!m_pViews)
        return;
    // Without the stream's size there is no scale from video to panel pixels.
    if (m_VideoSize.width() <= 0 || m_VideoSize.height() <= 0)
        return;
    const int w = width();
    const int h = height();
    m_Region.SetDewarpType(m_pViews->GetRegionType());
    const float scaleX = static_cast<float>(w) / m_VideoSize.width();
    const float scaleY = static_cast<float>(h) / m_VideoSize.height();
    const int count = std::min(m_pViews->GetViewCount(), 4);
    for (int i = 0; i < count; ++i) {
        const FisheyeViewInfo& view = m_pViews->m_Views[i];
        // Thousandths to pixels: 500 on a panel 800 wide gives 400.
        const QPoint centre(view.m_Pos.x() * w / 1000, view.m_Pos.y() * h / 1000);
        m_Region.SetViewGeometry(scaleX, scaleY, centre, view.m_nZoom, i);
    }
    m_Region.UpdateOutlines(m_Lens, m_nMountType, m_VideoSize.width(), m_VideoSize.height(), w, h);
}

void UlvoOsdFisheyePanel::ShowStep()
{
    if (!IsNeeded())
        return;
    Recompute();
    show();
    // While the picture itself is being dragged the timer stays off; SlotDewarpViewDragEnd starts
    // it.
    if (!m_blViewDrag)
        m_AutoHideTimer.start();
}

void UlvoOsdFisheyePanel::SlotShowPanel()
{
    ShowStep();
}

void UlvoOsdFisheyePanel::SlotUpdateFisheyeRegion()
{
    ShowStep();
    // ShowStep returns before its own Recompute when the panel is not needed; this call updates
    // the outlines in that case too.
    Recompute();
    update();
}

void UlvoOsdFisheyePanel::SlotHidePanel()
{
    HidePanel(false);
}

// A timeout hides the panel only with MODE_AUTO_HIDE set, while a direct request hides it in any
// mode. The timer is stopped either way.
void UlvoOsdFisheyePanel::HidePanel(bool fromTimer)
{
    // In the fisheye settings the outlines stay until the overlay hides them.
    if (!fromTimer || (m_nMode & MODE_AUTO_HIDE)) {
        hide();
        m_Region.ClearHighlight();
    }
    m_AutoHideTimer.stop();
}

void UlvoOsdFisheyePanel::SlotDewarpViewDragBegin()
{
    m_blViewDrag = true;
    m_AutoHideTimer.stop();
    m_Region.HighlightAll();
    update();
}

void UlvoOsdFisheyePanel::SlotDewarpViewDragEnd()
{
    m_blViewDrag = false;
    m_AutoHideTimer.start();
    m_Region.ClearHighlight();
    update();
}

// Moves one view for a pointer step from last to p and tells whether its position changed. Types 0
// and 5 are shifted, panoramas are tilted or turned about the centre, and other types stay where
// they are.
bool UlvoOsdFisheyePanel::MoveView(FisheyeViewInfo& view, QPoint p, QPoint& last, const QSize& panel, double ratio,
                                   int mountType)
{
    const int w = panel.width();
    const int h = panel.height();
    if (w <= 0 || h <= 0)
        return false;
    const QPoint centre(w / 2, h / 2);
    if (view.IsType0Or5()) {
        const QPoint d = p - centre;
        // On the centre row or column the border factor has no finite value: the step is skipped.
        if (d.x() == 0 || d.y() == 0)
            return false;
        // The factors say how far the offset can be stretched before it meets the border. On an
        // 800x600 panel with ratio 1, an offset of (500, 100) gives 0.8 and 3; as 1 exceeds 0.8,
        // the offset is cut to (400, 80), which lies on the border.
        const double kx = static_cast<double>(w / 2) / std::abs(d.x());
        const double ky = static_cast<double>(h / 2) / std::abs(d.y());
        if (1.0 / ratio > kx || 1.0 / ratio > ky) {
            const double k = std::min(kx, ky);
            p = centre + QPoint(static_cast<int>(d.x() * k), static_cast<int>(d.y() * k));
        }
        // last is not advanced here, so slow movement adds up until it passes the jitter limit.
        if (std::abs(p.x() - last.x()) <= DRAG_JITTER && std::abs(p.y() - last.y()) <= DRAG_JITTER)
            return false;
        // A ratio of 0.75 keeps the position between 250 and 750; 1.0 allows the full 0 to 1000.
        const int low = static_cast<int>((1.0 - ratio) * 1000);
        const int high = static_cast<int>(ratio * 1000);
        // A step of 40 pixels on a panel 800 wide moves the view by 50 thousandths.
        const int x = Clamp(view.m_Pos.x() + (p.x() - last.x()) * 1000 / w, low, high);
        const int y = Clamp(view.m_Pos.y() + (p.y() - last.y()) * 1000 / h, low, high);
        last = p;
        const bool moved = QPoint(x, y) != view.m_Pos;
        view.m_Pos = QPoint(x, y);
        return moved;
    }
    if (!IsPanoramaView(view.m_nDewarpType)) {
        last = p;
        return false;
    }
    const QPoint before = view.m_Pos;
    if (mountType == MOUNT_WALL) {
        // A wall-mounted panorama only tilts: the pixel difference goes into the thousandths as is.
        view.m_Pos.setY(Clamp(view.m_Pos.y() + (p.y() - last.y()), 0, 1000));
    } else {
        const QPoint a = last - centre;
        const QPoint b = p - centre;
        const double la = std::hypot(a.x(), a.y());
        const double lb = std::hypot(b.x(), b.y());
        // A point exactly on the centre has no direction, so there is no angle to turn by.
        if (la > 0 && lb > 0) {
            double cosine = (static_cast<double>(a.x()) * b.x() + static_cast<double>(a.y()) * b.y()) / (la * lb);
            // Rounding can push the quotient slightly past 1, for which acos would return NaN.
            cosine = std::min(1.0, std::max(-1.0, cosine));
            double angle = std::acos(cosine);
            // acos gives no direction; the sign of the cross product supplies it. With y pointing
            // down, a positive angle turns clockwise on the screen. Dragging from right of the
            // centre to straight below it is +90 degrees and takes a view at (700, 500) to (500,
            // 700).
            if (static_cast<double>(a.x()) * b.y() - static_cast<double>(a.y()) * b.x() < 0)
                angle = -angle;
            const int px = view.m_Pos.x() - 500;
            const int py = view.m_Pos.y() - 500;
            const double c = std::cos(angle);
            const double s = std::sin(angle);
            view.m_Pos = QPoint(static_cast<int>(px * c - py * s + 500), static_cast<int>(px * s + py * c + 500));
        }
    }
    last = p;
    return view.m_Pos != before;
}

void UlvoOsdFisheyePanel::PassToOverlay(QInputEvent* event)
{
    // The panel lies over the overlay's pointer area, so what misses the outlines goes there.
    auto* overlay = qobject_cast<UlvoOsdPanel*>(parentWidget());
    QWidget* area = overlay ? overlay->GetMouseArea() : nullptr;
    if (area && area->isEnabled()) {
        if (auto* mouse = dynamic_cast<QMouseEvent*>(event)) {
            // The receiver expects positions in its own coordinates, so it gets a copy with the
            // point mapped through the global position. sendEvent returns after delivery, so a
            // copy on the stack is enough.
            QMouseEvent copy(mouse->type(), area->mapFromGlobal(mouse->globalPos()), mouse->windowPos(),
                             mouse->screenPos(), mouse->button(), mouse->buttons(), mouse->modifiers());
            QApplication::sendEvent(area, &copy);
        } else if (auto* wheel = dynamic_cast<QWheelEvent*>(event)) {
            QWheelEvent copy(QPointF(area->mapFromGlobal(wheel->globalPosition().toPoint())), wheel->globalPosition(),
                             wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(), wheel->modifiers(),
                             wheel->phase(), wheel->inverted());
            QApplication::sendEvent(area, &copy);
        }
    }
    event->ignore();
}

void UlvoOsdFisheyePanel::mousePressEvent(QMouseEvent* event)
{
    if (!m_Region.HitTest(event->pos())) {
        // Not on an outline: the overlay's pointer actions take it.
        PassToOverlay(event);
        return;
    }
    setCursor(GetAppCursor(CURSOR_CLOSED_HAND));
    m_blDragging = true;
    m_AutoHideTimer.stop();
    // Starting point for the first MoveView step of this drag.
    m_LastPoint = event->pos();
    event->accept();
}

void UlvoOsdFisheyePanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->pos();
    if (m_blDragging) {
        if (FisheyeViewInfo* view = FocusedView())
            MoveView(*view, point, m_LastPoint, size(), LensRadiusRatio(m_Lens), m_nMountType);
        Recompute();
        // Sent for each move event of a drag, including those that leave the position unchanged.
        emit SigRegionOsdDragged();
    } else if (m_pViews && m_pViews->IsNotSingleType1() && m_Region.HitTest(point)) {
        m_Region.UpdateHover(point);
        setCursor(GetAppCursor(CURSOR_OPEN_HAND));
    } else {
        m_Region.ClearHighlight();
        setCursor(GetAppCursor(CURSOR_ARROW));
        update();
        PassToOverlay(event);
        return;
    }
    update();
}

void UlvoOsdFisheyePanel::mouseReleaseEvent(QMouseEvent* event)
{
    // Remembered before the flag is cleared: the release of an outline drag is kept here, while
    // one whose press went to the overlay follows it there.
    const bool wasDragging = m_blDragging;
    m_blDragging = false;
    m_AutoHideTimer.start();
    if (m_Region.HitTest(event->pos())) {
        setCursor(GetAppCursor(CURSOR_OPEN_HAND));
    } else {
        m_Region.ClearHighlight();
        update();
        setCursor(GetAppCursor(CURSOR_ARROW));
    }
    if (!wasDragging)
        PassToOverlay(event);
}

void UlvoOsdFisheyePanel::wheelEvent(QWheelEvent* event)
{
    if (!m_pViews || !(m_nMode & MODE_WHEEL_ZOOM) || m_blDragging || !m_Region.HitTest(event->position().toPoint())) {
        PassToOverlay(event);
        return;
    }
    FisheyeViewInfo* view = FocusedView();
    if (!view || !view->IsType0Or5()) {
        PassToOverlay(event);
        return;
    }
    const int delta = event->angleDelta().y();
    int zoom = view->m_nZoom;
    // One wheel notch is 120 and changes the zoom by 5; smaller deltas leave it as it is. The
    // range is 20 to 50, so a step up from 48 ends at 50.
    if (delta >= 120)
        zoom += 5;
    else if (delta <= -120)
        zoom -= 5;
    zoom = Clamp(zoom, 20, 50);
    // At a limit nothing is emitted, and the event is not passed to the overlay either.
    if (zoom == view->m_nZoom)
        return;
    view->m_nZoom = zoom;
    Recompute();
    emit SigRegionOsdDragged();
    update();
}

void UlvoOsdFisheyePanel::paintEvent(QPaintEvent*)
{
    const QRect shown = m_pPlayer ? m_pPlayer->GetShownVideoRect() : QRect();
    if (!m_pPlayer || m_pPlayer->GetDigitalZoomLevel() <= 1 || shown.isEmpty()) {
        m_Region.Paint(this, OUTLINE_COLOUR);
        return;
    }
    // Zoomed: the outlines follow the shown part of the picture.
    QPixmap sheet(size());
    sheet.fill(Qt::transparent);
    m_Region.Paint(&sheet, OUTLINE_COLOUR);
    double sx = 1.0;
    double sy = 1.0;
    // Without a video size the scales stay at 1, which avoids a division by zero.
    if (m_VideoSize.width() > 0 && m_VideoSize.height() > 0) {
        sx = static_cast<double>(width()) / m_VideoSize.width();
        sy = static_cast<double>(height()) / m_VideoSize.height();
    }
    const QRectF part(shown.x() * sx, shown.y() * sy, shown.width() * sx, shown.height() * sy);
    QPainter painter(this);
    painter.drawPixmap(QRectF(rect()), sheet, part);
}

void UlvoOsdFisheyePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The outlines are stored in panel pixels and would no longer fit the new size.
    Recompute();
}
