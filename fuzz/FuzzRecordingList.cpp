// Feeds arbitrary bytes, read as JSON, to the recording player's row filler as a Recording
// List reply does: every element of "events" becomes a playlist row. Members of any kind,
// any size and any nesting must give a row or nothing, never a throw or a crash.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Recording/RecordingRow.h"

#include <QStandardItem>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value reply;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), reply, false) != 0)
        return 0;
    const Json::Value events = reply.isObject() ? reply["events"] : reply;
    if (!events.isArray())
        return 0;
    for (Json::ArrayIndex i = 0; i < events.size() && i < 64; ++i) {
        QStandardItem item;
        FillRecordingRow(&item, events[i], (i & 1) != 0, (i & 2) != 0);
        (void)item.data(ROLE_REC_STREAM_PATH).toString();
    }
    return 0;
}
