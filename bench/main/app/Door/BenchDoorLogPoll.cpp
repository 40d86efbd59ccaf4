// The log center's poll merge: a page of 50 door log entries on show, and a poll reply that
// brings all 50 back changed but not newer than the newest stamp seen, so each row is replaced
// in place and nothing reloads. Beside it, the raw parse of the same reply text into JSON and a
// walk over its records. Printed: microseconds per merge, the raw figure and their ratio.
// Nothing is asserted.
#include "BenchTiming.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonValue.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "main/app/Door/LogCenter/DoorLogCenterTab.h"

#include <QApplication>
#include <QStandardItemModel>
#include <cstdio>
#include <string>

namespace {
constexpr int kRows = 50;

Json::Value Entry(int n, int updateTime)
{
    Json::Value e(Json::objectValue);
    e["id"] = 1000 + n;
    e["ctrler_id"] = 1 + n % 3;
    e["evt_type"] = 1 + n % 50;
    e["log_level"] = 1 + n % 2;
    e["tmstmp"] = Json::Int64(1766100000 - n * 60);
    e["owner_name"] = "Cardholder " + std::to_string(n);
    e["owner_type"] = 1;
    e["owner_info"]["status"] = 1;
    e["src_name"] = "Main entrance";
    e["src_type"] = 6;
    e["photo_name"] = n % 4 ? "" : "photo.jpg";
    e["playback"] = n % 2 == 0;
    e["cam_id"] = 3;
    e["update_time"] = updateTime;
    return e;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Json::Value page(Json::objectValue);
    Json::Value poll(Json::objectValue);
    for (int n = 0; n < kRows; ++n) {
        page["data"].append(Entry(n, 5000));
        poll["data"].append(Entry(n, 4000));
    }
    page["total"] = kRows;
    poll["auInfo"]["deleteByRecordId"]["data"] = Json::Value(Json::arrayValue);
    poll["auInfo"]["timestamp"] = 0;
    const std::string pollText = JsonToString(poll, true);

    DoorLogCenterTab tab(nullptr);
    tab.GetStore()->LoadLocal(page, nullptr);
    tab.SetRecordTimestamp(0, 6000);
    const double merge = BestNsPerCall(20, 10, [&] {
        Json::Value reply;
        Parse(pollText, reply, false);
        tab.UpdateRecord(reply);
    });
    const double raw = BestNsPerCall(20, 10, [&] {
        Json::Value reply;
        Parse(pollText, reply, false);
        int ids = 0;
        for (const Json::Value& record : reply["data"])
            ids += record["id"].asInt();
        (void)ids;
    });
    std::printf("%-38s %10.1f us   raw %9.1f us   ratio %6.2f\n", "poll merge of 50 shown rows", merge / 1e3, raw / 1e3,
                merge / raw);
    std::printf("rows shown %d\n", tab.GetModel()->rowCount());
    return 0;
}
