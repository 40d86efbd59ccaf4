// Feeds arbitrary reply and push bodies through the JSON layer to the stores' record
// readers, the source list's push handlers, the camera list's reading from its text and the
// session-script cut: whatever the server sends, the stores log it or take it, and never
// crash or hang.
#include "lib/GlobalStore/CameraListMerge.h"
#include "lib/GlobalStore/PosDeviceInfo.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/SrcItemInfo.h"
#include "lib/GlobalStore/UlvoMulticastStreamInfo.h"
#include "lib/GlobalStore/UlvoSessionData.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Json/JsonListSplit.h"
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_global_stores";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static UlvoSrcList* src = new UlvoSrcList;

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QVariantMap session;
    (void)ReadSessionScript(bytes, session);

    SplitReplyText split;
    if (SplitReplyLists(bytes.constData(), bytes.constData() + bytes.size(), {"cameras", "delcam"}, split)) {
        CameraLists lists;
        JsonTryConvert(DebugLogger::GENERAL, "fuzz", [&] {
            (void)ReadCameraListTexts(split.elements[0], split.elements[1], QStringLiteral(" (deleted)"), lists);
        });
    }

    Json::Value reply;
    if (Parse(bytes.toStdString(), reply, false) != 0)
        return 0;
    JsonTryConvert(DebugLogger::GENERAL, "fuzz", [&] {
        for (const Json::Value& element : reply["slavehb"])
            (void)ReadRecServerInfo(element);
        for (const Json::Value& element : reply["cameras"]) {
            SrcItemInfo item;
            FillCameraItem(item, element);
            FillIOModuleItem(item, element);
            FillMountItem(item, element);
            PosDeviceInfo device;
            FillPosDevice(device, element);
        }
    });
    (void)Validate(UlvoMulticastStreamInfo::ReplyRule(), reply);
    (void)UlvoMulticastStreamInfo::TextWithoutKeys(reply);

    // Full loads and pushes go through the same guarded paths as replies do.
    src->SlotWebSocketUpdate(WEBSOCKET_MSG_CAM_UPDATE, reply);
    src->SlotWebSocketUpdate(WEBSOCKET_MSG_POS_UPDATE, reply);
    (void)src->GetAllServers();
    JsonTryConvert(DebugLogger::GENERAL, "fuzz", [&] { src->UpdateCamList(reply, true); });
    JsonTryConvert(DebugLogger::GENERAL, "fuzz", [&] { src->RebuildGroupsAndMounts(reply); });
    JsonTryConvert(DebugLogger::GENERAL, "fuzz", [&] { src->ReplacePosDevices(reply["data"]); });
    src->Clear();
    return 0;
}
