#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The wire form of the local JSON-RPC channel: one compact JSON object per line.
// Plain functions over bytes, so the channel's reading can be checked (and fuzzed)
// without sockets.

// The "type" member of a line.
constexpr int kRpcTypeRequest = 0;
constexpr int kRpcTypeResponse = 1;
constexpr int kRpcTypeHello = 2;

struct RpcMessage
{
    enum Kind { Ignored, Request, Response, Hello };
    Kind kind = Ignored;
    QString method;   // requests
    Json::Value id;   // as received
    int idNumber = 0; // responses: the id as an integer
    Json::Value args; // requests
    Json::Value resp; // responses
    QByteArray token; // hellos
};

// Takes every complete line (without its line feed) out of the buffer, leaving an
// unfinished line there. Lines are split on bytes, so a character cut between two
// reads stays whole.
QList<QByteArray> TakeRpcLines(QByteArray& buffer);

// Reads one line: false when it is no JSON object. "type" 0 (or missing) is a
// request, 1 a response, 2 the hello of a published server's client; any other type
// is ignored. Members of the wrong kind drop the message with a log line.
bool ReadRpcMessage(const QByteArray& line, RpcMessage& message);
