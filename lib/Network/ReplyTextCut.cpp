#include "lib/Network/ReplyTextCut.h"

#include "lib/Json/JsonTextBytes.h"
#include "lib/Network/ReplyReader.h"

#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>
#include <cstring>

namespace {
void LogCut(const char* what, int texts, std::size_t cut, std::size_t longest, const std::string& place)
{
    ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
             "%s: %d texts of the reply cut to %zu bytes, the longest of %zu bytes at %s.", what, texts, cut, longest,
             place.c_str());
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

bool ReadHexUnit(const char* at, unsigned& unit)
{
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        unit <<= 4;
        if (c >= '0' && c <= '9')
            unit += unsigned(c - '0');
        else if (c >= 'a' && c <= 'f')
            unit += unsigned(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            unit += unsigned(c - 'A' + 10);
        else
            return false;
    }
    return true;
}

// Reads the escape at `at` (its backslash) of a text ending at end as the parser decodes it:
// moves `at` past it and gives the bytes it stands for. False for one the parser refuses.
bool ReadEscape(const char*& at, const char* end, std::size_t& bytes)
{
    ++at;
    if (at == end)
        return false;
    const char kind = *at++;
    bytes = 1;
    switch (kind) {
    case '"':
    case '/':
    case '\\':
    case 'b':
    case 'f':
    case 'n':
    case 'r':
    case 't':
        return true;
    case 'u':
        break;
    default:
        return false;
    }
    unsigned point = 0;
    if (end - at < 4 || !ReadHexUnit(at, point))
        return false;
    at += 4;
    if (point >= 0xD800 && point <= 0xDBFF) {
        // The parser takes any escape after a first half as its second.
        unsigned second = 0;
        if (end - at < 6 || at[0] != '\\' || at[1] != 'u' || !ReadHexUnit(at + 2, second))
            return false;
        at += 6;
        point = 0x10000 + ((point & 0x3FF) << 10) + (second & 0x3FF);
    }
    bytes = point < 0x80 ? 1 : point < 0x800 ? 2 : point < 0x10000 ? 3 : 4;
    return true;
}

// Where the cut of a text written in [begin, end) falls in it, as CutWalk::CutText cuts the
// value it stands for: what is kept ends before the last written piece (a byte, or an escape,
// whose bytes begin with a character's first) that stands at or before the cut's byte and
// begins a character. False when the value is no longer than the cut or the parser would
// refuse one of its escapes. size: the value's bytes, for the log.
bool FindTextCut(const char* begin, const char* end, std::size_t cut, const char*& kept, std::size_t& size)
{
    kept = begin;
    size = 0;
    const char* at = begin;
    while (at < end && size <= cut) {
        const char* written = at;
        std::size_t bytes = 1;
        if (*at != '\\') {
            ++at;
            if (!IsContinuation(static_cast<unsigned char>(*written)))
                kept = written;
        } else {
            if (!ReadEscape(at, end, bytes))
                return false;
            kept = written;
        }
        size += bytes;
    }
    if (size <= cut)
        return false;
    // The rest is only checked as the parser checks it, and counted for the log.
    while (at < end) {
        const char* escape = static_cast<const char*>(std::memchr(at, '\\', std::size_t(end - at)));
        if (!escape) {
            size += std::size_t(end - at);
            break;
        }
        size += std::size_t(escape - at);
        at = escape;
        std::size_t bytes = 0;
        if (!ReadEscape(at, end, bytes))
            return false;
        size += bytes;
    }
    return true;
}

bool StepMatches(const std::string& declared, const std::string& step)
{
    if (declared == ReplyListBound::kEachMember)
        return step != ReplyListBound::kEachElement;
    return declared == step;
}

struct CutWalk
{
    const std::vector<ReplyLongText>& texts;
    std::size_t cut;
    std::vector<std::string> place;
    int cutTexts = 0;
    std::size_t longest = 0;
    std::string longestPlace;

    void Visit(Json::Value& value)
    {
        switch (value.type()) {
        case Json::stringValue:
            CutText(value);
            break;
        case Json::arrayValue:
            for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
                place.push_back(ReplyListBound::kEachElement);
                Visit(value[i]);
                place.pop_back();
            }
            break;
        case Json::objectValue:
            for (auto it = value.begin(); it != value.end(); ++it) {
                place.push_back(it.name());
                Visit(*it);
                place.pop_back();
            }
            break;
        default:
            break;
        }
    }

    void CutText(Json::Value& value)
    {
        const char* begin = nullptr;
        const char* end = nullptr;
        if (!JsonTextBytes(value, &begin, &end) || std::size_t(end - begin) <= cut || IsDeclaredLongText(place, texts))
            return;
        const std::size_t size = std::size_t(end - begin);
        if (size > longest) {
            longest = size;
            longestPlace.clear();
            for (const std::string& step : place)
                longestPlace += (longestPlace.empty() ? "" : "/") + step;
        }
        // Never inside a character: back to the start of the one the cut falls in.
        std::size_t at = cut;
        while (at > 0 && (static_cast<unsigned char>(begin[at]) & 0xC0) == 0x80)
            --at;
        value = Json::Value(begin, begin + at);
        ++cutTexts;
    }
};
} // namespace

const std::vector<ReplyLongText>& LongTextsOfApi(const std::string& api)
{
    struct ApiTexts
    {
        const char* api;
        std::vector<ReplyLongText> texts;
    };
    // The pictures every reply of these APIs may carry, each a few megabytes at most of base64.
    static const std::vector<ApiTexts> kTable = {
        {"ULVO.Tarnwatch.Emap", {{{"imageData"}, "map picture"}}},
        {"ULVO.Tarnwatch.SnapShot", {{{"imageData"}, "snapshot picture"}}},
        {"ULVO.Tarnwatch.CameraCap", {{{"img"}, "camera snapshot"}}},
        {"ULVO.Tarnwatch.Camera", {{{"img"}, "camera snapshot"}}},
        {"ULVO.Tarnwatch.Alert", {{{"snapshot_medium"}, "alert snapshot"}}},
        {"ULVO.Tarnwatch.Recording", {{{"snapshot_medium"}, "recording snapshot"}}},
        {"ULVO.Tarnwatch.Transactions.Transaction", {{{"snapshot_medium"}, "transaction snapshot"}}},
        {"ULVO.Tarnwatch.IOModule", {{{"snapshot_medium"}, "I/O module log snapshot"}}},
        {"ULVO.Tarnwatch.Camera.Intercom", {{{"snapshot_medium"}, "intercom log snapshot"}}},
        // The desktop document: a snapshot shortcut's icon is its picture as base64.
        {"ULVO.Tarnwatch.PersonalSettings.Image", {{{"icon"}, "shortcut icon"}}},
    };
    static const std::vector<ReplyLongText> kNone;
    for (const ApiTexts& entry : kTable)
        if (api == entry.api)
            return entry.texts;
    return kNone;
}

std::vector<ReplyLongText> LongTextsOfCall(const std::vector<ReplyLongText>& declared, const Json::Value& request)
{
    std::vector<ReplyLongText> texts = declared;
    const Json::Value& params = RequestParamsOf(request);
    if (params.isObject() && params["api"].isString()) {
        const std::vector<ReplyLongText>& ofApi = LongTextsOfApi(params["api"].asString());
        texts.insert(texts.end(), ofApi.begin(), ofApi.end());
    }
    return texts;
}

bool IsDeclaredLongText(const std::vector<std::string>& place, const std::vector<ReplyLongText>& texts)
{
    for (const ReplyLongText& text : texts) {
        const std::vector<std::string>& path = text.path;
        if (path.empty() || path.size() > place.size())
            continue;
        if (std::equal(path.rbegin(), path.rend(), place.rbegin(), StepMatches))
            return true;
    }
    return false;
}

int CutLongReplyTexts(Json::Value& value, const std::vector<ReplyLongText>& texts, const char* what,
                      const std::vector<std::string>& prefix, std::size_t cut)
{
    CutWalk walk{texts, cut, prefix};
    // The tree is only as deep as the parser allows, well within a thread's stack.
    walk.Visit(value);
    if (walk.cutTexts > 0)
        LogCut(what, walk.cutTexts, cut, walk.longest, walk.longestPlace);
    return walk.cutTexts;
}

int CutLongBodyTexts(QByteArray& body, const std::vector<ReplyTextSpan>& spans, const char* what, std::size_t cut)
{
    if (spans.empty())
        return 0;
    const std::size_t size = std::size_t(body.size());
    char* data = body.data();
    // What is kept moves towards the front: written up to `to`, read from `from` on.
    std::size_t to = 0;
    std::size_t from = 0;
    int cutTexts = 0;
    std::size_t longest = 0;
    const std::string* longestPlace = nullptr;
    for (const ReplyTextSpan& span : spans) {
        // Spans of another body, or out of order, are no texts of this one.
        if (span.begin < from || span.end < span.begin || span.end > size)
            continue;
        const char* kept = nullptr;
        std::size_t textSize = 0;
        if (!FindTextCut(data + span.begin, data + span.end, cut, kept, textSize))
            continue;
        const std::size_t keptEnd = std::size_t(kept - data);
        std::memmove(data + to, data + from, keptEnd - from);
        to += keptEnd - from;
        from = span.end;
        ++cutTexts;
        if (textSize > longest) {
            longest = textSize;
            longestPlace = &span.place;
        }
    }
    if (cutTexts == 0)
        return 0;
    std::memmove(data + to, data + from, size - from);
    body.resize(int(to + size - from));
    LogCut(what, cutTexts, cut, longest, *longestPlace);
    return cutTexts;
}
