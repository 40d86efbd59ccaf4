// Feeds arbitrary text to the layout reader as a layout record and as one channel: no
// exception may leave it and every record keeps the hundred locations of the grid.
#include "dupfromtq/src/jsonutils.h"
#include "main/misc/View/Layout/ChannelJsonReader.h"
#include "main/misc/View/Layout/ViewLayout.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Json::Value value;
    if (Parse(std::string(reinterpret_cast<const char*>(data), size), value, false) != 0)
        return 0;
    ViewLayout model;
    model.LoadLayout(value, false);
    model.SetLayoutRect(QRect(0, 0, 640, 480));
    for (int i = 0; i < model.GetViewCount(); ++i)
        model.GetViewRect(i);
    if (model.GetLayoutConf().channels.size() < ViewLayout::MAX_LOCATIONS)
        __builtin_trap();
    ChannelInfo channel;
    FillChannelInfoByJson(channel, value);
    return 0;
}
