#pragma once
#include <functional>
#include "gui/Window/UlvoWindow.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Joystick/JoystickTypes.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/TwoWayAudio/UlvoBaseAudioOut.h"
#include "main/app/Liveview/Alert/AnalyticsSettings.h"
#include "main/app/Liveview/Window/JoyFocusAxis.h"
#include "main/app/Liveview/Window/LayoutSequence.h"
#include "main/misc/PlayerController/MultiStreamController.h"
#include "main/misc/View/Layout/ViewLayout.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/src/ChannelInfo.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QTimer>
#include <climits>
#include <memory>

class AlertCtrlAgent;
class AlertPanel;
class CamStatusSubscription;
class NullAudioOut;
class PtzActionHelper;
class PtzControllerPanel;
class QProgressBar;
class QSlider;
class UlvoAudioButton;
class LayoutItemComboBox;
class MediaView;
class LiveviewView;
class QLabel;
class UlvoBaseButton;
class UlvoButton;
class UlvoElideLabel;
class UlvoPanel;
class UlvoToggleButton;
class UlvoTreeComboBox;
class ViewFocusWidget;

// The live-view app window (app type 1): one layout of the user's live-view layouts as a
// grid of cells, a left column of six collapsible side panels over a clock, and the
// layout choice with its sequences. The desktop drives its life cycle; everything runs on
// the GUI thread, and replaced cells are destroyed by their own workers.
class LiveviewWidget : public UlvoAppWindow, public MultiStreamWindow
{
    Q_OBJECT
public:
    static constexpr int APP_TYPE = 1;
    static constexpr int RECONNECT_INTERVAL_MS = 10000;
    static constexpr int CLOCK_INTERVAL_MS = 500;
    static constexpr int TRIGGER_FLUSH_MS = 500;
    // Layout ids below 0: -2 is the empty layout, any other means no accessible layout.
    static constexpr int EMPTY_LAYOUT_ID = -2;
    enum { PANEL_LAYOUT, PANEL_ALERT, PANEL_STREAM, PANEL_PTZ, PANEL_DO, PANEL_AUDIO, PANEL_COUNT };

    explicit LiveviewWidget(const Json::Value& params);
    ~LiveviewWidget() override;

    // The desktop's life cycle.
    void Activate() override;
    void Deactivate() override;
    void ResetState() override;
    void Retranslate() override;
    void OnEvent(QObject* target, QEvent* event) override;
    void PreloadData() override;
    void HandleLaunchParam(const Json::Value& params) override;
    void Abort() override;
    // The window's own close check decides (running manual recordings).
    bool IsCloseBlocked() override { return true; }

    // Layouts.
    void DoChangeLayout(int id, bool fromSequence);
    int GetDefaultLayoutId() const;
    int FindLayoutIndex(int id) const;
    bool IsLayoutInList(int id) const;
    // The layout of the id in the window's list (the empty layout's record for EMPTY_LAYOUT_ID,
    // null for any other): a reference, valid until the list is replaced, for a copy of a layout
    // of camera groups with their members is a tenth of a second of the GUI thread.
    const Json::Value& GetLayoutJson(int id) const;
    void RequestLayoutCheck(int id);
    void ReloadLayoutList(bool comboOnly);
    bool HasManualRecordingView();

    // Cells.
    MediaView* CreateView(int kind);
    void SetLayout();
    void ResetViewsForLayoutChange();
    void PlayVideo(int location, bool inSequence);
    void ReconnectAbnormalCamera();
    void UpdateViewGeometry();
    void PlaceFocusFrame();
    int GetOneScreenIndex();
    bool IsTileShownAlone(const QWidget* tile) const override;
    MultiStreamController* FocusedStreamController() const;

    // Focus and input.
    void DoFocusView(int NewFocus, bool blForce);
    int FocusAt(const QPoint& windowPos);
    int TileAt(const QPoint& contentPos) const;
    void MoveFocusByKey(int key);
    bool IsTilePlayable(int index);
    bool IsFocusedTileLive();
    bool IsJoystickPtzMode() const { return m_blJoystickPtz; }
    void LeaveFullScreen();

    // The focused cell's context of the side panels.
    bool UpdateFocusedChannel();
    void RefreshFocusPanels(bool changed);
    void SyncDigitalZoom(bool live);
    void SetDigitalZoomFlag(bool enabled);
    void UpdatePresetPatrolCombos(bool changed);
    void FillPresetCombo();
    void FillPatrolCombo();
    void UpdateDigitalOutputCombo(bool changed);
    bool IsSequenceContext();
    const ChannelInfo& GetFocusedChannel() const { return m_FocusedChannel; }
    bool GetDigitalZoomFlag() const { return m_blDigitalZoom; }
    UlvoTreeComboBox* GetPresetCombo() const { return m_pPresetCombo; }
    UlvoTreeComboBox* GetPatrolCombo() const { return m_pPatrolCombo; }
    UlvoTreeComboBox* GetDoCombo() const { return m_pDoCombo; }
    UlvoToggleButton* GetDoTriggerButton() const { return m_pDoTriggerBtn; }
    UlvoTreeComboBox* GetStreamCombo() const { return m_pStreamCombo; }

    // PTZ of the focused cell.
    // The tile's helper, made (with its action helper) on first use.
    PtzActionHelper* GetPtzHelper(MediaView* view);
    PtzActionHelper* FindPtzHelper(MediaView* view) const;
    PtzActionHelper* GetFocusedPtzHelper();
    void UpdatePtzPadEnabled(bool live);
    void SendFocusedPtz(int command, bool blStart, int speed);
    // Stops the move a pad control held down, or the joystick, started and whose release
    // will not come (the window closing, going to its pool or to the task bar).
    void EndHeldPtz();
    bool OnJoyPanTilt(int ValueX, int ValueY, int Speed);
    bool OnJoyZoom(int ValueZ);
    bool OnJoyDigitalPanTilt(int ValueX, int ValueY);
    bool OnJoyDigitalZoom(int ValueZ);
    PtzControllerPanel* GetPtzPad() const { return m_pPtzPad; }
    int GetLastPtzCommand() const { return m_nLastPtzCmd; }
    void SetLastJoyPtzMs(qint64 ms) { m_nLastJoyPtzMs = ms; }

    // Display settings and the windows the layout panel opens.
    void LoadLayoutSetting();
    void LoadLayoutSettingCallback(bool blSuccess, const Json::Value& data);
    void SaveLayoutSetting();
    void ApplySettingsToActions();
    void ApplyShowInfo(bool on);
    void ApplyFixedRatio(bool on);
    void SetToolTips();
    bool IsShowInfo() const { return m_blShowInfo; }
    bool IsFixedRatio() const { return m_blFixedRatio; }

    // Stream profiles and audio of the focused tile.
    void UpdateAudioPanel(bool blReset);
    UlvoElideLabel* GetStreamLabel() const { return m_pStreamLabel; }
    UlvoTreeComboBox* GetAudioCombo() const { return m_pAudioCombo; }
    UlvoAudioButton* GetAudioButton() const { return m_pAudioBtn; }
    UlvoBaseAudioOut* GetCurrentAudioOut() const { return m_pCurrentAudioOut; }
    NullAudioOut* GetNullAudioOut() const { return m_pNullAudioOut; }

    // Device status of the shown layout.
    void StartCamStatusSubscription();
    void StopCamStatusSubscription();

    // The shell.
    void PlaceLeftColumn();
    void PlaceAlertPanel();
    void UpdateLayoutArea();
    void AutoFitPanels();
    void SetFullScreen(bool on);
    // The clock of the single-key throttle (milliseconds); the system clock unless set.
    void SetKeyClock(std::function<qint64()> clock) { m_keyClock = std::move(clock); }
    void UpdateClock();

    // Read by tests and by the window's neighbours.
    const QList<MediaView*>& GetViews() const { return m_Views; }
    // The replaced tiles not yet released.
    int GetRetiredViewCount() const { return m_RetiredViews.size(); }
    ViewLayout& GetViewLayout() { return m_Layout; }
    int GetFocusIndex() const { return m_IdxFocus; }
    int GetSelectedLayoutId() const { return m_nSelectedLayoutId; }
    const LayoutSequence& GetSequence() const { return m_Sequence; }
    QTimer* GetSequenceTimer() { return &m_SeqTimer; }
    const Json::Value& GetLayoutList() const { return m_LayoutList; }
    // Replaces the layout list (the layout store's list is read by ReloadLayoutList).
    void SetLayoutList(const Json::Value& list)
    {
        m_LayoutList = list;
        m_layoutListSerial = 0;
    }
    bool IsActive() const { return m_blActive; }
    bool IsPlayersMasked() const { return m_blPlayersMasked; }
    // Alerts.
    void FetchAlertAdvSetting();
    void FetchAnalyticsSettings();
    void FetchCamAlertSetting();
    void ApplyAnalyticsSetting(int camId, const Json::Value& setting);
    // A Camera List reply's analytics settings, and the alert settings' checked events of
    // cameras, onto the channels showing them in every layout; each walks the channels
    // once and returns the channels visited.
    static int ApplyAnalyticsSettings(Json::Value& layouts, const Json::Value& cameras);
    // The same with the reply's cameras read already (ReadAnalyticsSettings).
    static int ApplyAnalyticsSettings(Json::Value& layouts, const AnalyticsSettings& settings);
    static int ApplyAlertEvents(Json::Value& layouts, const Json::Value& cams);
    void ReapplyCurrentLayout();
    void ApplyAlertAdvSetting();
    AlertCtrlAgent* GetAlertAgent() const { return m_pAlertAgent.get(); }
    AlertPanel* GetAlertPanel() const { return m_pAlertPanel; }

    const QList<UlvoPanel*>& GetPanels() const { return m_Panels; }
    int GetLastExpandedPanel() const { return m_nLastExpandedPanel; }
    QWidget* GetLeftPanel() const { return m_pLeftPanel; }
    QWidget* GetClockWidget() const { return m_pClock; }
    QLabel* GetDateLabel() const { return m_pDateLabel; }
    QLabel* GetTimeLabel() const { return m_pTimeLabel; }
    QWidget* GetPanelContainer() const { return m_pPanelContainer; }
    ViewFocusWidget* GetFocusFrame() const { return m_pFocusFrame; }
    LayoutItemComboBox* GetLayoutCombo() const { return m_pLayoutCombo; }
    UlvoBaseButton* GetActionButton(int index) const { return m_ActionButtons.value(index); }
    UlvoButton* GetLayoutEditorButton() const { return m_pLayoutEditorBtn; }
    UlvoButton* GetAlertManagementButton() const { return m_pAlertMgmtBtn; }
    // The alert management window opened for this live view, while it is open.
    UlvoBaseWindow* GetAlertManagementWin() const { return m_pAlertMgmtWin; }
    UlvoToggleButton* GetAlertPanelToggle() const { return m_pAlertPanelToggle; }

signals:
    void SigSetFocusStyle(bool blJoystick);
    void SigJoystickOneScreen();
    void SigJoystickShowInfo();
    void SigJoystickFullScreen();
    void SigJoystickPlayPause();
    void SigJoyMoveFocus(int ValueX, int ValueY);
    void SigJoyPtz(int ValueX, int ValueY, int ValueZ, int Speed);
    void SigJoyFixAspectRatio();
    void SigJoyManualRecord();
    void SigJoystickHome();
    void SigJoystickPreset(int PresetNo);
    void SigJoystickPatrol(int PatrolNo);
    void SigJoystickNextPreset(int Offset);
    void SigJoystickPrevPreset(int Offset);
    void SigJoyObjTracking(int ObjTrackingStatus);
    void SigJoyAutoPan(int AutoPanStatus);
    void SigJoyDO(int Index);
    void SigJoyAO(int Index);

public slots:
    void SlotToggleFullScreen();
    void SlotCheckClose();
    void SlotClose();
    void SlotAutoCollapsePanel();
    void SlotCollapsePanel();
    void SlotReleaseChildWin(UlvoBaseWindow* pWin);

    void SlotChangeLayout(int Idx);
    // The answers of the manual-recording question before a layout change.
    void SlotConfirmLayoutChange();
    void SlotRevertLayoutChange();
    void SlotChangeSeqLayout();
    void SlotNotifyUpdateLayout(QSet<QString> LayoutIdSet, FetchReasonSet ReasonSet);
    void SlotPreloadLayoutList();
    void SlotReloadLayoutCmbSortInfo();
    void SlotSelectDefLayout();

    void SlotPlayerMask(bool blMask);
    void SlotShowPlayerMask();
    void SlotHidePlayerMask();
    void OnSwitchOneScreenMode();

    void SlotUpdateCamStatus(DeviceIdentifier Item, int Status);
    void SlotCamConnReady();
    void SlotShowInfo(bool blToggle);
    void SlotFixRatio(bool blToggle);
    void OnToggleInfo();
    void SlotShowEmapOfLayout();
    void SlotShowLayoutEditor();
    void SlotStreamProfileChange(int Idx);
    void SlotUpdateStreamCmb();
    void SlotAudioOutDestroyed(QObject* pObject);
    void SlotSetFocusStyle(bool blJoystickPtzControl);
    void OnEnableJoyPtzCtrlMode(bool blEnable);
    void OnJoyMoveFocus(int ValueX, int ValueY);
    void SlotAxisAction(QList<int> Axis, int Speed);
    void SlotButtonAction(JS_SETTING_ITEM_PAIR Option);
    void OnPlayPause(bool blPause);
    void OnTogglePlayPause();
    void OnGetSnapshot();
    void OnEmapWaitIconHidden();
    void SlotJoyFixAspectRatio();
    void SlotJoyManualRecord();
    void SlotJoyDO(int Index);
    void SlotDOChange(int Idx);
    void SlotDOTrigger();
    void SlotDOTriggerDone(bool blApiSuccess, const Json::Value& jsonResp, const Json::Value& jsonParam,
                           DestructiblePtr context);
    void SlotStopManualRecording();
    void SlotJoyAO(int Index);
    void OnUIPTZPressed(int Btn, int Speed = 0);
    void OnPTZEnd();
    void OnPTZHome();
    void SlotPresetChange(int Idx);
    void SlotPatrolChange(int Idx);
    void OnPresetOffset(int Offset);
    void OnJoyPtz(int ValueX, int ValueY, int ValueZ, int Speed);
    void SlotJoyAutoPan(int AutoPanStatus);
    void SlotJoyObjTracking(int ObjTrackingStatus);
    void SlotUpdateCamStatusByChannel(int Channel, int CamId, int Status);
    void SlotAnalyticsTrigger(int CamId, int HbId);

    // Alerts.
    void SlotDeviceTriggeredEvent(DeviceIdentifier Item, int TriggeredEvt);
    void SlotAcapInfoChanged(DeviceIdentifier Item, AcapDetectInfoVecType Infos);
    void SlotShowAlert(DeviceIdentifier Item, bool blAlert, bool blFrameEnabled);
    void SlotShowDetect(DeviceIdentifier Item, bool blDetect, int DetectTypes);
    void SlotHideAlertIcon(DeviceIdentifier Item);
    void SlotHideAlertFrame(DeviceIdentifier Item);
    void SlotHideAllAlertFrame();
    void SlotHideAllAlertIconFrame();
    void SlotStartAlertAgent();
    void SlotStopAlertAgent();
    void SlotAlertSettingsChanged(Json::Value jsonCamList);
    void SlotAlertAdvancedChanged(bool blEnableBeep, bool blFlashIcon, int FrameType, int MaxPopout);
    void SlotOpenAlertManagement();
    void SlotToggleAlertPanel();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitContent();
    void BuildLeftColumn();
    void BuildLayoutContent();
    void BuildClock();
    void BuildStreamContent();
    void FillStreamCombo();
    void BuildAudioContent();
    void FillAudioCombo();
    bool IsFocusedAudioUsable() const;
    void ConnectView(MediaView* view);
    void ConnectStreamController(LiveviewView* live);
    void StartCells(bool inSequence);
    void UpdateLayoutControls(int id, bool isSequence);
    void RaiseVisibleViews();
    // A tile replaced by a layout change: a live tile is hidden at once and released in a
    // later turn, one a turn (ReleaseRetiredView); the window's end releases those left.
    void RetireView(MediaView* view);
    void ReleaseRetiredView();
    void ReleaseRetiredViews();
    void PlaceViewInCell(int location, QWidget* widget, MediaView* view);
    int VisibleCellCount() const;
    int ViewKindOf(const ChannelInfo& channel) const;
    bool IsSequenceSelected() const;
    std::vector<struct SidePanelState> PanelStates() const;
    void ApplyPanelStates(const std::vector<struct SidePanelState>& states);
    int PanelRoom() const;
    void CheckLayoutDone(bool ok, const Json::Value& data);
    void KillTimer(int& id);
    void FlushAnalyticsTriggers();
    static std::shared_ptr<Json::Value> SharedAlertSettings();
    void InitAlerts();
    void ConnectAlertSubscription(CamStatusSubscription* sub);
    QList<MediaView*> AlertTiles();
    void RefreshChangedTiles();
    void FetchAlertAdvSettingDone(bool ok, const Json::Value& data);
    void FetchCamAlertSettingDone(bool ok, const Json::Value& data);
    void FetchAnalyticsSettingsDone(bool ok, const Json::Value& data, const Json::Value& request,
                                    DestructiblePtr custom);
    void ConnectJoystick(bool connect);
    bool IsTopWindow() const;
    bool IsInputMasked() const;
    void FocusFoundTile(int index);

    QList<MediaView*> m_Views;
    // Tiles replaced and not yet released, hidden, and the turn that releases the next.
    QList<MediaView*> m_RetiredViews;
    QTimer m_RetireTimer;
    bool m_blDigitalZoom = false;
    bool m_blActive = false;
    // Deactivate stopped the cells of the shown layout while the window was only hidden
    // (minimised, or the desktop shown): the next Activate plays the same layout again.
    bool m_blCellsStopped = false;
    bool m_blPlayersMasked = false;
    int m_IdxFocus = -1;
    int m_nSelectedLayoutId = -1;
    // The layout whose cells the last change started while the window was active (not a
    // sequence); kNoStartedLayout when none plays.
    static constexpr int kNoStartedLayout = INT_MIN;
    int m_nStartedLayoutId = kNoStartedLayout;
    int m_nReconnectTimerId = 0;
    int m_nClockTimerId = 0;
    ViewLayout m_Layout;
    bool m_blShowInfo = false;
    bool m_blFixedRatio = false;
    // The last load of the display settings failed or could not be read: nothing is saved.
    bool m_blLayoutSettingUnread = false;
    std::unique_ptr<CamStatusSubscription> m_pStatusSub;
    ViewFocusWidget* m_pFocusFrame = nullptr;
    ChannelInfo m_FocusedChannel;
    Json::Value m_LayoutList;
    // The layout store's serial of the list m_LayoutList was copied from; 0 for none.
    quint64 m_layoutListSerial = 0;

    QWidget* m_pLeftPanel = nullptr;
    QWidget* m_pLayoutContent = nullptr;
    QWidget* m_pAlertContent = nullptr;
    QWidget* m_pStreamContent = nullptr;
    QWidget* m_pPtzContent = nullptr;
    QWidget* m_pDoContent = nullptr;
    QWidget* m_pAudioContent = nullptr;
    QWidget* m_pLeftShadow = nullptr;
    QWidget* m_pPanelContainer = nullptr;
    QList<UlvoPanel*> m_Panels;
    int m_nLastExpandedPanel = -1;

    UlvoButton* m_pLayoutEditorBtn = nullptr;
    LayoutItemComboBox* m_pLayoutCombo = nullptr;
    // "ActionInfo", "ActionEmap", "ActionFixedRatio", "ActionFullScreen".
    QList<UlvoBaseButton*> m_ActionButtons;
    UlvoButton* m_pAlertMgmtBtn = nullptr;
    UlvoToggleButton* m_pAlertPanelToggle = nullptr;
    UlvoTreeComboBox* m_pStreamCombo = nullptr;
    UlvoElideLabel* m_pStreamLabel = nullptr;
    UlvoTreeComboBox* m_pPatrolCombo = nullptr;
    UlvoTreeComboBox* m_pPresetCombo = nullptr;
    UlvoToggleButton* m_pDoTriggerBtn = nullptr;
    UlvoTreeComboBox* m_pDoCombo = nullptr;
    UlvoTreeComboBox* m_pAudioCombo = nullptr;
    UlvoAudioButton* m_pAudioBtn = nullptr;
    QProgressBar* m_pAudioBar = nullptr;
    QSlider* m_pAudioSlider = nullptr;
    NullAudioOut* m_pNullAudioOut = nullptr;
    QPointer<UlvoBaseAudioOut> m_pCurrentAudioOut;
    QWidget* m_pClock = nullptr;
    QLabel* m_pDateLabel = nullptr;
    QLabel* m_pTimeLabel = nullptr;

    bool m_blJoystickPtz = false;
    PtzControllerPanel* m_pPtzPad = nullptr;
    int m_nLastPtzCmd = 32;
    // The helper of the tile the last pad or joystick start went to; its stop goes there too.
    QPointer<PtzActionHelper> m_pPtzStartHelper;
    int m_nLastJoyDir = 32;
    int m_nLastJoySpeed = 0;
    // 0 none, 1 panning or tilting, 2 zooming.
    int m_nJoyPhase = 0;
    int m_nLastJoyZoom = 32;
    int m_nPrevJoyX = 0;
    int m_nPrevJoyY = 0;
    int m_nPrevJoyZ = 0;
    JoyFocusAxis m_JoyAxis[3];
    qint64 m_nLastJoyPtzMs = 0;
    qint64 m_nLastKeyMs = 0;
    std::function<qint64()> m_keyClock;
    QList<QMetaObject::Connection> m_JoystickConnections;

    // Alerts: the agent, the panel, the advanced settings every window shares and the open
    // alert management window.
    std::unique_ptr<AlertCtrlAgent> m_pAlertAgent;
    AlertPanel* m_pAlertPanel = nullptr;
    std::shared_ptr<Json::Value> m_pAlertSettings;
    QPointer<UlvoBaseWindow> m_pAlertMgmtWin;
    UlvoNetworkCallbackPtr m_pAlertAdvCallback;
    UlvoNetworkCallbackPtr m_pCamAlertCallback;
    UlvoNetworkCallbackPtr m_pAnalyticsCallback;

    // Cameras whose client-side analytics fired since the last flush, by server.
    QMap<int, QList<int>> m_PendingTriggers;
    int m_nTriggerTimerId = 0;

    bool m_blLaunchedWithLayout = false;
    int m_nCheckLayoutReq = 0;
    int m_nCheckLayoutId = -1;
    LayoutSequence m_Sequence;
    QTimer m_SeqTimer;
};
