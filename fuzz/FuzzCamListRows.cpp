// Feeds arbitrary List replies, entries and snapshot bodies to the camera window's row rules:
// every record becomes a row with all its roles, a page's params and entry tests are built
// from it, and a snapshot body is decoded within its bounds. Whatever the server sends, the
// rules take it or fall back to their defaults, and never crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "main/app/Camera/List/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"

#include <QApplication>
#include <QStandardItem>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_camlist_rows";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QImage snapshot = ReadBoundedImage(bytes, QSize(160, 120));
    if (!snapshot.isNull() && (snapshot.width() > 8192 || snapshot.height() > 8192))
        __builtin_trap();

    Json::Value reply;
    if (Parse(bytes.toStdString(), reply, false) != 0)
        return 0;
    const Json::Value cameras = reply.isObject() && reply.isMember("cameras") ? reply["cameras"] : reply;
    if (!cameras.isArray())
        return 0;
    for (Json::ArrayIndex i = 0; i < cameras.size() && i < 64; ++i) {
        const Json::Value& record = cameras[i];
        for (int order : {0, 1}) {
            QStandardItem item;
            FillCamItem(&item, record, CAM_ROLE_SORT_CREATION + order, order);
            (void)item.data(CAM_ROLE_SORT_IP).toString();
        }
        bool conflict = false;
        (void)MakeCamListParams(record, record, int(i), CAM_ROLE_SORT_NAME, 1, &conflict);
        for (const char* key : {"cam_status", "cam_group", "cam_device", "cam_brand", "server"})
            (void)IsCamRecordInEntry(record, record, QLatin1String(key));
    }
    return 0;
}
