#pragma once
#include "lib/Json/JsonValue.h"
#include "lib/Network/UlvoReplyListCounter.h"

#include <QByteArray>

#include <string>
#include <vector>

// The cut of a reply's long texts: every text value longer than the cut is shortened to it
// (at a character's start), unless its place is declared long, so that a window never holds a
// name or a message of megabytes. The reply's counter (UlvoReplyListCounter::HasTextToCut)
// says whether a reply needs it, so that a reply without such a text is not walked. Plain
// functions, any thread.

// Whether the place of a text (its steps from the body's top: member names, and
// ReplyListBound::kEachElement for a list's element) ends as one of the declared paths does.
bool IsDeclaredLongText(const std::vector<std::string>& place, const std::vector<ReplyLongText>& texts);

// The texts meant to be long in the replies of every call of the API (a web-API name, as
// "ULVO.Tarnwatch.Emap"): pictures as base64 and the desktop document's icons. One table for
// every call, so that no window reading a picture is left to be cut; a callback may declare
// more (UlvoNetworkCallback::SetReplyLongTexts). Empty for any other API.
const std::vector<ReplyLongText>& LongTextsOfApi(const std::string& api);

// The long texts of a request's reply: those its callback declares and those of its API
// (request: the body sent, a forwarded call's own API read inside it).
std::vector<ReplyLongText> LongTextsOfCall(const std::vector<ReplyLongText>& declared, const Json::Value& request);

// Cuts every text of value longer than cut whose place (prefix, the steps that lead to value
// from the body's top, then its own) is not declared long. Writes one log line naming what
// (the call or the channel) when it cut, and returns how many texts it cut.
int CutLongReplyTexts(Json::Value& value, const std::vector<ReplyLongText>& texts, const char* what,
                      const std::vector<std::string>& prefix = {}, std::size_t cut = kDefaultReplyTextCut);

// The same cut made in a body's text before anything parses it, for the replies read from
// their text (a text reader parses the elements of a list one run at a time, never the whole
// reply): each text of spans (the counter's, UlvoReplyListCounter::TakeTextSpansToCut, of this
// very body) keeps what CutLongReplyTexts would keep of its value, escapes and all, and the
// rest of it is taken out of the body, in place. A text whose escapes the parser refuses is
// left whole, so that the body fails as it would have. One log line, as CutLongReplyTexts
// writes it; returns how many texts it cut. Costs a pass over the texts cut and a move of the
// body after the first of them; nothing for a reply without spans.
int CutLongBodyTexts(QByteArray& body, const std::vector<ReplyTextSpan>& spans, const char* what,
                     std::size_t cut = kDefaultReplyTextCut);
