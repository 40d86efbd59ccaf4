#pragma once

class QNetworkReply;

namespace UlvoTestWait {
// Runs a local event loop until the reply has finished or timeoutMs passed;
// true when it finished. The reply is left to the caller.
bool ForReply(QNetworkReply* reply, int timeoutMs);
}
