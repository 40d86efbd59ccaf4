#include "main/app/Camera/Snapshot/CameraController.h"

#include "lib/Network/UlvoSimpleCallback.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "lib/Tools/UlvoServerImage.h"
#include "lib/Utils/WebApiUrl.h"
#include "main/app/Camera/Snapshot/CameraSnapshotUrl.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QNetworkReply>

CameraController::CameraController(QObject* parent) : QObject(parent) {}

CameraController::~CameraController()
{
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        if (it.value() > 0)
            AbortReq(it.value());
}

bool CameraController::HasSnapshot(const QModelIndex& index) const
{
    const auto it = m_snapshots.constFind(GetDevId(index));
    return it != m_snapshots.constEnd() && !it.value().isNull();
}

QUrl CameraController::GetSnapshotUrl(const QModelIndex& index) const
{
    const int hbId = GetHbId(index);
    const int camId = hbId != 0 ? index.data(CAM_ROLE_ID_ON_REC_SERVER).toInt() : index.data(CAM_ROLE_ID).toInt();
    return QUrl(GetCamSnapshotUrl(hbId, camId), QUrl::TolerantMode);
}

int CameraController::GetDevId(const QModelIndex& index) const
{
    return index.data(CAM_ROLE_ID).toInt();
}

int CameraController::GetHbId(const QModelIndex& index) const
{
    return index.data(CAM_ROLE_OWNER_HB_ID).toInt();
}

QPixmap CameraController::GetSnapshot(const QModelIndex& index) const
{
    return m_snapshots.value(GetDevId(index));
}

void CameraController::RequestSnapshot(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int devId = GetDevId(index);
    if (m_pending.value(devId, kDone) != kDone)
        return;
    m_pending[devId] = kQueued;
    // Sent from the event loop, never from inside a paint.
    QMetaObject::invokeMethod(this, "SlotRequestSnapshot", Qt::QueuedConnection, Q_ARG(QModelIndex, index));
}

void CameraController::SlotRequestSnapshot(QModelIndex index)
{
    // The row may have gone with a reset between the mark and this call.
    if (!index.isValid())
        return;
    const int devId = GetDevId(index);
    if (m_pending.value(devId, kDone) != kQueued)
        return;
    const QNetworkRequest request = MakeNetworkRequest(GetSnapshotUrl(index), QString(), true);
    m_requestRows.insert(devId, QPersistentModelIndex(index));
    m_pending[devId] = SendGet(request, DestructiblePtr(new ModelIndexHolder(devId)),
                               MakeSimpleCallback(this, &CameraController::LoadSnapshotCallback));
}

void CameraController::LoadSnapshotCallback(QNetworkReply* reply, DestructiblePtr context)
{
    auto* holder = dynamic_cast<ModelIndexHolder*>(context.data());
    if (!holder) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "pIndexHolder is invalid.");
        return;
    }
    const int devId = holder->DevId;
    // A reply that never came must not leave the camera pending for good.
    m_pending[devId] = kDone;
    const QPersistentModelIndex row = m_requestRows.take(devId);
    if (!reply) {
        ULVO_LOG(DebugLogger::CAMERA, DebugLogger::LOG_ERROR, "pReply is null pointer.");
        return;
    }
    if (reply->error() != QNetworkReply::NoError)
        return;
    // Decoded on the pool at the row's size; kept only while no reset or newer request came.
    const QByteArray bytes = reply->readAll();
    const int resets = m_nResets;
    RunServerImageDecodeLater(
        this, [bytes] { return ReadBoundedImage(bytes, QSize(kSnapshotWidth, kSnapshotHeight)); },
        [this, devId, row, resets](const QImage& image) {
            if (image.isNull() || resets != m_nResets || m_pending.value(devId, kDone) != kDone)
                return;
            m_snapshots[devId] = QPixmap::fromImage(image);
            if (row.isValid())
                emit SigUpdate(row);
        });
}

void CameraController::RemoveSnapshot(const QModelIndex& index)
{
    const int devId = GetDevId(index);
    m_snapshots.remove(devId);
    emit SigRemove(devId, false);
}

void CameraController::SlotResetSnapshotMaps()
{
    for (auto it = m_pending.constBegin(); it != m_pending.constEnd(); ++it)
        if (it.value() > 0)
            AbortReq(it.value());
    ++m_nResets;
    m_pending.clear();
    m_requestRows.clear();
    m_snapshots.clear();
    emit SigRemove(-1, true);
}
