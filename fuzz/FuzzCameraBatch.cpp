// Feeds arbitrary replies to the batch wizards' readers and tables: a search poll into the
// search table, the verify results and duplicate names back onto its records, a privilege
// profile into the camera select table (flat and back, filtered), and a camera record with
// its capability into the attribute table. Whatever arrives, the tables hold only what was
// found, a camera's password reaches no cell but its hidden one and no filter match, the
// copy mask holds every setting or none, and nothing crashes, throws or hangs.
#include "FuzzInputCleanup.h"
// Most inputs send a capability request (the attribute table's refresh) that the network
// thread answers while the next input runs: leaks are checked for at exit.
#include "FuzzLeakChecksAtExit.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Camera/Attributes/CamAttributeTable.h"
#include "main/app/Camera/Batch/CamBatchRecords.h"
#include "main/app/Camera/Batch/CamBatchSearchTable.h"
#include "main/app/Camera/Batch/CamSelectTable.h"
#include "main/app/Camera/Model/CamCapRecords.h"
#include "main/app/Camera/Model/CamInfo.h"
#include "main/app/Camera/Model/CameraCapSources.h"
#include "main/app/Camera/ItemView/CameraItemViewHooks.h"
#include "main/app/Camera/WebApi/ProfileLoader.h"

#include <QApplication>
#include <QStandardItemModel>
#include <QWidget>
#include <cstdint>

namespace {
const QString kSecret = QStringLiteral("fuzz-secret-pw");

// Any cell but the hidden password column (where the password is kept) showing the text.
bool AnyCellHolds(const QAbstractItemModel* model, const QModelIndex& parent, const QString& text, int passwordColumn)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            if (column == passwordColumn)
                continue;
            const QModelIndex index = model->index(row, column, parent);
            for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                if (index.data(role).toString().contains(text))
                    return true;
            if (column == 0 && AnyCellHolds(model, index, text, passwordColumn))
                return true;
        }
    }
    return false;
}

void FeedSearch(const Json::Value& reply)
{
    CamSearcher searcher(nullptr);
    // Each table in a host, as in its window: a table's context menu goes with its owner.
    QWidget host;
    CamBatchSearchTable& table = *new CamBatchSearchTable(&host);
    QObject::connect(&searcher, &CamSearcher::SigCamFound, &table, &CamBatchSearchTable::SlotAddSearchData);
    table.sortByColumn(SEARCH_COL_IP, Qt::AscendingOrder);
    searcher.InfogetCallback(true, reply);
    table.FlushSort();
    const int listed = reply.isObject() && reply["camList"].isArray() ? int(reply["camList"].size()) : 0;
    if (table.GetSourceModel()->rowCount() > listed)
        __builtin_trap();

    // The verify results come back onto the records, which carry a password by then.
    QList<CamVerifyData> records = table.GetAllVerifyData();
    QHash<QString, CamVerifyData> byHash;
    for (CamVerifyData& record : records) {
        record.user = QStringLiteral("admin");
        record.password = kSecret;
        byHash.insert(record.idHash, record);
    }
    ApplyVerifyResults(byHash, reply);
    for (const CamVerifyData& record : byHash)
        if (record.authState < 0 || record.authState > 2)
            __builtin_trap();
    table.UpdateVerifyResult(byHash.values());
    table.SlotUpdateFilter(kSecret);
    table.FlushSort();
    if (table.model()->rowCount() != 0 ||
        AnyCellHolds(table.GetSourceModel(), QModelIndex(), kSecret, SEARCH_COL_PASSWORD))
        __builtin_trap();
    table.SlotUpdateFilter(QString());
    for (const QString& name : ReadDupNameList(reply))
        if (name.isEmpty())
            __builtin_trap();
}

void FeedProfile(const Json::Value& reply)
{
    QList<CamProfileData> list;
    ProfileLoader::ParseProfileData(reply, list);
    QWidget host;
    CamSelectTable& table = *new CamSelectTable(&host, 0, -1);
    table.SlotAddCamera(list);
    table.SetAllCamTreeFlat(true);
    table.SlotUpdateFilter(QStringLiteral("a"));
    table.SetAllCamTreeFlat(false);
    table.SlotUpdateFilter(QString());
}

void FeedCamera(const Json::Value& reply)
{
    QWidget host;
    CamAttributeTable& table = *new CamAttributeTable(&host, 0, 7);
    if (!table.GetCamInfo()->ParseJsonData(reply))
        return;
    auto* source = qobject_cast<UpnpCapInfo*>(table.GetCapInfo());
    if (!source)
        return;
    const Json::Value& cap = CameraCapOfReply(reply);
    source->PreloadCap(cap.isNull() ? reply : cap, table.GetCamInfo()->GetVendor(), table.GetCamInfo()->GetModel());
    table.SlotCamInfoRefreshed();
    Json::Value params(Json::objectValue);
    table.FillAttrParams(params);
    const Json::Value& mask = params["AttrConditionMask"];
    if (!mask.isNull() && (!mask.isObject() || (mask.size() != 0 && mask.size() != 42)))
        __builtin_trap();
    table.SetMode(1);
    table.SetMode(0);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_camera_batch";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    static const bool ready = [] {
        RegisterBatchRecordTypes();
        InstallCameraItemViewHooks();
        return true;
    }();
    (void)ready;

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    FeedSearch(reply);
    FeedProfile(reply);
    FeedCamera(reply);
    return 0;
}
