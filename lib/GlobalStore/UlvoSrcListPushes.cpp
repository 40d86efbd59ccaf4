// The device store's pushes: camUpdate and POSUpdate pushes are read when they come and
// merged a window at a time, and before any read of the lists they change.
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/SrcListReplyReaders.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Tools/UlvoCoalescedRun.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QHash>
#include <algorithm>
#include <utility>
#include <vector>

void UlvoSrcList::RemovePosDevices(const QSet<int>& ids)
{
    MergePosPushes();
    TakeOutPosDevices(std::vector<int>(ids.begin(), ids.end()));
}

void UlvoSrcList::TakeOutPosDevices(const std::vector<int>& ids) const
{
    PosMergeCost cost;
    PosListChanges changes;
    if (RemovePosDevicesInPlace(m_allServers.posDevices, ids, &cost, &changes) > 0)
        PosDevicesMerged(changes);
    m_mergeStats.posDevicesRead += cost.devicesRead;
}

void UlvoSrcList::SlotWebSocketUpdate(WEBSOCKET_MSG_CMD cmd, const Json::Value& message)
{
    if (cmd == WEBSOCKET_MSG_CAM_UPDATE)
        TakeCameraPush(message);
    else if (cmd == WEBSOCKET_MSG_POS_UPDATE)
        HandlePosUpdate(message);
}

void UlvoSrcList::TakeCameraPush(const Json::Value& message)
{
    ++m_mergeStats.pushes;
    ReadCameraPush(message, DeletedCameraSuffix(), m_removalOrder, m_pendingSteps, m_pushNotice);
    m_pushMerge->Request();
}

void UlvoSrcList::RunCameraPushMerge()
{
    MergeCameraPushes();
    if (m_pushNotice.pushes == 0)
        return;
    CameraPushNotice notice;
    std::swap(notice, m_pushNotice);
    emit SigCamerasPushed(notice);
}

void UlvoSrcList::MergeCameraPushes() const
{
    if (m_pendingSteps.live.empty() && m_pendingSteps.deleted.empty())
        return;
    CameraPushSteps steps;
    std::swap(steps, m_pendingSteps);
    m_removalOrder = 0;
    std::vector<std::pair<int, int>> missing;
    CameraMergeChanges liveChanges;
    CameraMergeChanges deletedChanges;
    const CameraMergeCost live = m_liveIndex.Merge(m_allServers.cameras, steps.live, &missing, &liveChanges);
    const CameraMergeCost deleted =
        m_deletedIndex.Merge(m_allServers.deletedCameras, steps.deleted, &missing, &deletedChanges);
    CamerasMerged(m_allServers.cameras, m_cameraLookups, m_splitCameras, liveChanges);
    CamerasMerged(m_allServers.deletedCameras, m_deletedLookups, m_splitDeleted, deletedChanges);
    ++m_mergeStats.merges;
    m_mergeStats.rows += live.rows + deleted.rows;
    m_mergeStats.passes += live.passes + deleted.passes;
    // In the order of the removals: for each id the live list, then the deleted one.
    std::sort(missing.begin(), missing.end());
    for (const auto& camera : missing)
        ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_NOTICE, "CamIdOnHost %d is missing", camera.second);
}

void UlvoSrcList::HandlePosUpdate(const Json::Value& message)
{
    // Read whole before it is taken, so that a push that cannot be read changes nothing.
    std::vector<PosStep> updates;
    std::vector<PosStep> removals;
    const bool read = JsonTryConvert(DebugLogger::GENERAL, "POS push", [&] {
        const Json::Value& status = message["POSStatus"];
        if (!status.isArray() || status.isNull())
            return;
        for (const Json::Value& element : status) {
            PosStep step;
            if (element.isMember("updateData")) {
                FillPosDevice(step.device, element["updateData"]);
                updates.push_back(std::move(step));
            } else if (element.isMember("delData")) {
                FillPosDevice(step.device, element["delData"]);
                step.removal = true;
                removals.push_back(std::move(step));
            }
        }
    });
    if (!read)
        return;
    ++m_mergeStats.posPushes;
    // A push's removals come after its updates.
    for (PosStep& step : updates)
        m_pendingPos.push_back(std::move(step));
    for (PosStep& step : removals)
        m_pendingPos.push_back(std::move(step));
    m_posMerge->Request();
}

void UlvoSrcList::MergePosPushes() const
{
    if (m_pendingPos.empty())
        return;
    std::vector<PosStep> steps;
    std::swap(steps, m_pendingPos);
    ++m_mergeStats.posMerges;
    // A device ends as the last step that names its id left it: updated, or removed.
    QHash<int, size_t> lastOfId;
    lastOfId.reserve(int(steps.size()));
    for (size_t i = 0; i < steps.size(); ++i)
        lastOfId.insert(steps[i].device.id, i);
    std::vector<int> removals;
    QList<PosDeviceInfo> updates;
    for (size_t i = 0; i < steps.size(); ++i) {
        if (lastOfId.value(steps[i].device.id) != i)
            continue;
        if (steps[i].removal)
            removals.push_back(steps[i].device.id);
        else
            updates.append(std::move(steps[i].device));
    }
    QList<PosDeviceInfo>& devices = m_allServers.posDevices;
    TakeOutPosDevices(removals);
    // Past the bound of its load the store takes no device it does not hold: pushes naming
    // new devices must not grow it without end. Devices it holds are still updated.
    if (devices.size() + updates.size() > kMaxPosDevices) {
        QList<PosDeviceInfo> kept;
        int room = kMaxPosDevices - devices.size();
        int refused = 0;
        for (PosDeviceInfo& device : updates) {
            const bool held =
                FirstOfKey(
                    m_posById, devices, [](const PosDeviceInfo& entry) { return UlvoDeviceKeyIndex::Key(entry.id, 0); },
                    UlvoDeviceKeyIndex::Key(device.id, 0), m_lookupRows) >= 0;
            if (!held && room <= 0) {
                ++refused;
                continue;
            }
            if (!held)
                --room;
            kept.append(std::move(device));
        }
        updates = std::move(kept);
        if (refused > 0) {
            m_mergeStats.posRefused += refused;
            ULVO_LOG(DebugLogger::GENERAL, DebugLogger::LOG_WARN,
                     "POS push: %d new devices refused, the store holds the most devices a site has (%d)", refused,
                     kMaxPosDevices);
        }
    }
    if (updates.isEmpty())
        return;
    PosMergeCost cost;
    PosListChanges changes;
    MergePosDevicesInPlace(devices, SortedUniquePosDevices(std::move(updates)), &cost, &changes);
    m_mergeStats.posDevicesRead += cost.devicesRead;
    PosDevicesMerged(changes);
}
