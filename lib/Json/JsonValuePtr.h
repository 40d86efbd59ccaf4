#pragma once
#include "lib/Json/JsonValue.h"
#include <QMetaType>
#include <QSharedPointer>

// A JSON value shared between threads: request bodies and reply data travel this way.
using JsonValuePtr = QSharedPointer<Json::Value>;

Q_DECLARE_METATYPE(Json::Value)
Q_DECLARE_METATYPE(JsonValuePtr)

// Registers "Json::Value" and "JsonValuePtr" for queued signals; safe to call often.
void RegisterJsonMetaTypes();
