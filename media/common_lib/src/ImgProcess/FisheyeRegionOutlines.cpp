// The outlines of the fisheye overlay come from the same mapping tables as the
// dewarped views, so what the panel shows is exactly what each view samples.
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/ImgProcess/FisheyeRegion.h"
#include "media/common_lib/src/ImgProcess/FisheyeRemap.h"
#include "media/common_lib/src/ImgProcess/HemiMapCache.h"
#include "media/common_lib/src/ImgProcess/OutlineBufferPool.h"
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Every tenth table entry along the border, clockwise from the top-left corner.
QPolygonF BorderPoints(int w, int h, float scaleX, float scaleY, const std::function<QPointF(int, int)>& entry)
{
    QPolygonF points;
    auto take = [&](int row, int column) {
        const QPointF p = entry(row, column);
        points.append(QPointF(p.x() * scaleX, p.y() * scaleY));
    };
    if (w - 1 > 0) {
        for (int c = 0; c < w - 1; c += 10)
            take(0, c);
    }
    if (h - 1 > 0) {
        for (int r = 0; r < h - 1; r += 10)
            take(r, w - 1);
    }
    if (w - 1 > 0) {
        take(h - 1, w - 1);
        for (int c = w - 2; c >= 1; --c) {
            if (c % 10 == 0)
                take(h - 1, c);
        }
    }
    if (h - 1 > 0) {
        take(h - 1, 0);
        for (int r = h - 2; r >= 1; --r) {
            if (r % 10 == 0)
                take(r, 0);
        }
    }
    return points;
}

// Drops points where the outline runs straight on (turning by less than half a degree).
void ThinOutline(QPolygonF& points)
{
    int j = 0;
    float sum = 0;
    while (j + 2 < points.size()) {
        const QPointF& a = points[j];
        const QPointF& b = points[j + 1];
        const QPointF& c = points[j + 2];
        sum += std::atan2(static_cast<float>(a.x() - b.x()), static_cast<float>(a.y() - b.y())) -
               std::atan2(static_cast<float>(a.x() - c.x()), static_cast<float>(a.y() - c.y()));
        if (std::fabs(sum) < 0.008726646f) {
            points.remove(j + 1);
        } else {
            ++j;
            sum = 0;
        }
    }
}

void StoreOutline(FisheyeRegionView& view, QPolygonF points, int sourceWidth, int sourceHeight)
{
    ThinOutline(points);
    const double maxX = std::ceil(static_cast<float>(sourceWidth) * view.m_fScaleX) - 2;
    const double maxY = std::ceil(static_cast<float>(sourceHeight) * view.m_fScaleY) - 2;
    QPolygon truncated;
    for (QPointF& p : points) {
        p.setX(std::max(1.0, std::min(p.x(), maxX)));
        p.setY(std::max(1.0, std::min(p.y(), maxY)));
        truncated.append(QPoint(static_cast<int>(p.x()), static_cast<int>(p.y())));
    }
    QMutexLocker lock(&view.m_Lock);
    view.m_Outline = points;
    view.m_Region = QRegion(truncated, Qt::OddEvenFill);
}
} // namespace

void FisheyeRegion::UpdateOutlines(const FisheyeParameter& lens, int mountType, int sourceWidth, int sourceHeight,
                                   int panelWidth, int panelHeight)
{
    // A panel without a size has nowhere to place the views.
    if (panelWidth <= 0 || panelHeight <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const int count = qBound(0, m_nViewCount, 4);
    for (int i = 0; i < count; ++i) {
        FisheyeRegionView& view = m_Views[i];
        int w = sourceWidth;
        int h = sourceWidth;
        GetDewarpReso(mountType, view.m_nDewarpMode, w, h);
        if (w <= 0 || h <= 0)
            continue;
        const int px = static_cast<int>(static_cast<long long>(view.m_Pos.x()) * 1000 / panelWidth);
        const int py = static_cast<int>(static_cast<long long>(view.m_Pos.y()) * 1000 / panelHeight);
        if (!IsSharedPanorama(mountType, view.m_nDewarpMode)) {
            const long long floats = 2LL * w * h;
            float* buffer = floats <= 0x7FFFFFFF ? GetMem(static_cast<int>(floats)) : nullptr;
            if (!buffer)
                continue;
            std::fill(buffer, buffer + floats, -1.0f);
            BuildMappingTable(buffer, w, h, sourceWidth, sourceHeight, px, py, view.m_fZoom, lens, mountType,
                              view.m_nDewarpMode);
            const QPolygonF points = BorderPoints(w, h, view.m_fScaleX, view.m_fScaleY, [&](int row, int column) {
                const float* e = buffer + (static_cast<size_t>(row) * w + column) * 2;
                return QPointF(e[0], e[1]);
            });
            ReleaseMem(buffer);
            StoreOutline(view, points, sourceWidth, sourceHeight);
            continue;
        }
        HemiMapWindow window = GetHEMIMapWrapper(w, h, sourceWidth, sourceHeight, px, py, view.m_fZoom, lens, mountType,
                                                 view.m_nDewarpMode);
        if (!window.table)
            continue;
        window.columnOffset = 2 * GetPanoramaColumnShift(px, py, window.rowLength / 2);
        window.rowOffset = 0;
        const QPolygonF points = BorderPoints(w, h, view.m_fScaleX, view.m_fScaleY, [&](int row, int column) {
            const float* e = window.table + HemiWindowIndex(window, row * w + column);
            return QPointF(e[0], e[1]);
        });
        StoreOutline(view, points, sourceWidth, sourceHeight);
    }
}
