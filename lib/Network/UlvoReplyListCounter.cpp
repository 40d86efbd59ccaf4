#include "lib/Network/UlvoReplyListCounter.h"

#include <algorithm>
#include <utility>

namespace {
// One bit of a frame's mask per bound.
constexpr std::size_t kMostBounds = 32;

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}
} // namespace

UlvoReplyListCounter::UlvoReplyListCounter(std::vector<ReplyListBound> bounds) : m_bounds(std::move(bounds))
{
    if (m_bounds.size() > kMostBounds)
        m_bounds.resize(kMostBounds);
    for (const ReplyListBound& list : m_bounds)
        for (const std::string& step : list.path)
            m_longestStep = std::max(m_longestStep, step.size());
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
    for (const char* at = begin; at < end && !m_exceeded && !m_rootDone; ++at)
        Step(*at);
    return m_exceeded != nullptr;
}

void UlvoReplyListCounter::Step(char c)
{
    switch (m_lex) {
    case Lex::String:
        if (c == '\\') {
            m_lex = Lex::Escape;
        } else if (c == '"') {
            m_lex = Lex::Structure;
            if (m_skipped == 0 && m_stringIsKey)
                m_frames.back().phase = Phase::Colon;
            else if (m_skipped == 0)
                EndValue();
        } else if (m_stringIsKey && m_key.size() <= m_longestStep) {
            m_key.push_back(c);
        }
        return;
    case Lex::Escape:
        m_lex = Lex::String;
        // A key written with escapes is left to the parser: it matches no step here.
        if (m_stringIsKey)
            m_key.assign(m_longestStep + 1, '\\');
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
        if (c == '\n')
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
        // Inside a container off every bounded path: only its end matters.
        if (c == '"') {
            m_stringIsKey = false;
            m_lex = Lex::String;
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
            m_key.clear();
            m_stringIsKey = true;
            m_lex = Lex::String;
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
    if (!m_frames.empty() && m_frames.back().counted >= 0) {
        Frame& list = m_frames.back();
        if (++list.rows > m_bounds[std::size_t(list.counted)].bound) {
            m_exceeded = &m_bounds[std::size_t(list.counted)];
            return;
        }
    }
    if (c == '"') {
        m_stringIsKey = false;
        m_lex = Lex::String;
    } else if (c == '{' || c == '[') {
        OpenContainer(c == '[');
    } else {
        m_lex = Lex::Scalar;
    }
}

void UlvoReplyListCounter::OpenContainer(bool array)
{
    unsigned mask = 0;
    int counted = -1;
    // Every frame is on a path, so a frame's depth is the number of steps that led to it.
    const std::size_t depth = m_frames.size();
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
    if (mask == 0 && counted < 0) {
        m_skipped = 1;
        return;
    }
    Frame frame;
    frame.array = array;
    frame.phase = array ? Phase::Value : Phase::Key;
    frame.mask = mask;
    frame.counted = counted;
    m_frames.push_back(frame);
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

bool UlvoReplyListCounter::StepReaches(const std::string& step, bool inArray) const
{
    if (step == ReplyListBound::kEachElement)
        return inArray;
    return !inArray && m_key == step;
}
