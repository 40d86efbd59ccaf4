#include "main/misc/View/CameraAppOpener.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/PosPairedCamera.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "main/misc/Debug/DebugLogger.h"
#include <atomic>

namespace {
std::atomic<CameraAppOpener> g_CameraAppOpener{nullptr};
constexpr int kPosItemType = 5;
}

ULVO_REGISTER_HOOK("SetCameraAppOpener", [] { return g_CameraAppOpener.load() != nullptr; });

void SetCameraAppOpener(CameraAppOpener opener)
{
    g_CameraAppOpener = opener;
}

bool OpenCameraApp(QObject* owner, const QString& categoryKey, const QString& entry, int camId)
{
    const CameraAppOpener opener = g_CameraAppOpener;
    if (!opener) {
        ULVO_LOG(DebugLogger::MEDIA_VIEW, DebugLogger::LOG_WARN, "No camera app to open for camera [%d]", camId);
        return false;
    }
    opener(owner, categoryKey, entry, camId);
    return true;
}

CameraAppLocation LocateTileCamera(bool cmsHost, int itemType, int serverId, int idOnHost)
{
    CameraAppLocation location;
    if (cmsHost) {
        location.categoryKey = QStringLiteral("server");
        location.entry = QString::number(serverId);
        location.camId = idOnHost;
        return location;
    }
    location.categoryKey = QStringLiteral("cam_brand");
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    if (!sources)
        return location;
    int camId = idOnHost;
    if (itemType == kPosItemType)
        camId = GetPosPairedCamId(sources, sources->GetPosDevice(serverId, 0, idOnHost));
    location.camId = camId;
    location.entry = sources->GetCam(camId).vendor;
    return location;
}
