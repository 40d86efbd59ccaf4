#pragma once
#include <QList>
#include <QObject>
#include <QPoint>

class QLabel;
class QScrollBar;
class QWidget;
class TimelineHost;
class UlvoTimeField;
class UlvoTimelineWidget;
class UlvoTlBarWidget;
class UlvoTlSlider;

// The widgets of the timeline strip that the scale places and fills. The window creates
// and owns them; the view bars are one per cell, in cell order.
struct TimelineStripWidgets
{
    QWidget* content = nullptr; // the window's content area
    QWidget* strip = nullptr;
    QScrollBar* scrollBar = nullptr;
    UlvoTlSlider* slider = nullptr;
    UlvoTimelineWidget* overallBar = nullptr;
    QList<UlvoTimelineWidget*> viewBars;
    QList<UlvoTlBarWidget*> largeTicks; // 33
    QList<UlvoTlBarWidget*> smallTicks; // 33
    QList<QLabel*> unitsLabels;         // 26
    QList<QLabel*> tensLabels;          // 26
    QLabel* timeTip = nullptr;
    QWidget* hoverLine = nullptr;
    UlvoTimeField* hourField = nullptr; // may be null
};

// The vertical time scale of the shown day: six zoom levels, hour labels and ticks that
// follow 23- and 25-hour days, the recording and event bars, the slider's handle, and the
// time tip that follows the pointer. Times run downwards; the strip's rows convert to
// times and back here. Owned by the window; GUI thread.
class TimelineScale : public QObject
{
    Q_OBJECT
public:
    static constexpr int kZoomLevels = 6;

    TimelineScale(TimelineHost* host, const TimelineStripWidgets& widgets, QObject* parent = nullptr);

    // The shown day, [dayStart, dayEnd) in seconds since the epoch.
    void SetDayBounds(int dayStart, int dayEnd);
    int GetDayStart() const { return m_dayStart; }
    int GetDayEnd() const { return m_dayEnd; }
    int GetDayHours() const { return m_dayHours; }
    int GetDstHour() const { return m_dstHour; }
    int GetZoomLevel() const { return m_zoomLevel; }
    int GetVisibleHours(int level) const;
    int GetTickIntervals(int level) const;
    static int GetLabelStep(int level);

    void SetZoomLevel(int level);
    void UpdateDayLength();
    void UpdateHourLabels();
    void UpdateScaleBars();
    void UpdateSegments();

    // The visible window of the day: start W0 and span S in seconds.
    qint64 GetWindowStart() const;
    int GetWindowSpan() const;
    int TimeToSliderValue(qint64 time) const;
    // The time at a row of the strip; rows above the scale give the window start.
    int PosToTime(int y) const;

    // Keeps the cells' current times and the slider's handle in step with the players.
    void UpdateSliderTime();
    void ShowHoverTime(int y);
    void UpdateHoverLabel();
    void SetLabelTime(int time, QLabel* label) const;
    // Scrolls a zoomed scale to the hour of the focused cell's position.
    void ScrollToFocusedTime();

    // Pointer input the window forwards: a move at a point in window coordinates mapped
    // from the content area; the wheel's scroll step (-1 up, +1 down, 0 none).
    void HandleStripMouseMove(const QPoint& windowPos);
    static int WheelStep(int delta);
    void HandleWheel(const QPoint& windowPos, int delta);
    // The strip's rows start below its top: a window point as a strip row.
    int StripRowOf(const QPoint& windowPos) const;

    bool IsHover() const { return m_hover; }
    bool IsDragging() const { return m_dragging; }
    bool IsHandleHit() const { return m_handleHit; }

public slots:
    void SlotSliderPressed();
    void SlotSliderReleased();
    void SlotSliderHitAtPoint(int PosY);
    void SlotSliderLeaveHit();
    void SlotScrollBarChanged(int Value);
    void SlotBtnTimespanMinusClicked();
    void SlotBtnTimespanPlusClicked();

private:
    int StripHeight() const;
    int ScrollValue() const;
    bool InDay(qint64 time) const { return m_dayStart <= time && time <= m_dayEnd; }
    int CellPosition(int cell) const;
    void PlaceSlider(bool inDay);
    void HideHover();
    bool IsOverBars(const QPoint& stripPos) const;

    TimelineHost* m_host;
    TimelineStripWidgets m_w;
    int m_visibleHours[kZoomLevels] = {24, 12, 8, 4, 2, 1};
    int m_tickIntervals[kZoomLevels] = {24, 24, 32, 24, 12, 12};
    int m_zoomLevel = 0;
    int m_dayStart = 0;
    int m_dayEnd = 86400;
    int m_dstHour = -1;
    int m_dayHours = 24;
    bool m_hover = false;
    bool m_dragging = false;
    bool m_handleHit = false;
};
