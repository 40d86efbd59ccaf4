#pragma once
#include <QPoint>
#include <QRect>

// Dewarp types: the region type of a whole layout and the mode of one view.
enum EDewarpType {
    DEWARP_NONE = -1,
    DEWARP_REGION = 0,
    DEWARP_PANORAMA = 1,
    DEWARP_DOUBLE_PANORAMA = 2,
    DEWARP_TRIPLE_VIEW = 3,
    DEWARP_QUAD_VIEW = 4,
    DEWARP_MULTI_REGION = 5,
    DEWARP_HALF_PANORAMA = 6,
};

// Mount types of a fisheye camera.
enum EFisheyeMount {
    MOUNT_CEILING = 0,
    MOUNT_WALL = 1,
    MOUNT_FLOOR = 2,
};

// One view of a layout. Positions are thousandths of the picture's width and height
// (500, 500 = the centre); zoom is ten times the focal length in fisheye radii.
struct FisheyeViewInfo
{
    QPoint m_Pos;
    QPoint m_InitPos;
    int m_nZoom = 0;
    int m_nInitZoom = 0;
    int m_nDewarpType = 0;
    QRect m_ViewRect;

    void Set(int dewarpType, const QPoint& position, int zoom);
    bool IsType0Or5() const;
    bool operator==(const FisheyeViewInfo& other) const;
};

// A fisheye layout of up to four views inside a display rectangle. No lock of its own:
// owned by one object and copied across threads.
class FisheyeMultiViewInfo
{
public:
    FisheyeMultiViewInfo() = default;
    FisheyeMultiViewInfo(const FisheyeMultiViewInfo&) = default;
    FisheyeMultiViewInfo& operator=(const FisheyeMultiViewInfo&) = default;
    virtual ~FisheyeMultiViewInfo() = default;

    // Indices 0 to 3 are always valid storage; one beyond the view count is logged.
    FisheyeViewInfo* GetViewInfo(int index);
    QRect GetViewRect(int index) const;
    int GetViewCount() const { return m_nViewCount; }
    int GetRegionType() const { return m_nRegionType; }
    int GetMountType() const { return m_nMountType; }
    QRect GetDisplayRect() const { return m_DisplayRect; }
    void SetRegionType(int type);
    void SetMountType(int type) { m_nMountType = type; }
    void SetDisplaySize(int width, int height);
    void InitViewInfo();
    void SetRegion(int x, int y, int zoom, int index);
    void ResetViews();
    bool IsMultiView() const { return m_nViewCount > 1; }
    bool IsSingleDewarpView() const;
    bool IsNotSingleType1() const;
    bool IsZoomAtLimit(bool zoomIn) const;
    bool operator==(const FisheyeMultiViewInfo& other) const;
    bool operator!=(const FisheyeMultiViewInfo& other) const { return !(*this == other); }

    QRect m_DisplayRect = QRect(0, 0, 0, 0);
    int m_nViewCount = 0;
    int m_nRegionType = DEWARP_NONE;
    int m_nMountType = MOUNT_CEILING;
    FisheyeViewInfo m_Views[4];
};

// The number of views a region type lays out, or -1 for a type that sets no count.
int ViewCountOfRegionType(int type);
