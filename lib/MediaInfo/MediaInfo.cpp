#include "lib/MediaInfo/MediaInfo.h"
#include "lib/Tools/Hooks/UlvoHookRegistry.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "media/common_lib/src/ImgProcess/FisheyeMapping.h"
#include "media/common_lib/src/Utilities.h"
#include "platform/D3d9Device.h"
#include <QRect>
#include <QSize>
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

QRect CalcVideoRect(const sMediaInfo& info, const QRect& area, int width, int height)
{
    if (info.FisheyeParam.IsValid() && info.FisheyeRegionType != -1) {
        GetDewarpReso(info.CamMountType, info.FisheyeRegionType, width, height);
    }
    if (width <= 0)
        width = 1;
    if (height <= 0)
        height = 1;
    QSize size;
    const qint64 hh = qint64(area.width()) * height / width;
    if (hh <= area.height())
        size = QSize(area.width(), int(hh));
    else
        size = QSize(int(qint64(area.height()) * width / height), area.height());
    return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}
