#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QtGlobal>

#include <vector>

// The task-queue "List" reply as the client reads it: its validation rule, the order of its
// messages, and the bounds and the reader its requests carry. Plain functions of values;
// the reader runs on the network thread.
namespace TaskQueueListReply {

// The messages the Messages column lists: the newest of a reply.
constexpr Json::ArrayIndex kShownMessages = 101;
// The most messages and event tasks a reply may hold: one each for every camera of the
// largest site; a reply past either is refused while it arrives and the poll goes on.
constexpr Json::ArrayIndex kMaxMessages = 100000;
constexpr Json::ArrayIndex kMaxEventTasks = 100000;

// The rule the reply's data must pass: the flags, and "msgqueue" of messages with their
// "hbId", "id", "logKey", "time" and "hasRead".
Json::Value Rule();

// A message's place in the list: its "time" and then its "id", as numbers, the newest
// greatest. False (logged) when either does not convert.
struct MessageOrder
{
    qint64 time = 0;
    qint64 id = 0;
    Json::ArrayIndex index = 0; // in the reply's "msgqueue"
    bool operator<(const MessageOrder& other) const { return time != other.time ? time < other.time : id < other.id; }
};
bool ReadOrder(const Json::Value& message, MessageOrder& order);

// The `keep` newest of the messages, newest first; messages whose order does not read are
// left out. In time proportional to the messages, whatever their number.
std::vector<MessageOrder> Newest(const Json::Value& messages, Json::ArrayIndex keep);

// Gives a List request's callback the bounds of its lists and a reader that leaves only the
// shown messages of a valid reply, so that the GUI thread never holds more of it.
void BoundListReply(const UlvoNetworkCallbackPtr& callback);

} // namespace TaskQueueListReply
