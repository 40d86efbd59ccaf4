#pragma once
#include "lib/Json/JsonValue.h"

#include <QJsonObject>
#include <QString>
#include <functional>

class UlvoTestServer;

// One test server for every store test of the process, with the login record
// pointing at it.
namespace StoreTest {
UlvoTestServer& Server();
// Starts the server (once) and logs the login record in to it; false when it did not come up.
bool Start();
// Forgets requests, scripts and run-time entries and regenerates the login's server state.
bool ResetServer(int seed = 10, const QJsonObject& override = QJsonObject());
Json::Value J(const QString& text);
// The generated server state, as the server answers it.
QJsonObject State();
// Runs the event loop until done() holds. The limit is generous: on a loaded machine a chain
// of sanitizer-built replies can take many seconds, and only a failing wait pays for it.
bool WaitFor(const std::function<bool()>& done, int timeoutMs = 30000);
// Runs the event loop for a while (for replies that must not come).
void Settle(int ms = 300);
} // namespace StoreTest
