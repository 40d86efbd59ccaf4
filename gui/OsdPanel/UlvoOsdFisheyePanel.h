#pragma once
#include "gui/OsdPanel/UlvoOsdFeatureBase.h"
#include "media/common_lib/src/ImgProcess/FisheyeParameter.h"
#include "media/common_lib/src/ImgProcess/FisheyeRegion.h"
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>

class FisheyeMultiViewInfo;
struct FisheyeViewInfo;
class UlvoOsdPlayer;
class QInputEvent;

// The outlines of a fisheye camera's dewarped views drawn over its circular picture.
// Dragging an outline moves that view (pans it, or turns a panorama view); in the
// fisheye settings the wheel zooms it. It edits the tile's multi-view description in
// place and reports each change with SigRegionOsdDragged. A transparent child of the
// overlay, shown and hidden by it. GUI thread.
class UlvoOsdFisheyePanel : public QWidget, public UlvoOsdFeatureBase
{
    Q_OBJECT
public:
    // Mode bits.
    static constexpr int MODE_AUTO_HIDE = 2;
    static constexpr int MODE_WHEEL_ZOOM = 4;
    static constexpr int AUTO_HIDE_MS = 5000;
    // Pointer moves of at most this many pixels do not move an ordinary view.
    static constexpr int DRAG_JITTER = 3;

    explicit UlvoOsdFisheyePanel(QWidget* parent);

    void SetMultiViewInfo(FisheyeMultiViewInfo* views) { m_pViews = views; }
    void SetLensParam(const FisheyeParameter& lens) { m_Lens = lens; }
    void SetMountType(int mountType) { m_nMountType = mountType; }
    void SetVideoSize(const QSize& size) { m_VideoSize = size; }
    void SetMode(int mode) { m_nMode = mode; }
    void SetPlayer(UlvoOsdPlayer* player) { m_pPlayer = player; }
    // Ignored unless 0 <= index < the view count.
    void SetFocusedRegion(int index);

    int GetMode() const { return m_nMode; }
    FisheyeMultiViewInfo* GetMultiViewInfo() const { return m_pViews; }
    bool IsDragging() const { return m_blDragging; }
    bool IsAutoHideActive() const { return m_AutoHideTimer.isActive(); }
    FisheyeRegion& GetRegion() { return m_Region; }

    // Moves view to the pointer point p during a drag from last on a panel of the given
    // size; ratio is the lens's radius ratio. True when the view's position changed.
    static bool MoveView(FisheyeViewInfo& view, QPoint p, QPoint& last, const QSize& panel, double ratio,
                         int mountType);
    // The lens's radius ratio: how far from the centre a view may point (thousandths / 1000).
    static double LensRadiusRatio(const FisheyeParameter& lens);

signals:
    void SigRegionOsdDragged();

public slots:
    void SlotShowPanel();
    void SlotHidePanel();
    void SlotUpdateFisheyeRegion();
    void SlotDewarpViewDragBegin();
    void SlotDewarpViewDragEnd();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Recompute();
    // Hands a pointer event the outlines do not take to the overlay's pointer actions, then
    // leaves it ignored.
    void PassToOverlay(QInputEvent* event);
    void ShowStep();
    void HidePanel(bool fromTimer);
    int FocusedIndex() const;
    FisheyeViewInfo* FocusedView();

    int m_nMode = 0;
    bool m_blDragging = false;
    bool m_blViewDrag = false;
    QTimer m_AutoHideTimer;
    QSize m_VideoSize;
    QPoint m_LastPoint;
    int m_nMountType = 0;
    FisheyeMultiViewInfo* m_pViews = nullptr;
    FisheyeParameter m_Lens;
    FisheyeRegion m_Region;
    UlvoOsdPlayer* m_pPlayer = nullptr;
};
