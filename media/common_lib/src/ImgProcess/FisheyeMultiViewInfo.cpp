/*
 * Holds the arrangement of a fisheye layout and the position and zoom of its views. SetRegionType
 * chooses the type and view count, and InitViewInfo then cuts the display rectangle into view
 * rectangles and gives each its dewarp type. SetDisplaySize runs that step itself, but only when
 * the size changes, so a new region type at the same size needs its own InitViewInfo call. Current
 * positions and zooms are kept beside their initial values, to which ResetViews returns.
 */
#include "media/common_lib/src/ImgProcess/FisheyeMultiViewInfo.h"
#include "main/misc/Debug/DebugLogger.h"

// Stores the position and zoom as both current and initial values, making this the state a reset
// restores. The view rectangle is left alone.
void FisheyeViewInfo::Set(int dewarpType, const QPoint& position, int zoom)
{
    m_Pos = position;
    m_InitPos = position;
    m_nZoom = zoom;
    m_nInitZoom = zoom;
    m_nDewarpType = dewarpType;
}

bool FisheyeViewInfo::IsType0Or5() const
{
    return m_nDewarpType == DEWARP_REGION || m_nDewarpType == DEWARP_MULTI_REGION;
}

bool FisheyeViewInfo::operator==(const FisheyeViewInfo& other) const
{
    return m_Pos == other.m_Pos && m_InitPos == other.m_InitPos && m_nZoom == other.m_nZoom &&
           m_nInitZoom == other.m_nInitZoom && m_nDewarpType == other.m_nDewarpType && m_ViewRect == other.m_ViewRect;
}

int ViewCountOfRegionType(int type)
{
    switch (type) {
    case DEWARP_REGION:
    case DEWARP_PANORAMA:
        return 1;
    case DEWARP_DOUBLE_PANORAMA:
    case DEWARP_TRIPLE_VIEW:
    case DEWARP_QUAD_VIEW:
        // For these three types the enum value equals the number of views.
        return type;
    default:
        return -1;
    }
}

// Never returns null. Index 7 is logged and gives entry 3, while a negative index gives entry 0
// without a log line.
FisheyeViewInfo* FisheyeMultiViewInfo::GetViewInfo(int index)
{
    if (index >= m_nViewCount)
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "[FisheyeMultiViewInfo::GetViewInfo] Failed to get view info at %d", index);
    // The four entries are always storage; a stray index is kept inside them.
    if (index < 0 || index > 3)
        index = index < 0 ? 0 : 3;
    return &m_Views[index];
}

QRect FisheyeMultiViewInfo::GetViewRect(int index) const
{
    if (index >= 0 && index < m_nViewCount)
        return m_Views[index].m_ViewRect;
    // Unlike GetViewInfo, an index outside the layout yields an empty rectangle, not a
    // neighbouring view.
    return QRect(0, 0, 0, 0);
}

void FisheyeMultiViewInfo::SetRegionType(int type)
{
    m_nRegionType = type;
    // Types without a count, DEWARP_NONE among them, keep the previous view count, so the count
    // alone does not tell whether a layout is dewarped.
    const int count = ViewCountOfRegionType(type);
    if (count > 0)
        m_nViewCount = count;
}

void FisheyeMultiViewInfo::SetDisplaySize(int width, int height)
{
    if (m_DisplayRect.width() == width && m_DisplayRect.height() == height)
        return;
    m_DisplayRect.setWidth(width);
    m_DisplayRect.setHeight(height);
    InitViewInfo();
}

// Rewrites only rectangles and dewarp types; positions and zooms survive a resize. Entries beyond
// the layout's views keep their old contents.
void FisheyeMultiViewInfo::InitViewInfo()
{
    const int l = m_DisplayRect.left();
    const int t = m_DisplayRect.top();
    const int w = m_DisplayRect.width();
    const int h = m_DisplayRect.height();
    // Halves round down: a width of 641 gives two views of 320, and the last column belongs to
    // neither.
    const int w2 = w / 2;
    const int h2 = h / 2;
    switch (m_nRegionType) {
    case DEWARP_NONE:
        return;
    case DEWARP_REGION:
    case DEWARP_PANORAMA:
        m_Views[0].m_ViewRect = m_DisplayRect;
        m_Views[0].m_nDewarpType = m_nRegionType;
        return;
    case DEWARP_DOUBLE_PANORAMA:
        m_Views[0].m_ViewRect = QRect(l, t, w, h2);
        m_Views[1].m_ViewRect = QRect(l, t + h2, w, h2);
        m_Views[0].m_nDewarpType = DEWARP_HALF_PANORAMA;
        m_Views[1].m_nDewarpType = DEWARP_HALF_PANORAMA;
        return;
    case DEWARP_TRIPLE_VIEW:
        m_Views[0].m_ViewRect = QRect(l, t, w2, h2);
        m_Views[1].m_ViewRect = QRect(l + w2, t, w2, h2);
        m_Views[2].m_ViewRect = QRect(l, t + h2, w, h2);
        m_Views[0].m_nDewarpType = DEWARP_MULTI_REGION;
        m_Views[1].m_nDewarpType = DEWARP_MULTI_REGION;
        m_Views[2].m_nDewarpType = DEWARP_HALF_PANORAMA;
        return;
    case DEWARP_QUAD_VIEW:
        m_Views[0].m_ViewRect = QRect(l, t, w2, h2);
        m_Views[1].m_ViewRect = QRect(l + w2, t, w2, h2);
        m_Views[2].m_ViewRect = QRect(l, t + h2, w2, h2);
        m_Views[3].m_ViewRect = QRect(l + w2, t + h2, w2, h2);
        for (FisheyeViewInfo& view : m_Views)
            view.m_nDewarpType = DEWARP_MULTI_REGION;
        return;
    default:
        ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG,
                 "[FisheyeMultiViewInfo] Failed to set fisheye multiview info. Type:%d", m_nRegionType);
        return;
    }
}

// Changes the current values only, so ResetViews can still undo it. The zoom is stored as given,
// without a range check.
void FisheyeMultiViewInfo::SetRegion(int x, int y, int zoom, int index)
{
    if (index >= 0 && index < m_nViewCount) {
        m_Views[index].m_Pos = QPoint(x, y);
        m_Views[index].m_nZoom = zoom;
        return;
    }
    ULVO_LOG(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG, "[FisheyeMultiViewInfo] Failed to set region.");
}

void FisheyeMultiViewInfo::ResetViews()
{
    for (FisheyeViewInfo& view : m_Views) {
        view.m_Pos = view.m_InitPos;
        view.m_nZoom = view.m_nInitZoom;
    }
}

bool FisheyeMultiViewInfo::IsSingleDewarpView() const
{
    // Needed before the count test, since the count can be left over from an earlier type.
    if (m_nRegionType == DEWARP_NONE)
        return false;
    if (m_nMountType == MOUNT_WALL && m_nRegionType == DEWARP_PANORAMA)
        return false;
    return m_nViewCount <= 1;
}

bool FisheyeMultiViewInfo::IsNotSingleType1() const
{
    return !(m_nMountType == MOUNT_WALL && m_nRegionType == DEWARP_PANORAMA);
}

// True when no region view can zoom further in the given direction, between 20 and 50. Views at 50
// and 40 give false for zooming in, as the second still has room. Panorama views are skipped, so a
// layout made only of them reports true.
bool FisheyeMultiViewInfo::IsZoomAtLimit(bool zoomIn) const
{
    // The count is a public field, so it is bounded to the four stored entries before indexing.
    const int count = qBound(0, m_nViewCount, 4);
    for (int i = 0; i < count; ++i) {
        const FisheyeViewInfo& view = m_Views[i];
        if (!view.IsType0Or5())
            continue;
        if (zoomIn ? view.m_nZoom < 50 : view.m_nZoom > 20)
            return false;
    }
    return true;
}

// Views past the count are not compared, so leftovers of a larger layout do not make two layouts
// differ.
bool FisheyeMultiViewInfo::operator==(const FisheyeMultiViewInfo& other) const
{
    if (m_DisplayRect != other.m_DisplayRect || m_nViewCount != other.m_nViewCount ||
        m_nRegionType != other.m_nRegionType || m_nMountType != other.m_nMountType)
        return false;
    const int count = qBound(0, m_nViewCount, 4);
    for (int i = 0; i < count; ++i) {
        if (!(m_Views[i] == other.m_Views[i]))
            return false;
    }
    return true;
}
