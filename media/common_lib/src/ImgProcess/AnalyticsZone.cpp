/*
 * Holds one zone in several forms that have to agree: the settings text, a mask in work pixels, a
 * region in view pixels and up to four handles relative to the view. Text is turned into the other
 * forms by type: grid types fill mask and region, the quadrilateral places handles and derives the
 * mask from them, the line types place handles only. Type, view rectangle and work size must
 * therefore be known before a text is applied. Grid edits change mask and region together, and a
 * new view rebuilds the region from the mask. Nothing here locks, so callers sharing a zone
 * between threads must.
 */
#include "media/common_lib/src/ImgProcess/AnalyticsZone.h"
#include "main/misc/Debug/DebugLogger.h"
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
// Zone texts are stored settings and come back from the server: a wild number must
// not overflow the conversion to a pixel position.
int SafeInt(double value)
{
    // Written as a negated test so that NaN, for which each comparison is false, ends here too and
    // does not reach the cast.
    if (!(value > -1e9))
        return -1000000000;
    if (value > 1e9)
        return 1000000000;
    return static_cast<int>(value);
}

bool IsGridType(int type)
{
    return type >= 1 && type <= 3;
}
} // namespace

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int AnalyticsZone::RoundHalfUp(double value)
{
    return SafeInt(std::floor(value + 0.5));
}

// Position and size are both truncated, and the extra pixel closes the gaps this would leave. In a
// view 650 wide a cell measures 16.25: cell 3 starts at 48 and, 17 wide, reaches up to cell 4 at
// 65. Where the division is exact, neighbours overlap by one pixel.
QRect AnalyticsZone::CellRect(int column, int row, const QRect& view)
{
    const double w = view.width();
    const double h = view.height();
    return QRect(view.left() + static_cast<int>(column * w / kColumns), view.top() + static_cast<int>(row * h / kRows),
                 static_cast<int>(w / kColumns + 1), static_cast<int>(h / kRows + 1));
}

// The mask is indexed [x][y] and has one column and one row more than the work size. A change of
// size keeps the common part pixel by pixel, without scaling, and sets new entries to 0; negative
// sizes count as 0.
void AnalyticsZone::SetWorkSize(int width, int height)
{
    m_nWorkWidth = std::max(width, 0);
    m_nWorkHeight = std::max(height, 0);
    const size_t columns = static_cast<size_t>(m_nWorkWidth) + 1;
    const size_t rows = static_cast<size_t>(m_nWorkHeight) + 1;
    if (m_vecMask.size() == columns && !m_vecMask.empty() && m_vecMask[0].size() == rows)
        return;
    RegionMask mask(columns, std::vector<int>(rows, 0));
    for (size_t x = 0; x < std::min(columns, m_vecMask.size()); ++x) {
        const size_t keep = std::min(rows, m_vecMask[x].size());
        std::copy(m_vecMask[x].begin(), m_vecMask[x].begin() + static_cast<ptrdiff_t>(keep), mask[x].begin());
    }
    m_vecMask.swap(mask);
}

// A missing, empty or non-numeric section reads as 0, so callers can ask for handles the text does
// not contain.
int AnalyticsZone::Section(int index) const
{
    const QStringList sections = m_strRegion.split(',');
    if (index < 0 || index >= sections.size())
        return 0;
    bool ok = false;
    const int value = sections[index].trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

void AnalyticsZone::SetRegionString(const QString& text)
{
    // Needed first: applying a text only adds to the region and may stop before it has written the
    // whole mask, so parts of the old zone would remain.
    ClearRegion();
    m_strRegion = text;
    ApplyRegionString();
}

void AnalyticsZone::ApplyRegionString()
{
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    if (w <= 0 || h <= 0 || m_strRegion.isEmpty())
        return;
    if (IsGridType(m_nType)) {
        const int length = m_strRegion.size();
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y) {
                // Maps a work pixel to its character, rows one after the other. In a work size of
                // 320 by 240, pixel (100, 50) falls in column 12 and row 6, which is character 6 *
                // 40 + 12 = 252.
                const int column = std::min(static_cast<int>(x * 40.0f / w), kColumns - 1);
                const int row = std::min(static_cast<int>(y * 30.0f / h), kRows - 1);
                const int index = row * kColumns + column;
                // A string too short for the grid fills the mask up to here and draws nothing.
                if (index >= length)
                    return;
                m_vecMask[x][y] = m_strRegion.at(index) == QLatin1Char('1') ? 1 : 0;
            }
        }
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                // The limit matters when the work size is smaller than the grid: the loop above
                // then skips some cells and can let a text through that lacks the last ones.
                const int index = std::min(row * kColumns + column, length - 1);
                if (m_strRegion.at(index) == QLatin1Char('1'))
                    m_Region += CellRect(column, row, m_rectView);
            }
        }
        return;
    }
    const int handles = m_nType == 6 ? 4 : (m_nType == 7 || m_nType == 8) ? 2 : 0;
    for (int i = 0; i < handles; ++i) {
        // The text gives positions as parts of kUnits of the view, x before y for each handle: a
        // quarter of kUnits in a view 640 wide is pixel 160.
        m_Handles[i] = QPoint(RoundHalfUp(static_cast<double>(m_rectView.width()) * Section(2 * i) / kUnits),
                              RoundHalfUp(static_cast<double>(m_rectView.height()) * Section(2 * i + 1) / kUnits));
    }
    if (m_nType == 6)
        BuildPolygonMask();
}

// Empties region and mask but leaves text and handles. The region is reset directly because
// ApplyGridRect returns early without a work size, and because cells at the edge may reach a pixel
// beyond the view it subtracts.
void AnalyticsZone::ClearRegion()
{
    m_Region = QRegion();
    ApplyGridRect(m_rectView, QRect(0, 0, kColumns, kRows), false);
}

// Both rectangles must describe the same area: pixels changes the region, cells the mask. Without
// a work size neither is touched.
void AnalyticsZone::ApplyGridRect(const QRect& pixels, const QRect& cells, bool add)
{
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    if (w <= 0 || h <= 0 || m_vecMask.empty())
        return;
    for (int x = 0; x < w && x < static_cast<int>(m_vecMask.size()); ++x) {
        for (int y = 0; y < h && y < static_cast<int>(m_vecMask[x].size()); ++y) {
            const int column = std::min(static_cast<int>(x * 40.0f / w), kColumns - 1);
            const int row = std::min(static_cast<int>(y * 30.0f / h), kRows - 1);
            if (cells.contains(column, row))
                m_vecMask[x][y] = add ? 1 : 0;
        }
    }
    m_Region = add ? m_Region.united(pixels) : m_Region.subtracted(pixels);
}

QPolygon AnalyticsZone::Quadrilateral() const
{
    return QPolygon({m_Handles[0], m_Handles[1], m_Handles[2], m_Handles[3]});
}

// Maps each work pixel to the view, where the corners are, and tests it against the polygon. With
// a work width of 320 and a view of 640, column 100 is tested at 200. Old mask values are
// overwritten; the region is not changed.
void AnalyticsZone::BuildPolygonMask()
{
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    if (w <= 0 || h <= 0)
        return;
    const QPolygon polygon = Quadrilateral();
    const int viewW = m_rectView.width();
    const int viewH = m_rectView.height();
    for (int x = 0; x < w && x < static_cast<int>(m_vecMask.size()); ++x) {
        for (int y = 0; y < h && y < static_cast<int>(m_vecMask[x].size()); ++y) {
            const int px = std::min(static_cast<int>(static_cast<float>(viewW) * x / w), viewW - 1);
            const int py = std::min(static_cast<int>(static_cast<float>(viewH) * y / h), viewH - 1);
            m_vecMask[x][y] = polygon.containsPoint(QPoint(px, py), Qt::WindingFill) ? 1 : 0;
        }
    }
}

int AnalyticsZone::GetRegionCell(int column, int row) const
{
    const int w = m_nWorkWidth;
    const int h = m_nWorkHeight;
    if (w <= 0 || h <= 0)
        return 0;
    // Rounding up finds the first work pixel that belongs to the cell. With a work width of 100,
    // column 1 begins at 2.5: pixel 3 lies in it, while pixel 2 still belongs to column 0.
    const int x = std::min(static_cast<int>(std::ceil(static_cast<double>(w) * column / kColumns)), w - 1);
    const int y = std::min(static_cast<int>(std::ceil(static_cast<double>(h) * row / kRows)), h - 1);
    if (x < 0 || y < 0 || x >= static_cast<int>(m_vecMask.size()) || y >= static_cast<int>(m_vecMask[x].size()))
        return 0;
    return m_vecMask[x][y];
}

int AnalyticsZone::GetPointX(int handle) const
{
    if (handle < 0 || handle > 3)
        return -1;
    // A handle not moved since RememberHandlePositions returns the number from the text itself.
    // Converting to pixels and back would round, and a stored value could change without an edit.
    // The positions must have been remembered while they matched the text.
    if (m_Handles[handle] == m_Remembered[handle])
        return Section(2 * handle);
    if (m_rectView.width() <= 0)
        return 0;
    return RoundHalfUp(static_cast<double>(m_Handles[handle].x()) * kUnits / m_rectView.width());
}

int AnalyticsZone::GetPointY(int handle) const
{
    if (handle < 0 || handle > 3)
        return -1;
    if (m_Handles[handle] == m_Remembered[handle])
        return Section(2 * handle + 1);
    if (m_rectView.height() <= 0)
        return 0;
    return RoundHalfUp(static_cast<double>(m_Handles[handle].y()) * kUnits / m_rectView.height());
}

int AnalyticsZone::GetPointParam(int key) const
{
    if (key < 10 || key > 17)
        return 0;
    // Keys come in pairs of x and y: 10 is x of handle 0, and 13 gives handle 1 with remainder 1,
    // its y.
    const int handle = (key - 10) / 2;
    return (key - 10) % 2 == 0 ? GetPointX(handle) : GetPointY(handle);
}

// Sets the baseline that GetPointX and GetPointY compare with to see whether a handle has moved.
void AnalyticsZone::RememberHandlePositions()
{
    std::copy(m_Handles, m_Handles + 4, m_Remembered);
}

QPoint AnalyticsZone::GetHandle(int index) const
{
    return index >= 0 && index < 4 ? m_Handles[index] : QPoint();
}

void AnalyticsZone::SetHandle(int index, const QPoint& centre)
{
    if (index >= 0 && index < 4)
        m_Handles[index] = centre;
}

bool AnalyticsZone::SetObjectSize(int percent)
{
    if (percent == 0 || m_nWorkWidth <= 0 || m_nWorkHeight <= 0)
        return false;
    const int viewW = m_rectView.width();
    const int viewH = m_rectView.height();
    // The percentage is one of area, so each side takes its square root: 25 gives 0.5, and a view
    // of 640 by 480 gets a box of 320 by 240. Values above 100 are held to the view's size,
    // negative ones give an empty box.
    const double f = std::sqrt(static_cast<double>(std::max(percent, 0))) / 10;
    const int width = std::min(static_cast<int>(viewW * f), viewW);
    const int height = std::min(static_cast<int>(viewH * f), viewH);
    QRect box(m_rectObject.topLeft(), QSize(width, height));
    if (box.left() + box.width() - 1 > viewW)
        box.moveLeft(viewW - box.width() + 1);
    if (box.top() + box.height() - 1 > viewH)
        box.moveTop(viewH - box.height() + 1);
    m_rectObject = box;
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "SetObjectSize: %d, %d, %d, %d", box.left(), box.top(),
             box.right(), box.bottom());
    return true;
}

// Widens a drag outward to whole cells. In a view of 640 by 480 at the origin cells measure 16, so
// a drag from (20, 20) to (50, 40) covers columns 1 to 3 and rows 1 to 2 and returns the pixels
// (16, 16) to (64, 48).
QRect AnalyticsZone::AreaSelection(const QPoint& from, const QPoint& to, bool finished, bool eraseMode)
{
    const QRect view = m_rectView;
    // The corners are sorted first, so the drag may run in either direction.
    const QRect spanned = QRect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                                QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())))
                              .intersected(view);
    const double g = view.width() / 40.0;
    const double u = view.height() / 30.0;
    if (g <= 0 || u <= 0 || spanned.isEmpty())
        return QRect();
    const int firstColumn = static_cast<int>(std::floor((spanned.left() - view.left()) / g));
    const int endColumn = static_cast<int>(std::ceil((spanned.right() - view.left()) / g));
    const int firstRow = static_cast<int>(std::floor((spanned.top() - view.top()) / u));
    const int endRow = static_cast<int>(std::ceil((spanned.bottom() - view.top()) / u));
    int left = view.left() + static_cast<int>(firstColumn * g);
    int right = view.left() + static_cast<int>(endColumn * g);
    int top = view.top() + static_cast<int>(firstRow * u);
    int bottom = view.top() + static_cast<int>(endRow * u);
    const int viewRight = view.left() + view.width();
    const int viewBottom = view.top() + view.height();
    if (right >= viewRight)
        right = viewRight - 1;
    if (bottom >= viewBottom)
        bottom = viewBottom - 1;
    left = std::min(left, right);
    top = std::min(top, bottom);
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG2, "AreaSelection method: (%d, %d)-(%d, %d).", left, top,
             right, bottom);
    const QRect pixels(QPoint(left, top), QPoint(right, bottom));
    // An unfinished drag only stores the rectangle for display; mask and region change once, at
    // the end, and only then does eraseMode count.
    m_bSelecting = !finished;
    if (finished)
        ApplyGridRect(pixels, QRect(firstColumn, firstRow, endColumn - firstColumn, endRow - firstRow), !eraseMode);
    else
        m_rectSelect = pixels;
    return pixels;
}

void AnalyticsZone::ApplyViewRect(const QRect& rect, bool rescale)
{
    const QRect old = m_rectView;
    m_rectView = rect;
    if (!rescale || m_nWorkWidth <= 0 || m_nWorkHeight <= 0)
        return;
    const int w = rect.width();
    const int h = rect.height();
    // The mask does not depend on the view, so the region is built anew from it and rounding does
    // not add up over repeated resizes. The extra pixel in the size closes gaps, as in CellRect.
    m_Region = QRegion();
    for (int x = 0; x < m_nWorkWidth && x < static_cast<int>(m_vecMask.size()); ++x) {
        for (int y = 0; y < m_nWorkHeight && y < static_cast<int>(m_vecMask[x].size()); ++y) {
            if (m_vecMask[x][y] != 1)
                continue;
            m_Region += QRect(rect.left() + static_cast<int>(static_cast<double>(x) * w / m_nWorkWidth),
                              rect.top() + static_cast<int>(static_cast<double>(y) * h / m_nWorkHeight),
                              static_cast<int>(static_cast<double>(w) / m_nWorkWidth + 1),
                              static_cast<int>(static_cast<double>(h) / m_nWorkHeight + 1));
        }
    }
    // An empty old view has no scale to carry over.
    if (old.width() <= 0 || old.height() <= 0)
        return;
    const float sx = static_cast<float>(w) / old.width();
    const float sy = static_cast<float>(h) / old.height();
    // Box and handles have no copy in work pixels and are scaled from the old view to the new one:
    // from 320 to 640 wide, an x of 80 becomes 160.
    m_rectObject = QRect(static_cast<int>(m_rectObject.left() * sx), static_cast<int>(m_rectObject.top() * sy),
                         static_cast<int>(m_rectObject.width() * sx), static_cast<int>(m_rectObject.height() * sy));
    for (QPoint& handle : m_Handles)
        handle = QPoint(static_cast<int>(handle.x() * sx), static_cast<int>(handle.y() * sy));
}

bool AnalyticsZone::HitLine(const QPoint& point) const
{
    const QPointF a = m_Handles[0];
    const QPointF d = QPointF(m_Handles[1]) - a;
    // Walks the line in steps of about a pixel and tests a square of 16 pixels around each sample.
    // A line without length has no samples and is not hit, which also avoids dividing by zero.
    const int n = static_cast<int>(std::sqrt(d.x() * d.x() + d.y() * d.y()));
    for (int i = 0; i < n; ++i) {
        const QPointF sample = a + d * (static_cast<double>(i) / n);
        if (QRect(static_cast<int>(sample.x() - 8), static_cast<int>(sample.y() - 8), 16, 16).contains(point))
            return true;
    }
    return false;
}

bool AnalyticsZone::HitQuadrilateral(const QPoint& point) const
{
    return Quadrilateral().containsPoint(point, Qt::WindingFill);
}

// Compares squares, which spares the root; the wide type holds the products. An offset of (30, 40)
// is exactly 50 away and still allowed, since only less counts as too close.
bool AnalyticsZone::TooCloseForLine(const QPoint& dragged, const QPoint& other)
{
    const long long dx = dragged.x() - other.x();
    const long long dy = dragged.y() - other.y();
    return dx * dx + dy * dy < 2500;
}

// The same handle in work pixels: x = 200 in a view 640 wide is 100 in a work width of 320. An
// empty view gives (0, 0) rather than a division by zero.
QPoint AnalyticsZone::HandleInWork(int index) const
{
    const QPoint handle = GetHandle(index);
    const int viewW = m_rectView.width();
    const int viewH = m_rectView.height();
    if (viewW <= 0 || viewH <= 0)
        return QPoint();
    return QPoint(static_cast<int>(static_cast<long long>(handle.x()) * m_nWorkWidth / viewW),
                  static_cast<int>(static_cast<long long>(handle.y()) * m_nWorkHeight / viewH));
}

void AnalyticsZone::PlaceDefaultLine()
{
    const int w = m_rectView.width();
    const int h = m_rectView.height();
    m_Handles[0] = QPoint(w / 4, h / 2);
    m_Handles[1] = QPoint(3 * w / 4, h / 2);
}

void AnalyticsZone::PlaceDefaultQuadrilateral()
{
    const int w = m_rectView.width();
    const int h = m_rectView.height();
    // The corners go round the shape, so neighbouring handles share an edge and the polygon does
    // not cross itself.
    m_Handles[0] = QPoint(w / 4, h / 4);
    m_Handles[1] = QPoint(3 * w / 4, h / 4);
    m_Handles[2] = QPoint(3 * w / 4, 3 * h / 4);
    m_Handles[3] = QPoint(w / 4, 3 * h / 4);
    BuildPolygonMask();
}

// Swapping the ends reverses the line's direction. The hit areas follow the drawn arrows: at one
// and two thirds for type 7 with option 1, in the middle for option 0. Ends at x = 0 and 300 give
// arrows at 100 and 200. Type 8 with option 1 has no hit area here and is not flipped.
bool AnalyticsZone::FlipLineDirection(const QPoint& point, int directionOption, const QSize& arrowSize)
{
    if (m_nType != 7 && m_nType != 8)
        return false;
    const QPoint half(arrowSize.width() / 2, arrowSize.height() / 2);
    auto onArrow = [&](const QPoint& centre) { return QRect(centre - half, centre + half).contains(point); };
    const QPoint h0 = m_Handles[0];
    const QPoint h1 = m_Handles[1];
    bool hit = false;
    if (directionOption == 1 && m_nType == 7) {
        const QPoint third(RoundHalfUp((h1.x() - h0.x()) / 3.0), RoundHalfUp((h1.y() - h0.y()) / 3.0));
        const QPoint a = h0 + third;
        hit = onArrow(a) || onArrow(a + third);
    } else if (directionOption == 0) {
        hit = onArrow(QPoint(RoundHalfUp((h0.x() + h1.x()) / 2.0), RoundHalfUp((h0.y() + h1.y()) / 2.0)));
    }
    if (hit)
        std::swap(m_Handles[0], m_Handles[1]);
    return hit;
}

// Returns whether a panel was hit, even if its count was already 0. The Out panel is considered
// only with option 1, as it is not drawn otherwise.
bool AnalyticsZone::ResetCounterAt(const QPoint& point, int type, int directionOption, const QRect& inPanel,
                                   const QRect& outPanel, DetectResult* result)
{
    if (type != 7 || !result)
        return false;
    bool reset = false;
    if (inPanel.contains(point)) {
        result->m_nInCount = 0;
        reset = true;
    }
    if (directionOption == 1 && outPanel.contains(point)) {
        result->m_nOutCount = 0;
        reset = true;
    }
    return reset;
}
