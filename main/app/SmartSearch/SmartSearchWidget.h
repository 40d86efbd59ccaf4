/*
 * Joins a day timeline, a player, an analytics object and a results panel in one search window,
 * and passes seeks from the GUI to a worker thread. A seek is a pair of time and flag held in a
 * queue; a small task object carries the time to the seek thread, calls back into the window's
 * SeekVideo and keeps the int it returns. Camera, month and day data come in through callbacks
 * that take an ok flag and JSON. The window's state is plain, unsynchronised fields, apart from
 * one atomic closing flag that both threads may use.
 */
#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/UlvoDevInfo.h"
#include "lib/Network/FunctionBase.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "main/app/SmartSearch/Day/DayRecording.h"
#include "main/app/SmartSearch/Day/TqAdvSettings.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QPointer>
#include <atomic>
#include <memory>

// Forward declarations are enough for the pointer members. UlvoDevInfo and TqAdvSettings are held
// by value, so their headers have to be included above.
class CallbackThread;
class CamTreeComboBox;
class ImgAnalytics;
class QAbstractButton;
class QButtonGroup;
class QLabel;
class QPushButton;
class QScrollBar;
class QStandardItem;
class SmartSearchAdvSettingsWin;
class SmartSearchResultsPanel;
class SmartSearchTlSlider;
class SmartSearchView;
class SmartSearchViewController;
class UlvoBaseButton;
class UlvoComboBox;
class UlvoDashLine;
class UlvoDateField;
class UlvoDatePicker;
class UlvoMpeg4Player;
class UlvoPanel;
class UlvoShadowButton;
class UlvoTimeField;
class UlvoTimelineWidget;
class UlvoTlBarWidget;

// Where a seek goes: a time (seconds since the epoch) and whether a time between
// recordings moves on to the next one.
using SmartSearchSeek = QPair<qint64, bool>;

// The Smart Search app (app type 20): one camera's recordings of one day played fast
// through the client's analytics inside a zone the operator draws; every hit is listed in
// the results panel. The window picks server, camera and day, draws the day's column
// (zoom, slider, time tip), seeks on its own seek thread one request at a time, and runs
// the search on a 100 ms tick. GUI thread, except SeekVideo (the seek thread).
class SmartSearchWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static const int APP_TYPE = 20;
    // Also the starting value of m_nPlayRate, so changing it changes the rate a new window begins
    // with.
    static constexpr int PLAY_RATE = 100;

    explicit SmartSearchWidget(const Json::Value& launchParam);
    // Has to be defined where CallbackThread is a complete type: m_pSeekThread is a unique_ptr to
    // a class that is only declared here, and an inline or defaulted destructor would not compile
    // in files that include just this header.
    ~SmartSearchWidget() override;

    void Activate() override;
    void Deactivate() override;
    void ResetState() override;
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    // Only lifts the mask through the inherited slot; it does not itself touch the play state, the
    // seek queue or the hits.
    void Abort() override { SlotUnmask(); }

    // Runs on the seek thread: opens the recording at `time` (1) or stops the tile (0).
    int SeekVideo(qint64 time);

    // For the window's users and tests.
    SmartSearchView* GetView() const { return m_pView; }
    SmartSearchViewController* GetController() const { return m_pController; }
    SmartSearchResultsPanel* GetResultsPanel() const { return m_pResultsPanel; }
    UlvoComboBox* GetServerCombo() const { return m_pServerCombo; }
    CamTreeComboBox* GetCameraTree() const { return m_pCameraTree; }
    UlvoDatePicker* GetDatePicker() const;
    UlvoComboBox* GetTypeCombo() const { return m_pTypeCombo; }
    UlvoComboBox* GetSensitivityCombo() const { return m_pSensitivityCombo; }
    UlvoComboBox* GetObjectSizeCombo() const { return m_pObjectSizeCombo; }
    UlvoComboBox* GetDwellCombo() const { return m_pDwellCombo; }
    QList<UlvoShadowButton*> GetZoneButtons() const { return m_ZoneButtons; }
    UlvoBaseButton* GetPlayButton() const { return m_pPlayButton; }
    UlvoBaseButton* GetStopButton() const { return m_pStopButton; }
    UlvoBaseButton* GetListButton() const { return m_pListButton; }
    QWidget* GetBadge() const { return m_pBadge; }
    SmartSearchTlSlider* GetSlider() const { return m_pSlider; }
    QScrollBar* GetZoomScrollBar() const { return m_pScrollBar; }
    QList<QLabel*> GetTensLabels() const { return m_TensLabels; }
    QList<QLabel*> GetUnitsLabels() const { return m_UnitsLabels; }
    UlvoTimeField* GetHourField() const { return m_pHourField; }
    // A reference to the live settings, so a caller that needs the values from before a later
    // change must copy them.
    const TqAdvSettings& GetAdvSettings() const { return m_AdvSettings; }
    qint64 GetEndInstant() const { return m_EndInstant; }
    // Refers to the live list, not a copy. Do not keep iterators into it across calls that may add
    // or clear hits.
    const QList<QStandardItem*>& GetHits() const { return m_Hits; }
    int GetPlayState() const { return m_nPlayState; }
    int GetZoomLevel() const { return m_nZoomLevel; }
    qint64 GetDayStart() const { return m_DayStart; }
    qint64 GetDayEnd() const { return m_DayEnd; }
    int GetDayHours() const { return m_nDayHours; }
    int GetChangeHour() const { return m_nChangeHour; }
    bool IsActivated() const { return m_blActivated; }
    bool IsLoading() const { return m_blLoading; }
    bool IsSeekInProgress() const { return m_blSeekInProgress; }
    bool IsSearched() const { return m_blSearched; }
    bool IsMonthJump() const { return m_blMonthJump; }
    int GetSeenHits() const { return m_nSeenHits; }
    // Returns a snapshot: seeks queued or removed afterwards do not show in it, and changing it
    // leaves the window's queue alone.
    QList<SmartSearchSeek> GetSeekQueue() const { return m_SeekQueue; }
    // The window keeps ownership; a caller must not delete the thread or hold the pointer beyond
    // the window's life.
    CallbackThread* GetSeekThread() const { return m_pSeekThread.get(); }
    ImgAnalytics* GetAnalytics() const { return m_pAnalytics; }
    // Turns null by itself once the settings window is destroyed, so test it before each use.
    QPointer<SmartSearchAdvSettingsWin> GetAdvSettingsWin() const { return m_pAdvWin; }

    // Search steps the buttons, the timeline and the tick run.
    bool StartSearch();
    void StopSearch();
    void FinishSearch();
    bool NextAvailableDay();
    bool CheckEndTime();
    bool CheckZone();
    void ScheduleSkip();
    // The request comes by reference. If it is an entry of m_SeekQueue, copy it before removing
    // that entry, or the reference dangles.
    void SeekTo(const SmartSearchSeek& request);
    void LoadDay(int loadType);
    void SetZoom(int level);
    void SkipHour(bool forward);
    void SearchTick();

signals:
    void SigShowViewMask(bool blVideoMask, bool blShowInfo);

public slots:
    void SlotLoadMonth();
    void SlotDateSelected(QDate SelectDate);
    void SlotFieldSetSizeChanged();
    void SlotAnalyticsTypeChanged();
    void SlotSetZoneOperation(QAbstractButton* pButton);
    void SlotBtnTimespanMinusClicked();
    void SlotBtnTimespanPlusClicked();
    void SlotScrollBarChanged(int Value);
    void SlotSliderPressed();
    void SlotSliderReleased();
    void SlotSliderHitAtPoint(int PosY);
    void SlotSliderLeaveHit();
    // Runs on the GUI thread, so it may touch widgets, which SeekVideo on its own thread must not
    // do directly.
    void SlotSliderSeekBack(int SeekRet);
    void SlotPausePlayerAfterShowFrame();
    void SlotHandlePanelExpand();
    void SlotBtnGotoClicked();
    void SlotSetResultsPanelVisible(bool blVisible);
    void SlotClearAllAlarms();
    // TimeMS is an int: a full day is 86,400,000 ms and fits below 2,147,483,647, but milliseconds
    // since the epoch would overflow it.
    void SlotProcessAlarm(bool blStart, int EventId, int TimeMS);
    void SlotOpenAdvSettingsWin();
    void SlotApplyAdvSettings(TqAdvSettings AdvSettings);

protected:
    // One handler serves the tick, month and day timers, so it has to compare the event's timer id
    // with the three stored ids.
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Construction.
    void BuildPanels();
    void BuildTimeline();
    void BuildPlayerArea();
    void BuildConfigureCombos();
    void Wire();
    // Source.
    void FillServerCombo();
    void FillCameraTree();
    void SelectLaunchDate();
    void OnCameraActivated();
    void RequestCamera();
    void CameraListCallback(bool ok, const Json::Value& data);
    void ApplyCamera(const UlvoDevInfo& camera);
    // Layout.
    void LayoutAll();
    void LayoutTimeline();
    void LayoutPlayerArea();
    void ExpandPanels(UlvoPanel* expanding);
    void UpdateBadge();
    // Shared state steps.
    void EnableControls(bool on);
    void EnableSource(bool on);
    bool CanPlay() const;
    void UpdateButtons();
    void SetPlayState(int state);
    void UpdateInfoText();
    void UpdateAnalyticsControls();
    void ResetToIdle();
    void StopViewAndAlarm(bool clearPicture);
    // Day and timeline.
    void LoadMonthCallback(bool ok, const Json::Value& data);
    // Gets the request and a context besides the answer, unlike the month callback, so the handler
    // can tell what was asked even if the window's fields have changed since.
    void LoadDayCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr context);
    // Takes the seek by value, so it stays valid even if m_SeekQueue changes during this step.
    void AfterDayLoad(int loadType, SmartSearchSeek request);
    void ComputeDayBounds();
    void ParseDay(const Json::Value& data, bool reload);
    void UpdateHourLabels();
    void UpdateTicks();
    void RedrawTimeline();
    void ResetTimeline();
    void ScrollToCurrentHour();
    void UpdateSliderFromPlayer();
    void ShowTimeTip(int y);
    void UpdateTimeTipFromSlider();
    void SetSeekFields(qint64 time);
    int ColumnHeight() const;
    int ScrollValue() const;
    qint64 WindowStart() const;
    int SpanHours() const;
    // In milliseconds, while m_DayStart, m_DayEnd and seek times are in seconds. Convert before
    // comparing: 86400 s is 86,400,000 ms.
    qint64 PlayerTimeMs() const;
    // The offset is in milliseconds, so a point 90 seconds into a recording is 90000.
    bool OpenRecording(int index, int offsetMs);
    bool IsAnalysing() const;
    QString FormatTime(qint64 time, const QString& format) const;
    qint64 DisplayDayStart(const QDate& date) const;

    // Raw pointers here and below start null and the getters return them unchecked. The destructor
    // does not free them by itself; they need a Qt parent or an explicit delete.
    SmartSearchView* m_pView = nullptr;
    UlvoMpeg4Player* m_pPlayer = nullptr;
    SmartSearchViewController* m_pController = nullptr;
    ImgAnalytics* m_pAnalytics = nullptr;
    SmartSearchResultsPanel* m_pResultsPanel = nullptr;
    // The thread must have finished with the window before the destructor body ends. Members are
    // destroyed in reverse order, so m_blClosing and m_SeekQueue, declared further down, are gone
    // before this pointer releases the thread.
    std::unique_ptr<CallbackThread> m_pSeekThread;
    // The launch parameters ("HbId", "CamId", "MountId", "StartTime"), until the first day load.
    Json::Value m_Launch;
    TqAdvSettings m_AdvSettings;
    QPointer<SmartSearchAdvSettingsWin> m_pAdvWin;
    Json::Value* m_pCameraJson = nullptr;
    UlvoDevInfo m_CurrentDev;
    // Holds bare item pointers. Items that a QStandardItemModel deletes, by clearing or removing
    // rows, would dangle here, so drop them from this list at the same time.
    QList<QStandardItem*> m_Hits;
    QList<SmartSearchSeek> m_SeekQueue;
    QList<UlvoPanel*> m_Panels;

    // Left column.
    QWidget* m_pLeftColumn = nullptr;
    QWidget* m_pPanelsContainer = nullptr;
    QWidget* m_pLeftShadow = nullptr;
    UlvoPanel* m_pSourcePanel = nullptr;
    UlvoPanel* m_pConfigurePanel = nullptr;
    UlvoPanel* m_pZonePanel = nullptr;
    UlvoPanel* m_pSeekPanel = nullptr;
    UlvoComboBox* m_pServerCombo = nullptr;
    CamTreeComboBox* m_pCameraTree = nullptr;
    UlvoDateField* m_pDateField = nullptr;
    UlvoComboBox* m_pTypeCombo = nullptr;
    UlvoComboBox* m_pSensitivityCombo = nullptr;
    UlvoComboBox* m_pObjectSizeCombo = nullptr;
    UlvoComboBox* m_pDwellCombo = nullptr;
    UlvoBaseButton* m_pSettingsButton = nullptr;
    QList<UlvoShadowButton*> m_ZoneButtons;
    QButtonGroup* m_pZoneGroup = nullptr;
    UlvoTimeField* m_pHourField = nullptr;
    UlvoTimeField* m_pMinuteField = nullptr;
    UlvoTimeField* m_pSecondField = nullptr;
    UlvoShadowButton* m_pGotoButton = nullptr;

    // Timeline column.
    QWidget* m_pTimelineColumn = nullptr;
    QScrollBar* m_pScrollBar = nullptr;
    QWidget* m_pColumnShadow = nullptr;
    QWidget* m_pSliderBg = nullptr;
    UlvoTimelineWidget* m_pBar = nullptr;
    SmartSearchTlSlider* m_pSlider = nullptr;
    QList<UlvoTlBarWidget*> m_LongTicks;
    QList<UlvoTlBarWidget*> m_ShortTicks;
    // Hour numbers are split over two label lists: for hour 17 the tens label holds 1 and the
    // units label 7.
    QList<QLabel*> m_TensLabels;
    QList<QLabel*> m_UnitsLabels;
    QLabel* m_pTimeTip = nullptr;
    UlvoDashLine* m_pDashLine = nullptr;
    QWidget* m_pSplit = nullptr;
    QPushButton* m_pMinusButton = nullptr;
    QPushButton* m_pPlusButton = nullptr;

    // Player area.
    QWidget* m_pPlayerArea = nullptr;
    QWidget* m_pButtonBar = nullptr;
    UlvoBaseButton* m_pPlayButton = nullptr;
    UlvoBaseButton* m_pStopButton = nullptr;
    UlvoBaseButton* m_pNextButton = nullptr;
    UlvoBaseButton* m_pPrevButton = nullptr;
    UlvoBaseButton* m_pListButton = nullptr;
    QWidget* m_pBadge = nullptr;

    // State.
    bool m_blActivated = false;
    // A plain bool, so it belongs to the GUI thread. Reading or writing it from SeekVideo would be
    // a data race.
    bool m_blSeekInProgress = false;
    bool m_blSearched = false;
    bool m_blIgnoreNextSeek = false;
    int m_nPlayState = 2;
    int m_nPlayRate = PLAY_RATE;
    int m_nZoomLevel = 0;
    // The three day defaults agree: 86400 - 0 seconds, divided by 3600, is 24 hours. Keep them in
    // step when one changes; a local day with a clock change lasts 23 or 25 hours.
    qint64 m_DayStart = 0;
    qint64 m_DayEnd = 86400;
    int m_nDayHours = 24;
    int m_nChangeHour = 0;
    bool m_blLoading = false;
    bool m_blMonthJump = false;
    // Qt timer ids are never 0 for a running timer, so 0 can mark a stopped one. Reset the id
    // together with killTimer.
    int m_nTickTimer = 0;
    int m_nMonthTimer = 0;
    int m_nDayTimer = 0;
    int m_nMonthRequest = 0;
    int m_nDayRequest = 0;
    qint64 m_MonthStart = 0;
    // Starts at -1, so a camera with id 0 still differs from the initial value.
    int m_nAnalyticsCamera = -1;
    int m_nSeenHits = 0;
    bool m_blMouseOverTimeline = false;
    bool m_blSliderPressed = false;
    bool m_blSliderHit = false;
    QPoint m_LastMousePos;
    int m_nNormalWidth = 0;
    qint64 m_EndInstant = 0;
    bool m_blConstructed = false;
    // Set first thing on closing: a seek waiting for its GUI step stops waiting.
    std::atomic<bool> m_blClosing{false};
};

// A seek of the smart search as a task of its seek thread.
class SmartSearchSeekVideoFunc : public FunctionBase
{
public:
    // Keeps a bare pointer to the window, which must therefore outlive the task.
    SmartSearchSeekVideoFunc(SmartSearchWidget* window, qint64 time) : m_pWindow(window), m_Time(time) {}
    // Blocks the seek thread until SeekVideo returns; only then is the result stored.
    void Execute() override { m_nResult = m_pWindow->SeekVideo(m_Time); }
    // Read it only after Execute has ended. Before that it gives 0, the same value as a stopped
    // tile.
    int GetResult() override { return m_nResult; }

private:
    SmartSearchWidget* m_pWindow;
    // Only the time travels with the task. For a seek of (1700000000, true) SeekVideo receives
    // 1700000000, and the flag is not passed to it.
    qint64 m_Time;
    int m_nResult = 0;
};
