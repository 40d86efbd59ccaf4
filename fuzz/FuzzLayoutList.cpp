// Reads each input as a layout-load reply and a layout list: the "sortInfo" text through
// its parser, the list into rows for both apps, live and archive, sorted by every key.
// No reply may crash, throw or hang.
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/LayoutRows.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    QString key;
    QString order;
    long long sink = ParseLayoutSortInfo(text, &key, &order);
    Json::Value reply;
    if (Parse(text, reply, false) != 0)
        return 0;
    const Json::Value& sortInfo = reply.isObject() && reply.isMember("sortInfo") ? reply["sortInfo"] : reply;
    if (sortInfo.isString())
        sink += ParseLayoutSortInfo(sortInfo.asString(), &key, &order);
    const Json::Value& layouts = reply.isObject() && reply.isMember("layouts") ? reply["layouts"] : reply;
    for (const char* sortKey : {"id", "default", "type", "name", "other"})
        for (int appType : {0, 1})
            for (int archId : {0, 5})
                sink += BuildLayoutRows(layouts, QString::fromLatin1(sortKey), QStringLiteral("desc"), appType, archId,
                                        QStringLiteral("default"), QStringLiteral("Live"))
                            .size();
    return sink == -1 ? 1 : 0;
}
