/*
 * Reads a device's parsing rule from a JSON tree, finds the begin, complete and cancel patterns in
 * transaction text, and prepares that text for display. The getters read the tree anew on each
 * call, and the finders and filters build on them. FindOnce does the searching for both
 * FindPattern and SplitByBegin, so plain and regular patterns behave alike in the two. Each
 * constructor sets m_rule, which is why the getters use it without a null check.
 */
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/Text/TextLookup.h"

#include <QHash>
#include <QRegExp>
#include <memory>
#include <utility>

namespace {
QString RuleString(const Json::Value& object, const char* key)
{
    return QString::fromStdString(GetJsonString(object, key, ""));
}

// Returns a reference into the given rule, or to a shared empty array, so callers can loop without
// a check; the rule must outlive the loop.
const Json::Value& RuleTextRules(const Json::Value& rule)
{
    static const Json::Value empty(Json::arrayValue);
    if (!rule.isObject() || !rule.isMember("text_rule") || !rule["text_rule"].isArray())
        return empty;
    return rule["text_rule"];
}

// True when every back-reference ("\N", N from 1) names a group the pattern has. Qt's
// engine reads a larger number into a wrapped group index and then reads outside its
// captures; a back-reference past the last group can match nothing anyway.
bool BackReferencesInRange(const QString& pattern, int groups)
{
    // Stops one short of the end, so a backslash in last place is not followed past the text.
    for (int i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern.at(i) != QLatin1Char('\\'))
            continue;
        int digit = i + 1;
        if (pattern.at(digit) >= QLatin1Char('1') && pattern.at(digit) <= QLatin1Char('9')) {
            qint64 number = 0;
            // Leaving the loop once the number passes the group count keeps a long run of digits
            // from overflowing. With one group, "\12" reads 1, then 12, and is refused.
            for (; digit < pattern.size() && pattern.at(digit) >= QLatin1Char('0') &&
                   pattern.at(digit) <= QLatin1Char('9') && number <= groups;
                 ++digit)
                number = number * 10 + (pattern.at(digit).unicode() - '0');
            if (number > groups)
                return false;
        }
        // In two backslashes followed by 1, the first escapes the second, so the 1 is an ordinary
        // digit and no back-reference.
        ++i; // the escaped character is no escape of its own
    }
    return true;
}

// pos/length of the first hit at or after start; -1, -1 without one.
void FindOnce(const QString& text, const TransPatternMatch& match, int start, int& pos, int& length)
{
    // Set first, so that each early return below reports no hit.
    pos = -1;
    length = -1;
    if (match.pattern.isEmpty())
        return;
    if (match.isRegExp) {
        QRegExp re(match.pattern, Qt::CaseSensitive, QRegExp::RegExp);
        if (!re.isValid() || !BackReferencesInRange(match.pattern, re.captureCount()))
            return;
        // With CaretAtZero, "^" stands for the start of the whole text even when the search begins
        // further on, so an anchored pattern is not found anew at each start.
        const int at = re.indexIn(text, start, QRegExp::CaretAtZero);
        if (at < 0)
            return;
        pos = at;
        length = re.matchedLength();
        return;
    }
    const int at = text.indexOf(match.pattern, start, Qt::CaseSensitive);
    if (at < 0)
        return;
    pos = at;
    length = match.pattern.size();
}
} // namespace

namespace {
// The tree of every rule without one, shared rather than made for each device.
std::shared_ptr<const Json::Value> NoRule()
{
    static const std::shared_ptr<const Json::Value> none = std::make_shared<const Json::Value>();
    return none;
}
} // namespace

// Empty text keeps the shared null tree, in which the getters find no patterns and no text rules.
TransParsingRule::TransParsingRule(const QString& jsonText) : m_rule(NoRule())
{
    if (jsonText.isEmpty())
        return;
    auto rule = std::make_shared<Json::Value>();
    Parse(jsonText.toStdString(), *rule, false);
    m_rule = std::move(rule);
}

TransParsingRule::TransParsingRule(const Json::Value& rule) : m_rule(std::make_shared<const Json::Value>(rule)) {}

// Swapping takes over the tree without copying it and leaves the caller's value null.
TransParsingRule::TransParsingRule(Json::Value&& rule)
{
    auto tree = std::make_shared<Json::Value>();
    tree->swap(rule);
    m_rule = std::move(tree);
}

// A missing key gives an empty pattern, which FindOnce never finds and IsValid refuses. Only
// match_type 2 makes a regular expression; any other number is plain text.
TransPatternMatch TransParsingRule::GetPattern(const char* key) const
{
    TransPatternMatch match;
    if (!m_rule->isObject() || !m_rule->isMember(key))
        return match;
    const Json::Value& entry = (*m_rule)[key];
    match.pattern = RuleString(entry, "pattern");
    match.isRegExp = GetJsonIntInRange(entry, "match_type", 1) == 2;
    return match;
}

TransPatternMatch TransParsingRule::GetBegin() const
{
    return GetPattern("begin");
}
TransPatternMatch TransParsingRule::GetComplete() const
{
    return GetPattern("complete");
}
TransPatternMatch TransParsingRule::GetCancel() const
{
    return GetPattern("cancel");
}

// Types are 0 for a line break, 1 for a replacement and 2 for ignored text. The fallback -1 keeps
// a rule with an unreadable type out of all three.
QStringList TransParsingRule::GetTextRuleFinds(int type) const
{
    QStringList finds;
    for (const Json::Value& rule : RuleTextRules(*m_rule)) {
        if (rule.isObject() && rule.isMember("type") && GetJsonIntInRange(rule, "type", -1) == type)
            finds << RuleString(rule, "find");
    }
    return finds;
}

QStringList TransParsingRule::GetIgnoredTexts() const
{
    return GetTextRuleFinds(2);
}
QStringList TransParsingRule::GetLineBreakTexts() const
{
    return GetTextRuleFinds(0);
}

QList<QPair<QString, QString>> TransParsingRule::GetReplacements() const
{
    QList<QPair<QString, QString>> pairs;
    for (const Json::Value& rule : RuleTextRules(*m_rule)) {
        if (rule.isObject() && rule.isMember("type") && GetJsonIntInRange(rule, "type", -1) == 1)
            pairs.append({RuleString(rule, "find"), RuleString(rule, "replacement")});
    }
    return pairs;
}

// Only asks that the three patterns are not empty. A regular expression that does not compile
// passes here and later finds nothing.
bool TransParsingRule::IsValid() const
{
    return !GetBegin().pattern.isEmpty() && !GetComplete().pattern.isEmpty() && !GetCancel().pattern.isEmpty();
}

// Counts hits from 0, so n = 1 asks for the second: "ab" in "abxab" gives pos 3, length 2. With
// fewer hits, or a negative n, both results are -1.
void TransParsingRule::FindPattern(const QString& text, const TransPatternMatch& match, int& pos, int& length, int n)
{
    int start = 0;
    pos = -1;
    length = -1;
    for (int i = 0; i <= n; ++i) {
        FindOnce(text, match, start, pos, length);
        if (pos < 0 || length < 0) {
            pos = -1;
            length = -1;
            return;
        }
        // Continuing behind the hit keeps hits from overlapping: "aa" occurs once in "aaa".
        start = pos + length;
    }
}

// The order counts: ignored texts go first, then the text is split, then each piece has its
// replacements. With "#" ignored, "|" as line break and "a" replaced by "b", "a#|a" becomes "b"
// and "b". A replacement that itself contains a line-break text therefore causes no further split.
QStringList TransParsingRule::FilterPieces(const QString& source) const
{
    QString text = source;
    for (const QString& ignored : GetIgnoredTexts()) {
        if (!ignored.isEmpty())
            text.remove(ignored, Qt::CaseSensitive);
    }
    QStringList pieces{text};
    for (const QString& lineBreak : GetLineBreakTexts()) {
        // Splitting at an empty text would cut between all characters.
        if (lineBreak.isEmpty())
            continue;
        QStringList next;
        // Empty parts are kept, so two line breaks in a row still show as a blank line.
        for (const QString& piece : qAsConst(pieces))
            next << piece.split(lineBreak, Qt::KeepEmptyParts, Qt::CaseSensitive);
        pieces = next;
    }
    const QList<QPair<QString, QString>> replacements = GetReplacements();
    for (QString& piece : pieces) {
        // Applied in the order of the rules, so a later replacement also works on what an earlier
        // one put in.
        for (const auto& pair : replacements) {
            if (!pair.first.isEmpty())
                piece.replace(pair.first, pair.second, Qt::CaseSensitive);
        }
    }
    return pieces;
}

void TransParsingRule::FilterText(QString& text) const
{
    QStringList pieces = FilterPieces(text);
    // Escaped before joining, or the "<br>" tags added below would be escaped too and show as
    // text.
    for (QString& piece : pieces) {
        piece.replace(QLatin1Char('<'), QLatin1String("&lt;"));
        piece.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    }
    text = pieces.join(QLatin1String("<br>"));
}

QStringList TransParsingRule::SplitByBegin(const QString& text) const
{
    QStringList transactions;
    const TransPatternMatch begin = GetBegin();
    int a = -1;
    int length = -1;
    FindOnce(text, begin, 0, a, length);
    // Text before the first begin is dropped, and without any begin the list is empty. With "B" as
    // begin, "xB1B2" gives "B1" and "B2".
    if (!IsValid() || a < 0)
        return transactions;
    int b = -1;
    // One past the last hit rather than past its length, so the search moves on even after a match
    // of length 0.
    FindOnce(text, begin, a + 1, b, length);
    while (b >= 0) {
        transactions << text.mid(a, b - a);
        a = b;
        FindOnce(text, begin, b + 1, b, length);
    }
    // The last transaction has no begin after it and runs to the end of the text.
    transactions << text.mid(a);
    return transactions;
}

QString TransParsingRule::GetPatternLabel(const QString& key, int matchType, bool plain)
{
    // In each pair the first text is for a plain pattern, the second for a regular expression. An
    // unknown key gets an empty label.
    static const QHash<QString, QPair<const char*, const char*>> labels{
        {QStringLiteral("begin"),
         {"transactions_text_filter_take_string_start", "transactions_text_filter_take_regular_start"}},
        {QStringLiteral("complete"),
         {"transactions_text_filter_take_string_end", "transactions_text_filter_take_regular_end"}},
        {QStringLiteral("cancel"),
         {"transactions_text_filter_take_string_cancel", "transactions_text_filter_take_regular_cancel"}},
    };
    const auto it = labels.constFind(key);
    if (it == labels.constEnd())
        return QString();
    // Any type but 2 is a plain pattern, as the engine reads it.
    QString label = TranslateTextKey(matchType == 2 ? it->second : it->first);
    if (plain)
        label.remove(QLatin1String("<b>")).remove(QLatin1String("</b>"));
    return label;
}

QString TransParsingRule::GetTextRuleLabel(int type)
{
    static const QHash<int, const char*> labels{
        {0, "transactions_text_filter_mark_as_breakline"},
        {1, "transactions_text_filter_mark_as_text"},
        {2, "transactions_text_filter_mark_as_ignorance"},
    };
    const auto it = labels.constFind(type);
    return it == labels.constEnd() ? QString() : TranslateTextKey(*it);
}
