/*
 * Turns received bytes into RpcMessage values in two steps: TakeRpcLines cuts finished lines from
 * the buffer, and ReadRpcMessage parses one of them and sorts it by its "type". No state is kept
 * between calls except the caller's buffer.
 */
#include "lib/Network/Base/JsonRpcMessage.h"

#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonGuard.h"
#include "main/misc/Debug/DebugLogger.h"

QList<QByteArray> TakeRpcLines(QByteArray& buffer)
{
    QList<QByteArray> lines;
    int start = 0;
    int end;
    while ((end = buffer.indexOf('\n', start)) >= 0) {
        lines.append(buffer.mid(start, end - start));
        start = end + 1;
    }
    // Removed once after the loop: "a\nb\nc" yields "a" and "b", start ends at 4, and "c" stays.
    buffer.remove(0, start);
    return lines;
}

bool ReadRpcMessage(const QByteArray& line, RpcMessage& message)
{
    Json::Value value;
    if (Parse(line.toStdString(), value, false) != 0 || value.type() != Json::objectValue)
        return false;
    // Clears what an earlier line may have left in the caller's message.
    message = RpcMessage();
    int type = kRpcTypeRequest;
    const bool converted = JsonTryConvert(DebugLogger::HELP, "JSON-RPC message", [&] {
        if (value.isMember("type"))
            type = value["type"].asInt();
        if (type == kRpcTypeRequest) {
            // Without a text method name the message keeps the kind Ignored.
            if (!value["method"].isString())
                return;
            message.kind = RpcMessage::Request;
            message.method = QString::fromStdString(value["method"].asString());
            message.id = value["id"];
            message.args = value["args"];
        } else if (type == kRpcTypeResponse) {
            message.idNumber = value["id"].asInt();
            message.id = value["id"];
            message.resp = value["resp"];
            message.kind = RpcMessage::Response;
        } else if (type == kRpcTypeHello && value["token"].isString()) {
            message.token = QByteArray::fromStdString(value["token"].asString());
            message.kind = RpcMessage::Hello;
        }
    });
    // A failed conversion can leave some members filled, so the message is reset to Ignored. The
    // result is still true, because the line was a JSON object.
    if (!converted)
        message = RpcMessage();
    return true;
}
