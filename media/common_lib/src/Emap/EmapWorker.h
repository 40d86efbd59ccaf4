#pragma once
#include "lib/Network/UlvoNetworkTypes.h"
#include "media/common_lib/src/Emap/EmapItemInfo.h"
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <atomic>

class ChannelInfo;
class UlvoEmapPlayer;

// How a device record of the layout API becomes a channel record. The reader lives with
// the layout model above the media library, so it is installed at start-up; until then
// the map's device details are not kept.
using EmapChannelReader = void (*)(ChannelInfo& channel, const Json::Value& record);
void SetEmapChannelReader(EmapChannelReader reader);

// The channel records of a CamLoad / IOModuleLoad reply list, on server hbId; a record
// of a map item carries the item's unique id as its item id. A record the reader cannot
// convert is left out; without a reader there are none.
QList<ChannelInfo> ReadEmapDeviceDetails(const Json::Value& records, int hbId, const EmapItemInfoList& items,
                                         EmapChannelReader reader);

// Loads one e-map for its player: the map with its picture and items, then the details
// of the map's cameras and I/O modules. Lives on the player's worker thread; its reply
// handlers run there. busy and the request id are atomic, as the player reads them on
// the GUI thread.
class EmapWorker : public QObject
{
    Q_OBJECT
public:
    explicit EmapWorker(UlvoEmapPlayer* owner);
    ~EmapWorker() override;

    bool IsBusy() const { return m_Busy != 0; }
    // Aborts the running map request, if any; any thread.
    void Abort();

signals:
    void SigLoadEmapDone(bool blSuccess);
    void SigEmapInfoLoaded();

public slots:
    void SlotLoadEmap();

private:
    void OnLoadEmapDone(bool success, const Json::Value& reply, const Json::Value& request, DestructiblePtr custom);
    void LayoutDevLoadCallback(bool success, const Json::Value& reply, const Json::Value& request,
                               DestructiblePtr custom);
    void LoadDetailInfo();
    void LoadDetailInfoByType(const QMap<int, QSet<int>>& idsByServer, int type);
    void LoadDevDetail(const QString& method, int hbId, const QString& idList, int retry);
    int EmapId() const;

    std::atomic<int> m_Busy{0};
    std::atomic<int> m_ReqId{-1};
    UlvoEmapPlayer* m_pOwner;
};
