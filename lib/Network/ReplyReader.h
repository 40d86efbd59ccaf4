#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoNetworkTypes.h"

#include <QByteArray>

#include <functional>

// What a reply reader sees of one parsed JSON reply. It runs on the network thread (for a
// large body on a reading thread beside it, UlvoReplyReadingPool.h: the replies of one
// callback one at a time, those of other callbacks meanwhile), before the reply is handed
// to its callback's thread: it may cut the data, refuse the reply (Ok false, Data an error
// reply) or leave a product it built from the data in the request's context object, so that
// what a large reply costs is paid off the GUI thread and the receiver gets only what it
// will use.
struct ReplyReading
{
    bool& Ok;
    Json::Value& Data;
    const Json::Value& Request;
    const DestructiblePtr& Custom;
};

// A plain function of values: it must not touch widgets or anything of the GUI thread
// but what its own request's context object holds for it.
using ReplyReader = std::function<void(ReplyReading& reading)>;

// What a reply text reader sees: the body of a reply that arrived whole, and, to fill as the
// parse would have (with what the reader took of it left out), the outcome and the reply's data.
struct ReplyTextReading
{
    const QByteArray& Body;
    bool& Ok;
    Json::Value& Data;
    const Json::Value& Request;
    const DestructiblePtr& Custom;
};

// Reads a reply's text in place of the parse into one tree, for replies whose lists are too
// long to be held as a tree beside their text. It answers false to leave the body to the
// parse (a text of a shape it does not read); the reply reader runs after it either way.
// A plain function of values, as a reply reader.
using ReplyTextReader = std::function<bool(ReplyTextReading& reading)>;

// Set when the client ends (and cleared when a request manager starts): a reply still
// arriving is then neither parsed nor read, and a long reader stops at its next check, so
// nothing holds the exit. Any thread.
void SetReplyReadingStopped(bool stopped);
// Also true on a thread reading the reply of a request whose callback was aborted (see
// ReplyReadingScope): nobody takes what that read would build.
bool IsReplyReadingStopped();

class UlvoRequestToken;

// The request whose reply this thread reads while the scope lasts. The handler sets it
// around each read, so a reader's long walk stops once its request's callback is aborted.
class ReplyReadingScope
{
public:
    explicit ReplyReadingScope(const UlvoRequestToken* token);
    ~ReplyReadingScope();
    ReplyReadingScope(const ReplyReadingScope&) = delete;
    ReplyReadingScope& operator=(const ReplyReadingScope&) = delete;

private:
    const UlvoRequestToken* m_previous;
};

// The parameters of a request as the reader gets it: a call forwarded to a recording
// server carries its own inside "webAPI".
const Json::Value& RequestParamsOf(const Json::Value& request);

// The page size the request asked for ("limit", a number above 0), else 0.
Json::ArrayIndex RequestedPageSize(const Json::Value& request);

// The most bytes a reply of rows list rows is read to: room for the rows of any list family
// (a camera with its streams and ports is a few KB) with the reply's other members beside them.
constexpr qint64 kReplyBytesPerRow = 64 * 1024;
constexpr qint64 kReplyBytesBeside = 1024 * 1024;
qint64 ReplyBodyLimitForRows(Json::ArrayIndex rows);

// Cuts the list to at most rows elements, with a log line naming what: a page reply
// holds at most the rows that were asked. True when it cut.
bool CutReplyList(Json::Value& list, Json::ArrayIndex rows, const char* what);

// Puts replacement in place of the reply's tree and frees the old tree once the reply is on
// its way (on a pool thread, or on a reading thread once it handed the reply back): a reply of
// 100,000 rows takes a tenth of a second or more to free. Nothing may point into the old tree
// afterwards.
void ReplaceReplyData(ReplyReading& reading, Json::Value replacement);
// Refuses a list longer than bound, with a log line: the reply becomes a failed one
// (error code 100), which the window shows as a failed load, and the refused reply is freed on
// a pool thread; list, which may point into it, is not to be read after a refusal. True when
// it refused.
bool RefuseLongReplyList(ReplyReading& reading, const Json::Value& list, Json::ArrayIndex bound, const char* what);
// The same refusal for rows counted apart from one list (several lists, or a list not held as a tree).
void RefuseLongReplyRows(ReplyReading& reading, Json::ArrayIndex rows, Json::ArrayIndex bound, const char* what);
// The failed reply a callback hears for a body ended at its limit of bytes while it arrived.
Json::Value RefusedReplyOfBytes(qint64 limit);
// The failed reply a callback hears for a list of rows rows, past its bound (error code 100).
Json::Value RefusedReplyOfRows(Json::ArrayIndex rows);
// True for a reply refused so, for its rows or its bytes: a window that polls says it once,
// not on every poll.
bool IsRefusedLongReply(const Json::Value& reply);
// True for a reply refused for a list past its bound (RefusedReplyOfRows).
bool IsRefusedForRows(const Json::Value& reply);
