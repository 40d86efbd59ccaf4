#pragma once
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Json/JsonValue.h"
#include "main/app/Timeline/SeekTarget.h"
#include "main/app/Timeline/TimelineSeek.h"
#include "main/misc/View/ViewLayout.h"
#include "media/src/GlobalInfoBase.h"

#include <QList>
#include <QMap>
#include <array>
#include <memory>

class ArchLayoutInfo;
class CallbackThread;
class QPushButton;
class TimelineView;
class TimelineViewController;
class UlvoMpeg4Player;

// The timeline app (app type 2): plays the recordings of up to 100 cameras of one
// timeline layout for one day side by side. The 100 tiles, their players and their
// controllers are made once and re-targeted by every layout change. Seeks run one at a
// time on the window's worker thread; seeks asked for meanwhile are parked and replayed
// when the running one reports back. GUI thread, except what the seek job calls
// (StopView, OpenSection).
class TimelineWidget : public UlvoAppWindow
{
    Q_OBJECT
public:
    static constexpr int CELL_COUNT = TimelineSeekState::CELL_COUNT;
    static constexpr int APP_TYPE = 2;

    explicit TimelineWidget(const Json::Value& launchParam);
    ~TimelineWidget() override;

    // The app window.
    bool HasHelp() override { return true; }
    void Activate() override;
    void Deactivate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    void SetInitParam(const Json::Value& param) override;
    bool IsCloseBlocked() override { return false; }
    void ResetState() override;
    void PreloadData() override;
    // Logout: the window keeps no full-screen state of its own yet, so nothing is left to undo.
    void Abort() override {}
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
    void FilterLayoutChannels();
    void ChangeLayout(int layoutId);
    // Asks the server whether the layout may be opened; opens it, or the default layout.
    void CheckLayoutValid(int layoutId);
    const QList<int>& GetCellIndices() const { return m_CellIndices; }
    ViewLayout& GetLayout() { return m_Layout; }
    int GetArchId() const { return m_nArchId; }
    // Display flags of the window: they survive every layout change.
    void SetDisplayFlags(bool showInfo, bool fixedRatio);
    QPushButton* GetInfoButton() const { return m_pInfoButton; }
    QPushButton* GetFixedRatioButton() const { return m_pFixedRatioButton; }

    // Cells.
    TimelineView* GetView(int cell) const;
    TimelineViewController* GetController(int cell) const;
    UlvoMpeg4Player* GetPlayer(int cell) const;
    void SetViewChannel(int cell, const SrcItemInfo& channel, const ChannelInfo& layoutChannel);
    int GetFocusedCell() const { return m_SeekState.focusedCell; }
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

    // Playback.
    TimelineSeekState& GetSeekState() { return m_SeekState; }
    TimeSourceRecord& GetPlayClock() { return m_PlayClock; }
    void SetDay(int dayStart, int dayEnd);
    int GetPlayState() const { return m_nPlayState; }
    int GetRateLevel() const { return m_nRateLevel; }
    bool IsSyncMode() const { return m_SeekState.syncMode; }
    bool IsSeekRunning() const { return m_blSeekRunning; }
    bool IsBusy() const { return m_blBusy; }
    const SeekTargetMap& GetPendingSeeks() const { return m_PendingSeeks; }
    void SeekViews(const SeekTargetMap& targets, int after);
    void SeekAllViews(int time, int after);
    // Any thread: stops the cell (-1: all) and masks its tile through the GUI thread.
    void StopView(int cell);
    // Seek job thread: opens the cell's section at the offset and plays it.
    bool OpenSection(int sectionIndex, int offsetMs, int cell);
    void StopAll(bool hideHover);
    void UpdateTimeTexts();
    void SeekFocused(int time, bool focusedOnly);
    void ApplyRate();
    void StepFrameSingle(int cell, bool forward);
    void StepFrameSync(bool forward);
    void StepSection(int cell, int direction);
    void RefreshPlayState();
    // One tick of the 500 ms play timer: moves cells across section ends and stops the
    // window when nothing is left to play.
    void OnPlayTick();

signals:
    // Emitted when a seek job has been posted (tests and the benchmark wait on it).
    void SigSeekPosted();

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

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool AnyPlayerActive() const;
    int CellPlayerState(int cell) const;
    void StopWindow();
    // The cells' current times from their players' positions.
    void UpdateCellTimes();
    void CheckLayoutDone(bool ok, const Json::Value& data);
    void SetSideContentEnabled(bool enabled);
    void ResetAllViews();

    std::unique_ptr<CallbackThread> m_pWorker;
    std::array<UlvoMpeg4Player*, CELL_COUNT> m_Players{};
    QList<TimelineView*> m_Views;
    std::vector<std::unique_ptr<TimelineViewController>> m_Controllers;
    QPushButton* m_pInfoButton = nullptr;
    QPushButton* m_pFixedRatioButton = nullptr;
    int m_nCurrentLayoutId = -1;
    bool m_blActive = false;
    bool m_blSeekRunning = false;
    int m_nPlayState = 2;
    int m_nSeekBackMode = 2;
    int m_nRateLevel = 3;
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
