#pragma once
#include "main/misc/View/Emap/ViewItemInfo.h"
#include "media/common_lib/src/DeviceStatusRecords.h"
#include <QPoint>

class CMediaPlayer;
class ChannelInfo;
class FisheyeMultiViewInfo;
class QWidget;
class UlvoOsdPanelContainer;
struct sMediaInfo;

// What the live-view app knows of a layout cell: one tile per cell, whatever it shows
// (a live channel, a cycling sequence, a door). GUI thread.
class MediaView
{
public:
    virtual int GetItemType() = 0;
    virtual QWidget* GetWidget() = 0;
    virtual UlvoOsdPanelContainer* GetOsdContainer() = 0;
    // Deletes the tile once every player stop it queued has finished.
    virtual void Release() = 0;
    virtual void SetInfoBarVisible(bool visible) = 0;
    virtual void Clear() = 0;
    virtual void Retranslate() = 0;
    virtual void MaskView(bool blMask) = 0;
    virtual void SetViewInfo(const ChannelInfo& channel) = 0;
    virtual void SetCallerFlag(bool flag) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void ShowJoystickIcon(bool show) = 0;
    virtual bool IsPaused() = 0;
    virtual bool IsCamConnected() = 0;
    virtual bool IsCamDisconnected() = 0;
    virtual void SetEmapDeleted(int deleted) = 0;
    virtual void SetCamStatus(int status, int camId) = 0;
    virtual void SetPosStatus(int status) = 0;
    virtual void SetAudioType(int type) = 0;
    virtual void SetItemAlert(DeviceIdentifier device, bool on) = 0;
    // The e-map item of the tile's map under a point of the tile's parent, its selection,
    // and the tile's own item.
    virtual void SelectItem(const ViewItemInfo& info, bool select) = 0;
    virtual ViewItemInfo GetItemAt(const QPoint& point) = 0;
    virtual ViewItemInfo GetEmapItemAt(const QPoint& point) = 0;
    virtual ViewItemInfo GetItemInfo() = 0;
    virtual void SetKeepAspectRatio(bool keep) = 0;
    virtual int GetPtzCap() = 0;
    virtual bool IsEmapItem() = 0;
    virtual bool IsVideoItem() = 0;
    virtual bool IsUnplayable() = 0;
    virtual bool IsCamConnReady() = 0;
    virtual void SetCamConnReady(bool ready) = 0;
    virtual int GetItemId() = 0;
    virtual int GetIdOnHost() = 0;
    virtual void ClearImage() = 0;
    virtual void SetVideoSize(int width, int height) = 0;
    virtual int IsEmapDeleted() = 0;
    virtual int GetCamStatus(int camId) = 0;
    virtual int GetPosStatus() = 0;
    virtual void ShowHint(int type) = 0;
    virtual void ShowWaitIcon(bool show) = 0;
    virtual void Play() = 0;
    virtual bool Pause() = 0;
    virtual void Stop() = 0;
    virtual bool IsStopped() = 0;
    virtual bool CreatePlayer() = 0;
    virtual void ReleasePlayer() = 0;
    virtual void SetPlayer(CMediaPlayer* player) = 0;
    virtual CMediaPlayer* GetPlayer() = 0;
    virtual void SetFisheyeMultiViewInfo(const FisheyeMultiViewInfo& info) = 0;
    virtual int GetPtzDirection() = 0;
    virtual void ConfigOsd() = 0;
    virtual void ConfigEmapOsd() = 0;
    virtual void RefreshOsdHover() = 0;
    virtual void FillMediaInfo(sMediaInfo& info) = 0;
    virtual void SetMediaInfo(const sMediaInfo& info) = 0;
    virtual void RaiseAlertFrame() = 0;
    virtual void UpdateAlertIcon(DeviceIdentifier device) = 0;
    virtual void UpdateAlertFrame(DeviceIdentifier device) = 0;
    virtual void HideAlertFrame() = 0;
    virtual void SetItemAnalyticsMark(DeviceIdentifier device, bool mark, int detectBits) = 0;
    virtual void ClearAnalyticsIcons() = 0;
    virtual void ClearAlertIcon(const DeviceIdentifier& device) = 0;
    virtual bool ContainsDevice(DeviceIdentifier device, bool cameraOnly) = 0;
    virtual void SetCursorShape(int cursorType) = 0;
    // Registers the tile's decoding load with the GPU device; tiles that never decode
    // on the GPU keep the default.
    virtual void UpdateHwDecodeLoad(bool add) { Q_UNUSED(add) }
    virtual ~MediaView() = default;
};
