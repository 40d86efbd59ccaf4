// The snapshot editor's view: fitting and centring, zoom and pan, quarter turns and the
// blur and mask regions.
#include "main/app/Snapshot/SnapshotEditorWidget.h"

#include "lib/Tools/UlvoAppCursor.h"
#include "lib/Tools/Server/UlvoUserRights.h"
#include "main/app/Snapshot/Rules/SnapshotRules.h"
#include "main/app/Snapshot/Rules/StackBlur.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTransform>
#include <QWheelEvent>
#include <algorithm>

namespace {
// The offset of the image on one axis for a centre fraction, clamped so no gap shows
// where the image is larger than the view.
int AxisOffset(int view, int widget, double* fraction)
{
    if (view >= widget)
        *fraction = 0.5;
    int offset = int(view / 2 - *fraction * widget);
    if (widget > view)
        offset = std::max(view - widget, std::min(0, offset));
    return offset;
}

double AxisFraction(int view, int widget, int offset)
{
    return widget == 0 ? 0.5 : double(view / 2 - offset) / widget;
}

int ClampPan(int view, int widget, int offset, int fixed)
{
    if (widget <= view)
        return fixed;
    return std::max(view - widget, std::min(0, offset));
}
} // namespace

void SnapshotEditorWidget::ResetViewState()
{
    m_nEditFlags = 0;
    m_nRotation = 0;
    m_nZoom = 0;
    m_offset = QPoint(0, 0);
    m_centre = QPointF(0.5, 0.5);
}

void SnapshotEditorWidget::FitImage()
{
    if (m_workingImage.isNull())
        return;
    const double scale = 1 + 0.2 * m_nZoom;
    const QSize area(int(m_pView->width() * scale), int(m_pView->height() * scale));
    const QSize fitted = m_workingImage.size().scaled(area, Qt::KeepAspectRatio);
    m_pImgWidget->setGeometry(QRect(QPoint(0, 0), fitted));
}

void SnapshotEditorWidget::CenterImage()
{
    const QSize view = m_pView->size();
    const QSize widget = m_pImgWidget->size();
    double fx = m_centre.x(), fy = m_centre.y();
    m_offset = QPoint(AxisOffset(view.width(), widget.width(), &fx), AxisOffset(view.height(), widget.height(), &fy));
    m_pImgWidget->move(m_offset);
    m_centre = QPointF(AxisFraction(view.width(), widget.width(), m_offset.x()),
                       AxisFraction(view.height(), widget.height(), m_offset.y()));
    UpdateBounds();
}

void SnapshotEditorWidget::UpdateBounds()
{
    const QPoint viewAt = m_pView->mapTo(this, QPoint(0, 0));
    m_nLeft = viewAt.x() + m_offset.x();
    m_nRight = m_nLeft + m_pImgWidget->width();
    m_nTop = viewAt.y() + m_offset.y();
    m_nBottom = m_nTop + m_pImgWidget->height();
}

void SnapshotEditorWidget::SetViewCursor(int cursor)
{
    setCursor(GetAppCursor(cursor));
}

void SnapshotEditorWidget::ZoomBy(int angleDelta)
{
    CloseSaveMenu();
    const int zoom = SnapshotZoomAfterWheel(m_nZoom, angleDelta);
    if (zoom == m_nZoom)
        return;
    m_nZoom = zoom;
    if (m_nToolMode == TOOL_NONE)
        SetViewCursor(m_nZoom > 0 ? 1 : 0);
    if (m_nZoom > 0)
        m_nEditFlags |= EDIT_ZOOMED;
    else
        m_nEditFlags &= ~EDIT_ZOOMED;
    FitImage();
    CenterImage();
    UpdateButtons();
}

void SnapshotEditorWidget::Rotate(int degrees)
{
    if (!HasAdvancedPriv(kSnapshotPrivEdit) || m_workingImage.isNull())
        return;
    CloseSaveMenu();
    m_nRotation = AddSnapshotRotation(m_nRotation, degrees);
    m_nEditFlags |= EDIT_ROTATED;
    m_workingImage = m_workingImage.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    FitImage();
    if (m_nRotation == 0)
        m_nEditFlags &= ~EDIT_ROTATED;
    m_centre = QPointF(0.5, 0.5);
    UpdateLayout();
    UpdateBounds();
}

void SnapshotEditorWidget::SlotRotateLeft()
{
    Rotate(-90);
}

void SnapshotEditorWidget::SlotRotateRight()
{
    Rotate(90);
}

void SnapshotEditorWidget::SlotBlur()
{
    if (!HasAdvancedPriv(kSnapshotPrivEdit))
        return;
    CloseSaveMenu();
    m_nToolMode = m_nToolMode == TOOL_BLUR ? TOOL_NONE : TOOL_BLUR;
    m_pBlur->setChecked(m_nToolMode == TOOL_BLUR);
    m_pMask->setChecked(false);
    SetViewCursor(m_nToolMode == TOOL_NONE ? (m_nZoom > 0 ? 1 : 0) : 70);
}

void SnapshotEditorWidget::SlotMask()
{
    if (!HasAdvancedPriv(kSnapshotPrivEdit))
        return;
    CloseSaveMenu();
    m_nToolMode = m_nToolMode == TOOL_MASK ? TOOL_NONE : TOOL_MASK;
    m_pMask->setChecked(m_nToolMode == TOOL_MASK);
    m_pBlur->setChecked(false);
    SetViewCursor(m_nToolMode == TOOL_NONE ? (m_nZoom > 0 ? 1 : 0) : 70);
}

void SnapshotEditorWidget::SlotReset()
{
    CloseSaveMenu();
    if (m_nToolMode == TOOL_NONE)
        SetViewCursor(0);
    m_pRevert->hide();
    ResetViewState();
    m_workingImage = m_savedImage.copy();
    FitImage();
    UpdateLayout();
    UpdateBounds();
}

void SnapshotEditorWidget::ApplyRegion(const QRect& rect)
{
    if (rect.width() <= 1 && rect.height() <= 1)
        return;
    if (m_workingImage.isNull() || m_pImgWidget->width() <= 0)
        return;
    m_nEditFlags |= EDIT_REGION;
    const double k = double(m_pImgWidget->width()) / m_workingImage.width();
    const QRect region = MapSnapshotRegion(rect, m_nLeft, m_nTop, k, m_workingImage.size());
    if (m_nToolMode == TOOL_BLUR) {
        StackBlur(m_workingImage, region, kBlurRadius);
    } else if (m_nToolMode == TOOL_MASK) {
        const QRect inside = region.intersected(m_workingImage.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                m_workingImage.setPixel(x, y, 0xFF000000u);
    }
    FitImage();
}

void SnapshotEditorWidget::mousePressEvent(QMouseEvent* event)
{
    CloseSaveMenu();
    m_pressPoint = event->pos();
    const int px = event->pos().x() - m_nLeft;
    const int py = event->pos().y() - m_nTop;
    m_pressInImage =
        QPoint(px >= 0 && px <= m_pImgWidget->width() ? px : -1, py >= 0 && py <= m_pImgWidget->height() ? py : -1);
    const bool inside = m_pressInImage.x() >= 0 && m_pressInImage.y() >= 0 && m_pImgWidget->isVisible();
    if (m_nToolMode != TOOL_NONE && inside) {
        if (!m_pRubberBand) {
            m_pRubberBand = new QWidget(this);
            m_pRubberBand->setAttribute(Qt::WA_TransparentForMouseEvents);
            m_pRubberBand->setStyleSheet(QStringLiteral("QWidget{background-color: rgba(0, 108, 190, 60); border: 2px "
                                                        "dashed #FFF; margin: 0px; padding: 4px;}"));
        }
        m_pRubberBand->setGeometry(QRect(m_pressPoint, QSize()));
        m_pRubberBand->raise();
        m_pRubberBand->show();
        m_blDragging = true;
        SetViewCursor(71);
    } else if (m_nZoom > 0) {
        m_blPanning = true;
        m_pressOffset = m_offset;
        SetViewCursor(2);
    }
    UlvoBaseWindow::mousePressEvent(event);
}

namespace {
QRect DraggedRect(const QPoint& press, const QPoint& pos, int left, int right, int top, int bottom, int viewW,
                  int viewH, int viewTop)
{
    const int x = std::max(std::max(left, 0), std::min(pos.x(), std::min(right, viewW)));
    const int y = std::max(std::max(top, viewTop), std::min(pos.y(), std::min(bottom, viewH + viewTop)));
    return QRect(press, QPoint(x, y)).normalized();
}
} // namespace

void SnapshotEditorWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (m_blDragging && m_pRubberBand) {
        m_pRubberBand->setGeometry(DraggedRect(m_pressPoint, event->pos(), m_nLeft, m_nRight, m_nTop, m_nBottom,
                                               m_pView->width(), m_pView->height(), kViewTop));
    } else if (m_blPanning) {
        const QPoint travel = event->pos() - m_pressPoint;
        const QSize view = m_pView->size(), widget = m_pImgWidget->size();
        m_pImgWidget->move(ClampPan(view.width(), widget.width(), m_pressOffset.x() + travel.x(), m_offset.x()),
                           ClampPan(view.height(), widget.height(), m_pressOffset.y() + travel.y(), m_offset.y()));
    }
    UlvoBaseWindow::mouseMoveEvent(event);
}

void SnapshotEditorWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_blDragging) {
        m_blDragging = false;
        if (m_pRubberBand)
            m_pRubberBand->hide();
        QRect rect = DraggedRect(m_pressPoint, event->pos(), m_nLeft, m_nRight, m_nTop, m_nBottom, m_pView->width(),
                                 m_pView->height(), kViewTop);
        rect.setWidth(std::min(rect.width(), m_pImgWidget->width()));
        rect.setHeight(std::min(rect.height(), m_pImgWidget->height()));
        ApplyRegion(rect);
        UpdateLayout();
        UpdateBounds();
        SetViewCursor(70);
    } else if (m_blPanning) {
        m_blPanning = false;
        const QPoint travel = event->pos() - m_pressPoint;
        const QSize view = m_pView->size(), widget = m_pImgWidget->size();
        m_offset = QPoint(ClampPan(view.width(), widget.width(), m_pressOffset.x() + travel.x(), m_offset.x()),
                          ClampPan(view.height(), widget.height(), m_pressOffset.y() + travel.y(), m_offset.y()));
        m_pImgWidget->move(m_offset);
        m_centre = QPointF(AxisFraction(view.width(), widget.width(), m_offset.x()),
                           AxisFraction(view.height(), widget.height(), m_offset.y()));
        UpdateBounds();
        SetViewCursor(1);
    }
    UlvoBaseWindow::mouseReleaseEvent(event);
}

void SnapshotEditorWidget::wheelEvent(QWheelEvent* event)
{
    ZoomBy(event->angleDelta().y());
    event->accept();
}

void SnapshotEditorWidget::resizeEvent(QResizeEvent* event)
{
    FitImage();
    UpdateLayout();
    UpdateBounds();
    UlvoBaseWindow::resizeEvent(event);
}
