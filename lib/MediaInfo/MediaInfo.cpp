#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/UlvoHookRegistry.h"
#include "lib/GlobalStore/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "media/common_lib/src/Utilities.h"
#include "platform/D3d9Device.h"
#include <atomic>

namespace {
std::atomic<VideoRelaySource> g_VideoRelay{nullptr};
}

ULVO_REGISTER_HOOK("SetVideoRelaySource", [] { return g_VideoRelay.load() != nullptr; });

void SetVideoRelaySource(VideoRelaySource source)
{
    g_VideoRelay = source;
}

bool IsVideoRelayOn()
{
    const VideoRelaySource relay = g_VideoRelay;
    return relay && relay();
}

bool sMediaInfo::IsPlayable(const sMediaInfo& info)
{
    if (!info.blEnableMulticast)
        return true;
    if (info.HBId != 0 && IsVideoRelayOn())
        return true;
    QString host = info.strHost;
    if (host.isEmpty()) {
        RecServerInfo server;
        GlobalStore::GetServerList()->GetServer(info.HBId, server);
        host = server.ip;
    }
    return IsInLocalSubnet(host);
}

HwLoadInfo GetHwDecodeLoad(const sMediaInfo& info)
{
    HwLoadInfo load;
    load.supported = true;
    if (info.StmInfo.HasValidResolution()) {
        info.StmInfo.GetMaxResolutionProfile(&load.fps, &load.area);
    } else {
        load.fps = 20;
        load.area = info.ResoW * info.ResoH;
    }
    return load;
}
