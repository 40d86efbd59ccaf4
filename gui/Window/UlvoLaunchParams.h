#pragma once
#include "lib/Json/JsonValue.h"

#include <QString>
#include <functional>

// The name of a recording server by id, as the recording-server list knows it (empty for
// an id it does not know). The list registers itself once it exists; until then every
// name is empty.
using RecServerNameLookup = std::function<QString(int hbId)>;
void SetRecServerNameLookup(RecServerNameLookup lookup);

// Writes "HbId" (the id) and "HbName" (the server's name, UTF-8; empty when unknown) into
// the launch parameters of an app opened for one recording server.
void SetHbIdAndName(int hbId, Json::Value& param);
