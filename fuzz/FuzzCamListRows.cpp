// Feeds arbitrary List replies, entries and snapshot bodies to the camera window's row rules:
// every record becomes a row with all its roles, a page's params and entry tests are built
// from it, and a snapshot body is decoded within its bounds. The same bytes are read as a
// CountByCategory reply (the window's schema, its five view-by keys in their entry order), as
// a polling reply (the window's schema, then its changed cameras and deleted ids) and as a
// camUpdate push ("updData" cameras rewriting rows, "delData"). Whatever the server sends,
// the rules take it or fall back to their defaults, and never crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategoryData.h"
#include "gui/Category/UlvoCategoryKeys.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"

#include <QApplication>
#include <QStandardItem>
#include <cstdint>

namespace {
const char* const kViewByKeys[] = {"cam_status", "cam_group", "cam_device", "cam_brand", "server"};

// One changed camera as the window takes it: its row rewritten, its entry tested.
void TakeCamera(const Json::Value& camera, const Json::Value& entry)
{
    QStandardItem item;
    FillCamItem(&item, camera, CAM_ROLE_SORT_NAME, 1);
    (void)CamRecInt(camera, "ownerHbId", 0);
    (void)CamRecInt(camera, "update_time", 0);
    for (const char* key : kViewByKeys)
        (void)IsCamRecordInEntry(camera, entry, QLatin1String(key));
}

void TakeCounts(const Json::Value& reply)
{
    static const Json::Value schema = CamCategorySchema();
    for (bool validate : {true, false}) {
        for (const char* key : kViewByKeys) {
            const CategoryReply counts = ReadCategoryReply(reply, schema, Json::Value(), validate, key);
            if (counts.key.empty() || !counts.data.isMember(counts.key))
                continue;
            const CategoryEntryList rows =
                FlattenCategoryEntries(counts.key, counts.data[counts.key], CamEntrySortFunc(QLatin1String(key)));
            for (const auto& row : rows)
                (void)EntryCount(row.second);
        }
    }
}

void TakePoll(const Json::Value& reply, const Json::Value& entry)
{
    static const Json::Value schema = CamUpdateSchema();
    const UpdateReply update = ReadUpdateReply(reply, schema);
    if (!update.valid)
        return;
    const Json::Value& cameras = reply["cameras"];
    for (Json::ArrayIndex i = 0; cameras.isArray() && i < cameras.size() && i < 64; ++i)
        TakeCamera(cameras[i], entry);
    const Json::Value& deleted = reply["auInfo"]["deleteByRecordId"]["data"];
    (void)(deleted.isArray() && deleted.size() > 0);
    (void)CamRecInt(reply["recCntData"], "total", 0);
}

void TakePush(const Json::Value& data, const Json::Value& entry)
{
    const Json::Value& record = data["camRecord"];
    if (record.isMember("updData")) {
        const Json::Value& cameras = record["updData"]["data"]["cameras"];
        for (Json::ArrayIndex i = 0; cameras.isArray() && i < cameras.size() && i < 64; ++i)
            TakeCamera(cameras[i], entry);
    } else if (record.isMember("delData")) {
        (void)CamRecText(entry, "id");
    }
}
} // namespace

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
    TakeCounts(reply);
    const Json::Value entry = reply.isObject() ? reply["entry"] : Json::Value();
    TakePoll(reply, entry);
    TakePush(reply, entry);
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
