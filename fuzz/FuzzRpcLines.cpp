// The local JSON-RPC channel's line reader on arbitrary bytes, split into lines as the
// socket would deliver them.
#include "lib/Network/Base/JsonRpcMessage.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray buffer(reinterpret_cast<const char*>(data), int(size));
    const QList<QByteArray> lines = TakeRpcLines(buffer);
    for (const QByteArray& line : lines) {
        RpcMessage message;
        ReadRpcMessage(line, message);
    }
    return 0;
}
