#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QNetworkReply;

// Reading of web-API replies. All of it runs on the thread that reads the reply (the
// network thread, or a reading thread beside it), except RunReplyHandler, which runs on
// the receiver's thread.

// Reads, parses and judges a finished reply: 0 success, -1 failure. `root` holds
// the parsed body whenever it parsed, whatever the verdict.
int ParseJsonResponse(QNetworkReply* reply, Json::Value& root);
// The same for a reply whose body was read already (`body`).
int ParseJsonResponse(QNetworkReply* reply, const QByteArray& body, Json::Value& root);
// The same from what was kept of a reply before it went: whether it failed (and its error
// text, for the log) and its body. Any thread.
int ParseJsonResponse(bool failed, const QString& errorText, const QByteArray& body, Json::Value& root);

// Parses a reply body (comments allowed, any root value): 0 or -1.
int ParseWebApiBody(const QByteArray& body, Json::Value& root);

// Judges a parsed body: 0 success, -1 failure. A body that is not an object, one
// with an "error" object, and one whose "success" is anything but true or "true"
// (false, a number, any other text, an array, an object) are failures; an object
// without "success" (or with a null one) and without "error" succeeds.
int JudgeWebApiReply(const Json::Value& root);

// What a callback receives as data: the "data" member of an object that has one,
// else the whole object; a null value for anything that is not an object.
Json::Value ExtractReplyData(const Json::Value& root);

// Runs a reply handler once inside the conversion catch boundary: an exception out
// of it is logged and goes no further (the handler is not called again, so nothing
// it did before throwing happens twice); nothing escapes into the event loop. False
// when the handler threw.
bool RunReplyHandler(bool ok, const std::function<void(bool ok)>& handler);
