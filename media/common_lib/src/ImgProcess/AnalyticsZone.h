#pragma once
#include "media/common_lib/src/ImgProcess/DetectResult.h"
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QRegion>
#include <QString>

// The zone of a tile's client-side analytics in view coordinates (the view widget's own
// rectangle, top-left at 0, 0): cells of a 40 x 30 grid (motion, missing and foreign
// object), a quadrilateral of four handles (loitering) or a line of two (tally counter,
// virtual fence), its text form, the detector's mask at working size and the drawable
// region. Geometry only: the controller owns the handles' widgets and the locking, and
// keeps them in step with the handle centres here. Used on the GUI thread.
class AnalyticsZone
{
public:
    static constexpr int kColumns = 40;
    static constexpr int kRows = 30;
    static constexpr int kUnits = 10000; // zone positions are per 10,000 of the view

    void SetAnalyticsType(int type) { m_nType = type; }
    int GetAnalyticsType() const { return m_nType; }
    // The detector's working size; the mask keeps (W + 1) x (H + 1) cells and the old
    // cells that fit. A size of 0 means no detector.
    void SetWorkSize(int width, int height);
    int GetWorkWidth() const { return m_nWorkWidth; }
    int GetWorkHeight() const { return m_nWorkHeight; }
    void SetViewRect(const QRect& rect) { m_rectView = rect; }
    QRect GetViewRect() const { return m_rectView; }

    // The text form: stores it and applies it to the view (mask, region, handles).
    void SetRegionString(const QString& text);
    QString GetRegionString() const { return m_strRegion; }
    void ApplyRegionString();
    // Empties the region and every cell of the mask.
    void ClearRegion();
    // Adds (or removes) the grid cells in cells (columns and rows) to the mask and the
    // pixel rectangle to the region.
    void ApplyGridRect(const QRect& pixels, const QRect& cells, bool add);
    // The quadrilateral of the four handles as the mask.
    void BuildPolygonMask();
    // The mask value of grid cell (column, row); 0 without a detector.
    int GetRegionCell(int column, int row) const;
    // A handle's coordinate per 10,000 of the view: exactly the stored value while the
    // handle stands where the zone string put it.
    int GetPointX(int handle) const;
    int GetPointY(int handle) const;
    // Keys 10 to 17: x and y of handles 0 to 3 in turn.
    int GetPointParam(int key) const;
    void RememberHandlePositions();
    QPoint GetHandle(int index) const;
    void SetHandle(int index, const QPoint& centre);

    // The box covering percent of the view area, kept inside the view; 0 is ignored.
    // Needs a detector.
    bool SetObjectSize(int percent);
    QRect GetObjectBox() const { return m_rectObject; }
    void SetObjectBox(const QRect& box) { m_rectObject = box; }

    // A drag over the grid snapped to whole cells; finished adds (or erases) the cells.
    // Returns the snapped pixel rectangle.
    QRect AreaSelection(const QPoint& from, const QPoint& to, bool finished, bool eraseMode);
    QRect GetSelectRect() const { return m_rectSelect; }
    bool IsSelecting() const { return m_bSelecting; }
    // Ends a drag without applying it: no selection in progress, no selection rectangle.
    void ClearSelection()
    {
        m_bSelecting = false;
        m_rectSelect = QRect();
    }

    // A new view size in smart search: the region is rebuilt from the mask, the object
    // box and the handles scale with the view.
    void ApplyViewRect(const QRect& rect, bool rescale);

    // The line from handle 0 to 1 is hit within a 16 x 16 box around any of its points.
    bool HitLine(const QPoint& point) const;
    bool HitQuadrilateral(const QPoint& point) const;
    // A dragged line end stops 50 pixels before the other end.
    static bool TooCloseForLine(const QPoint& dragged, const QPoint& other);
    // The handle positions in working pixels, for the line detectors.
    QPoint HandleInWork(int index) const;

    const RegionMask& GetMask() const { return m_vecMask; }
    const QRegion& GetRegion() const { return m_Region; }

    // A double click on the line's arrow swaps its ends, reversing its direction. The
    // tally counter counting both directions (option 1) has arrows at one and two
    // thirds of the line, otherwise one arrow stands at the midpoint; the fence
    // counting both directions has none. arrowSize is the arrow image's size (the green
    // arrow for the counter, the first fence image for the fence). True when swapped.
    bool FlipLineDirection(const QPoint& point, int directionOption, const QSize& arrowSize);
    // A double click on the counter's In panel (or, counting both directions, its Out
    // panel) zeroes that count. True when a count was reset.
    static bool ResetCounterAt(const QPoint& point, int type, int directionOption, const QRect& inPanel,
                               const QRect& outPanel, DetectResult* result);

    // Default handle places for a line or a quadrilateral in a fresh zone.
    void PlaceDefaultLine();
    void PlaceDefaultQuadrilateral();

    static int RoundHalfUp(double value);
    // The pixel rectangle of grid cell (column, row) in a view of w x h at (left, top).
    static QRect CellRect(int column, int row, const QRect& view);

private:
    QPolygon Quadrilateral() const;
    int Section(int index) const;

    int m_nType = 1;
    int m_nWorkWidth = 0;
    int m_nWorkHeight = 0;
    QRect m_rectView = QRect(0, 0, 0, 0);
    QString m_strRegion;
    RegionMask m_vecMask;
    QRegion m_Region;
    QRect m_rectObject = QRect(0, 0, 0, 0);
    QRect m_rectSelect;
    bool m_bSelecting = false;
    QPoint m_Handles[4];
    QPoint m_Remembered[4];
};
