#pragma once
#include <QColor>
#include <QList>
#include <QMutex>
#include <QPoint>
#include <QPolygonF>
#include <QRegion>

class FisheyeParameter;

class QPaintDevice;

// The footprint of one dewarped view drawn over the undewarped fisheye picture.
// The outline is rebuilt and painted under m_Lock (both on the GUI thread today, but
// the outline is the one part a dewarping thread could come to share).
struct FisheyeRegionView
{
    bool m_bHighlighted = false;
    float m_fZoom = 25;
    float m_fScaleX = 1;
    float m_fScaleY = 1;
    QMutex m_Lock;
    QPoint m_Pos;
    int m_nDewarpMode = 0;
    QPolygonF m_Outline;
    QRegion m_Region;

    bool Contains(const QPoint& point) const;
    void Paint(QPaintDevice* device, const QColor& colour);
};

// Overlay record of the views of a fisheye layout, owned by the tile's fisheye panel
// and used on the GUI thread.
class FisheyeRegion
{
public:
    FisheyeRegion() = default;
    FisheyeRegion(const FisheyeRegion&) = delete;
    FisheyeRegion& operator=(const FisheyeRegion&) = delete;
    virtual ~FisheyeRegion() = default;

    void SetDewarpType(int regionType);
    void SetViewGeometry(float scaleX, float scaleY, const QPoint& position, int zoom, int index);
    void SetFocusedView(int index);
    QList<int> GetShownViews() const;
    void HighlightAll();
    void ClearHighlight();
    bool HitTest(const QPoint& point) const;
    void UpdateHover(const QPoint& point);
    void Paint(QPaintDevice* device, const QColor& colour);
    // Rebuilds every view's outline and region from the mapping of its view on a
    // W x H source drawn into a panel of the given size (positions in panel pixels).
    void UpdateOutlines(const FisheyeParameter& lens, int mountType, int sourceWidth, int sourceHeight, int panelWidth,
                        int panelHeight);

    int m_nFocused = 0;
    int m_nViewCount = 0;
    int m_nFocusedView = 0;
    int m_nHoveredView = 0;
    FisheyeRegionView m_Views[4];
};
