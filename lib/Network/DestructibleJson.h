#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

namespace TqJson {
// Request context that is one JSON value (a flag, a pair of ids), handed back to
// the callback untouched. Read it back with dynamic_cast on the context pointer.
class DestructibleJson : public Destructible
{
public:
    DestructibleJson() = default;
    explicit DestructibleJson(const Json::Value& value) : Value(value) {}

    Json::Value Value;
};
}
