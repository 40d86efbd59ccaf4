// Feeds arbitrary intercom log replies to the rows both intercom lists build: the entries of
// an EnumLog page ("data") or of a push ({"intercomlog": [...]}) become rows, and each row's
// thumbnail (its Base64 JPEG or the type icon), type text and sentence are drawn from them;
// the same input is checked as the log's day counts (CountByCategory) and as its automatic
// update, and an update that passes is handed to the log, without a crash, a throw, a hang or
// a picture of whatever size a snapshot claims.
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/UlvoJson.h"
#include "main/app/Camera/Intercom/IntercomListDelegate.h"
#include "main/app/Camera/Intercom/IntercomLogItem.h"
#include "main/app/Camera/Intercom/IntercomLogWidget.h"

#include <QApplication>
#include <QStandardItem>
#include <QStandardItemModel>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_intercom_entries";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0 || !reply.isObject())
        return 0;
    static IntercomListDelegate compact(nullptr, 1);
    static IntercomListDelegate list(nullptr, 0);
    // Never shown: it checks replies, and an update that passes asks for nothing before the
    // log is built.
    static IntercomLogWidget* log = new IntercomLogWidget(nullptr);
    static const JsonValidator validator;
    const Json::Value counts = reply.isMember("recCnt") ? reply["recCnt"] : reply;
    (void)validator.Validate(log->GetCategorySchema(), counts);
    if (validator.Validate(log->GetUpdateSchema(), reply) == 0)
        log->UpdateRecord(reply);
    QStandardItemModel model;
    for (const char* key : {"data", "intercomlog"}) {
        const Json::Value& entries = reply[key];
        if (!entries.isArray())
            continue;
        for (Json::ArrayIndex i = 0; i < entries.size() && i < 64; ++i) {
            auto* item = new QStandardItem;
            FillIntercomLogItem(item, entries[i]);
            model.appendRow(item);
        }
    }
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const QPixmap thumb = list.GetThumbnailPixmap(index);
        if (thumb.width() > 4096 || thumb.height() > 4096)
            __builtin_trap();
        compact.GetUserText(index);
        const int type = index.data(kIntercomTypeRole).toInt();
        GetIntercomLogDesc(type, GetIntercomLogTypeText(type));
    }
    return 0;
}
