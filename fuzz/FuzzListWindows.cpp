// Grows each input into large and deep list replies and feeds them to the list windows'
// reply readers: the log window's store and page (the reply through the store's rule and
// reader into the window's rows), the recording-server window's reply handler, the camera
// window's rows of a "List" reply read by a list store, the users of an "Enum" reply and
// their category view, and the rows and categories of POS devices and I/O modules. The input
// (any JSON value) is a record, or a list of them whose first is taken; the reply holds it
// repeated up to 64 times (more than a page), with one copy whose texts are grown to 128 KB and
// one whose members are each nested as deep as the JSON reader takes. Whatever arrives, no
// window crashes, throws or hangs, no page holds more rows than the reply, and no row keeps
// a name or description longer than a row shows.
#include "FuzzInputCleanup.h"
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Utils/DisplayText.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/List/CamListRows.h"
#include "main/app/IOModule/IOModuleListRules.h"
#include "main/app/IOModule/IOModuleRecord.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/User/List/UserCategorySortProxyModel.h"
#include "main/app/User/UserEnumReply.h"

#include <QApplication>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QVector>
#include <cstdint>
#include <string>

namespace {
constexpr size_t kLongBytes = 128 * 1024;
// The reader refuses nesting past 1,000 levels; the reply's own levels come on top.
constexpr int kMaxDepth = 990;

// A record's text members grown to 128 KB each (an empty one from the input).
Json::Value LongCopy(const Json::Value& record, const std::string& input)
{
    Json::Value copy = record;
    for (const std::string& name : record.getMemberNames()) {
        if (!record[name].isString())
            continue;
        std::string text = record[name].asString();
        if (text.empty())
            text = input.empty() ? std::string("x") : input;
        std::string grown;
        grown.reserve(kLongBytes + text.size());
        while (grown.size() < kLongBytes)
            grown += text;
        copy[name] = grown;
    }
    return copy;
}

// A record whose members are each nested `depth` arrays deep, read back through the JSON
// reader as a reply's would be; a member the reader refuses keeps its value.
Json::Value DeepCopy(const Json::Value& record, int depth)
{
    Json::Value copy = record;
    for (const std::string& name : record.getMemberNames()) {
        const std::string text =
            std::string(size_t(depth), '[') + JsonToString(record[name], true) + std::string(size_t(depth), ']');
        Json::Value nested;
        if (Parse(text, nested, false) == 0)
            copy[name] = nested;
    }
    return copy;
}

// The records of the reply: the template repeated with ids of their own, one grown long and
// one nested deep.
Json::Value Records(const Json::Value& record, int copies, int depth, const std::string& input)
{
    Json::Value list(Json::arrayValue);
    for (int i = 0; i < copies; ++i) {
        Json::Value copy = i == 1 ? LongCopy(record, input) : i == 2 ? DeepCopy(record, depth) : record;
        if (i > 0 || !copy.isMember("id"))
            copy["id"] = i + 1;
        list.append(copy);
    }
    return list;
}

// A list reply of the records under key, lent to feed and given back: the records are
// megabytes, too many to copy for every window.
template <typename Feed>
void WithListReply(Json::Value& records, const char* key, Feed&& feed)
{
    Json::Value reply(Json::objectValue);
    reply["total"] = int(records.size());
    reply[key].swap(records);
    feed(reply);
    records.swap(reply[key]);
}

WebApiListShape ShapeOf(const char* dataKey, const Json::Value& record)
{
    WebApiListShape shape;
    shape.dataKey = dataKey;
    for (const std::string& name : record.getMemberNames())
        shape.optionalFields[QString::fromStdString(name)] = QStringLiteral("all");
    return shape;
}

void Check(bool holds)
{
    if (!holds)
        __builtin_trap();
}

void FeedCameras(const Json::Value& record, const Json::Value& reply)
{
    const WebApiListShape shape = ShapeOf("cameras", record);
    static const JsonValidator validator;
    RecordPtrList rows;
    int total = 0;
    if (validator.Validate(BuildListRule(shape), reply) != 0 || !ReadListReply(reply, shape, nullptr, rows, total))
        return;
    Check(rows.size() <= int(reply["cameras"].size()));
    for (const RecordPtr& row : rows) {
        QStandardItem item;
        FillCamItem(&item, row->data, CAM_ROLE_SORT_NAME, 0);
        Check(item.data(CAM_ROLE_NAME).toString().size() <= kDisplayNameChars);
        Check(item.data(CAM_ROLE_SORT_NAME).toString().size() <= kDisplayNameChars);
    }
}

void FeedLogs(LogListWidget* logs, const Json::Value& reply)
{
    logs->GetStore()->LoadBack(true, reply, Json::Value(), DestructiblePtr());
    QStandardItemModel* model = logs->GetModel();
    Check(model->rowCount() <= int(reply["log"].size()));
    for (int row = 0; row < model->rowCount(); ++row) {
        Check(model->index(row, 4).data().toString().size() <= kDisplayDescriptionChars);
        Check(model->index(row, 3).data().toString().size() <= kDisplayNameChars);
    }
}

void FeedServers(CMSServerWidget* servers, const Json::Value& reply)
{
    servers->LoadCallback(true, reply);
    QStandardItemModel* model = servers->GetModel();
    Check(model->rowCount() <= CountServerRecords(reply));
    for (int row = 0; row < model->rowCount(); ++row)
        Check(model->index(row, 0).data(CMS_ROLE_NAME).toString().size() <= kDisplayNameChars);
}

void FeedUsers(const Json::Value& reply)
{
    QStandardItemModel users;
    QStandardItemModel profiles;
    (void)ApplyEnumReply(reply, &users, &profiles);
    UserCategorySortProxyModel category(nullptr);
    category.setSourceModel(&users);
    for (int type = 0; type < 2; ++type) {
        category.SetCategoryType(type);
        category.SetCategoryEntry(type);
        category.SetSortKey(type);
        (void)category.rowCount();
    }
}

void FeedDevices(const Json::Value& records)
{
    for (const Json::Value& record : records) {
        QStandardItem pos;
        FillPosDeviceItem(&pos, record);
        QStandardItem module;
        FillIOModuleItem(&module, record);
    }
    const QVector<int> rows = IOModuleRowsMatching(records, QStringLiteral("a"), [](int) { return QString(); });
    (void)CountIOModuleCategories(records, rows);
    // The first kept module's status and brand as the entries picked.
    const Json::Value& first = rows.isEmpty() ? Json::Value() : records[Json::ArrayIndex(rows.first())];
    (void)IOModuleRowsOfEntry(records, rows, kIOModuleBrandKey, GetJsonString(first, "vendor", ""));
    (void)IOModuleRowsOfEntry(records, rows, kIOModuleStatusKey, std::to_string(GetJsonIntInRange(first, "status", 0)));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FuzzInputCleanup cleanup;
    static int argc = 1;
    static char name[] = "fuzz_list_windows";
    static char* argv[] = {name, nullptr};
    static const bool headless = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: tearing the application down at exit trips over Qt's own
    // per-thread GL state on the offscreen platform.
    static QApplication* app = new QApplication(argc, argv);
    // Made once, before the first input, so their one-time allocations are no input's leak.
    static LogListWidget* logs = new LogListWidget(nullptr);
    static CMSServerWidget* servers = new CMSServerWidget(nullptr);
    (void)headless;
    (void)app;

    const std::string input(reinterpret_cast<const char*>(data), size);
    Json::Value parsed;
    Json::Value record(Json::objectValue);
    if (Parse(input, parsed, false) == 0 && parsed.isObject())
        record = parsed;
    else if (parsed.isArray() && parsed.size() > 0 && parsed[0].isObject())
        record = parsed[0];
    else
        record["name"] = input;
    // The input's size picks how many copies, how deep and which window, so that mutations walk
    // all three.
    const int copies = 3 + int(size * 7919 % 62);
    const int depth = 1 + int(size * 104729 % kMaxDepth);
    Json::Value records = Records(record, copies, depth, input);

    // One window per input: each window's handling of a large reply costs about as much as the
    // four others' together.
    switch (size / 3 % 5) {
    case 0:
        WithListReply(records, "cameras", [&](const Json::Value& reply) { FeedCameras(record, reply); });
        break;
    case 1:
        WithListReply(records, "log", [&](const Json::Value& reply) { FeedLogs(logs, reply); });
        break;
    case 2:
        WithListReply(records, "slavehb", [&](const Json::Value& reply) { FeedServers(servers, reply); });
        break;
    case 3:
        WithListReply(records, "Account", FeedUsers);
        break;
    default:
        FeedDevices(records);
        break;
    }
    return 0;
}
