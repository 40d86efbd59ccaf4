// Reads each input as the e-map worker's replies: a map Load reply (its items for a map
// of the logged-in server and of a recording server, and its picture in the named
// format) and a device detail list read into channel records. No reply may crash,
// throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Tools/UlvoImageHelpers.h"
#include "media/common_lib/src/Emap/EmapItemInfo.h"
#include "media/common_lib/src/Emap/EmapWorker.h"
#include "media/src/ChannelInfo.h"

#include <cstdint>
#include <string>

namespace {
// A reader of the shape the layout model's has: lenient conversions that may throw.
void ReadRecord(ChannelInfo& channel, const Json::Value& record)
{
    channel.CamId = record["id"].asInt();
    channel.ItemType = record["type"].asInt();
    channel.strName = QString::fromStdString(record["name"].asString());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Json::Value parsed;
    if (Parse(text, parsed, false) != 0)
        return 0;
    // Read-only, as the reply handlers see it.
    const Json::Value& reply = parsed;
    long long sink = 0;
    for (int owner : {0, 3}) {
        EmapItemSource source;
        source.ownerHbId = owner;
        source.host = QStringLiteral("127.0.0.1");
        source.serverAddress = [](int hbId, QString* host, int* port) {
            *host = QStringLiteral("127.0.0.1");
            *port = hbId;
        };
        const EmapLoadResult map = ParseEmapLoadReply(reply, source);
        sink += map.items.size();
        if (owner == 0 && map.imageData.size() < 65536) {
            const QByteArray format = map.imageFormat.toLatin1();
            sink += ImageFromBase64(ServerImageUse::Map, map.imageData, format.isEmpty() ? nullptr : format.constData())
                        .width();
        }
        for (const char* key : {"camera", "iomodule"})
            sink += ReadEmapDeviceDetails(reply[key], owner, map.items, &ReadRecord).size();
    }
    return sink == -1 ? 1 : 0;
}
