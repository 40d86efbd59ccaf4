// The parsing rule: its readers' defaults, pattern search, display filtering and the split
// into transactions.
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/TransactionOsd/TransParsingRule.h"

#include <QtTest>

namespace {
// Text that does not parse is accepted here and gives a rule that is not valid, which
// readersApplyDefaults checks.
TransParsingRule Rule(const char* json)
{
    return TransParsingRule(QString::fromUtf8(json));
}
} // namespace

// FindPattern is the base to read first: its rows fix what a hit is, counted from zero, while
// splitByBegin and filterText show what is built from patterns and text rules.
class TestTransParsingRule : public QObject
{
    Q_OBJECT
private slots:
    void readersApplyDefaults();
    void findPattern_data();
    void findPattern();
    void filterText_data();
    void filterText();
    void splitByBegin_data();
    void splitByBegin();
    void labels_data();
    void labels();
    void absentMembersStayAbsent();
};

void TestTransParsingRule::readersApplyDefaults()
{
    // A rule without any JSON answers each reader with a default: empty pattern, plain matching,
    // no replacements.
    const TransParsingRule empty;
    QVERIFY(empty.GetBegin().pattern.isEmpty());
    QVERIFY(!empty.GetBegin().isRegExp);
    QVERIFY(!empty.IsValid());
    QVERIFY(empty.GetReplacements().isEmpty());

    // Six text rules mix the cases: a and f have type 0, c has 2, d has 1, b has no type and e has
    // its type as text.
    const TransParsingRule rule = Rule(R"({"begin": {"pattern": "B", "match_type": 2}, "complete": {"pattern": 5},
        "cancel": {"pattern": "X", "match_type": 0}, "text_rule": [{"find": "a", "type": 0}, {"find": "b"},
        {"find": "c", "type": 2}, {"find": "d", "type": 1, "replacement": "D"}, {"find": "e", "type": "2"},
        {"find": "f", "type": 0}]})");
    // A match_type of 2 means a regular expression.
    QVERIFY(rule.GetBegin().isRegExp);
    QCOMPARE(rule.GetComplete().pattern, QString()); // of another type: the default
    QVERIFY(!rule.GetCancel().isRegExp);             // 0 reads as plain
    // The pattern of complete was a number and reads as empty, and one empty pattern among the
    // three makes the rule invalid.
    QVERIFY(!rule.IsValid());
    // The texts keep the order of the list, with the rules of other types left out.
    QCOMPARE(rule.GetLineBreakTexts(), QStringList({"a", "f"}));
    QCOMPARE(rule.GetIgnoredTexts(), QStringList({"c"})); // no type or a text type: no step
    QCOMPARE(rule.GetReplacements().size(), 1);
    QCOMPARE(rule.GetReplacements().first(), qMakePair(QStringLiteral("d"), QStringLiteral("D")));
    // No match_type is needed for validity; three patterns that are not empty are enough.
    QVERIFY(Rule(R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})").IsValid());
    QVERIFY(!Rule("not json").IsValid());
    QVERIFY(!Rule("[1, 2]").IsValid());
}

// The column n is the number of the hit, counted from zero. A position and length of -1 both stand
// for no hit.
void TestTransParsingRule::findPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("regExp");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("length");
    QTest::newRow("plain first") << "xxBEGINyyBEGIN"
                                 << "BEGIN" << false << 0 << 2 << 5;
    // The first hit covers 2 to 6 and "yy" takes 7 and 8, so the second starts at 9.
    QTest::newRow("plain second") << "xxBEGINyyBEGIN"
                                  << "BEGIN" << false << 1 << 9 << 5;
    QTest::newRow("plain third missing") << "xxBEGINyyBEGIN"
                                         << "BEGIN" << false << 2 << -1 << -1;
    QTest::newRow("plain is case-sensitive") << "begin"
                                             << "BEGIN" << false << 0 << -1 << -1;
    // The search goes on behind the previous hit: hit 0 covers 0 and 1, so hit 1 is at 2 and not
    // at 1.
    QTest::newRow("hits do not overlap") << "aaaa"
                                         << "aa" << false << 1 << 2 << 2;
    QTest::newRow("empty pattern never matches") << "abc"
                                                 << "" << false << 0 << -1 << -1;
    QTest::newRow("empty regex never matches") << "abc"
                                               << "" << true << 0 << -1 << -1;
    // The first hit "id=42" takes 0 to 4 and the semicolon 5, so the second starts at 6 with
    // length 4. The length comes from the match, not from the pattern.
    QTest::newRow("regex hit and length") << "id=42;id=7"
                                          << "id=\\d+" << true << 1 << 6 << 4;
    QTest::newRow("regex is case-sensitive") << "TOTAL"
                                             << "total" << true << 0 << -1 << -1;
    // The pattern matches nothing at 0, and going on behind an empty hit means staying at 0. Even
    // the fourth hit is found there, and the search still has to end.
    QTest::newRow("empty-match regex stays put") << "abc"
                                                 << "x*" << true << 3 << 0 << 0;
    // The text does contain the character, so falling back to a plain search would report 1 here
    // instead of no hit.
    QTest::newRow("bad regex finds nothing") << "a(b"
                                             << "(" << true << 0 << -1 << -1;
    // The caret stands for the start of the whole text, not of a line. With line-wise matching the
    // second hit would be at 3.
    QTest::newRow("QRegExp dialect: caret at zero") << "ab\nab"
                                                    << "^ab" << true << 1 << -1 << -1;
    // The dot takes exactly one character: "axyc" has two between a and c, so the hit is the "abc"
    // at 5.
    QTest::newRow("dot matches any character") << "axyc abc"
                                               << "a.c" << true << 0 << 5 << 3;
    QTest::newRow("back-reference to its group") << "xabab"
                                                 << "(ab)\\1" << true << 0 << 1 << 4;
    // The C++ literal "a\\9" is three characters, and the pattern has an escaped backslash
    // followed by a plain 9. Code that looks for group numbers must not take that 9 for one.
    QTest::newRow("escaped backslash is no back-reference") << "a\\9"
                                                            << "a\\\\9" << true << 0 << 0 << 3;
    // Qt's engine wraps a large group number and reads outside its captures.
    QTest::newRow("back-reference past the groups finds nothing") << "-#1 a E-#1 a E #22 b E"
                                                                  << "#\\4294967296d+" << true << 0 << -1 << -1;
    // The pattern has one group, and 65537 is 65536 + 1, so a number cut to 16 bits would point at
    // that group. The expected answer is no hit.
    QTest::newRow("wrapped group number finds nothing") << "#1"
                                                        << "(#)\\65537" << true << 0 << -1 << -1;
}

void TestTransParsingRule::findPattern()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(bool, regExp);
    QFETCH(int, n);
    // No row expects 99, so a result that FindPattern leaves unset shows up as a failure, also
    // where no hit is expected.
    int pos = 99, length = 99;
    TransParsingRule::FindPattern(text, {pattern, regExp}, pos, length, n);
    QTEST(pos, "pos");
    QTEST(length, "length");
}

void TestTransParsingRule::filterText_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    // Angle brackets are escaped while the ampersand and the line end stay as they are. The
    // preview's own HTML differs: there the ampersand is escaped too.
    QTest::newRow("no rules: markup escaped only") << "{}"
                                                   << "a<b>&c\r\n"
                                                   << "a&lt;b&gt;&c\r\n";
    QTest::newRow("CR LF line break") << R"({"text_rule": [{"find": "\r\n", "type": 0}]})"
                                      << "one\r\ntwo\r\n"
                                      << "one<br>two<br>";
    // The empty pieces between adjacent breaks are kept, so three marks give three breaks and do
    // not collapse into one.
    QTest::newRow("three breaks: two empty pieces") << R"({"text_rule": [{"find": "|", "type": 0}]})"
                                                    << "a|||b"
                                                    << "a<br><br><br>b";
    // The piece between the two breaks consists of ignored text alone. It becomes empty, yet both
    // of its breaks stay.
    QTest::newRow("ignored text joins pieces")
        << R"({"text_rule": [{"find": "#", "type": 0}, {"find": "-", "type": 2}]})"
        << "ab#-#cd"
        << "ab<br><br>cd";
    // Dropping X first turns "aXb c" into "ab c", and only then is there an "ab" to break at.
    // Looking for breaks first would find none.
    QTest::newRow("ignored before break joins across")
        << R"({"text_rule": [{"find": "X", "type": 2}, {"find": "ab", "type": 0}]})"
        << "aXb c"
        << "<br> c";
    // The break splits the text into "a" and "b" before replacements are made, so neither piece
    // contains "a|b" any more.
    QTest::newRow("replacement does not span a break")
        << R"({"text_rule": [{"find": "|", "type": 0}, {"find": "a|b", "type": 1, "replacement": "Z"}]})"
        << "a|b"
        << "a<br>b";
    // Escaping comes after replacing, so markup from the rule itself is shown as text.
    QTest::newRow("replacement with markup shown escaped")
        << R"({"text_rule": [{"find": "*", "type": 1, "replacement": "<i>"}]})"
        << "x*y"
        << "x&lt;i&gt;y";
    // Each replacement works on the result of the one before: "ab" becomes "bb", then "cc". The
    // opposite order would give "bc".
    QTest::newRow("replacements in order")
        << R"({"text_rule": [{"find": "a", "type": 1, "replacement": "b"}, {"find": "b", "type": 1, "replacement": "c"}]})"
        << "ab"
        << "cc";
    // An empty text can be found at any position, so it has to be passed over rather than searched
    // for.
    QTest::newRow("empty ignored text changes nothing") << R"({"text_rule": [{"find": "", "type": 2}]})"
                                                        << "abc"
                                                        << "abc";
    QTest::newRow("rule without type takes no part") << R"({"text_rule": [{"find": "b", "replacement": "X"}]})"
                                                     << "abc"
                                                     << "abc";
    QTest::newRow("case-sensitive ignore") << R"({"text_rule": [{"find": "A", "type": 2}]})"
                                           << "aA"
                                           << "a";
}

void TestTransParsingRule::filterText()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    // FilterText rewrites its argument in place, so the fetched text holds the result afterwards.
    TransParsingRule(rule).FilterText(text);
    QTEST(text, "html");
}

void TestTransParsingRule::splitByBegin_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("transactions");
    const QString plain = R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})";
    // A transaction runs from one begin up to the next. The "xx " in front is lost, but " yy "
    // behind the end pattern still belongs to the first piece, as the split does not look at the
    // end.
    QTest::newRow("text before the first begin dropped")
        << plain << "xx B abc E yy B def" << QStringList({"B abc E yy ", "B def"});
    QTest::newRow("no begin hit") << plain << "nothing here" << QStringList();
    QTest::newRow("one transaction") << plain << "B" << QStringList({"B"});
    QTest::newRow("adjacent begins") << plain << "BB" << QStringList({"B", "B"});
    // There is no cancel pattern, so the rule is not valid and nothing is split, although B occurs
    // twice.
    QTest::newRow("a pattern empty: nothing") << R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}})"
                                              << "B x B" << QStringList();
    // Begins may overlap here, unlike the hits of FindPattern: "aa" is found at 0 and at 1, which
    // gives the pieces "a" and "aa". Using the hit numbers of FindPattern for the split would give
    // one piece.
    QTest::newRow("overlapping begins")
        << R"({"begin": {"pattern": "aa"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})"
        << "aaa" << QStringList({"a", "aa"});
    // The pieces start where the expression matches and keep the matched text: the "-" is dropped,
    // "#1 a " ends in front of "#22".
    QTest::newRow("regex begin")
        << R"({"begin": {"pattern": "#\\d+", "match_type": 2}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})"
        << "-#1 a #22 b" << QStringList({"#1 a ", "#22 b"});
    QTest::newRow("bad regex begin")
        << R"({"begin": {"pattern": "(", "match_type": 2}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})"
        << "( x (" << QStringList();
}

void TestTransParsingRule::splitByBegin()
{
    QFETCH(QString, rule);
    QFETCH(QString, text);
    QTEST(TransParsingRule(rule).SplitByBegin(text), "transactions");
}

// The plain column chooses between the label with bold tags around the role and the same label
// without them.
void TestTransParsingRule::labels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("matchType");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QString>("label");
    QTest::newRow("begin string tagged") << "begin" << 1 << false << "String used as <b>Start of transaction</b>";
    QTest::newRow("begin string plain") << "begin" << 1 << true << "String used as Start of transaction";
    QTest::newRow("complete regex") << "complete" << 2 << false
                                    << "Regular Expression used as <b>End of transaction</b>";
    QTest::newRow("cancel string") << "cancel" << 1 << true << "String used as Canceled transaction";
    // A key that is none of the three gives an empty label, not a half-filled sentence.
    QTest::newRow("unknown key") << "other" << 1 << true << QString();
}

void TestTransParsingRule::labels()
{
    QFETCH(QString, key);
    QFETCH(int, matchType);
    QFETCH(bool, plain);
    QTEST(TransParsingRule::GetPatternLabel(key, matchType, plain), "label");
    // These labels do not depend on the row, so the same two checks run again with each one.
    QCOMPARE(TransParsingRule::GetTextRuleLabel(0), QStringLiteral("Mark as line break"));
    QCOMPARE(TransParsingRule::GetTextRuleLabel(2), QStringLiteral("Mark as ignored"));
}

// In jsoncpp, reading a missing member through a value that is not const adds it as null. The
// readers must not do so, or a rule would gain members merely by being looked at.
void TestTransParsingRule::absentMembersStayAbsent()
{
    const TransParsingRule rule = Rule(R"({"begin": {"pattern": "B"}})");
    rule.GetCancel();
    rule.GetIgnoredTexts();
    // Neither "cancel" nor "text_rule" may have appeared in the JSON after the two reads above.
    QCOMPARE(QString::fromStdString(JsonToString(rule.GetJson(), true)),
             QStringLiteral(R"({"begin":{"pattern":"B"}})"));
}

// Hands a new object to the caller, who owns it; the class itself is visible in this source alone.
QObject* NewTestTransParsingRule()
{
    return new TestTransParsingRule;
}
#include "TestTransParsingRule.moc"
