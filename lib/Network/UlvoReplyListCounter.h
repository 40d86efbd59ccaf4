#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>

#include <string>
#include <vector>

// A list of a reply that holds at most bound rows: the steps that lead to it from the body's
// top, member names ("data", "Account") or kEachElement for every element of a list on the way
// ("data", "data", kEachElement, "idpoint": the id points of each controller, each list bounded
// on its own), and what it is, for the log.
struct ReplyListBound
{
    // The step into every element of a list. It never names a member, so a member that happens
    // to be called so is not taken for it.
    static constexpr const char* kEachElement = "[]";

    std::vector<std::string> path;
    Json::ArrayIndex bound = 0;
    const char* what = "";
};

// Counts the elements of bounded lists in a JSON body as its bytes arrive, without parsing it,
// so that a reply of short rows far past its bound is ended at the first row past it instead
// of being read and parsed whole. It follows only the structure (strings, comments, brackets)
// down the bounded paths; whatever lies past the counted row is never looked at. A valid body
// is counted exactly; on a malformed one it may miss a list, never find one too long that the
// parser would not see so: the reader's own check after the parse stays the judge of the rest.
// Plain class, one per reply; not thread-safe.
class UlvoReplyListCounter
{
public:
    explicit UlvoReplyListCounter(std::vector<ReplyListBound> bounds);

    // Looks at the bytes of body past those seen before (the body only grows); true once a
    // list is past its bound, and from then on.
    bool Add(const QByteArray& body);
    bool Add(const char* begin, const char* end);
    // The list found past its bound, or null.
    const ReplyListBound* Exceeded() const { return m_exceeded; }

private:
    enum class Phase : unsigned char { Key, Colon, Value, After };
    struct Frame
    {
        bool array = false;
        Phase phase = Phase::Value;
        unsigned mask = 0; // the bounds whose path goes through this container
        int counted = -1;  // the bound this array is the list of, or -1
        Json::ArrayIndex rows = 0;
    };
    enum class Lex : unsigned char { Structure, String, Escape, Scalar, Slash, LineComment, BlockComment, BlockStar };

    void Step(char c);
    void StartValue(char c);
    void OpenContainer(bool array);
    void CloseContainer();
    void EndValue();
    // Whether the container being opened is reached by that step of a path: by its key in an
    // object, or as any element of a list for kEachElement.
    bool StepReaches(const std::string& step, bool inArray) const;

    std::vector<ReplyListBound> m_bounds;
    std::vector<Frame> m_frames; // the containers on a bounded path, from the top
    int m_skipped = 0;           // containers open below the last frame, off every path
    Lex m_lex = Lex::Structure;
    bool m_stringIsKey = false;
    bool m_rootDone = false;
    std::string m_key; // the key being read in a frame on a path, cut past the longest step
    std::size_t m_longestStep = 0;
    qsizetype m_seen = 0;
    const ReplyListBound* m_exceeded = nullptr;
};
