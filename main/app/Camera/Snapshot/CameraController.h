#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QUrl>

class QNetworkReply;

// The camera a snapshot request was made for, carried with the request: a reply is filed
// under the camera it was asked for even when its row has moved or gone. The context may
// be released on the network thread (an aborted request), so it holds no model index: the
// controller keeps the row's persistent index on the GUI thread.
class ModelIndexHolder : public Destructible
{
public:
    explicit ModelIndexHolder(int devId) : DevId(devId) {}

    int DevId;
};

// Fetches and keeps one small live snapshot (160 x 120) per camera for the rows of the
// camera lists. The delegates ask it on every paint; a request is only marked there and sent
// from the event loop, and at most one per camera is queued or in flight. The POS list's
// controller replaces the four virtual operations. GUI thread only.
class CameraController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kSnapshotWidth = 160;
    static constexpr int kSnapshotHeight = 120;
    // The pending states besides a request id.
    static constexpr int kQueued = -1;
    static constexpr int kDone = 0;

    explicit CameraController(QObject* parent = nullptr);
    ~CameraController() override;

    virtual bool HasSnapshot(const QModelIndex& index) const;
    virtual QUrl GetSnapshotUrl(const QModelIndex& index) const;
    virtual int GetDevId(const QModelIndex& index) const;
    virtual int GetHbId(const QModelIndex& index) const;

    QPixmap GetSnapshot(const QModelIndex& index) const;
    void RequestSnapshot(const QModelIndex& index);
    void RemoveSnapshot(const QModelIndex& index);

    // For tests and benchmarks: the pending value of a device (absent reads 0).
    int GetPendingState(int devId) const { return m_pending.value(devId, kDone); }
    int GetSnapshotCount() const { return m_snapshots.size(); }

    // The reply handler; public so that the callback framework can bind it.
    void LoadSnapshotCallback(QNetworkReply* reply, DestructiblePtr context);

signals:
    void SigUpdate(QModelIndex Index);
    void SigRemove(int DevId, bool blRemoveAll = false);

public slots:
    void SlotRequestSnapshot(QModelIndex index);
    void SlotResetSnapshotMaps();

private:
    QMap<int, int> m_pending;
    int m_nResets = 0; // of the maps: a picture decoded for an earlier request is dropped
    QMap<int, QPixmap> m_snapshots;
    // The row of each request in flight; it follows the row through sorts and pushes.
    QHash<int, QPersistentModelIndex> m_requestRows;
};
