#pragma once
#include "media/common_lib/src/DoubleClickFilter.h"
#include "media/common_lib/src/ImgProcess/AnalyticsZone.h"
#include "media/common_lib/src/ImgProcess/DetectResult.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "media/common_lib/src/UlvoOSDButton.h"
#include <QElapsedTimer>
#include <atomic>
#include <QImage>
#include <QMutex>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <atomic>

class AnalyticsTile;
class Detection;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;
class UlvoListener;
class UlvoMpeg4Player;
class VideoView;

// Client-side video analytics of one tile: binds to the tile's engine player and its
// WidgetView, sees every shown picture through the player's picture hook, runs one
// detector on them (live at most every 100 ms, in smart search on every step x 10-th
// picture), lets the user edit the zone over the view and draws zone, detections and
// counters into the view's overlay picture and a transparent paint area on top.
//
// Threads: OnPictureShown runs on the player's display thread; everything else on the
// GUI thread. m_ProcessMutex guards the detector and m_Result, m_ZoneMutex the zone's
// mask and region, m_PlayerMutex the player pointer, the smart-search counter and the
// media info (written on the GUI thread, read by the display thread), m_AlarmMutex the
// alarm interval. The GUI thread takes them one at a time, except that stopping a smart
// search closes its alarm under m_ProcessMutex, in the display thread's order (process,
// player, alarm).
class ImgAnalytics : public QObject, public CMediaDataProcess
{
    Q_OBJECT
public:
    enum Usage { USAGE_LIVE = 1, USAGE_SMART_SEARCH = 2, USAGE_SETTINGS = 3 };
    enum State { STATE_IDLE = 0, STATE_READY = 1, STATE_ANALYSING = 2 };
    enum EditFlag { EDIT_GRID = 1, EDIT_OBJECT_BOX = 2, EDIT_LINE = 4, EDIT_QUADRILATERAL = 8 };
    enum DisplayFlag { SHOW_BOXES = 2, SHOW_TRACKS = 4, SHOW_LINE = 8 };
    enum IntParam { PARAM_DIRECTION = 18, PARAM_DWELL = 118 };
    enum AlertIcon { ALERT_BLINK_OFF = -1, ALERT_SHOWN = 1, ALERT_CLEARED = 2 };

    static constexpr int LIVE_INTERVAL_MS = 99;
    static constexpr int QUIET_PAINTS_BEFORE_RESTART = 19;

    explicit ImgAnalytics(QObject* parent = nullptr);
    ~ImgAnalytics() override;

    // Picture hook.
    int ProcessPicture(VideoPic* picture) override;
    void OnPictureShown(VideoPic* picture) override;

    // Binding and life cycle.
    bool Init(QObject* container, int usage);
    bool ReleaseDetector();
    bool SetReady();
    bool Start();
    bool Stop();

    // Configuration (GUI thread).
    bool SetAnalyticsType(int type);
    void SetEditMode(int flags);
    bool SetSensitivity(int value);
    void SetIntParam(int key, int value);
    bool SetParam(int value);
    void SetMediaInfo(const MediaInfo& info);
    void SetMode(int flags) { m_nDisplayFlags = flags; }
    void SetObjectSize(int percent);
    void SetRegionString(const QString& text);
    void SetDrawType(int type);
    void ClearZones();
    void ClearRegion();
    bool UpdateVideoSize(QSize size);
    void ApplyViewRect(const QRect& rect);

    // Queries.
    int GetState() const { return m_nState; }
    int GetAnalyticsType() const { return m_nType; }
    int GetEditMode() const { return m_nEditFlags; }
    int GetMode() const { return m_nDisplayFlags; }
    int GetUsage() const { return m_nUsage; }
    int GetSensitivity() const { return m_nSensitivity; }
    int GetDirectionOption() const { return m_nDirectionOption; }
    int GetDwellSeconds() const { return m_nDwellSec; }
    int GetObjectSizePercent() const { return m_nObjectSize; }
    int GetFrameStep() const { return m_nFrameStep; }
    bool HasObjectSize() const;
    bool HasRegion();
    bool HasDetector();
    int GetRegionCell(int column, int row);
    int GetPointParam(int key) const { return m_Zone.GetPointParam(key); }
    QString GetRegionString() const { return m_Zone.GetRegionString(); }
    QRect GetViewRect() const { return m_rectView; }
    QRect GetObjectRect() const { return m_Zone.GetObjectBox(); }
    QRect GetSelectRect() const { return m_Zone.GetSelectRect(); }
    QPoint GetHandleCenter(int index) const;
    const UlvoOSDButton* GetHandle(int index) const;
    int GetLineHighlight() const { return m_nLineHighlight; }
    const MediaInfo& GetOwnMediaInfo() const { return m_MediaInfo; }
    AnalyticsPaintArea* GetPaintArea() const { return m_pPaintArea; }
    // A copy of the detector's last result, read under the processing mutex.
    DetectResult GetResult();
    QRect GetInPanelRect() const { return m_rectInPanel; }
    QRect GetOutPanelRect() const { return m_rectOutPanel; }
    int GetQuietPaints() const { return m_nFramesWithoutAlarm; }

    // Smart search: opens, extends and closes the alarm interval of the clip; a null
    // result closes an open alarm at once.
    void ProcessSmartSearchAlarm(const DetectResult* result);
    // The alert icon blinks while detections go on: 1 s shown, 0.3 s hidden.
    void UpdateAlertIcon(bool detected);
    // The clock of the blinking (milliseconds); tests step it themselves.
    using MsClock = qint64 (*)();
    void SetAlertClock(MsClock clock);

    // Zone editing (the mouse slots call these with points relative to the view).
    void AreaSelection(const QPoint& from, const QPoint& to, bool finished);
    void RememberHandlePositions() { m_Zone.RememberHandlePositions(); }

    // Overlay drawing (GUI thread).
    void Draw();
    void DrawResult(VideoPic* picture, DetectResult* result, bool boxes, bool tracks);
    QPixmap GrabOverlayPixmap(QWidget* widget);
    void ClearOverlay();

signals:
    void SigShowAlertIcon(int Type);
    void SigProcessAlarm(bool blStart, int EventId, int TimeMS);

public slots:
    void SlotDraw(QWidget* pWidget, QPaintEvent* pEvent);
    void SlotHandleResizeView(QWidget* pResizedWidget, QResizeEvent* pEvent);
    void SlotHandleMousePress(QWidget* pWidget, QMouseEvent* pEvent);
    void SlotHandleMouseMove(QWidget* pWidget, QMouseEvent* pEvent);
    void SlotHandleMouseRelease(QWidget* pWidget, QMouseEvent* pEvent);

protected:
    // The detector of an analytics type, null for a type without one; tests put in their own.
    virtual Detection* CreateDetector(int type);

private:
    void InitDetector();
    void ResetAnalysis();
    void AnalyzeFrameForSmartSearch(VideoPic* picture);
    void ApplyDirectionMask();
    void ApplyRegionString();
    void RepaintView();
    void AdoptPaintArea(QWidget* widget);
    void RemoveHook();
    void InstallHook();
    UlvoMpeg4Player* BoundPlayer() const;
    AnalyticsTile* Tile() const;
    void SetCursorKind(int kind);

    // Zone editing steps.
    void SyncButtonsFromZone();
    void SyncZoneFromButtons();
    void PressStep(const QPoint& p);
    void MoveStep(const QPoint& p);
    void ReleaseStep(const QPoint& p);
    bool HitTestShape(const QPoint& p, bool grab);
    void MoveObjectBox(const QPoint& p);
    void MoveShape(const QPoint& p);
    void FlipLineDirection(const QPoint& p);
    void ResetCounterAt(const QPoint& p);
    void HideHandlesForAnalysis();
    void RestoreHandles();

    // What the overlay picture's pixels are made of. A repaint that finds the same inputs
    // while the view still holds the picture it drew last leaves that picture in place:
    // shading the zone's cells pixel by pixel on every repaint cost more than the picture.
    struct OverlayInputs
    {
        const VideoView* view = nullptr;
        QRect rectView;
        int state = -1;
        int usage = 0;
        int type = 0;
        int editFlags = 0;
        int displayFlags = 0;
        bool analysing = false;
        bool hasDetector = false;
        quint64 resultRevision = 0;
        int frameWidth = 0;
        int frameHeight = 0;
        QRegion region;
        bool selecting = false;
        QRect selectRect;
        QRect objectBox;
        bool operator==(const OverlayInputs& other) const;
    };
    OverlayInputs CurrentOverlayInputs(const VideoView* view, bool analysing);
    // Whether drawing the overlay picture while analysing reads the detector's result
    // (tracks, the occlusion frame, the counters) or only the paint area does.
    bool OverlayDrawsResult() const;

    // Drawing steps; a null picture only sets what the paint area shows.
    void DrawResultOn(VideoPic* picture, const DetectResult* result, bool boxes, bool tracks);
    void DrawZoneGrid(VideoPic* picture);
    void DrawObjectBox(VideoPic* picture);
    void DrawCounterLine(VideoPic* picture, const DetectResult* result, bool storePanels);

    MediaInfo m_MediaInfo;
    int m_nUsage = 0;
    QPointer<QObject> m_pContainer;
    QPointer<QWidget> m_pViewWidget;
    QRect m_rectView{0, 0, 0, 0};
    QMutex m_PlayerMutex;
    QMutex m_ProcessMutex;
    QMutex m_AlarmMutex;
    QMutex m_ZoneMutex;
    QPointer<UlvoMpeg4Player> m_pMediaPlayer;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nDisplayFlags = 0;
    int m_nDwellSec = 0;
    int m_nDirectionOption = 0;
    int m_nSensitivity = 1;
    std::atomic<int> m_nState{STATE_IDLE}; // read by the display thread
    int m_nEditFlags = 0;
    int m_nType = 1;
    int m_nObjectSize = 2;
    DetectResult m_Result;
    quint64 m_nResultRevision = 0; // counts writes of m_Result; m_ProcessMutex
    // The inputs of the overlay last handed to the view, and that picture (only compared
    // with the view's, never read: the view's pool owns it).
    OverlayInputs m_OverlayDrawn;
    const VideoPic* m_pOverlayHanded = nullptr;
    int m_nAlarmStart = -1;
    int m_nAlarmEnd = -1;
    bool m_bAlarmOpen = false;
    Detection* m_pDetector = nullptr;
    QImage m_Images[4]; // green arrow, red arrow, first and second fence image
    QRect m_rectInPanel;
    QRect m_rectOutPanel;
    QElapsedTimer m_AlertTimer;
    MsClock m_AlertClock = nullptr;
    qint64 m_nAlertStartMs = 0;
    bool m_bAlertPhase = false;
    int64_t m_nLastAnalysisMs = 0;
    QPointer<AnalyticsPaintArea> m_pPaintArea;
    UlvoListener* m_pListener = nullptr;
    bool m_bRestartLatch = false;
    int m_nFramesWithoutAlarm = 0;
    // Set on the GUI thread, read by the display thread's picture hook and detector set-up.
    std::atomic<int> m_nFrameStep{0};
    int m_nFrameCounter = 0;
    int m_nLastEventId = 0;

    // Zone and editing.
    AnalyticsZone m_Zone;
    UlvoOSDButton m_Handles[4];
    // Each controller remembers the type its last SetEditMode saw; none yet counts as a change.
    int m_nEditModeType = -1;
    int m_nEraseMode = 0;
    bool m_bSelecting = false;
    QPoint m_PressPoint;
    bool m_bBoxDragging = false;
    bool m_bShapeGrabbed = false;
    QPoint m_LastDragPoint;
    int m_nLineHighlight = 0;
    DoubleClickFilter m_DoubleClick;
};
