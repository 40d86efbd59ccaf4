#pragma once
#include <QPoint>
#include <QSize>
#include <QWidget>

class QLabel;
class QPushButton;
class UlvoOsdPlayer;

// The digital-zoom part of a tile's OSD. At rest a small top-left area that shows, while
// the picture is zoomed, a reset button and the zoom ratio ("1.5x"); in drag mode it
// covers the picture and lets the user draw a dashed rectangle, reported on release so
// the tile zooms into it. Child of the overlay's mouse area. GUI thread.
class UlvoOsdDigitalZoomPanel : public QWidget
{
    Q_OBJECT
public:
    static constexpr QSize REST_SIZE{206, 56};

    explicit UlvoOsdDigitalZoomPanel(QWidget* parent);

    void SetPlayer(UlvoOsdPlayer* player) { m_pPlayer = player; }
    void SetSizeClass(int sizeClass);
    void SetArea(const QSize& area, int barHeight);
    bool IsResetBtnVisible() const;
    bool IsDragMode() const { return m_blDragMode; }
    bool IsDragging() const { return m_blDragging; }
    QWidget* GetRectWidget() const { return m_pRect; }
    QLabel* GetRatioLabel() const { return m_pRatio; }
    QPushButton* GetResetButton() const { return m_pReset; }
    // The ratio image of a zoom level: ":/gui/images/%x/OSD/<A|B>/zoom_in_ratio/icon_zoom_number_NNN.png".
    static QString RatioImagePath(int level, int sizeClass);

signals:
    void SigBeginDragZoom();
    void SigEndDragZoom();
    void SigResetZoom();
    void SigDragZoom(QPoint PointA, QPoint PointB);

public slots:
    void SlotEnableDragZoom();
    void SlotShowHideResetBtn(int ZoomLevel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LeaveDragMode();
    QPoint Constrained(QPoint point) const;
    void UpdateRect();
    void SetAppCursor(int index);

    bool m_blDragMode = false;
    bool m_blDragging = false;
    // A press came in drag mode: this panel keeps the buttons' events until all are up.
    bool m_blButtonsTaken = false;
    int m_nBarHeight = 0;
    int m_nSizeClass = 1;
    QPoint m_Start;
    QPoint m_Current;
    QSize m_Area;
    QWidget* m_pRect;
    QPushButton* m_pReset;
    QLabel* m_pRatio;
    UlvoOsdPlayer* m_pPlayer = nullptr;
};
