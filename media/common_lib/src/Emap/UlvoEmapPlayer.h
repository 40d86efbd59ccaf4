#pragma once
#include "media/common_lib/src/DeviceStatusRecords.h"
#include "media/common_lib/src/Emap/EmapItemInfo.h"
#include "media/common_lib/src/Emap/EmapWorker.h"
#include "media/common_lib/src/Player/MediaPlayer.h"
#include "media/src/ChannelInfo.h"
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>

class CamStatusSubscription;
class EmapViewHost;

// The player of an e-map cell. It plays no video: its worker thread loads the map
// (picture and items) through the web API and hands it to the tile that paints it,
// loads the details of the map's cameras and I/O modules, and subscribes to the status
// of every device on the map.
//
// Lives on the GUI thread; the worker lives on m_WorkerThread. m_ItemsMutex guards
// m_EmapItems and m_ChannelInfos, which the worker fills while the tile reads them.
// The status subscription is created and deleted on the GUI thread only.
class UlvoEmapPlayer : public QObject, public CMediaPlayer
{
    Q_OBJECT
public:
    UlvoEmapPlayer();
    ~UlvoEmapPlayer() override;

    void PreDestroy() override;
    bool IsReadyDestroy() override;
    bool Init(QWidget* parent, const QRect& displayRect, const QString& text, const MediaInfo& info, int recordedStream,
              QWidget* osdPanel, int renderMode, FisheyeMultiViewInfo* multiView, bool createView) override;
    bool Free() override;
    int GetBitrate() override { return 0; }
    int Play() override;
    bool Stop() override;
    bool Pause() override { return true; }
    int PreviousFrame() override { return 1; }
    bool NextFrame() override { return true; }
    int SeekTimeMS(int) override { return 1; }
    int64_t GetPlayTime(int) override { return 0; }
    bool IsActive() override { return m_bShown && m_State != 0; }
    bool SetDisplayRect(const QRect& rect) override;
    bool ShowVideo(bool show) override;
    void Refresh() override {}
    bool SetVolume(int) override { return false; }
    int GetVolume() override { return 0; }
    bool SetMute(bool) override { return false; }
    bool SetSource(const MediaInfo& info, int recordedStream) override;
    bool SetFisheyeParam(FisheyeParameter, int, FisheyeMultiViewInfo*) override { return false; }
    VideoView* GetVideoView() override { return nullptr; }
    bool ShowImageOnVideoView(VideoPic*, bool) override { return true; }
    void SetVideoSize(int width, int height) override;
    UlvoBaseAudioOut* GetAudioOut() override { return m_pAudioOut; }

    // The tile that paints the map; it is told this player at once.
    void SetMediaView(EmapViewHost* view);
    // receiver has the slot SlotUpdateCamStatusByChannel(int channel, int camId, int status).
    void SetStatusReceiver(QObject* receiver, int channel);

    bool HasItem(const DeviceIdentifier& id);
    // Selects the items of the device and port; deselects every other item.
    void SelectItem(const DeviceIdentifier& device, bool select);
    ChannelInfo GetSelectedChannelInfo();
    // Records in the map's copy of the device's channel that a digital output now has
    // that state (detect bits take no part).
    void SetDigitalOutState(const DeviceIdentifier& device, int outputIdx, int state);
    EmapItemInfo GetSelectedItem();
    EmapItemInfoList GetEmapItems();
    QList<ChannelInfo> GetChannelInfos();
    void RefreshStatus();
    int GetCamStatus(int hbId, int id);
    int GetDoorStatus(int hbId, int id);
    int GetIOModuleStatus(int hbId, int id);
    int GetPosStatus(int hbId, int id);

    // Used by the worker, on its thread.
    EmapItemSource GetItemSource() const;
    void SetEmapItems(const EmapItemInfoList& items);
    void LoadEmapImage(const QImage& image, bool hideItemName, bool smallIcon);
    void NotifyStatus(int status);
    // Queued to the GUI thread, where the subscription must live.
    void RequestStatusSubscription();
    void AddChannelInfo(const ChannelInfo& channel);
    EmapViewHost* GetMediaView() const { return m_pMediaView; }
    int GetEmapId() const { return m_MediaInfo.CamId; }

    int GetLoadRetry() const { return m_LoadRetry; }

signals:
    void SigEmapInfoUpdated();

public slots:
    void SlotLoadEmapDone(bool blSuccess);

private:
    void SetupStatusSubscription();
    void DeleteStatusSubscription();

    bool m_bShown = true;
    int m_LoadRetry = 0;
    int m_StatusChannel = 0;
    EmapItemInfoList m_EmapItems;
    QList<ChannelInfo> m_ChannelInfos;
    QMutex m_ItemsMutex;
    QPointer<QObject> m_pStatusReceiver;
    EmapViewHost* m_pMediaView = nullptr;
    QPointer<QObject> m_pMediaViewObject;
    CamStatusSubscription* m_pStatusSubscription = nullptr;
    QThread m_WorkerThread;
    EmapWorker m_Worker;
    UlvoBaseAudioOut* m_pAudioOut = nullptr;
};
