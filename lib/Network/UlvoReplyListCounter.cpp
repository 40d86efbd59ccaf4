#include "lib/Network/UlvoReplyListCounter.h"

#include "lib/Network/ReplyTextCut.h"

#include <algorithm>
#include <utility>

namespace {
// One bit of a frame's mask per bound.
constexpr std::size_t kMostBounds = 32;
// Keys are kept this long at least, so that the log names the list found past its bound.
constexpr std::size_t kKeptKeyChars = 64;

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
} // namespace

UlvoReplyListCounter::UlvoReplyListCounter(std::vector<ReplyListBound> bounds, Json::ArrayIndex defaultBound,
                                           Json::ArrayIndex memberBound, Json::ArrayIndex textBytes)
    : m_bounds(std::move(bounds)), m_longestKey(kKeptKeyChars)
{
    m_defaultMembers.bound = memberBound;
    m_defaultMembers.what = "an object no call bounds";
    m_defaultMembers.unit = "members";
    m_defaultText.bound = textBytes;
    m_defaultText.what = "a text no call bounds";
    m_defaultText.unit = "bytes";
    if (m_bounds.size() > kMostBounds)
        m_bounds.resize(kMostBounds);
    for (const ReplyListBound& list : m_bounds)
        for (const std::string& step : list.path)
            m_longestKey = std::max(m_longestKey, step.size());
    m_default.bound = defaultBound;
    m_default.what = "a list no call bounds";
    m_frames.reserve(16);
}

void UlvoReplyListCounter::SetLongTexts(std::vector<ReplyLongText> texts, std::size_t cut)
{
    m_longTexts = std::move(texts);
    m_textCut = cut;
    for (const ReplyLongText& text : m_longTexts)
        for (const std::string& step : text.path)
            m_longestKey = std::max(m_longestKey, step.size());
}

bool UlvoReplyListCounter::Add(const QByteArray& body)
{
    // The body only grows while it arrives.
    const qsizetype from = qMin(m_seen, qsizetype(body.size()));
    m_seen = body.size();
    return Add(body.constData() + from, body.constData() + body.size());
}

bool UlvoReplyListCounter::Add(const char* begin, const char* end)
{
    const std::size_t base = m_added;
    m_added += std::size_t(end - begin);
    for (const char* at = begin; at < end && !m_exceeded && !m_rootDone; ++at) {
        // Most of a body is the text of its values: skipped to the next quote or escape at once.
        // A value's closing quote is always found here: the offset of a text past the cut is
        // noted for the place the text is judged at (JudgeTextCut), and no other's.
        if (m_lex == Lex::String && !m_stringIsKey) {
            const char* from = at;
            while (at < end && *at != '"' && *at != '\\')
                ++at;
            if (CountText(std::size_t(at - from)) || at == end)
                break;
            if (m_textBytes > m_textCut)
                m_textAt = base + std::size_t(at - begin);
        }
        Step(*at);
    }
    return m_exceeded != nullptr;
}

std::string UlvoReplyListCounter::ExceededPath() const
{
    std::string path;
    for (const std::string& step : m_exceededPath) {
        if (!path.empty())
            path += '/';
        path += step;
    }
    return path;
}

void UlvoReplyListCounter::Step(char c)
{
    switch (m_lex) {
    case Lex::String:
        if (c != '"' && CountText(1))
            return;
        if (c == '\\') {
            m_lex = Lex::Escape;
        } else if (c == '"') {
            m_lex = Lex::Structure;
            if (!m_stringIsKey && m_textBytes > m_textCut)
                JudgeTextCut();
            if (m_stringIsKey && m_highSurrogate != 0)
                m_keyWellFormed = false; // half a pair: the parser refuses it
            if (m_skipped == 0 && m_stringIsKey)
                m_frames.back().phase = Phase::Colon;
            else if (m_skipped == 0)
                EndValue();
        } else if (m_stringIsKey) {
            AddKeyChar(c);
        }
        return;
    case Lex::Escape:
        if (CountText(1))
            return;
        m_lex = Lex::String;
        // A key is matched as the parser reads it ("l\u0061yout" is "layout"), so that an
        // escape does not pass a list by its bound; the escapes of a value are only skipped.
        if (m_stringIsKey)
            StepKeyEscape(c);
        return;
    case Lex::UnicodeEscape:
        if (CountText(1))
            return;
        StepKeyUnicode(c);
        return;
    case Lex::Scalar:
        if (c != ',' && c != ']' && c != '}' && c != '/' && !IsSpace(c))
            return;
        m_lex = Lex::Structure;
        EndValue();
        break; // the character that ended the number or word is read as structure below
    case Lex::Slash:
        m_lex = c == '/' ? Lex::LineComment : c == '*' ? Lex::BlockComment : Lex::Structure;
        if (m_lex != Lex::Structure)
            return;
        break;
    case Lex::LineComment:
        // The parser ends a line's comment at either end of a line.
        if (c == '\n' || c == '\r')
            m_lex = Lex::Structure;
        return;
    case Lex::BlockComment:
        if (c == '*')
            m_lex = Lex::BlockStar;
        return;
    case Lex::BlockStar:
        m_lex = c == '/' ? Lex::Structure : c == '*' ? Lex::BlockStar : Lex::BlockComment;
        return;
    case Lex::Structure:
        break;
    }
    if (IsSpace(c))
        return;
    if (c == '/') {
        m_lex = Lex::Slash;
        return;
    }
    if (m_skipped > 0) {
        // Inside a container nested past the depth followed: only its end matters.
        if (c == '"') {
            StartText(false);
        } else if (c == '{' || c == '[') {
            ++m_skipped;
        } else if ((c == '}' || c == ']') && --m_skipped == 0) {
            EndValue();
        }
        return;
    }
    if (m_frames.empty()) {
        StartValue(c);
        return;
    }
    Frame& frame = m_frames.back();
    const char close = frame.array ? ']' : '}';
    switch (frame.phase) {
    case Phase::Key:
        if (c == '"') {
            if (++frame.rows > frame.bound) {
                Exceed(frame);
                return;
            }
            m_key.clear();
            m_keyWellFormed = true;
            m_highSurrogate = 0;
            StartText(true);
        } else if (c == close) {
            CloseContainer();
        }
        break;
    case Phase::Colon:
        if (c == ':')
            frame.phase = Phase::Value;
        break;
    case Phase::Value:
        if (frame.array && c == close)
            CloseContainer();
        else if (c != ',')
            StartValue(c);
        break;
    case Phase::After:
        if (c == ',')
            frame.phase = frame.array ? Phase::Value : Phase::Key;
        else if (c == close)
            CloseContainer();
        break;
    }
}

void UlvoReplyListCounter::StartValue(char c)
{
    if (!m_frames.empty() && m_frames.back().array) {
        Frame& list = m_frames.back();
        if (++list.rows > list.bound) {
            Exceed(list);
            return;
        }
    }
    if (c == '"') {
        StartText(false);
    } else if (c == '{' || c == '[') {
        OpenContainer(c == '[');
    } else {
        m_lex = Lex::Scalar;
    }
}

void UlvoReplyListCounter::OpenContainer(bool array)
{
    // A frame's depth is the number of steps that led to it.
    const std::size_t depth = m_frames.size();
    if (depth >= kMostDepth) {
        m_skipped = 1;
        return;
    }
    unsigned mask = 0;
    int counted = -1;
    const bool inArray = depth > 0 && m_frames.back().array;
    const unsigned onPath = depth == 0 ? ~0U : m_frames.back().mask;
    for (std::size_t b = 0; b < m_bounds.size(); ++b) {
        const std::vector<std::string>& path = m_bounds[b].path;
        if (!(onPath & (1U << b)) || path.size() < depth || (depth > 0 && !StepReaches(path[depth - 1], inArray)))
            continue;
        if (path.size() == depth) {
            if (array && counted < 0)
                counted = int(b);
        } else if ((path[depth] == ReplyListBound::kEachElement) == array) {
            // The next step goes into a list's elements or an object's member, as this is.
            mask |= 1U << b;
        }
    }
    Frame frame;
    frame.array = array;
    frame.phase = array ? Phase::Value : Phase::Key;
    frame.mask = mask;
    frame.counted = counted;
    frame.bound = counted >= 0 ? m_bounds[std::size_t(counted)].bound
                  : array      ? m_default.bound
                               : m_defaultMembers.bound;
    if (depth > 0)
        frame.step = inArray ? ReplyListBound::kEachElement : m_keyWellFormed ? m_key : std::string("?");
    m_frames.push_back(std::move(frame));
}

void UlvoReplyListCounter::CloseContainer()
{
    m_frames.pop_back();
    EndValue();
}

void UlvoReplyListCounter::EndValue()
{
    if (m_frames.empty())
        m_rootDone = true;
    else
        m_frames.back().phase = Phase::After;
}

void UlvoReplyListCounter::Exceed(const Frame& list)
{
    m_exceededPath.clear();
    for (std::size_t i = 1; i < m_frames.size(); ++i)
        m_exceededPath.push_back(m_frames[i].step);
    if (list.counted >= 0) {
        m_exceeded = &m_bounds[std::size_t(list.counted)];
    } else {
        ReplyListBound& found = list.array ? m_default : m_defaultMembers;
        found.path = m_exceededPath;
        m_exceeded = &found;
    }
}

void UlvoReplyListCounter::StartText(bool key)
{
    m_stringIsKey = key;
    m_lex = Lex::String;
    m_textBytes = 0;
}

bool UlvoReplyListCounter::CountText(std::size_t bytes)
{
    m_textBytes += bytes;
    if (m_textBytes <= m_defaultText.bound)
        return false;
    ExceedText();
    return true;
}

void UlvoReplyListCounter::JudgeTextCut()
{
    // Inside a container past the depth followed the place is not known: cut, in the parsed
    // reply only.
    if (m_skipped > 0) {
        m_textToCut = true;
        return;
    }
    std::vector<std::string> place;
    place.reserve(m_frames.size());
    for (std::size_t i = 1; i < m_frames.size(); ++i)
        place.push_back(m_frames[i].step);
    if (!m_frames.empty())
        place.push_back(m_frames.back().array ? ReplyListBound::kEachElement
                        : m_keyWellFormed     ? m_key
                                              : std::string("?"));
    if (IsDeclaredLongText(place, m_longTexts))
        return;
    m_textToCut = true;
    // Each text so noted holds more than the cut's bytes of the body: a body of the largest
    // size allowed notes a few tens of thousands at most.
    ReplyTextSpan span;
    span.begin = m_textAt - m_textBytes;
    span.end = m_textAt;
    for (const std::string& step : place)
        span.place += (span.place.empty() ? "" : "/") + step;
    m_textSpans.push_back(std::move(span));
}

void UlvoReplyListCounter::ExceedText()
{
    m_exceededPath.clear();
    for (std::size_t i = 1; i < m_frames.size(); ++i)
        m_exceededPath.push_back(m_frames[i].step);
    // A value's text is named by its key, or as an element of its list.
    if (!m_stringIsKey && m_skipped == 0 && !m_frames.empty())
        m_exceededPath.push_back(m_frames.back().array ? ReplyListBound::kEachElement
                                 : m_keyWellFormed     ? m_key
                                                       : std::string("?"));
    m_defaultText.path = m_exceededPath;
    m_exceeded = &m_defaultText;
}

void UlvoReplyListCounter::StepKeyEscape(char c)
{
    switch (c) {
    case '"':
    case '\\':
    case '/':
        AddKeyChar(c);
        break;
    case 'b':
        AddKeyChar('\b');
        break;
    case 'f':
        AddKeyChar('\f');
        break;
    case 'n':
        AddKeyChar('\n');
        break;
    case 'r':
        AddKeyChar('\r');
        break;
    case 't':
        AddKeyChar('\t');
        break;
    case 'u':
        m_lex = Lex::UnicodeEscape;
        m_unit = 0;
        m_unitDigits = 0;
        break;
    default:
        m_keyWellFormed = false; // not an escape the parser knows
        break;
    }
}

void UlvoReplyListCounter::StepKeyUnicode(char c)
{
    unsigned digit = 0;
    if (c >= '0' && c <= '9') {
        digit = unsigned(c - '0');
    } else if (c >= 'a' && c <= 'f') {
        digit = unsigned(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
        digit = unsigned(c - 'A' + 10);
    } else {
        // Not four hex digits: the parser refuses the body. The character is read again as
        // a character of the key, so a quote still ends it.
        m_keyWellFormed = false;
        m_lex = Lex::String;
        Step(c);
        return;
    }
    m_unit = m_unit * 16 + digit;
    if (++m_unitDigits < 4)
        return;
    m_lex = Lex::String;
    if (m_highSurrogate != 0) {
        if (m_unit >= 0xDC00 && m_unit <= 0xDFFF)
            AddKeyCodePoint(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (m_unit - 0xDC00));
        else
            m_keyWellFormed = false;
        m_highSurrogate = 0;
    } else if (m_unit >= 0xD800 && m_unit <= 0xDBFF) {
        m_highSurrogate = m_unit;
    } else {
        // A second half alone is written as it stands, as the parser does.
        AddKeyCodePoint(m_unit);
    }
}

void UlvoReplyListCounter::AddKeyChar(char c)
{
    if (m_highSurrogate != 0) {
        m_keyWellFormed = false; // a first half not followed by its second
        m_highSurrogate = 0;
    }
    if (m_key.size() <= m_longestKey)
        m_key.push_back(c);
}

void UlvoReplyListCounter::AddKeyCodePoint(unsigned point)
{
    if (m_key.size() > m_longestKey)
        return;
    if (point < 0x80) {
        m_key.push_back(char(point));
    } else if (point < 0x800) {
        m_key.push_back(char(0xC0 | (point >> 6)));
        m_key.push_back(char(0x80 | (point & 0x3F)));
    } else if (point < 0x10000) {
        m_key.push_back(char(0xE0 | (point >> 12)));
        m_key.push_back(char(0x80 | ((point >> 6) & 0x3F)));
        m_key.push_back(char(0x80 | (point & 0x3F)));
    } else {
        m_key.push_back(char(0xF0 | (point >> 18)));
        m_key.push_back(char(0x80 | ((point >> 12) & 0x3F)));
        m_key.push_back(char(0x80 | ((point >> 6) & 0x3F)));
        m_key.push_back(char(0x80 | (point & 0x3F)));
    }
}

bool UlvoReplyListCounter::StepReaches(const std::string& step, bool inArray) const
{
    if (step == ReplyListBound::kEachElement)
        return inArray;
    if (step == ReplyListBound::kEachMember)
        return !inArray;
    return !inArray && m_keyWellFormed && m_key == step;
}
