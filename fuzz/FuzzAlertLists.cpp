// Reads each input as replies of the live view's alert lists. A JSON array is a run of
// replies, one JSON value a single one. The first is the "Enum" reply of a full load,
// every later one an update reply merged into that list, with its deleted records and its
// cut to the list's size; each one is also read as the e-map list that names the alert
// sources of a layout (the devices of every map it holds), and as a "GetCamSetting" reply
// ("camSetting", or the whole reply) applied to the channels of its "layout".
// No reply may crash, throw or hang, and the list never outgrows what it keeps.
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/WebApiStore/WebApiListReader.h"
#include "main/app/Liveview/Alert/AlertCamSetting.h"
#include "main/app/Liveview/Alert/AlertEmapSources.h"
#include "main/app/Liveview/Alert/AlertEnumReply.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
constexpr Json::ArrayIndex kMaxReplies = 8;

// The records of one reply as the list store reads them; false when the store would
// refuse the reply.
bool ReadReply(const Json::Value& reply, RecordPtrList& records, int& total, Json::Value& extra)
{
    static const WebApiListShape shape = AlertEventListShape();
    static const Json::Value rule = BuildListRule(shape);
    static const JsonValidator validator;
    if (validator.Validate(rule, reply) != 0 || !ReadListReply(reply, shape, nullptr, records, total))
        return false;
    extra = ListExtraData(reply, shape);
    return true;
}

void ReadSources(const Json::Value& reply)
{
    if (!IsValidAlertEmapList(reply))
        return;
    const Json::Value& emaps = reply["emap"];
    for (const Json::Value& emap : emaps) {
        const int id = IntInRange(emap["id"], -1);
        for (int type : {0, 3, 4})
            (void)AlertEmapItems(id, emaps, type);
        (void)AlertEmapPosDevices(id, emaps);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_alert_lists";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    Json::Value input;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), input, false) != 0)
        return 0;
    Json::Value replies(Json::arrayValue);
    if (input.isArray()) {
        for (Json::ArrayIndex i = 0; i < input.size() && i < kMaxReplies; ++i)
            replies.append(input[i]);
    } else {
        replies.append(input);
    }

    RecordPtrList list;
    QMap<int, qint64> updateTimes;
    bool loaded = false;
    for (const Json::Value& reply : replies) {
        ReadSources(reply);
        const Json::Value layout = reply.isObject() ? reply["layout"] : Json::Value();
        Json::Value channels = layout.isObject() ? layout["Channels"] : Json::Value();
        ApplyAnalyticsAlertSetting(channels, reply.isObject() ? reply["camSetting"] : reply);

        RecordPtrList records;
        int total = 0;
        Json::Value extra;
        if (!ReadReply(reply, records, total, extra) || !IsValidAlertAuInfo(extra))
            continue;
        if (!loaded) {
            list = records;
            updateTimes.clear();
            ReadAlertUpdateTimes(updateTimes, records);
            loaded = true;
            continue;
        }
        ReadAlertUpdateTimes(updateTimes, records);
        const int keep = list.size();
        ApplyAlertUpdate(list, records, extra, keep, total);
        if (list.size() > keep)
            std::abort();
    }
    return 0;
}
