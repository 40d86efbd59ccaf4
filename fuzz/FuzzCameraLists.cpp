// Feeds arbitrary replies to the lists of the camera data model: the vendor and model
// preload, a server's share folders and its I/O modules. Whatever the server sends, the
// lists log it or take it, read back, and never crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/Model/CameraVendorInfo.h"
#include "main/app/Camera/Model/RecServerLists.h"

#include <QApplication>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_camera_lists";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    CameraVendorInfo vendors;
    vendors.PreloadCallback(true, reply);
    for (const QString& vendor : vendors.GetVendorList())
        (void)vendors.GetModelList(vendor);
    UpnpCapInfo source(nullptr);
    source.PreloadCap(vendors);
    vendors.Clear();

    ShareFolderInfo shares(nullptr);
    shares.RequestShareFolderCallback(true, reply);
    const QStringList names = shares.GetShareDisplayList();
    if (names.size() != shares.GetSharePathList().size())
        __builtin_trap();
    for (int i = -1; i <= names.size(); ++i)
        (void)shares.GetQuota(i);

    IOModuleCap modules(nullptr);
    for (int owner : {0, 3}) {
        Json::Value request(Json::objectValue);
        request["ownerHbId"] = owner;
        modules.EnumCallback(true, reply, request, DestructiblePtr());
        for (int key : modules.GetModuleNames().keys())
            (void)modules.GetPortNames(key);
    }
    return 0;
}
