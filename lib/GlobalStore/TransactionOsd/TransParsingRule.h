#pragma once
#include "lib/Json/JsonValue.h"

#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

// A pattern of a parsing rule as the engine searches it.
struct TransPatternMatch
{
    QString pattern;
    bool isRegExp = false;
};

// A POS device's parsing rule: where a transaction begins, completes or is cancelled in the
// device's text, and the display filters ("text_rule") that clean a transaction for the
// screen. Holds the rule's JSON object and nothing else; every reader applies the defaults of
// absent members, which are never added. Patterns keep the QRegExp dialect the operators
// saved them in. The object is never changed once made, and copies share it: a POS device is
// copied into every record of its server and every window's rows, and copying each rule's tree
// for a site of 100,000 devices held the GUI thread for hundreds of milliseconds. GUI thread
// only, but a copy may be let go of on any thread.
class TransParsingRule
{
public:
    explicit TransParsingRule(const QString& jsonText = QString());
    explicit TransParsingRule(const Json::Value& rule);
    // Takes the rule's tree over, leaving rule null: a reply read once is not copied.
    explicit TransParsingRule(Json::Value&& rule);

    const Json::Value& GetJson() const { return *m_rule; }

    TransPatternMatch GetBegin() const;
    TransPatternMatch GetComplete() const;
    TransPatternMatch GetCancel() const;
    QStringList GetIgnoredTexts() const;
    QStringList GetLineBreakTexts() const;
    QList<QPair<QString, QString>> GetReplacements() const;
    // All three patterns are non-empty.
    bool IsValid() const;

    // The n-th (from 0) non-overlapping hit; pos and length are -1 when it does not exist.
    static void FindPattern(const QString& text, const TransPatternMatch& match, int& pos, int& length, int n = 0);
    // A transaction's raw text rewritten in place into display HTML.
    void FilterText(QString& text) const;
    // The display lines of a transaction before any escaping: ignored texts removed, split at
    // the line-break texts, replacements applied. FilterText escapes and joins them.
    QStringList FilterPieces(const QString& text) const;
    // The text cut into transactions at the begin hits; text before the first hit is dropped.
    QStringList SplitByBegin(const QString& text) const;

    // The label of a pattern row ("begin", "complete", "cancel"); plain drops the bold tags.
    static QString GetPatternLabel(const QString& key, int matchType, bool plain);
    static QString GetTextRuleLabel(int type);

    bool operator==(const TransParsingRule& other) const { return m_rule == other.m_rule || *m_rule == *other.m_rule; }
    bool operator!=(const TransParsingRule& other) const { return !(*this == other); }

private:
    TransPatternMatch GetPattern(const char* key) const;
    QStringList GetTextRuleFinds(int type) const;

    std::shared_ptr<const Json::Value> m_rule; // never null
};

Q_DECLARE_METATYPE(TransParsingRule)
