#pragma once
#include <functional>

class QNetworkReply;
class QString;
class QThreadPool;
class UlvoTestServer;

namespace UlvoTestWait {
// Runs a local event loop until the reply has finished or timeoutMs passed;
// true when it finished. The reply is left to the caller.
bool ForReply(QNetworkReply* reply, int timeoutMs);
// Processes events (deferred deletions too) until done() holds or timeoutMs passed;
// answers done() at the end.
bool Until(const std::function<bool()>& done, int timeoutMs = 15000);
// Keeps the event loop running until the pool has no task queued or running, then
// delivers what the tasks handed back for deletion; true when the pool ran dry in time.
bool ForPoolIdle(QThreadPool* pool, int timeoutMs = 15000);
// Processes events until the server has begun `count` answers to requests of that api and
// method (a held answer once its delay is over); the client may still be reading the last.
bool ForAnswers(UlvoTestServer& server, const QString& api, const QString& method, int count, int timeoutMs = 15000);
}
