#pragma once
#include "lib/Json/JsonValue.h"

#include <QByteArray>

#include <string>
#include <vector>

// The most rows of any list of any reply that no call bounds itself: twice the longest list a
// page or a store of a 100,000-camera site reads apart from those that grow with its cameras
// (10,000 I/O modules, e-maps, task-queue messages or users), so that such a site is never
// refused at its size. A call whose lists may lawfully be longer (cameras, their groups, POS
// devices, pages of more rows) declares them.
constexpr Json::ArrayIndex kDefaultReplyListBound = 20000;
// The rows of a list that grows with a site's cameras (its cameras, a group's members, its
// POS devices, the entries of each camera a call lists): twice the cameras of the largest site
// the client supports (100,000), so that such a site is never refused for its size, with the
// deleted records a list holds beside the live ones (100,008 camera rows on the big demo site)
// and room to grow. A bound stops a hostile reply, not the site.
constexpr Json::ArrayIndex kSiteListBound = 200000;

// The most members of one object, and the most bytes of one text (a key or a value, as
// written), of any reply: well above what a site's replies hold (an object keyed by the
// 100,000 cameras of the largest site, a map's picture as base64 text of a few megabytes),
// and far below what would hold the thread that reads it for seconds (an object of
// 5,000,000 members, a message text of 100 MB, both under the body limit).
constexpr Json::ArrayIndex kDefaultReplyMemberBound = 1000000;
constexpr Json::ArrayIndex kDefaultReplyTextBytes = 64u << 20;

// The most bytes of one text value of a reply that no call declares long: more than any name,
// message, description or address a window shows (a word-wrapped label of 63 MB held the GUI
// thread for seconds to minutes). A longer value is cut to this while the reply is read
// (CutLongReplyTexts, ReplyTextCut.h), with one log line for the reply. Values meant to be long
// (a picture's base64, a file, a document the settings store keeps) are declared by their
// call (ReplyLongText) and keep the text bound above.
constexpr std::size_t kDefaultReplyTextCut = 16u << 10;

// Texts of a reply that may be longer than kDefaultReplyTextCut: those whose place ends with
// these steps, member names or ReplyListBound::kEachElement / kEachMember (a path of one
// name, {"imageData"}, is that member wherever it lies; {"emap", kEachElement, "imageData"}
// only in the elements of "emap"). What it is, for the log.
struct ReplyLongText
{
    std::vector<std::string> path;
    const char* what = "";
};

// A text value of a body that is to be cut: its bytes as written between its quotes, as
// offsets from the body's first byte, and its place for the log ("data/cameras/[]/name").
struct ReplyTextSpan
{
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string place;
};

// A list of a reply that holds at most bound rows: the steps that lead to it from the body's
// top, member names ("data", "Account"), kEachElement for every element of a list on the way
// ("data", "data", kEachElement, "idpoint": the id points of each controller, each list bounded
// on its own) or kEachMember for every member of an object (lists keyed by server id), and what
// it is, for the log.
struct ReplyListBound
{
    // The step into every element of a list, and into every member of an object. Neither
    // names a member, so a member that happens to be called so is not taken for them.
    static constexpr const char* kEachElement = "[]";
    static constexpr const char* kEachMember = "{}";

    std::vector<std::string> path;
    Json::ArrayIndex bound = 0;
    const char* what = "";
    const char* unit = "rows"; // what the bound counts, for the log
};

// Counts the elements of every list in a JSON body as its bytes arrive, without parsing it,
// so that a reply of short rows far past a bound is ended at the first row past it instead of
// being read and parsed whole. A list a bound's path leads to holds at most that bound; every
// other list, at any depth, at most the default bound. It follows only the structure
// (strings, comments, brackets) and reads keys as the parser does, escapes decoded, so that
// a key written with escapes is held to its bound; whatever lies past the counted row is never looked at. A
// valid body is counted exactly; on a malformed one it may miss a list, never find one too
// long that the parser would not see so: the reader's own check after the parse stays the
// judge of the rest. Containers nested past the parser's own depth limit are not counted.
// Every object holds at most the default member bound, every text at most the default text
// bound, counted as they arrive in the same pass: neither is a list, but one of either far
// past what a site holds costs whoever reads it as much as a list that long.
// Plain class, one per reply; not thread-safe.
class UlvoReplyListCounter
{
public:
    explicit UlvoReplyListCounter(std::vector<ReplyListBound> bounds,
                                  Json::ArrayIndex defaultBound = kDefaultReplyListBound,
                                  Json::ArrayIndex memberBound = kDefaultReplyMemberBound,
                                  Json::ArrayIndex textBytes = kDefaultReplyTextBytes);

    // Looks at the bytes of body past those seen before (the body only grows); true once a
    // list is past its bound, and from then on.
    bool Add(const QByteArray& body);
    bool Add(const char* begin, const char* end);
    // The bound of the list found past it (for a list no path names, the default one, whose
    // path is where the list was found; for an object or a text, the default bound of its
    // kind), or null.
    const ReplyListBound* Exceeded() const { return m_exceeded; }
    // Where the list found past its bound lies, its steps joined by "/" ("data/cameras/[]/streams").
    std::string ExceededPath() const;

    // The texts of this reply that may be longer than the cut, and the cut (by default
    // kDefaultReplyTextCut). Set before the first bytes are added.
    void SetLongTexts(std::vector<ReplyLongText> texts, std::size_t cut = kDefaultReplyTextCut);
    // True once a text value longer than the cut was seen where no long text is declared:
    // the parsed reply is then to be cut (CutLongReplyTexts). Only the texts that end are
    // judged, so a body that ends inside one (refused or malformed) may not say it.
    bool HasTextToCut() const { return m_textToCut; }
    // Those texts where their place is known, in the body's order (all of them but those
    // nested past the depth followed, which no text reader reads): what CutLongBodyTexts
    // (ReplyTextCut.h) cuts in the body's text. At most one for each cut's bytes of the body.
    std::vector<ReplyTextSpan> TakeTextSpansToCut() { return std::move(m_textSpans); }

    // The most containers the counter follows one inside the other, as the parser accepts.
    static constexpr std::size_t kMostDepth = 1000;

private:
    enum class Phase : unsigned char { Key, Colon, Value, After };
    struct Frame
    {
        bool array = false;
        Phase phase = Phase::Value;
        unsigned mask = 0; // the bounds whose path goes through this container
        Json::ArrayIndex rows = 0;
        Json::ArrayIndex bound = 0;
        int counted = -1; // the bound this array is the list of, or -1 for the default
        std::string step; // the step that led here, for the log
    };
    enum class Lex : unsigned char {
        Structure,
        String,
        Escape,
        UnicodeEscape,
        Scalar,
        Slash,
        LineComment,
        BlockComment,
        BlockStar
    };

    void Step(char c);
    void StartValue(char c);
    void OpenContainer(bool array);
    void CloseContainer();
    void EndValue();
    void Exceed(const Frame& list);
    void ExceedText();
    void StartText(bool key);
    // Counts bytes of the text being read; true once it is past its bound (then found).
    bool CountText(std::size_t bytes);
    // At the end of a value's text: notes whether it is past the cut where no long text is declared.
    void JudgeTextCut();
    // Reads one character of an escape of a key (past its backslash) into the key as the
    // parser decodes it.
    void StepKeyEscape(char c);
    void StepKeyUnicode(char c);
    void AddKeyChar(char c);
    void AddKeyCodePoint(unsigned point);
    // Whether the container being opened is reached by that step of a path: by its key in an
    // object, as any member for kEachMember, or as any element of a list for kEachElement.
    bool StepReaches(const std::string& step, bool inArray) const;

    std::vector<ReplyListBound> m_bounds;
    ReplyListBound m_default;
    ReplyListBound m_defaultMembers;
    ReplyListBound m_defaultText;
    std::size_t m_textBytes = 0; // of the text being read
    std::vector<ReplyLongText> m_longTexts;
    std::size_t m_textCut = kDefaultReplyTextCut;
    bool m_textToCut = false;
    std::vector<ReplyTextSpan> m_textSpans;
    std::size_t m_added = 0;     // bytes given to Add so far: the offset of the next one
    std::size_t m_textAt = 0;    // where a value's text past the cut last stopped (its closing quote)
    std::vector<Frame> m_frames; // the containers open, from the top
    int m_skipped = 0;           // containers open below the last frame, past the depth followed
    Lex m_lex = Lex::Structure;
    bool m_stringIsKey = false;
    bool m_keyWellFormed = true; // the key being read is well formed (a broken escape matches no step)
    unsigned m_unit = 0;         // the \u escape being read, its digits so far
    int m_unitDigits = 0;
    unsigned m_highSurrogate = 0; // the first half of a pair, waiting for its second
    bool m_rootDone = false;
    std::string m_key; // the key being read, cut past the longest step kept
    std::size_t m_longestKey = 0;
    qsizetype m_seen = 0;
    const ReplyListBound* m_exceeded = nullptr;
    std::vector<std::string> m_exceededPath;
};
