// Feeds arbitrary input to the POS transactions app's readers: as transaction records through
// the history's row filler and its row texts, as count replies of every history level and of
// the device list, as push 17 and 18 bodies, as archive settings and share lists, and as device
// records through the device list's row filler and texts. Nothing may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/History/TransHistoryDelegate.h"
#include "main/app/Transaction/History/TransHistoryRules.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/TransListDelegate.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/app/Transaction/TransWebApiDelegate.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_transaction_replies";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)headless;
    (void)app;

    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    QStandardItemModel model;
    const Json::Value records = reply.isObject() && reply["data"].isArray() ? reply["data"] : Json::Value();
    for (const Json::Value& record : records) {
        auto* item = new QStandardItem;
        FillTransactionItem(item, record);
        model.appendRow(item);
        (void)TransPlayListDelegate::TextLine(item->index());
        (void)TransPlayListDelegate::TitleText(item->index(), nullptr);
        auto* device = new QStandardItem;
        FillPosDeviceItem(device, record);
        model.appendRow(device);
        (void)TransListDelegate::ConnectionText(device->index());
        (void)TransListDelegate::OsdValues(device->index());
        (void)TransListDelegate::NameText(device->index(), nullptr);
    }
    // Members of a reply that is not an object are null, as the client reads them.
    const auto member = [&reply](const char* key) { return reply.isObject() ? reply[key] : Json::Value(); };
    for (const char* level : {"server", "date", "pos_device", "trans_status"}) {
        (void)MakeTransFilterParam(reply, level, reply, 1);
        (void)MakeTransFilterParam(Json::Value(), level, member("entry"), 0);
    }
    TransWebApiDelegate statuses;
    (void)statuses.MakeFilterParam(reply);
    (void)TransPushNeedsReload(reply, member("params"), false);
    (void)TransPushNeedsReload(reply, Json::Value(), true);
    (void)TransContentText(member("content"));
    QModelIndexList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0);
    (void)TransSelectedParamsPerServer(rows);
    return 0;
}
