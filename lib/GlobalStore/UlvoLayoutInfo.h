#pragma once
#include "lib/Json/JsonValue.h"

#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QString>

class ViewLayoutFetcher;

enum FETCH_REASON {
    FETCH_REASON_LOGIN = 1,
    FETCH_REASON_LAYOUT_EDIT = 2,
    FETCH_REASON_LIVEVIEW_UPDATE = 3,
    FETCH_REASON_TIMELINE_UPDATE = 4,
    FETCH_REASON_CAMERA_UPDATE = 5,
    FETCH_REASON_EMAP_UPDATE = 6,
    FETCH_REASON_CAMGRP_UPDATE = 7,
    FETCH_REASON_HB_UPDATE = 8,
    FETCH_REASON_DOOR_UPDATE = 10,
};
using FetchReasonSet = QSet<int>;

// The view layouts of the live view (app type 0) and the timeline (1), one list per app
// type, each loaded by its own fetcher and loaded again when something a layout shows
// changes. Overlapping fetches end in one SigLoadLayoutFinished carrying every layout id
// and reason gathered since the last one. GUI thread.
class UlvoLayoutInfo : public QObject
{
    Q_OBJECT
public:
    explicit UlvoLayoutInfo(QObject* parent = nullptr);

    void FetchLayoutList(const QSet<int>& AppTypes, FETCH_REASON Reason, const QSet<QString>& LayoutIds,
                         int ActionTime);
    // The stored list of the app type; null for a type without one. Valid until the next
    // fetch of the type ends or the store is cleared.
    const Json::Value& GetLayout(int AppType) const;
    // Changes each time the app type's list is replaced or cleared (never 0): a window that
    // copied the list with this serial need not copy it again.
    quint64 GetLayoutSerial(int AppType) const { return m_serials.value(AppType, 1); }
    // A copy of the stored list for a window that keeps its own: the first after a fetch is
    // the one its fetcher made on the network thread (a big site's copy held the GUI thread
    // for a tenth of a second at login), the others are copied here.
    Json::Value TakeLayoutCopy(int AppType);
    // How many copies TakeLayoutCopy made here.
    int CopiesMade() const { return m_copiesMade; }
    // Forgets the lists and every fetch under way (logout): nothing of one server's
    // layouts may answer the next login.
    void Clear();
    ViewLayoutFetcher* GetFetcher(int AppType) const { return m_fetchers.value(AppType); }

    // The ids of the app type's layouts that show one of the items.
    QSet<QString> CheckItemChangedByApp(int AppType, int ItemType, const QString& Ids) const;

signals:
    void SigLoadLayoutFinished(QSet<QString> ModifiedLayoutIdSet, FetchReasonSet ReasonSet);

private slots:
    void SlotFetchLayoutListDone(bool blSuccess, const Json::Value& jsonLayoutList);
    void SlotRefreshLiveviewLayout(QString, QString strLayoutIds, int ActionTime);
    void SlotRefreshTimelineLayout(QString, QString strLayoutIds, int ActionTime);
    void SlotNotifyUpdateCamera(QString strCamIdList, int UpdateType);
    void SlotNotifyUpdateEmap(QString strEmapIdList, int ActTime);
    void SlotNotifyUpdateCamGrp(QString strCamGrpIdList);
    void SlotNotifyUpdateDoor(int DoorControllerId);
    void SlotNotifyUpdateHb(int HbId);

private:
    void RefreshFromPush(const QSet<int>& appTypes, FETCH_REASON reason, const QString& ids, int actionTime);
    void CheckItemChanged(int ItemType, const QString& Ids);

    int m_lastActionTime = 0;
    QSet<int> m_pendingAppTypes;
    QSet<QString> m_modifiedLayoutIds;
    FetchReasonSet m_fetchReasons;
    QMap<int, ViewLayoutFetcher*> m_fetchers;
    QMap<int, Json::Value> m_layoutLists;
    QMap<int, quint64> m_serials;
    QMap<int, Json::Value> m_spareCopies;
    int m_copiesMade = 0;
    quint64 m_nextSerial = 2;
};
