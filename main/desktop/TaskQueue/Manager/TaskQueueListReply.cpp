/*
 * Trims a task-queue List reply before the window receives it. BoundListReply attaches list limits
 * and a reader to the request's callback; the reader checks the reply against Rule, picks the
 * newest messages through Newest and writes them back into the same data. Newest ranks
 * MessageOrder values, which hold only two keys and an index, so whole messages are moved only
 * once the choice is made.
 */
#include "main/desktop/TaskQueue/Manager/TaskQueueListReply.h"

#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/JsonGuard.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoNetworkCallback.h"
#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>

namespace TaskQueueListReply {

Json::Value Rule()
{
    Json::Value message(Json::objectValue);
    message["type"] = "object";
    message["required"]["hbId"] = "int";
    message["required"]["id"] = "int";
    message["required"]["logKey"] = "string";
    message["required"]["time"] = "int";
    message["required"]["hasRead"] = "bool";
    Json::Value messages(Json::objectValue);
    messages["type"] = "array";
    messages["element"] = message;
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"]["blCMSLosthost"] = "bool";
    rule["required"]["localCamCnt"] = "int";
    rule["required"]["nonRecMode"] = "bool";
    rule["required"]["recServerMask"] = "bool";
    rule["required"]["msgqueue"] = messages;
    return rule;
}

bool ReadOrder(const Json::Value& message, MessageOrder& order)
{
    return JsonTryConvert(DebugLogger::TASKQUEUE, "message key", [&] {
        order.time = message["time"].asInt64();
        order.id = message["id"].asInt64();
    });
}

std::vector<MessageOrder> Newest(const Json::Value& messages, Json::ArrayIndex keep)
{
    std::vector<MessageOrder> orders;
    if (!messages.isArray())
        return orders;
    orders.reserve(messages.size());
    for (Json::ArrayIndex i = 0; i < messages.size(); ++i) {
        MessageOrder order;
        order.index = i;
        if (ReadOrder(messages[i], order))
            orders.push_back(order);
    }
    const auto newerFirst = [](const MessageOrder& a, const MessageOrder& b) { return b < a; };
    // Partitioning first means only the kept part is sorted: with keep 2 and times 5, 9, 7,
    // nth_element brings 9 and 7 to the front and resize drops 5. With keep entries or fewer there
    // is nothing to drop.
    if (orders.size() > keep) {
        std::nth_element(orders.begin(), orders.begin() + keep, orders.end(), newerFirst);
        orders.resize(keep);
    }
    std::stable_sort(orders.begin(), orders.end(), newerFirst);
    return orders;
}

namespace {
const JsonValidator& Validator()
{
    static const JsonValidator validator;
    return validator;
}

// Leaves the shown messages of a valid reply in their own order. An invalid reply is left
// whole, for the window to refuse and log as it is.
void KeepShownMessages(ReplyReading& reading)
{
    if (!reading.Ok || !reading.Data.isObject() || !reading.Data.isMember("msgqueue"))
        return;
    Json::Value& messages = reading.Data["msgqueue"];
    if (!messages.isArray() || messages.size() <= kShownMessages)
        return;
    // The rule is built once and shared by later replies; a failed check returns before anything
    // in the data has moved.
    static const Json::Value rule = Rule();
    if (Validator().Validate(rule, reading.Data) != 0)
        return;
    std::vector<MessageOrder> kept = Newest(messages, kShownMessages);
    // Newest returned newest first; sorting by index restores the server's sequence, so positions
    // 4, 0, 2 become 0, 2, 4.
    std::sort(kept.begin(), kept.end(), [](const MessageOrder& a, const MessageOrder& b) { return a.index < b.index; });
    Json::Value shown(Json::arrayValue);
    // Each index occurs once in kept, so no message is moved from twice.
    for (const MessageOrder& order : kept)
        shown.append(std::move(messages[order.index]));
    messages.swap(shown);
}
} // namespace

void BoundListReply(const UlvoNetworkCallbackPtr& callback)
{
    // A message or a task is a short row: a list far past its bound is ended at its first row
    // past it while it arrives, not parsed whole to be refused.
    callback->SetReplyListBounds({{{"data", "msgqueue"}, kMaxMessages, "task-queue messages"},
                                  {{"data", "taskqueue"}, kMaxEventTasks, "task-queue event tasks"}});
    callback->SetReplyReader(&KeepShownMessages);
}

} // namespace TaskQueueListReply
