// Feeds arbitrary GetInfo replies to the camera record: whatever the server sends, every
// accessor, composite reader, capability request record and the settings copy answer with
// a default or a value, and never crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Model/CamInfo.h"

#include <QApplication>
#include <cstdint>

// Each input runs one pass: bytes become JSON, the JSON fills a fresh camera record, and the
// record is then read through its getters and copied out. Input that fails either of the first two
// steps ends the pass early with 0. Only the application object and its arguments outlive a call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_cam_info";
    static char* argv[] = {name, nullptr};
    // Static because the fuzzer calls this function many times in one process, and Qt allows one
    // application object at a time. It keeps a reference to argc, so that must live as long.
    static QApplication app(argc, argv);

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    CamInfo info(nullptr, 0);
    info.SetCamId(7);
    if (!info.ParseJsonData(reply))
        return 0;
    // Runs from -1 to 3, so each per-stream getter also meets a negative index.
    for (int stream = -1; stream <= 3; ++stream) {
        (void)info.GetResolution(stream);
        (void)info.GetFps(stream);
        (void)info.GetBitrateCtrl(stream);
        (void)info.GetCbrBitrate(stream);
        (void)info.GetSmartBitrateCtrl(stream);
        (void)info.GetAvgBitrate(stream);
        (void)info.GetQuality(stream);
    }
    (void)info.GetName();
    (void)info.GetPort();
    (void)info.GetChannel();
    (void)info.GetAudioType();
    (void)info.GetMountType();
    (void)info.GetTvStandard();
    (void)info.GetRtspProtocol();
    (void)info.GetRotOption();
    (void)info.GetEdgeRetrieveAction();
    (void)info.GetTimeServer();
    (void)info.GetOsdStatus();
    (void)info.GetOsdPosition();
    (void)info.GetDayNightMode();
    (void)info.GetExpoCtrl();
    (void)info.GetDayBegin();
    (void)info.GetVideoMirror();
    (void)info.GetVideoRotation();
    (void)info.IsOsdChecked();
    (void)info.GetAdvLiveMinDuration();
    (void)info.GetAdvContMinDuration();
    (void)info.GetAppList();
    (void)info.GetAcsDuration();
    (void)info.GetStreamNoTextList();
    (void)info.GetLiveSourceProfile();
    (void)info.GetDINameMap();
    (void)info.GetDONameMap();
    (void)info.GetStreamType(QStringLiteral("H.264"));
    (void)info.GetSchedule();
    (void)info.GetEdgeDownloadSchedule();
    (void)info.FillCapRefreshParams();
    Json::Value params;
    info.FillCopyParams(params);
    // The object test comes first, since JsonCpp rejects a string key on an array or string. A
    // missing "edgeStorage" reads as null and traps too.
    if (!params.isObject() || !params["edgeStorage"].isObject())
        __builtin_trap();
    return 0;
}
