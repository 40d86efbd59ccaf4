#pragma once
#include "lib/Json/JsonValuePtr.h"
#include "lib/MediaInfo/MediaInfo.h"
#include <QImage>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

class UlvoOsdBar;
class UlvoOsdButtonPanel;
class UlvoOsdDigitalZoomPanel;
class UlvoOsdFisheyePanel;
class UlvoOsdSnapshotPanel;
class FisheyeMultiViewInfo;
class FisheyeParameter;
class UlvoOsdIconPanel;
class UlvoOsdDefaultProcessor;
class UlvoOsdPlayer;
class UlvoOsdProcessorBase;
class QSlider;

// The on-screen display of one video tile: a transparent widget over the picture that
// owns the tile's OSD parts (button bars, icons, zoom, fisheye and snapshot panels) and
// its mouse processors. Pointer input on the picture arrives in the mouse area and goes
// to the one processor that holds the control right; the processor list's order, each
// processor's priority and its lock decide who holds it next. A child of the tile
// frame it is bound to (UlvoOsdPlayer). GUI thread.
class UlvoOsdPanel : public QWidget
{
    Q_OBJECT
public:
    // Feature bits of ConfigOsdPanel.
    enum Feature {
        FEATURE_BUTTONS = 2,
        FEATURE_PTZ = 4,
        FEATURE_ZOOM = 8,
        FEATURE_FISHEYE = 16,
        FEATURE_ICONS = 32,
        FEATURE_DRAG_MOVE = 64,
    };
    // The processors besides the default one, created by the OSD's pointer actions.
    enum ProcessorKind { PROC_ZOOM, PROC_DRAG_MOVE, PROC_PTZ, PROC_ABS, PROC_KIND_COUNT };
    // Button types the overlay itself reads.
    static constexpr int BTN_TRANSACTION = 3;
    static constexpr int BTN_ABS_POS = 10;
    static constexpr int BTN_DRAG_ZOOM = 18;
    static constexpr int BTN_MICROPHONE = 22;
    static constexpr int BTN_MANUAL_RECORDING = 23;
    // At least this size, the OSD uses its large parts.
    static constexpr int LARGE_MIN_WIDTH = 425;
    static constexpr int LARGE_MIN_HEIGHT = 220;
    static constexpr int AUTO_HIDE_MS = 5000;
    enum IconType { ICON_PAUSE = 0, ICON_ANALYTICS_ALERT = 1, ICON_ANALYTICS = 2, ICON_JOYSTICK = 3, ICON_HW_ACC = 4 };

    UlvoOsdPanel(QWidget* parent, const QList<int>& buttonTypes, const QList<int>& sliderKinds, bool delayedPress);
    ~UlvoOsdPanel() override;

    // Binds the overlay to a tile and sets which parts the tile kind uses; enables
    // nothing (the tile does through SetEnabled).
    void ConfigOsdPanel(UlvoOsdPlayer* player, int featureMask);
    UlvoOsdPlayer* GetPlayer() const;
    // blFromMask: the tile decides (the state is kept for the end of a mask).
    void SetEnabled(bool blEnabled, bool blFromMask);
    void SetOsdRect(const QRect& rect);
    void RefreshMediaInfo();
    void ClearPanel();
    void SetMouseAreaAlwaysEnabled(bool always);
    void SetAutoHideBtnPanel(bool autoHide);

    // The parts built by the button bars and the pointer actions join here.
    void SetButtonBars(UlvoOsdBar* mainBar, UlvoOsdBar* transBar);
    void SetProcessor(ProcessorKind kind, UlvoOsdProcessorBase* processor);
    UlvoOsdProcessorBase* GetProcessor(ProcessorKind kind) const;
    UlvoOsdDefaultProcessor* GetDefaultProcessor() const { return m_pDefaultProcessor; }
    UlvoOsdBar* GetMainBar() const { return m_pBtnPanel; }
    // The bar the overlay built itself (the main bar unless another was set).
    UlvoOsdButtonPanel* GetButtonPanel() const { return m_pOwnBtnPanel; }
    UlvoOsdIconPanel* GetIconPanel() const { return m_pIconPanel; }
    UlvoOsdDigitalZoomPanel* GetDigitalZoomPanel() const { return m_pZoomPanel; }
    UlvoOsdBar* GetTransBar() const { return m_pTransBtnPanel; }
    const QList<int>& GetButtonTypes() const { return m_ButtonTypes; }
    const QList<int>& GetSliderKinds() const { return m_SliderKinds; }
    bool IsDelayedPress() const { return m_blDelayedPress; }

    void EnableBtnPanel(bool enable);
    void EnableTransBtnPanel(bool enable);
    bool IsBtnChecked(int buttonType) const;
    void SetBtnChecked(int buttonType, bool checked, bool silent);
    void SetBtnVisible(int buttonType, bool visible);
    bool IsChildBtnPanelVisible() const;
    // The tile's audio on the main bar's audio buttons and volume slider.
    void SetAudioState(bool hasAudio, bool muted, int volume);
    // The main bar's volume slider, or null when the tile kind has none.
    QSlider* GetVolumeSlider() const;
    // Clicks a button of the main bar from the event loop, after the current call.
    void PostButtonClick(int buttonType);

    // Icons of the status icon row by OSD_ICON_TYPE (0 pause, 1 analytics alert, 2 analytics
    // active, 3 joystick, 4 hardware acceleration); the row follows SigIconVisible.
    void SetIconVisible(int iconType, bool visible);
    bool IsIconVisible(int iconType) const { return m_VisibleIcons.contains(iconType); }
    void SetReserveAnalyticsIconSlot(bool reserve);
    bool IsAnalyticsIconSlotReserved() const { return m_blReserveAnalyticsSlot; }

    // A picture to show in the snapshot panel, with its time in seconds.
    void ShowSnapshot(const QImage& image, int time);
    void EnableFisheyePanel(bool enable);
    void ShowFisheyePanel();
    void HideFisheyePanel();
    bool IsFisheyePanelEnabled() const { return m_blFisheyeEnabled; }
    // The views whose outlines the fisheye panel draws, the lens, the mount type, the
    // stream's size and the panel's mode (4 in the fisheye settings, 2 elsewhere).
    void SetFisheyeInfo(FisheyeMultiViewInfo* views, const FisheyeParameter& lens, int mountType,
                        const QSize& videoSize, int mode);
    UlvoOsdFisheyePanel* GetFisheyePanel() const { return m_pFisheyePanel; }
    // Created on the first snapshot, null before.
    UlvoOsdSnapshotPanel* GetSnapshotPanel() const { return m_pSnapshotPanel; }

    // Control right, asked for by the processors.
    bool TakeControlRight(UlvoOsdProcessorBase* processor);
    void LoseControlRight(UlvoOsdProcessorBase* processor);
    void InsertToProcessorList(int index, UlvoOsdProcessorBase* processor);
    void SetToProcessorListTail(UlvoOsdProcessorBase* processor);
    void DumpProcessorList() const;
    const QList<UlvoOsdProcessorBase*>& GetProcessorList() const { return m_ProcessorList; }
    UlvoOsdProcessorBase* GetCurrentHolder() const { return m_pCurrentProcessor; }

    // Ends what a press on the picture started, as its release would: a tile calls it before
    // its camera changes or goes, so the stop still reaches the camera that was started.
    void EndGestures();
    void SetMouseCursor(int cursorIndex);
    // A move without movement, so the holder refreshes its cursor and state.
    void SendMouseMove();
    QWidget* GetMouseArea() const { return m_pMouseArea; }
    bool IsMouseAreaEnabled() const { return m_blMouseAreaEnabled; }
    int GetLargeLayout() const { return m_nLargeLayout; }
    int GetRenderType() const { return m_nRenderType; }
    sMediaInfo* GetMediaInfo() { return &m_MediaInfo; }

signals:
    void SigPlayback();
    void SigCamEdit();
    void SigEmapEdit();
    void SigHideOsdBtnPanel();
    void SigShowOsdBtnPanel();
    void SigHideOsdTransBtnPanel();
    void SigResetPanel();
    void SigPause(bool blPause);
    void SigSnapshotClosed();
    void SigShowOsdFisheyePanel();
    void SigHideOsdFisheyePanel();
    void SigRegionOsdDragged();
    void SigDragBegin();
    void SigDragMove();
    void SigDragEnd();
    void SigVolumeChanged(int Value);
    void SigEnableAudio(bool blEnable);
    void SigImgEnhance();
    void SigDewarpViewPtzHome();
    void SigMicrophone(bool blStart);
    // Profile: a STREAM_PROFILE value.
    void SigStreamProfile(int Profile, bool blPressed);
    // Requests for the camera's PTZ, taken by the tile's PTZ action helper.
    void SigPtzZoomRequest(bool blZoomIn, bool blStart);
    // One optical zoom step of the wheel: a start and at once its stop.
    void SigPtzZoomStep(bool blZoomIn);
    void SigPtzHomeRequest();
    // The picture's own PTZ requests (direction code and start/stop, auto-pan stop,
    // absolute position in the camera's 640 x 480 frame), relayed from the processors.
    void SigPtzRequest(int PtzType, bool blStart);
    void SigAutoPanRequest(bool blStart);
    void SigAbsRequest(QPoint Pos);
    void SigIconVisible(int iconType, bool visible);
    void SigReserveAnalyticsIconSlot(bool reserve);
    void SigShowSnapshot(const QImage& image, const QString& camName, int time);

public slots:
    void SlotPlayerMasked(bool blMask);
    void SlotSetMediaInfoVolume(int volume);
    // A failed manual-recording request: the button goes back and the server's error is shown.
    void SlotSendManualRecordingDone(bool blSuccess, JsonValuePtr pJsonParam);
    void SlotResetDigitalZoom();
    void SlotShowBtnPanel();
    void SlotHideBtnPanel();
    void SlotUntoggleDragZoomBtn();
    void SlotAutoOpticalDigitalZoom(bool blZoomIn);
    void SlotPtzHome();
    void SlotUpdateRenderType(int type);
    void SlotUpdateBtnPanel();
    void SlotShowHwAccIcon(bool blShow);
    void SlotCloseSnapshotWin();
    void SlotSetFisheyeOsdFocusedRegion(int FocusIdx);
    void SlotUpdateFisheyeOsdRegion();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void SetMouseAreaEnabled(bool enabled);
    void UpdateControlPanelRect();
    void DetachPlayer();
    void ConnectPlayerToProcessors();
    void ConnectPlayerToBars();
    void CreateBars();
    // The bar and the processors the tile kind needs, on or off with the overlay.
    void EnableParts(bool blEnabled);
    void EnableProcessor(UlvoOsdProcessorBase* processor, bool enabled, bool atHead);
    bool IsDigitallyZoomed() const;
    UlvoOsdProcessorBase* Processor(ProcessorKind kind) const { return m_Processors[kind]; }

    QWidget* m_pMouseArea = nullptr;
    UlvoOsdPlayer* m_pPlayer = nullptr;
    QPointer<QObject> m_PlayerObject;
    UlvoOsdBar* m_pBtnPanel = nullptr;
    UlvoOsdBar* m_pTransBtnPanel = nullptr;
    UlvoOsdButtonPanel* m_pOwnBtnPanel = nullptr;
    UlvoOsdButtonPanel* m_pOwnTransBtnPanel = nullptr;
    UlvoOsdIconPanel* m_pIconPanel = nullptr;
    UlvoOsdDigitalZoomPanel* m_pZoomPanel = nullptr;
    UlvoOsdFisheyePanel* m_pFisheyePanel = nullptr;
    UlvoOsdSnapshotPanel* m_pSnapshotPanel = nullptr;
    UlvoOsdDefaultProcessor* m_pDefaultProcessor = nullptr;
    UlvoOsdProcessorBase* m_Processors[PROC_KIND_COUNT] = {};
    UlvoOsdProcessorBase* m_pCurrentProcessor = nullptr;
    QList<UlvoOsdProcessorBase*> m_ProcessorList;
    sMediaInfo m_MediaInfo;
    QList<int> m_ButtonTypes;
    QList<int> m_SliderKinds;
    bool m_blDelayedPress = false;
    bool m_blRequestedEnabled = false;
    int m_nLargeLayout = 1;
    bool m_blAutoHide = false;
    QTimer m_AutoHideTimer;
    QMetaObject::Connection m_AutoHideConnection;
    int m_nRenderType = -1;
    bool m_blMouseAreaAlwaysEnabled = false;
    bool m_blMouseAreaEnabled = true;
    int m_nFeatureMask = -1;
    bool m_blFisheyeNeeded = false;
    bool m_blFisheyeEnabled = false;
    bool m_blIconsNeeded = false;
    QSet<int> m_VisibleIcons;
    bool m_blReserveAnalyticsSlot = false;
};
