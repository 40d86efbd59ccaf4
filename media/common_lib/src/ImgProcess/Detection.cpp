#include "media/common_lib/src/ImgProcess/Detection.h"
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/ImgProcess/FloodFill.h"
#include "media/common_lib/src/VideoPic.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {
bool CellOf(const RegionMask& mask, int x, int y, int* value)
{
    if (x < 0 || static_cast<size_t>(x) >= mask.size() || y < 0 || static_cast<size_t>(y) >= mask[x].size())
        return false;
    *value = mask[x][y];
    return true;
}

int CellValue(const RegionMask& mask, int x, int y)
{
    int value = 0;
    return CellOf(mask, x, y, &value) ? value : 0;
}
} // namespace

bool Detection::Init(int frameWidth, int frameHeight, int sensitivity, int param)
{
    m_nFrameWidth = frameWidth;
    m_nFrameHeight = frameHeight;
    m_nSensitivity = sensitivity;
    m_nParam = param;
    m_nDirectionMask = 3;
    return true;
}

bool Detection::Reset()
{
    return true;
}

void Detection::SetRegion(const RegionMask& mask)
{
    m_vecRegion = mask;
    LabelRegionAreas();
}

void Detection::CalcScale()
{
    auto axis = [](int frame, int cap, int* work, int* scale) {
        if (frame < cap) {
            *work = frame;
            *scale = 1;
        } else {
            *work = cap;
            *scale = cap > 0 ? static_cast<int>(std::floor(static_cast<double>(frame) / cap)) : 1;
        }
    };
    axis(m_nFrameWidth, m_nMaxWorkWidth, &m_nWorkWidth, &m_nScaleX);
    axis(m_nFrameHeight, m_nMaxWorkHeight, &m_nWorkHeight, &m_nScaleY);
}

void Detection::SetMinObjectSize(int width, int height)
{
    if (m_nScaleX > 0)
        m_nMinObjWidth = std::max(1, static_cast<int>(std::floor(static_cast<double>(width) / m_nScaleX)));
    if (m_nScaleY > 0)
        m_nMinObjHeight = std::max(1, static_cast<int>(std::floor(static_cast<double>(height) / m_nScaleY)));
}

void Detection::SetParam(int value)
{
    m_nParam = value;
}

int Detection::ChangeThreshold(int sensitivity)
{
    switch (sensitivity) {
    case 0:
        return 40;
    case 1:
        return 25;
    case 2:
        return 15;
    default:
        return 0;
    }
}

QRect Detection::ScaleBox(const QRect& box) const
{
    return QRect(box.left() * m_nScaleX, box.top() * m_nScaleY, box.width() * m_nScaleX, box.height() * m_nScaleY);
}

QRect Detection::ClipToWork(const QRect& box) const
{
    return box.intersected(QRect(0, 0, m_nWorkWidth, m_nWorkHeight));
}

bool Detection::UpdateFrameSize(const VideoPic* frame)
{
    if (frame && (frame->m_Width != m_nFrameWidth || frame->m_Height != m_nFrameHeight)) {
        m_nFrameWidth = frame->m_Width;
        m_nFrameHeight = frame->m_Height;
        CalcScale();
        FitRegionToWorkSize();
        return false;
    }
    FitRegionToWorkSize();
    return true;
}

void Detection::ClearResult(DetectResult* result)
{
    if (!result)
        return;
    result->m_listTracks.clear();
    result->m_listAlarmRects.clear();
    result->m_listRects2.clear();
    result->m_listRects3.clear();
    result->m_nCrossFlags = 0;
}

BlockGrid Detection::GetBlockGrid() const
{
    BlockGrid grid;
    grid.frameWidth = m_nFrameWidth;
    grid.frameHeight = m_nFrameHeight;
    grid.workWidth = m_nWorkWidth;
    grid.workHeight = m_nWorkHeight;
    grid.scaleX = m_nScaleX;
    grid.scaleY = m_nScaleY;
    return grid;
}

VideoPic* Detection::Downscale(const VideoPic* frame) const
{
    if (!frame || !frame->m_pBuffer || frame->m_Width <= 0 || frame->m_Height <= 0 || frame->m_BytesPerPixel < 3)
        return nullptr;
    if (m_nScaleX == 1 && m_nScaleY == 1 && frame->m_Width == m_nWorkWidth && frame->m_Height == m_nWorkHeight)
        return VideoPic::Clone(frame);
    // Blocks must lie inside the frame; a frame of another size than the one the
    // scales were made for, or of an unknown depth, gives nothing (the averager takes
    // no such grid or depth, and no complete working picture has them).
    BlockGrid grid = GetBlockGrid();
    grid.frameWidth = frame->m_Width;
    grid.frameHeight = frame->m_Height;
    // The decoder averages the rows of a picture asked for while it converts them, when
    // they are still in the cache: the same bytes without reading the frame again.
    const BlockAverager* made = frame->m_pBlockAverages.get();
    if (made && made->IsComplete() && made->Grid() == grid && made->BytesPerPixel() == frame->m_BytesPerPixel)
        return VideoPic::Clone(made->Picture());
    BlockAverager averager(grid, frame->m_BytesPerPixel);
    averager.AddRows(frame->m_pBuffer, frame->m_Stride, 0, frame->m_Height);
    return averager.TakePicture();
}

void Detection::LabelRegionAreas()
{
    RegionMask& mask = m_vecRegion;
    std::vector<std::vector<char>> visited(mask.size());
    for (size_t x = 0; x < mask.size(); ++x)
        visited[x].assign(mask[x].size(), 0);
    std::vector<QPoint> cells;
    for (int x = 0; x < static_cast<int>(mask.size()); ++x) {
        for (int y = 0; y < static_cast<int>(mask[x].size()); ++y) {
            if (mask[x][y] <= 0 || visited[x][y])
                continue;
            visited[x][y] = 1;
            cells.assign(1, QPoint(x, y));
            const bool complete = GrowComponent(cells, m_nWorkWidth, m_nWorkHeight, 1, 1, [&](int nx, int ny) {
                int value = 0;
                // A mask smaller than the working size cannot be labelled further.
                if (!CellOf(mask, nx, ny, &value))
                    return -1;
                if (value <= 0 || visited[nx][ny])
                    return 0;
                visited[nx][ny] = 1;
                return 1;
            });
            if (!complete)
                return;
            const int count = static_cast<int>(cells.size());
            for (const QPoint& c : cells)
                mask[c.x()][c.y()] = count;
        }
    }
}

void Detection::FitRegionToWorkSize()
{
    const int columns = static_cast<int>(m_vecRegion.size());
    const int rows = columns > 0 ? static_cast<int>(m_vecRegion[0].size()) : 0;
    if (columns == 0 || rows == 0 || (columns == m_nWorkWidth && rows == m_nWorkHeight))
        return;
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    RegionMask fitted(static_cast<size_t>(std::max(w, 0)), std::vector<int>(static_cast<size_t>(std::max(h, 0)), 0));
    if (w > 0 && h > 0) {
        const double sx = static_cast<double>(w) / columns;
        const double sy = static_cast<double>(h) / rows;
        for (int i = 0; i < columns; ++i) {
            for (int j = 0; j < static_cast<int>(m_vecRegion[i].size()); ++j) {
                if (m_vecRegion[i][j] == 0)
                    continue;
                const int x0 = std::min(static_cast<int>(std::floor(i * sx)), w - 1);
                const int x1 = std::min(static_cast<int>(std::ceil(x0 + sx)), w);
                const int y0 = std::min(static_cast<int>(std::floor(j * sy)), h - 1);
                const int y1 = std::min(static_cast<int>(std::ceil(y0 + sy)), h);
                for (int x = x0; x < x1; ++x)
                    std::fill(fitted[x].begin() + y0, fitted[x].begin() + y1, 1);
            }
        }
    }
    SetRegion(fitted);
}

void Detection::MergeBoxes(QList<QRect>& boxes, int slackX, int slackY)
{
    bool merged = true;
    while (merged) {
        merged = false;
        for (int e = 0; e < boxes.size() && !merged; ++e) {
            for (int j = e + 1; j < boxes.size(); ++j) {
                const QRect& a = boxes[e];
                const QRect& b = boxes[j];
                if (std::abs(a.center().x() - b.center().x()) < (a.width() + b.width()) / 2 + slackX &&
                    std::abs(a.center().y() - b.center().y()) < (a.height() + b.height()) / 2 + slackY) {
                    boxes[e] = a.united(b);
                    boxes.removeAt(j);
                    merged = true;
                    break;
                }
            }
        }
    }
}

void Detection::FindBoxes(const VideoPic* diff, const RegionMask& grid, MaskUse use, QList<QRect>* boxes)
{
    const int threshold = ChangeThreshold(m_nSensitivity);
    const int columns = static_cast<int>(grid.size());
    std::vector<std::vector<char>> foreground(grid.size());
    for (int x = 0; x < columns; ++x) {
        const int rows = static_cast<int>(grid[x].size());
        foreground[x].assign(grid[x].size(), 0);
        if (x >= diff->m_Width)
            continue;
        for (int y = 0; y < rows && y < diff->m_Height; ++y) {
            if (use == MaskUse::Given && grid[x][y] <= 0)
                continue;
            if (use == MaskUse::Region && CellValue(m_vecRegion, x, y) <= 0)
                continue;
            const uint8_t* p = diff->m_pBuffer + static_cast<ptrdiff_t>(y) * diff->m_Stride +
                               static_cast<ptrdiff_t>(x) * diff->m_BytesPerPixel;
            foreground[x][y] = std::max({p[0], p[1], p[2]}) > threshold ? 1 : 0;
        }
    }
    std::vector<std::vector<char>> visited(grid.size());
    for (int x = 0; x < columns; ++x)
        visited[x].assign(grid[x].size(), 0);
    std::vector<QPoint> cells;
    for (int x = 0; x < columns; ++x) {
        for (int y = 0; y < static_cast<int>(foreground[x].size()); ++y) {
            if (!foreground[x][y] || visited[x][y])
                continue;
            visited[x][y] = 1;
            cells.assign(1, QPoint(x, y));
            GrowComponent(cells, m_nWorkWidth, m_nWorkHeight, 1, 1, [&](int nx, int ny) {
                if (nx >= columns || ny >= static_cast<int>(foreground[nx].size()) || !foreground[nx][ny] ||
                    visited[nx][ny])
                    return 0;
                visited[nx][ny] = 1;
                return 1;
            });
            const int n = static_cast<int>(cells.size());
            if (n < 180 && 2 * n < CellValue(m_vecRegion, x, y))
                continue;
            boxes->append(BoxReachingBeyond(cells));
        }
    }
    MergeBoxes(*boxes, 38, 75);
}

void Detection::FindChangeBoxes(const VideoPic* diff, const VideoPic* background, QList<QRect>* out)
{
    if (!diff || !diff->m_pBuffer || !background || !out)
        return;
    QList<QRect> boxes;
    FindBoxes(diff, m_vecRegion, MaskUse::None, &boxes);
    out->append(boxes);
}

void Detection::FindChangeBoxesInMask(const VideoPic* diff, const VideoPic* background, QList<QRect>* out,
                                      RegionMask mask)
{
    if (!diff || !diff->m_pBuffer || !background || !out)
        return;
    QList<QRect> boxes;
    FindBoxes(diff, mask, MaskUse::Given, &boxes);
    out->append(boxes);
}

void Detection::FindStaticChangeBoxes(const VideoPic* diff, const VideoPic* background, std::vector<VideoPic*> recent,
                                      QList<QRect>* out)
{
    if (!diff || !diff->m_pBuffer || !background || !out)
        return;
    QList<QRect> boxes;
    FindBoxes(diff, m_vecRegion, MaskUse::Region, &boxes);
    for (int i = 0; i < boxes.size();) {
        const QRect box = boxes[i];
        // The box reaches one pixel beyond its object; only pixels of the picture count.
        const int limit = static_cast<int>(box.height() * (box.width() * 0.05));
        bool moving = false;
        for (const VideoPic* picture : recent) {
            if (!picture || !picture->m_pBuffer)
                continue;
            const QRect inside = box.intersected(QRect(0, 0, picture->m_Width, picture->m_Height));
            int count = 0;
            for (int y = inside.top(); y <= inside.bottom(); ++y) {
                const uint8_t* p = picture->m_pBuffer + static_cast<ptrdiff_t>(y) * picture->m_Stride +
                                   static_cast<ptrdiff_t>(inside.left()) * picture->m_BytesPerPixel;
                for (int x = inside.left(); x <= inside.right(); ++x, p += picture->m_BytesPerPixel) {
                    if (p[0] > 30 || p[1] > 30 || p[2] > 30)
                        ++count;
                }
            }
            if (count > limit) {
                moving = true;
                break;
            }
        }
        if (moving)
            boxes.removeAt(i);
        else
            ++i;
    }
    out->append(boxes);
}
