#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <QList>

// Parses a JSON text (the tests write their tasks as text); null on a parse error.
Json::Value ArchJson(const QByteArray& text);
// Replaces the client's task store with these tasks, as a push of new tasks does.
void SetStoreTasks(const QList<Json::Value>& tasks);
// Pushes changed tasks and removed ids into the store as the server's archTaskUpdate does.
void PushTaskUpdate(const QList<Json::Value>& changed, const QList<int>& removed = {});
