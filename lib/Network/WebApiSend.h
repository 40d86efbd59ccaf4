#pragma once
#include "lib/Network/UlvoNetworkTypes.h"

#include <QNetworkRequest>
#include <QString>

class QHttpMultiPart;

// The program's web-API entry points. Callable from any thread; each returns the
// new request id (1 to 2147483646) at once and sends nothing on the caller's
// thread. Server id 0 is the logged-in server; any other id is a recording
// server reached through the central server. An empty callback means nobody is
// told of the reply.
int SendWebApi(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
               DestructiblePtr custom, UlvoNetworkCallbackPtr callback);
int SendWebApi(const QString& api, const QString& method, int version, int serverId, const Json::Value& params,
               UlvoNetworkCallbackPtr callback);
// An upload: the multipart object is the body; the caller keeps it alive until the request has ended.
int SendWebApiMultipart(const QString& api, const QString& method, int version, int serverId, QHttpMultiPart* multiPart,
                        DestructiblePtr custom, UlvoNetworkCallbackPtr callback);
int SendWebApiMultipart(const QString& api, const QString& method, int version, int serverId, QHttpMultiPart* multiPart,
                        UlvoNetworkCallbackPtr callback);
// An upload whose multipart object is deleted once the road has let go of the request
// (answered, aborted or dropped from the queue), whatever becomes of the caller. GUI thread.
int SendWebApiMultipartOwned(const QString& api, const QString& method, int version, int serverId,
                             QHttpMultiPart* multiPart, UlvoNetworkCallbackPtr callback);
int SendGet(QNetworkRequest request, DestructiblePtr custom, UlvoNetworkCallbackPtr callback);

// Aborted requests never reach their callbacks. True when a queued request was
// removed or a running one was told to abort.
bool AbortReq(int reqId);
void AbortAllReq();
// Every request made so far still goes to its server (a save among them is not lost), but
// no callback runs for it and its reply is not read: for the end of the program, when
// nobody is left to take them and their reading would hold up the last requests.
void StopReadingAllReplies();
