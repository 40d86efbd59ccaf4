#include "media/common_lib/src/ImgProcess/FisheyeRegion.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include <QPainter>

bool FisheyeRegionView::Contains(const QPoint& point) const
{
    return m_Region.contains(point);
}

void FisheyeRegionView::Paint(QPaintDevice* device, const QColor& colour)
{
    if (!device)
        return;
    QMutexLocker lock(&m_Lock);
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    if (m_bHighlighted) {
        QColor fill = colour;
        fill.setAlpha(128);
        painter.setBrush(QBrush(fill));
    }
    painter.drawPolygon(m_Outline, Qt::OddEvenFill);
}

void FisheyeRegion::SetDewarpType(int regionType)
{
    switch (regionType) {
    case DEWARP_REGION:
        m_nViewCount = 1;
        m_Views[0].m_nDewarpMode = DEWARP_REGION;
        return;
    case DEWARP_PANORAMA:
        m_nViewCount = 1;
        m_Views[0].m_nDewarpMode = DEWARP_PANORAMA;
        return;
    case DEWARP_DOUBLE_PANORAMA:
        m_nViewCount = 2;
        m_Views[0].m_nDewarpMode = DEWARP_HALF_PANORAMA;
        m_Views[1].m_nDewarpMode = DEWARP_HALF_PANORAMA;
        return;
    case DEWARP_TRIPLE_VIEW:
        m_nViewCount = 3;
        m_Views[0].m_nDewarpMode = DEWARP_MULTI_REGION;
        m_Views[1].m_nDewarpMode = DEWARP_MULTI_REGION;
        m_Views[2].m_nDewarpMode = DEWARP_HALF_PANORAMA;
        return;
    case DEWARP_QUAD_VIEW:
        m_nViewCount = 4;
        for (FisheyeRegionView& view : m_Views)
            view.m_nDewarpMode = DEWARP_MULTI_REGION;
        return;
    default:
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "Failed to set fisheye region type[%d].",
                 regionType);
        return;
    }
}

void FisheyeRegion::SetViewGeometry(float scaleX, float scaleY, const QPoint& position, int zoom, int index)
{
    if (index < 0 || index > 3)
        return;
    FisheyeRegionView& view = m_Views[index];
    view.m_fScaleX = scaleX;
    view.m_fScaleY = scaleY;
    view.m_Pos = position;
    view.m_fZoom = static_cast<float>(zoom);
}

void FisheyeRegion::SetFocusedView(int index)
{
    if (index < 0 || index > m_nViewCount - 1)
        return;
    m_nFocused = 1;
    m_nFocusedView = index;
}

QList<int> FisheyeRegion::GetShownViews() const
{
    QList<int> shown;
    if (m_nFocused == 1) {
        shown.append(m_nFocusedView);
        return shown;
    }
    for (int i = 0; i < qMin(m_nViewCount, 4); ++i)
        shown.append(i);
    return shown;
}

void FisheyeRegion::HighlightAll()
{
    for (int i = 0; i < qMin(m_nViewCount, 4); ++i)
        m_Views[i].m_bHighlighted = true;
}

void FisheyeRegion::ClearHighlight()
{
    for (FisheyeRegionView& view : m_Views)
        view.m_bHighlighted = false;
}

bool FisheyeRegion::HitTest(const QPoint& point) const
{
    for (int index : GetShownViews()) {
        if (m_Views[index].Contains(point))
            return true;
    }
    return false;
}

void FisheyeRegion::UpdateHover(const QPoint& point)
{
    ClearHighlight();
    for (int index : GetShownViews()) {
        if (m_Views[index].Contains(point)) {
            m_Views[index].m_bHighlighted = true;
            m_nHoveredView = index;
            return;
        }
    }
}

void FisheyeRegion::Paint(QPaintDevice* device, const QColor& colour)
{
    for (int index : GetShownViews())
        m_Views[index].Paint(device, colour);
}
