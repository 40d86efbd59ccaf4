#include "lib/Network/ReplyTextCut.h"

#include "lib/Json/JsonTextBytes.h"
#include "lib/Network/ReplyReader.h"

#include "main/misc/Debug/DebugLogger.h"

#include <algorithm>

namespace {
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
        ULVO_LOG(DebugLogger::WEBAPI, DebugLogger::LOG_WARN,
                 "%s: %d texts of the reply cut to %zu bytes, the longest of %zu bytes at %s.", what, walk.cutTexts,
                 cut, walk.longest, walk.longestPlace.c_str());
    return walk.cutTexts;
}
