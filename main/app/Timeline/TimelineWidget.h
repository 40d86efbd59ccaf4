#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Timeline/Scale/SeekTarget.h"
#include "main/app/Timeline/Scale/TimelineHost.h"
#include "main/app/Timeline/TimelineSeek.h"
#include "main/misc/View/Layout/ViewLayout.h"
#include "media/src/GlobalInfoBase.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <functional>
#include <array>
#include <atomic>
#include <memory>

class ArchLayoutInfo;
class CallbackThread;
class LayoutItemComboBox;
class PlaybackWidget;
class QLabel;
class QPushButton;
class QScrollBar;
class TimelineDayLoader;
class TimelineMonthLoader;
class TimelineScale;
class TimelineView;
class TimelineViewController;
class UlvoBaseButton;
class UlvoButton;
class UlvoDatePicker;
class UlvoMpeg4Player;
class UlvoPanel;
class UlvoTimeField;
class UlvoTimelineWidget;
class UlvoTlBarWidget;
class UlvoTlSlider;
class UlvoToggleButton;
class ViewFocusWidget;

// The timeline app (app type 2): plays the recordings of up to 100 cameras of one
// timeline layout for one day side by side. The 100 tiles, their players and their
// controllers are made once and re-targeted by every layout change. Seeks run one at a
// time on the window's worker thread; seeks asked for meanwhile are parked and replayed
// when the running one reports back. GUI thread, except what the seek job calls
// (StopView, OpenSection). The strip's time scale and the day and month loads reach the
// window through TimelineHost.
class TimelineWidget : public UlvoAppWindow, public TimelineHost
{
    Q_OBJECT
public:
    static constexpr int CELL_COUNT = TimelineSeekState::CELL_COUNT;
    static constexpr int APP_TYPE = 2;
    // Layouts number their apps apart from the windows: the live view is 0 and the timeline
    // 1, which its layout choice asks the sort order of and lists its own layouts by.
    static constexpr int LAYOUT_APP_TYPE = 1;

    explicit TimelineWidget(const Json::Value& launchParam);
    ~TimelineWidget() override;

    // The app window.
    bool HasHelp() override { return true; }
    void Activate() override;
    void Deactivate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    // "archId" (int, 0 when absent): the archive task whose recordings the window plays; a
    // window opened for a task titles itself after it and loads its layouts.
    void SetInitParam(const Json::Value& param) override;
    bool IsCloseBlocked() override { return false; }
    void ResetState() override;
    void PreloadData() override;
    // Logout: a window left in full screen gives the screen back.
    void Abort() override;
    // Opens the layout a desktop shortcut names ("param"."itemId") once the server allows it.
    void HandleLaunchParam(const Json::Value& param) override;
    bool IsActive() const { return m_blActive; }

    // Layouts.
    void SetLayoutList(const Json::Value& list) { m_LayoutList = list; }
    const Json::Value& GetLayoutList() const { return m_LayoutList; }
    int GetCurrentLayoutId() const { return m_nCurrentLayoutId; }
    int GetDefLayoutId() const;
    int GetLayoutIndex(int layoutId) const;
    Json::Value GetLayoutJson(int layoutId) const;
    bool IsLayoutListed(int layoutId) const;
    void ChangeLayout(int layoutId);
    // Asks the server whether the layout may be opened; opens it, or the default layout.
    void CheckLayoutValid(int layoutId);
    const QList<int>& GetCellIndices() const { return m_CellIndices; }
    ViewLayout& GetLayout() { return m_Layout; }
    int GetArchId() const { return m_nArchId; }
    // Titles the window after its archive task and shows that task's layouts.
    void LoadArchiveLayouts();
    // Display flags of the window: they survive every layout change.
    void SetDisplayFlags(bool showInfo, bool fixedRatio);
    QPushButton* GetInfoButton() const { return m_pInfoButton; }
    QPushButton* GetFixedRatioButton() const { return m_pFixedRatioButton; }
    QPushButton* GetFullScreenButton() const { return m_pFullScreenButton; }
    QPushButton* GetLayoutEditorButton() const;
    QPushButton* GetSmartSearchButton() const;
    UlvoBaseWindow* GetLayoutEditorWindow() const { return m_pLayoutEditorWin; }

    // Cells.
    TimelineView* GetView(int cell) const;
    TimelineViewController* GetController(int cell) const;
    UlvoMpeg4Player* GetPlayer(int cell) const;
    void SetViewChannel(int cell, const SrcItemInfo& channel, const ChannelInfo& layoutChannel);
    int GetFocusedCell() const override { return m_SeekState.focusedCell; }
    void SetFocusedCell(int cell) { m_SeekState.focusedCell = cell; }
    void PlaceViews(int focusedCell);
    void SetFocusView(int cell);
    void UpdatePairedOsd(int cell);

    // Display settings kept per user on the server, and the layout list of the store.
    void LoadLayoutSetting();
    void LoadLayoutSettingCallback(bool blSuccess, const Json::Value& data);
    void SaveLayoutSetting();
    void ReloadLayoutList(bool silent);
    void UpdateLoadingUI(bool blLoading);
    void ResetControls();

    // Playback.
    TimelineSeekState& GetSeekState() { return m_SeekState; }
    TimeSourceRecord& GetPlayClock() { return m_PlayClock; }
    void SetDay(int dayStart, int dayEnd);
    int GetPlayState() const override { return m_nPlayState; }
    int GetRateLevel() const { return m_nRateLevel; }
    bool IsSyncMode() const override { return m_SeekState.syncMode; }
    bool IsSeekRunning() const override { return m_blSeekRunning; }
    bool IsBusy() const override { return m_blBusy; }
    const SeekTargetMap& GetPendingSeeks() const { return m_PendingSeeks; }
    void SeekViews(const SeekTargetMap& targets, int after) override;
    void SeekAllViews(int time, int after) override;
    // Any thread: stops the cell (-1: all) and masks its tile through the GUI thread. With
    // keepHeld, a tile that holds its last picture for its next recording keeps holding it.
    void StopView(int cell, bool keepHeld = false);
    // Seek job thread: opens the cell's section at the offset and plays it.
    bool OpenSection(int sectionIndex, int offsetMs, int cell);
    void StopAll(bool hideHover) override;
    void UpdateTimeTexts();
    void SeekFocused(int time, bool focusedOnly);
    void ApplyRate();
    void StepFrameSingle(int cell, bool forward);
    void StepFrameSync(bool forward);
    void StepSection(int cell, int direction);
    void RefreshPlayState();
    void UpdateControlStates() override;
    // The go-to fields show t (0: all fields at their first entry).
    void SetGotoTime(int t);

    // The cells as the time scale and the day and month loads see them.
    int GetCellCount() const override { return CELL_COUNT; }
    TimelineCellChannel GetCellChannel(int cell) const override;
    const RecordingSectionList& GetCellSections(int cell) const override;
    const EventSlotRunList& GetCellEventRuns(int cell) const override;
    RecordingSection GetCellCurrentSection(int cell) const override;
    RecordingSection GetCellNextSection(int cell) const override;
    void ClearCellSections(int cell) override;
    void SetCellSections(int cell, const RecordingSectionList& sections, const EventSlotRunList& runs,
                         QPair<int, int> iterators) override;
    int GetCellCurrentTime(int cell) const override;
    void SetCellCurrentTime(int cell, int time) override;
    int GetCellSliderTime(int cell) const override;
    void SetCellSliderTime(int cell, int time) override;
    bool IsCellPlayerStopped(int cell) const override;
    qint64 GetCellPlayTimeMs(int cell) const override;
    int GetCellPlayerState(int cell) const override { return CellPlayerState(cell); }
    QDate GetSelectedDate() const override;
    SeekTargetMap GetRefreshSeekTargets(const QList<int>& cells) override;
    SeekTargetMap TakePendingSeeks() override;
    void SetViewLoading(int view, bool on) override;
    void MarkLoadBusy() override;
    void ShowReplyError(const Json::Value& reply) override;

    // The side panel and the strip.
    void RelayoutAll(bool refocus);
    void LayoutSidePanel();
    void LayoutTimelineStrip();
    void Retranslate() override;
    void RetranslateTooltips();
    // The sync and info buttons' tool tips say what a press would do.
    void UpdateToggleTips();
    void OnViewDoubleClick(const QPoint& point);
    // Full screen of the client for this window: the strip moves to the left edge while
    // the client is full screen; the side panel is hidden by the toggle and shown again
    // by every way out (the toggle, a right click, Escape, deactivation, logout).
    void SetFullScreen(bool on);
    void LeaveFullScreen();
    TimelineScale* GetScale() const { return m_pScale; }
    TimelineDayLoader* GetDayLoader() const { return m_pDayLoader; }
    TimelineMonthLoader* GetMonthLoader() const { return m_pMonthLoader; }
    UlvoDatePicker* GetCalendar() const { return m_pCalendar; }
    PlaybackWidget* GetPlayControls() const { return m_pPlayControls; }
    UlvoToggleButton* GetSyncButton() const { return m_pSyncButton; }
    LayoutItemComboBox* GetLayoutCombo() const { return m_pLayoutCombo; }
    QWidget* GetStrip() const { return m_pStrip; }
    QWidget* GetSidePanel() const { return m_pSidePanel; }
    UlvoTlSlider* GetSlider() const { return m_pSlider; }
    QLabel* GetTimeTip() const { return m_pTimeTip; }
    UlvoTimelineWidget* GetViewBar(int cell) const;
    UlvoTimelineWidget* GetOverallBar() const { return m_pOverallBar; }
    QPushButton* GetGoButton() const;
    QList<UlvoTimeField*> GetGotoFields() const { return {m_pHourField, m_pMinuteField, m_pSecondField}; }

    // One tick of the 500 ms play timer: moves cells across section ends and stops the
    // window when nothing is left to play.
    void OnPlayTick();

signals:
    // Emitted when a seek job has been posted (tests and the benchmark wait on it).
    void SigSeekPosted();
    // A cell stopped from the seek job's thread, to be masked on the GUI thread.
    void SigMaskStoppedCell(int cell);

public slots:
    void SlotSliderSeekBack(int SeekRet);
    void SlotBtnPlayClicked();
    void SlotBtnPauseClicked();
    void SlotBtnSlowRateClicked();
    void SlotBtnFastRateClicked();
    void SlotBtnPrevFrameClicked();
    void SlotBtnNextFrameClicked();
    void SlotBtnPrevEventClicked();
    void SlotBtnNextEventClicked();
    void SlotBtnSyncChecked(bool blChecked);
    void SlotBtnInfoChecked(bool blChecked);
    void SlotBtnFixedRatioChecked(bool blChecked);
    void SlotSelectDefLayout();
    void SlotPreloadLayoutList();
    void SlotNotifyUpdateLayout(QSet<QString> LayoutIdSet, FetchReasonSet ReasonSet);
    void SlotArchivingDeleted(int ArchId);
    void SlotPlayerMask(bool blMask);
    void SlotChangeLayout(int Index);
    void SlotBtnGotoClicked();
    void SlotDateSelected(QDate SelectDate);
    void SlotHandlePanelExpand();
    void SlotToggleFullScreen();
    void SlotOpenLayoutEditor();
    void SlotReleaseChildWin(UlvoBaseWindow* pWin);
    void SlotMaskStoppedCell(int cell);
    void SlotReloadLayoutCmbSortInfo();
    void SlotRunSmartSearch();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool AnyPlayerActive() const;
    int CellPlayerState(int cell) const;
    void StopWindow();
    void CheckLayoutDone(bool ok, const Json::Value& data);
    // The column of side-panel controls while a load or seek runs.
    void SetSideContentEnabled(bool enabled);
    // The controls that need a layout with cells.
    void SetControlsEnabled(bool enabled);
    void ResetAllViews();
    void BuildStrip();
    void BuildSidePanel();
    void WireControls();
    // Playing (0) or paused (1): the state, the time texts and the play controls.
    void ShowPlayState(int state);
    void ShowStopped();
    // After a seek job: the play state its result leads to, side content back, not busy.
    void ShowSeekResult(int SeekRet);
    // The layout change or day load held back while the job ran.
    void RunParkedChanges();
    void FitSidePanels(UlvoPanel* panel);
    QPoint MapFromContentArea(const QPoint& pos) const;
    // The layout editor's and the smart-search buttons show only while their app's opener
    // is installed (the smart search also not for an archive task's recordings).
    void UpdateOpenerButtons();

    std::unique_ptr<CallbackThread> m_pWorker;
    std::array<UlvoMpeg4Player*, CELL_COUNT> m_Players{};
    QList<TimelineView*> m_Views;
    std::vector<std::unique_ptr<TimelineViewController>> m_Controllers;
    ViewFocusWidget* m_pFocusFrame = nullptr;
    // The strip: bars, ticks, hour labels, time tip, slider, hover line, scroll bar.
    QWidget* m_pStrip = nullptr;
    QWidget* m_pStripShadow = nullptr;
    UlvoTimelineWidget* m_pOverallBar = nullptr;
    QList<UlvoTimelineWidget*> m_ViewBars;
    QList<UlvoTlBarWidget*> m_LargeTicks;
    QList<UlvoTlBarWidget*> m_SmallTicks;
    QList<QLabel*> m_UnitsLabels;
    QList<QLabel*> m_TensLabels;
    QLabel* m_pTimeTip = nullptr;
    UlvoTlSlider* m_pSlider = nullptr;
    QWidget* m_pHoverLine = nullptr;
    QScrollBar* m_pScrollBar = nullptr;
    QWidget* m_pUnionIcon = nullptr;
    QWidget* m_pFocusIcon = nullptr;
    QWidget* m_pOverallBarBg = nullptr;
    QWidget* m_pFocusBarBg = nullptr;
    QWidget* m_pSplitLine = nullptr;
    QPushButton* m_pZoomOutButton = nullptr;
    QPushButton* m_pZoomInButton = nullptr;
    // The side panel: day area (calendar, play controls, sync), layout panel, go-to panel.
    QWidget* m_pSidePanel = nullptr;
    QWidget* m_pSideShadow = nullptr;
    QWidget* m_pSideContent = nullptr;
    QWidget* m_pDayArea = nullptr;
    UlvoPanel* m_pLayoutPanel = nullptr;
    UlvoPanel* m_pGotoPanel = nullptr;
    QList<UlvoPanel*> m_Panels;
    LayoutItemComboBox* m_pLayoutCombo = nullptr;
    PlaybackWidget* m_pPlayControls = nullptr;
    UlvoDatePicker* m_pCalendar = nullptr;
    UlvoToggleButton* m_pSyncButton = nullptr;
    QPushButton* m_pInfoButton = nullptr;
    QPushButton* m_pFixedRatioButton = nullptr;
    QPushButton* m_pFullScreenButton = nullptr;
    UlvoButton* m_pLayoutEditorButton = nullptr;
    UlvoButton* m_pSmartSearchButton = nullptr;
    QPointer<UlvoBaseWindow> m_pLayoutEditorWin;
    std::function<void(QObject*, QEvent*)> m_LayoutEditorEvents;
    UlvoTimeField* m_pHourField = nullptr;
    UlvoTimeField* m_pMinuteField = nullptr;
    UlvoTimeField* m_pSecondField = nullptr;
    UlvoButton* m_pGoButton = nullptr;
    TimelineScale* m_pScale = nullptr;
    TimelineDayLoader* m_pDayLoader = nullptr;
    TimelineMonthLoader* m_pMonthLoader = nullptr;
    bool m_blConstructed = false;
    // The last load of the display settings failed or could not be read: nothing is saved.
    bool m_blLayoutSettingUnread = false;
    int m_nCurrentLayoutId = -1;
    bool m_blActive = false;
    bool m_blSeekRunning = false;
    // A layout change asked for while a seek job ran; applied when the job reports back.
    bool m_blLayoutParked = false;
    int m_nParkedLayoutId = 0;
    int m_nPlayState = 2;
    int m_nSeekBackMode = 2;
    // Changed on the GUI thread, read by the seek tasks that open sections.
    std::atomic<int> m_nRateLevel{3};
    bool m_blBusy = false;
    QList<int> m_CellIndices;
    SeekTargetMap m_PendingSeeks;
    ViewLayout m_Layout;
    Json::Value m_LayoutList;
    int m_nArchId = 0;
    int m_nUiTimer = 0;
    int m_nCheckLayoutReq = 0;
    int m_nCheckLayoutId = -1;
    ArchLayoutInfo* m_pArchLayouts = nullptr;
    TimeSourceRecord m_PlayClock;
    TimelineSeekState m_SeekState;
};
