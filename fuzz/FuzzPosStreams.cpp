// Feeds arbitrary input to the display page's reading of a camera "GetInfo" reply: the stream
// entries of the paired camera's field, whatever the reply holds. Nothing may crash, throw or
// hang.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/Device/TransStreamItems.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    Json::Value reply;
    if (Parse(input, reply, false) != 0)
        return 0;
    QList<TransStreamItem> items;
    ParseStreamItems(reply, items);
    if (reply.isObject())
        ParseStreamItems(reply["data"], items);
    return 0;
}
