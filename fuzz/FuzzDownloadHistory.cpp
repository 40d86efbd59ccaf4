// Feeds arbitrary text to the download history as the client settings hold it: the
// start-up repair and the reading of every record must never crash or throw.
#include "dupfromtq/src/jsonutils.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Download/DownloadTaskInfo.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const QString history = QString::fromUtf8(text.data(), int(text.size()));
    (void)RepairedDownloadHistory(history);
    Json::Value root;
    if (Parse(text, root, false) != 0)
        return 0;
    const Json::Value& records = root.isObject() ? root["record_list"] : root;
    if (!records.isArray())
        return 0;
    for (Json::ArrayIndex i = 0; i < records.size(); ++i) {
        const DownloadTaskInfo task = DownloadTaskInfo::FromJson(records[i]);
        (void)task.ToJson();
        (void)task.PartialFilePath();
    }
    return 0;
}
