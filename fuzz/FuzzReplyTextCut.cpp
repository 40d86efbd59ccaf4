// The cut of a reply's long texts on arbitrary bodies: the counter that reads the body as it
// arrives, in pieces, says a text is to be cut whenever the parsed tree has one past the cut
// where none is declared long, and after the cut no such text is left, none cut inside a
// character. The same cut made in the body's text, at the places the counter noted, parses
// exactly when the body does, into the tree the cut of the parsed body gives. A short cut, so
// that every input has texts to cut.
#include "dupfromtq/src/jsonutils.h"
#include "lib/Json/JsonTextBytes.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/ReplyTextCut.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Utils/LogJsonText.h"
#include "lib/Utils/LogMasking.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr std::size_t kCut = 8;

// True when a text past the cut is left outside the declared places, or one ends inside a
// character it was cut in.
bool LeftLong(const Json::Value& value, std::vector<std::string>& place, const std::vector<ReplyLongText>& texts)
{
    switch (value.type()) {
    case Json::stringValue:
        return JsonTextSize(value) > kCut && !IsDeclaredLongText(place, texts);
    case Json::arrayValue:
        for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
            place.push_back(ReplyListBound::kEachElement);
            const bool left = LeftLong(value[i], place, texts);
            place.pop_back();
            if (left)
                return true;
        }
        return false;
    case Json::objectValue:
        for (auto it = value.begin(); it != value.end(); ++it) {
            place.push_back(it.name());
            const bool left = LeftLong(*it, place, texts);
            place.pop_back();
            if (left)
                return true;
        }
        return false;
    default:
        return false;
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    const std::vector<ReplyLongText> texts = {{{"imageData"}, "picture"},
                                              {{"rows", ReplyListBound::kEachElement, "img"}, "snapshot"}};
    UlvoReplyListCounter counter({});
    counter.SetLongTexts(texts, kCut);
    bool refused = false;
    for (int at = 0; at < body.size() && !refused; at += 7)
        refused = counter.Add(body.left(at + 7));
    if (refused)
        return 0;
    QByteArray cutBody = body;
    CutLongBodyTexts(cutBody, counter.TakeTextSpansToCut(), "fuzzed reply", kCut);
    Json::Value root;
    Json::Value cutRoot;
    const bool parsed = Parse(body.toStdString(), root, false) == 0;
    if (parsed != (Parse(cutBody.toStdString(), cutRoot, false) == 0))
        std::abort();
    if (!parsed)
        return 0;
    std::vector<std::string> place;
    const bool hadLong = LeftLong(root, place, texts);
    if (hadLong && !counter.HasTextToCut())
        std::abort();
    CutLongReplyTexts(root, texts, "fuzzed reply", {}, kCut);
    if (LeftLong(root, place, texts))
        std::abort();
    if (!(cutRoot == root))
        std::abort();
    if (MaskedJsonText(root).size() > kLogBodyBytes + 64)
        std::abort();
    return 0;
}
