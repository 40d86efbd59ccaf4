#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>

// The edit window's one save request: "ULVO.Entry.Request" "request" with a device "Save"
// entry when a device page changed and a "SetEventConf" entry when the events changed, run
// in order without stopping at a failing entry. Null when nothing changed.
Json::Value BuildPosEditCompound(const Json::Value* device, const Json::Value* eventConf);

// The first entry of a compound reply that failed: its index, its method and its error code.
// The server answers the compound call as a whole with success even when an entry failed,
// so every entry's own result is read.
struct PosCompoundFailure
{
    int index = -1;
    QString method;
    int code = 0;
    bool IsFailed() const { return index >= 0; }
};
// A reply without a result per entry counts as failed at entry 0 when the call itself failed;
// a result list shorter than the entries sent fails at the first entry without one.
PosCompoundFailure FindCompoundFailure(bool ok, const Json::Value& data, const Json::Value& params);
