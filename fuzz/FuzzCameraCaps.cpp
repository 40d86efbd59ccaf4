// Feeds arbitrary capability replies to the capability records and to a model-list source
// holding them as its current capability, then asks every question of that capability:
// wrong kinds fall back to defaults, huge counts are cut, and nothing crashes or throws.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Camera/Model/CamCapRecords.h"
#include "main/app/Camera/Model/CameraCapSources.h"

#include <QApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_camera_caps";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    CamDeviceCap device;
    CamStreamCap stream;
    CamEdgeStgCap edge;
    CamParamCap param;
    CamIOCountCap counts;
    CamIOPortCap ports;
    for (int round = 0; round < 2; ++round) {
        FillDeviceCap(reply, device);
        FillStreamCap(reply, stream);
        FillEdgeStgCap(reply, edge);
        FillCamParamCap(reply, param);
        FillIOCountCap(reply, counts);
        FillIOPortCap(reply, ports);
    }
    if (device.audioList.isEmpty() || stream.rtspKeepAliveList.size() != 3 || edge.retrieveList.isEmpty() ||
        ports.diList.isEmpty() || ports.doorbellList.size() > 256 || ports.diList.size() > 257)
        __builtin_trap();

    // The same as the current capability of a source.
    const Json::Value& cap = CameraCapOfReply(reply);
    UpnpCapInfo source(nullptr);
    source.PreloadCap(cap.isNull() ? reply : cap, QStringLiteral("Fuzz"), QStringLiteral("Model"));
    CapRefreshParams params;
    params.vendor = QStringLiteral("Fuzz");
    params.model = QStringLiteral("Model");
    // A capability the source does not hold would be asked of the server: a fuzz target has
    // none, and a request still under way when the process ends races its exit.
    source.LoadParams(params);
    if (source.IsJsonFetched())
        source.Refresh(params);
    (void)source.HasTDCap();
    (void)source.HasADCap();
    (void)source.HasPDCap();
    (void)source.HasAcapCap();
    (void)source.HasDoorbell();
    (void)source.IsMultiDI();
    (void)source.IsSingleStream();
    (void)source.GetDINum();
    (void)source.GetFirmwareList();
    (void)source.GetVideoStmProtocol(QStringLiteral("H.264"));
    (void)source.GetMntTypeDispMode(GetTextByKey(QStringLiteral("camera_wall_mount")), QStringLiteral("1"));
    (void)source.GetCurrentCameraCapStr();
    (void)source.GetTvStandardList();
    return 0;
}
