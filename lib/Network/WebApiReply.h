#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <functional>

class QNetworkReply;

// Reading of web-API replies. All of it runs on the network thread, except
// RunReplyHandler, which runs on the receiver's thread.

// Reads, parses and judges a finished reply: 0 success, -1 failure. `root` holds
// the parsed body whenever it parsed, whatever the verdict.
int ParseJsonResponse(QNetworkReply* reply, Json::Value& root);

// Parses a reply body (comments allowed, any root value): 0 or -1.
int ParseWebApiBody(const QByteArray& body, Json::Value& root);

// Judges a parsed body: 0 success, -1 failure. A body that is not an object,
// one with an "error" object, and one whose "success" is false, 0 or any text
// but "true" are failures; an object without "success" and "error" succeeds.
int JudgeWebApiReply(const Json::Value& root);

// What a callback receives as data: the "data" member of an object that has one,
// else the whole object; a null value for anything that is not an object.
Json::Value ExtractReplyData(const Json::Value& root);

// Runs a reply handler inside the conversion catch boundary: an exception out of
// a successful call is logged and the handler is called again as a failure;
// nothing escapes into the event loop.
void RunReplyHandler(bool ok, const std::function<void(bool ok)>& handler);
