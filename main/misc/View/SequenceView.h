/*
 * Offers a whole camera group through the interface of a single tile. Forwarded calls go to the
 * inner tile and so concern what it shows at the moment, while status, audio type, play, pause and
 * stop are handled with the group in mind. The index and the timer hold the state of the cycle:
 * SetViewInfo supplies the group, Play then starts the cycle, and Release ends it.
 */
#pragma once
#include "main/misc/View/MediaView.h"
#include "media/src/ChannelInfo.h"
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <QTimer>

class LiveviewView;

// A layout cell that shows the cameras of a camera group one after another: one inner
// live tile shows the current camera, and a single-shot timer moves on to the next one
// after the layout's interval, wrapping after the last. Created without a parent and
// ended with Release. GUI thread.
class SequenceView : public QObject, public MediaView
{
    Q_OBJECT
public:
    SequenceView(QWidget* parent, bool created);
    // With a given inner tile, which the sequence then owns (released with it).
    explicit SequenceView(MediaView* inner);
    // Deletes the inner tile only if neither Release nor a parent widget has dealt with it before.
    ~SequenceView() override;

    int GetItemType() override { return ChannelInfo::ITEM_GROUP; }
    QWidget* GetWidget() override { return m_pInner->GetWidget(); }
    UlvoOsdPanelContainer* GetOsdContainer() override { return m_pInner->GetOsdContainer(); }
    void Release() override;
    void SetInfoBarVisible(bool visible) override { m_pInner->SetInfoBarVisible(visible); }
    void Clear() override;
    void Retranslate() override { m_pInner->Retranslate(); }
    void MaskView(bool blMask) override { m_pInner->MaskView(blMask); }
    // Stores the group and puts the index at the end, so the next Play begins with the first
    // camera. The inner tile is not touched until then, and a running timer keeps running.
    void SetViewInfo(const ChannelInfo& channel) override;
    void SetCallerFlag(bool flag) override { m_pInner->SetCallerFlag(flag); }
    void SetPaused(bool paused) override { m_pInner->SetPaused(paused); }
    void ShowJoystickIcon(bool show) override { m_pInner->ShowJoystickIcon(show); }
    bool IsPaused() override { return m_pInner->IsPaused(); }
    bool IsCamConnected() override { return m_pInner->IsCamConnected(); }
    bool IsCamDisconnected() override { return m_pInner->IsCamDisconnected(); }
    void SetEmapDeleted(int deleted) override { m_pInner->SetEmapDeleted(deleted); }
    void SetCamStatus(int status, int camId) override;
    void SetPosStatus(int) override {}
    // The type passed in counts only while no camera is shown; otherwise the current camera's own
    // type is used.
    void SetAudioType(int type) override;
    void SetItemAlert(DeviceIdentifier, bool) override {}
    void SetKeepAspectRatio(bool keep) override { m_pInner->SetKeepAspectRatio(keep); }
    int GetPtzCap() override { return m_pInner->GetPtzCap(); }
    bool IsEmapItem() override { return m_pInner->IsEmapItem(); }
    bool IsVideoItem() override { return m_pInner->IsVideoItem(); }
    bool IsUnplayable() override { return m_pInner->IsUnplayable(); }
    bool IsCamConnReady() override { return m_pInner->IsCamConnReady(); }
    void SetCamConnReady(bool ready) override { m_pInner->SetCamConnReady(ready); }
    int GetItemId() override { return m_pInner->GetItemId(); }
    void SelectItem(const ViewItemInfo& info, bool select) override { m_pInner->SelectItem(info, select); }
    ViewItemInfo GetItemAt(const QPoint& point) override { return m_pInner->GetItemAt(point); }
    ViewItemInfo GetEmapItemAt(const QPoint& point) override { return m_pInner->GetEmapItemAt(point); }
    ViewItemInfo GetItemInfo() override { return m_pInner->GetItemInfo(); }
    int GetIdOnHost() override { return m_pInner->GetIdOnHost(); }
    void ClearImage() override { m_pInner->ClearImage(); }
    void SetVideoSize(int width, int height) override { m_pInner->SetVideoSize(width, height); }
    int IsEmapDeleted() override { return m_pInner->IsEmapDeleted(); }
    // Read from the sequence's own map and not from the inner tile, so it also answers for cameras
    // that are not on screen; -1 if nothing is stored.
    int GetCamStatus(int camId) override { return m_StatusMap.value(camId, -1); }
    int GetPosStatus() override { return 0; }
    void ShowHint(int type) override { m_pInner->ShowHint(type); }
    // Queued, so the slot runs later on the widget's own thread. SlotShowWaitIcon is looked up by
    // name and must stay invokable under it.
    void ShowWaitIcon(bool show) override;
    // Each call moves on: after a Stop on the first of 3 cameras, Play shows the second.
    void Play() override { SlotPlayNextCam(); }
    // Toggles the cycling. Resuming starts a full interval: paused with 4 of 10 seconds left, the
    // next camera comes 10 seconds after the second call.
    bool Pause() override;
    void Stop() override;
    // The timer alone decides, so a sequence whose cycle was halted by Pause also counts as
    // stopped.
    bool IsStopped() override { return !m_CycleTimer.isActive(); }
    bool CreatePlayer() override { return m_pInner->CreatePlayer(); }
    void ReleasePlayer() override { m_pInner->ReleasePlayer(); }
    void SetPlayer(CMediaPlayer* player) override { m_pInner->SetPlayer(player); }
    CMediaPlayer* GetPlayer() override { return m_pInner->GetPlayer(); }
    void SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info) override { m_pInner->SetFisheyeMultiViewInfo(info); }
    int GetPtzDirection() override { return m_pInner->GetPtzDirection(); }
    void ConfigOsd() override {}
    void ConfigEmapOsd() override {}
    void RefreshOsdHover() override {}
    void FillMediaInfo(sMediaInfo& info) override { m_pInner->FillMediaInfo(info); }
    void SetMediaInfo(const sMediaInfo& info) override { m_pInner->SetMediaInfo(info); }
    // Alert and analytics calls end here and are not passed on to the inner tile.
    void RaiseAlertFrame() override {}
    void UpdateAlertIcon(DeviceIdentifier) override {}
    void UpdateAlertFrame(DeviceIdentifier) override {}
    void HideAlertFrame() override {}
    void SetItemAnalyticsMark(DeviceIdentifier, bool, int) override {}
    void ClearAnalyticsIcons() override {}
    void ClearAlertIcon(const DeviceIdentifier&) override {}
    // Asks the inner tile only; the group's list is not searched for cameras waiting their turn.
    bool ContainsDevice(DeviceIdentifier device, bool cameraOnly) override
    {
        return m_pInner->ContainsDevice(device, cameraOnly);
    }
    void SetCursorShape(int cursorType) override { m_pInner->SetCursorShape(cursorType); }
    // Registers the load of the group, not of the current camera, under the inner tile's widget;
    // SlotPlayNextCam does not update it.
    void UpdateHwDecodeLoad(bool add) override;

    MediaView* GetInner() const { return m_pInner; }
    const ChannelInfo& GetSequenceChannel() const { return m_Channel; }
    // The position of the shown camera in the group; -1 before the first.
    int GetCurrentIndex() const { return m_nCurrent < m_Channel.GroupCamList.size() ? m_nCurrent : -1; }
    int GetRemainingMs() const { return m_CycleTimer.isActive() ? m_CycleTimer.remainingTime() : -1; }

signals:
    void SigEmapWaitIconHidden();
    void SigPause(bool blPause);
    void SigUpdateItemAlert(DeviceIdentifier Item, int AlertType, int DetectTypes);
    void SigCamConnReady();
    void SigCamChanged();

public slots:
    void SlotPlayNextCam();

private:
    void Init();
    int IntervalMs() const { return m_Channel.SwitchIntervalInSecond * 1000; }
    // Null while no camera is shown. The pointer leads into m_Channel's list, so it must not be
    // kept across SetViewInfo.
    const ChannelInfo* CurrentCamera() const;

    // Null after Release. The forwarding methods do not check it, so none of them may be called
    // from then on.
    MediaView* m_pInner = nullptr;
    // The inner tile's widget; a parent widget may delete it first.
    QPointer<QWidget> m_InnerGuard;
    ChannelInfo m_Channel;
    QTimer m_CycleTimer;
    int m_nCurrent = 0; // GroupCamList.size() (end) while none is shown
    // Last status by CamId. SetViewInfo leaves the entries in place; Clear empties them.
    QMap<int, int> m_StatusMap;
};
