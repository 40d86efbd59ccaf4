#pragma once
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"
#include "lib/WebApiStore/WebApiRecord.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class DataCallback;
class UlvoWebApiStore;
class UlvoWebApiStoreCallback;

// Row numbers of the event list by recording-server id.
using AlertSelection = QMap<int, QList<int>>;

// The alert events the server recorded for the devices of one live-view layout, kept
// current by incremental updates, and the user's actions on them (lock, unlock, delete,
// download). The devices come from the layout's channels and from the e-maps it shows;
// the first load waits for the e-map list.
//
// Owned by the alert panel or the alert history page; GUI thread only.
class AlertController : public QObject
{
    Q_OBJECT
public:
    explicit AlertController(QObject* parent);
    ~AlertController() override;

    void Load(bool blMask, const Json::Value& params);
    void LoadUpdate();
    void Reset();
    void AbortUpdate();
    void LockEvents(const AlertSelection& selection, bool blLock);
    void DeleteSelected(const AlertSelection& selection);
    void DeleteAll(const Json::Value& filter);
    void Download(int row);

    // The main list, as the owner's rows show it.
    UlvoWebApiStore* GetStore() const { return m_mainStore.data(); }

    // Whose alerts are wanted: the layout on screen and the e-maps it shows.
    void SetLayout(const Json::Value& layout);
    // The layout as kept: the channels of cameras, e-maps, doors and POS devices, each with what
    // the sources read of it (a camera group's members are none of it).
    const Json::Value& GetKeptLayout() const { return m_layout; }
    bool IsEmapReady() const { return m_blEmapReady; }
    QList<SrcItemInfo> GetSourceItems(int type) const;
    QList<PosDeviceInfo> GetPosInfos() const;
    QList<RecServerInfo> GetSourceServers() const;
    QString GetCamIdList() const;
    QString GetIoModuleIdList() const;
    Json::Value GetDeviceList() const;

    static Json::Value FindEmap(int emapId, const Json::Value& emapList);
    static QList<SrcItemInfo> GetCamInfosFromEmap(int emapId, const Json::Value& emapList, int type);
    static QList<PosDeviceInfo> GetPosInfosFromEmap(int emapId, const Json::Value& emapList);
    static PosDeviceInfo GetPosInfoFromPos(const Json::Value& channel);

    // The reply handlers of the action and e-map requests.
    void ApiCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);
    void EmapCallback(bool ok, const Json::Value& data, const Json::Value& request, DestructiblePtr custom);

signals:
    void SigMask();
    void SigUnmask();
    void SigEventLoad(const UlvoWebApiStore* pStore, RecordPtrList Records);
    void SigEmapDataReady();

public slots:
    void SlotStoreApiCallback(const RecordPtrList& Records, bool blSuccess);
    void SlotUpdateEmap();
    void SlotEventLoaded(const UlvoWebApiStore* pStore, const RecordPtrList& Records);
    void SlotUpdateEventLoaded(const UlvoWebApiStore* pStore, const RecordPtrList& Records);

private:
    // The e-map list is read on the network thread (once, from the constructor).
    void SetUpEmapReading();
    void TakeEmaps(QHash<int, Json::Value>&& emaps);
    // {"camIdList", "ioModuleIdList", "deviceList"} of the current layout.
    Json::Value SourceParams() const;
    QList<int> RecordIds(const QList<int>& rows) const;

    QSharedPointer<UlvoWebApiStore> m_mainStore;
    QSharedPointer<UlvoWebApiStore> m_updateStore;
    Json::Value m_lastParams;
    QMap<int, qint64> m_lastUpdateTimes;
    qint64 m_actionTimestamp = 0;
    int m_pendingCount = 0;
    bool m_blSuccess = false;
    // The masked load still waiting for its reply: a newer load aborts it, and its mask
    // must go then too.
    QPointer<QObject> m_maskedLoad;
    // Whether the reply of the last update request arrived intact.
    bool m_blUpdateOk = false;

    Json::Value m_layout;
    // The server's e-maps by id; read is false until a list was read whole.
    QHash<int, Json::Value> m_emaps;
    bool m_blEmapListRead = false;
    bool m_blEmapReady = false;
    bool m_blEmapRunning = false;
    bool m_blLoadWaiting = false;

    UlvoNetworkCallbackPtr m_actionCallback;
    UlvoNetworkCallbackPtr m_emapCallback;
};
