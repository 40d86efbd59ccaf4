/*
 * Finds the long lists in a JSON object's text in one forward pass and separates their elements
 * from the remaining text, without building a tree. The scanner's cursor is the shared state:
 * SplitData reads member names, hands the wanted lists to SplitList and skips the other values.
 * WriteRest runs last, once the scan has succeeded, and uses the recorded cuts to assemble the
 * shorter text. A step that returns false ends the scan, as the cursor is not moved back.
 */
#include "lib/Json/JsonListSplit.h"

#include <algorithm>
#include <cstring>

namespace {
// Walks JSON text just far enough to find where values start and end; what lies inside an
// element or beside the lists is checked by the parse that reads it afterwards.
class Scanner
{
public:
    Scanner(const char* begin, const char* end, int maxDepth) : m_at(begin), m_end(end), m_maxDepth(maxDepth) {}

    const char* At() const { return m_at; }

    // Blanks; a comment is not of the plain shape.
    bool SkipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\t' || *m_at == '\n' || *m_at == '\r'))
            ++m_at;
        return m_at == m_end || *m_at != '/';
    }

    // Consumes c when it is the next character after blanks. On a mismatch the character stays, so
    // a caller can try one and then another, as SplitList does with ']' and ','.
    bool Take(char c)
    {
        if (!SkipSpace() || m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    bool Next(char c) { return SkipSpace() && m_at < m_end && *m_at == c; }

    // A member name without escapes, as written.
    bool Name(std::string& name)
    {
        if (!Next('"'))
            return false;
        const char* first = m_at + 1;
        if (!SkipString())
            return false;
        const char* last = m_at - 1;
        if (std::find(first, last, '\\') != last)
            return false;
        name.assign(first, last);
        return Take(':');
    }

    // The depth is the number of containers taken to be open around the value: 1 below the root, 2
    // inside data, 3 inside a list.
    bool SkipValue(int depth)
    {
        if (!SkipSpace() || m_at == m_end)
            return false;
        if (*m_at == '"')
            return SkipString();
        if (*m_at == '{' || *m_at == '[')
            return SkipContainer(depth);
        const char* first = m_at;
        // A number or literal runs up to a delimiter and is not checked here. A zero byte ends it
        // too, because strchr matches its own terminator.
        while (m_at < m_end && !std::strchr(",]}: \t\r\n/\"{[", *m_at))
            ++m_at;
        return m_at > first;
    }

private:
    bool SkipString()
    {
        ++m_at;
        while (m_at < m_end) {
            const char c = *m_at++;
            if (c == '\\') {
                if (m_at == m_end)
                    return false;
                // The byte after a backslash is passed over unseen, so the middle quote in "a\"b"
                // does not end the string.
                ++m_at;
            } else if (c == '"') {
                return true;
            }
        }
        return false;
    }

    bool SkipContainer(int depth)
    {
        // The closers still owed, innermost last: after [{ a } is due first, so a ] arriving next
        // is a mismatch and fails.
        std::string closers;
        while (m_at < m_end) {
            const char c = *m_at;
            if (c == '"') {
                if (!SkipString())
                    return false;
                continue;
            }
            ++m_at;
            if (c == '/')
                return false;
            if (c == '{' || c == '[') {
                closers.push_back(c == '{' ? '}' : ']');
                // With depth 3 and a limit of 900, 897 nested levels pass and the next one fails.
                if (depth + int(closers.size()) > m_maxDepth)
                    return false;
            } else if (c == '}' || c == ']') {
                if (closers.empty() || closers.back() != c)
                    return false;
                closers.pop_back();
                if (closers.empty())
                    return true;
            }
        }
        return false;
    }

    const char* m_at;
    const char* m_end;
    int m_maxDepth;
};

struct Cut
{
    const char* first;
    const char* last;
};

bool SplitList(Scanner& text, std::vector<SplitReplyText::Span>& elements, std::vector<Cut>& cuts)
{
    if (!text.Next('['))
        return false;
    const char* first = text.At();
    text.Take('[');
    if (!text.Take(']')) {
        while (true) {
            if (!text.SkipSpace())
                return false;
            const char* element = text.At();
            if (!text.SkipValue(3))
                return false;
            // For [ 1 , {} ] the spans are 1 and {}, without the blanks around them.
            elements.push_back({element, text.At()});
            if (text.Take(']'))
                break;
            // One comma between elements, none after the last.
            if (!text.Take(',') || text.Next(']'))
                return false;
        }
    }
    cuts.push_back(Cut{first, text.At()});
    return true;
}

bool SplitData(Scanner& text, const std::vector<std::string>& members, SplitReplyText& split, std::vector<Cut>& cuts)
{
    if (!text.Take('{'))
        return false;
    std::vector<bool> seen(members.size(), false);
    if (text.Take('}'))
        return true;
    std::string name;
    while (true) {
        // A comma must be followed by a name, so {"a":1,} fails here on the second round.
        if (!text.Name(name))
            return false;
        const auto member = std::find(members.begin(), members.end(), name);
        if (member == members.end()) {
            if (!text.SkipValue(2))
                return false;
        } else {
            const size_t index = size_t(member - members.begin());
            // A repeated list would put the elements of both into one entry, while a parse keeps
            // just the last.
            if (seen[index] || !SplitList(text, split.elements[index], cuts))
                return false;
            seen[index] = true;
        }
        if (text.Take('}'))
            return true;
        if (!text.Take(','))
            return false;
    }
}
} // namespace

namespace {
// The text with each cut-out list written as an empty one.
void WriteRest(const char* begin, const char* end, const std::vector<Cut>& cuts, SplitReplyText& split)
{
    // What follows the root value is left as it is: the parse ignores it as it would in place.
    const char* from = begin;
    // Cuts were recorded in text order and do not overlap, so one pass copies the gaps:
    // {"rows":[1,2],"n":2} becomes {"rows":[],"n":2}.
    for (const Cut& cut : cuts) {
        split.rest.append(from, cut.first);
        split.rest.append("[]");
        from = cut.last;
    }
    split.rest.append(from, end);
}
} // namespace

bool SplitObjectLists(const char* begin, const char* end, const std::vector<std::string>& members,
                      SplitReplyText& split, int maxDepth)
{
    split = SplitReplyText();
    split.elements.resize(members.size());
    Scanner text(begin, end, maxDepth);
    std::vector<Cut> cuts;
    if (!SplitData(text, members, split, cuts)) {
        split = SplitReplyText();
        return false;
    }
    WriteRest(begin, end, cuts, split);
    return true;
}

bool SplitReplyLists(const char* begin, const char* end, const std::vector<std::string>& members, SplitReplyText& split,
                     int maxDepth)
{
    split = SplitReplyText();
    split.elements.resize(members.size());
    Scanner text(begin, end, maxDepth);
    std::vector<Cut> cuts;
    bool data = false;
    if (!text.Take('{'))
        return false;
    if (!text.Take('}')) {
        std::string name;
        while (true) {
            if (!text.Name(name))
                return false;
            if (name == "data") {
                if (data || !SplitData(text, members, split, cuts))
                    return false;
                data = true;
            } else if (!text.SkipValue(1)) {
                return false;
            }
            if (text.Take('}'))
                break;
            if (!text.Take(','))
                return false;
        }
    }
    // Without a data object, as with {}, the caller is told to parse the whole text.
    if (!data)
        return false;
    WriteRest(begin, end, cuts, split);
    return true;
}
