#pragma once

class ChannelInfo;
struct ChannelServerAddress;
namespace Json {
inline namespace ulvo {
class Value;
}
} // namespace Json

// Reads one channel object of a layout record into a channel record: the one reader of
// layout channels for the live view, the timeline and the e-map player. Mistyped or
// out-of-range members leave what is read so far and log one line; never throws. GUI
// thread: the server's address comes from the server list.
void FillChannelInfoByJson(ChannelInfo& channel, const Json::Value& object);
// The address of a recording server as the server list gives it now. GUI thread.
ChannelServerAddress CurrentChannelServer(int hbId);
