// The text rule table's rows: a rule into rows and back, the edits of both columns, and the
// check for empty texts, with the row model under QAbstractItemModelTester.
#include "dupfromtq/src/jsonutils.h"
#include "main/app/Transaction/Device/TransRuleTableRows.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

using namespace TransRuleTableRows;

namespace {
// Clears the model first, so a test can load into a filled model; on an empty one the removal does
// nothing. The tests rely on the row order that results: begin, complete and cancel patterns at
// rows 0 to 2, then the text rules from row 3 in the rule's order. appendRow hands the items to
// the model, which deletes them when rows are removed or the model goes.
void LoadRule(QStandardItemModel& model, const QString& rule)
{
    model.removeRows(0, model.rowCount());
    for (const QList<QStandardItem*>& row : ToTableRows(TransParsingRule(rule)))
        model.appendRow(row);
}

// Turns the whole table into one string, so a single comparison covers the rows together. Expected
// strings must match character for character, including key order, which is alphabetical within
// each object.
QString RuleText(const QStandardItemModel& model)
{
    return QString::fromStdString(JsonToString(ModelToJson(&model), true));
}
} // namespace

// Each slot builds its own model, so the tests share no state and can run in any order. Most go
// through LoadRule to fill the table and then check either single item roles or the JSON from
// RuleText. Q_OBJECT in a source file needs the moc include at the end, without which the class
// would not link.
class TestTransRuleTable : public QObject
{
    Q_OBJECT
private slots:
    void rowsFromRule();
    void roundTrip_data();
    void roundTrip();
    void textEdits();
    void actionEdits();
    void extractQuoted_data();
    void extractQuoted();
    void emptyTextsAndDelete();
};

void TestTransRuleTable::rowsFromRule()
{
    QStandardItemModel model(0, 3);
    // Attached before the load, so it watches the rows being inserted as well as the finished
    // table. In Fatal mode an inconsistent model signal aborts the run instead of failing one
    // check.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Covers the defaults in one rule: cancel is absent, match_type is 0 in one pattern and 2 in
    // another, and the second text rule has no type. The three pattern rows plus two text rules
    // give the five rows expected below.
    LoadRule(model, R"({"begin": {"pattern": "B\r", "match_type": 0}, "complete": {"pattern": "E", "match_type": 2},
        "text_rule": [{"find": "\r\n", "type": 0}, {"find": "x", "replacement": "y"}]})");
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.item(0, 0)->text(), QStringLiteral("B<CR>"));
    // The item keeps two forms: its text shows the control character as a readable tag, while
    // ROLE_VALUE holds the real carriage return that goes into the rule.
    QCOMPARE(model.item(0, 0)->data(ROLE_VALUE).toString(), QStringLiteral("B\r"));
    QCOMPARE(model.item(0, 1)->data(ROLE_VALUE).toInt(), 1); // 0 shown as plain
    QCOMPARE(model.item(1, 1)->text(), QStringLiteral("Regular Expression used as <b>End of transaction</b>"));
    QCOMPARE(model.item(2, 0)->data(ROLE_KEY).toString(), QStringLiteral("cancel")); // absent: still a row
    QCOMPARE(model.item(2, 0)->data(ROLE_VALUE).toString(), QString());
    // Pattern rows stay in the table even when empty, so they are not deletable; a text rule such
    // as row 4 is.
    QCOMPARE(model.item(2, 2)->data(ROLE_DELETABLE).toBool(), false);
    QCOMPARE(model.item(3, 0)->text(), QStringLiteral("<CR><LF>"));
    QCOMPARE(model.item(3, 1)->text(), QStringLiteral("Mark as line break"));
    QCOMPARE(model.item(4, 1)->data(ROLE_VALUE).toInt(), 1); // no type: shown as text
    QCOMPARE(model.item(4, 1)->text(), QStringLiteral("Mark as text(\"y\")"));
    QCOMPARE(model.item(4, 2)->data(ROLE_DELETABLE).toBool(), true);
    model.appendRow(CreateNewTextRuleRow());
    QCOMPARE(model.item(5, 1)->text(), QStringLiteral("Mark as text(\"\")"));
}

// The json column is the normalised form, not a copy of the input. An empty rule still yields all
// three patterns with match_type 1 and an empty list; in the second case the missing match_type
// becomes 1 and the "#" rule gains an empty replacement.
void TestTransRuleTable::roundTrip_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("json");
    QTest::newRow("empty rule")
        << ""
        << R"({"begin":{"match_type":1,"pattern":""},"cancel":{"match_type":1,"pattern":""},"complete":{"match_type":1,"pattern":""},"text_rule":[]})";
    QTest::newRow("patterns and rules")
        << R"({"begin": {"pattern": "S", "match_type": 2}, "complete": {"pattern": "E"}, "cancel": {"pattern": "V"},
              "text_rule": [{"find": "#", "type": 2}, {"find": "a", "type": 1, "replacement": "b"}]})"
        << R"({"begin":{"match_type":2,"pattern":"S"},"cancel":{"match_type":1,"pattern":"V"},"complete":{"match_type":1,"pattern":"E"},"text_rule":[{"find":"#","replacement":"","type":2},{"find":"a","replacement":"b","type":1}]})";
}

void TestTransRuleTable::roundTrip()
{
    QFETCH(QString, rule);
    QStandardItemModel model(0, 3);
    LoadRule(model, rule);
    QTEST(RuleText(model), "json");
    // The rule built from the table's JSON gives the same rows again.
    QStandardItemModel again(0, 3);
    // Compares the second output with the first, not with the input, because the first pass may
    // fill in defaults. A default that changed again on reloading would show up here.
    LoadRule(again, RuleText(model));
    QCOMPARE(RuleText(again), RuleText(model));
}

// ApplyTextEdit reports whether the row changed. Row 3 is the first text rule, after the three
// patterns. Typing the tags stores the two real control characters, so entering the same tags
// again counts as no change; an empty text and a row outside the table are refused too.
void TestTransRuleTable::textEdits()
{
    QStandardItemModel model(0, 3);
    LoadRule(model, R"({"text_rule": [{"find": "x", "type": 2}]})");
    QVERIFY(ApplyTextEdit(&model, 3, QStringLiteral("<CR><LF>")));
    QCOMPARE(model.item(3, 0)->data(ROLE_VALUE).toString(), QStringLiteral("\r\n"));
    QCOMPARE(model.item(3, 0)->text(), QStringLiteral("<CR><LF>"));
    QVERIFY(!ApplyTextEdit(&model, 3, QString())); // emptied: keeps its text
    QCOMPARE(model.item(3, 0)->data(ROLE_VALUE).toString(), QStringLiteral("\r\n"));
    QVERIFY(!ApplyTextEdit(&model, 3, QStringLiteral("<CR><LF>")));
    QVERIFY(!ApplyTextEdit(&model, 99, QStringLiteral("y")));
}

// The third argument is the new type and the fourth the label text, from which the replacement
// between the quotes is taken. Going to type 2 clears the stored "x", so it can't linger in the
// rule's JSON.
void TestTransRuleTable::actionEdits()
{
    QStandardItemModel model(0, 3);
    LoadRule(model, R"({"text_rule": [{"find": "q", "type": 1, "replacement": "a b"}]})");
    QVERIFY(ApplyActionEdit(&model, 3, 1, QStringLiteral("Mark as text(\"x\")")));
    QCOMPARE(model.item(3, 1)->data(ROLE_REPLACEMENT).toString(), QStringLiteral("x"));
    QCOMPARE(model.item(3, 1)->text(), QStringLiteral("Mark as text(\"x\")"));
    QVERIFY(!ApplyActionEdit(&model, 3, 1, QStringLiteral("Mark as text(\"x\")")));
    QVERIFY(ApplyActionEdit(&model, 3, 2, QString()));
    QCOMPARE(model.item(3, 1)->data(ROLE_REPLACEMENT).toString(), QString());
    QCOMPARE(model.item(3, 1)->text(), QStringLiteral("Mark as ignored"));
    // A pattern row toggles between plain text and a regular expression.
    QVERIFY(ApplyActionEdit(&model, 0, 2, QString()));
    QCOMPARE(model.item(0, 1)->text(), QStringLiteral("Regular Expression used as <b>Start of transaction</b>"));
    QVERIFY(ApplyActionEdit(&model, 0, 1, QString()));
    QCOMPARE(model.item(0, 1)->text(), QStringLiteral("String used as <b>Start of transaction</b>"));
    QVERIFY(RuleText(model).contains(QStringLiteral(R"("begin":{"match_type":1)")));
}

// Two cases fix the parsing limits. A doubled quote inside the text comes out as one, so a""b
// gives a"b. In ("a)b") the parenthesis after the a comes before any closing quote, so the result
// is empty rather than a)b.
void TestTransRuleTable::extractQuoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("plain") << "Mark as text(\"abc\")"
                           << "abc";
    QTest::newRow("no quotes") << "Mark as text"
                               << "";
    QTest::newRow("runs of quotes collapse") << "Mark as text(\"a\"\"b\")"
                                             << "a\"b";
    QTest::newRow("stops at the first parenthesis") << "(\"a)b\")"
                                                    << "";
    QTest::newRow("empty quotes") << "Mark as text(\"\")"
                                  << "";
}

void TestTransRuleTable::extractQuoted()
{
    QFETCH(QString, text);
    QTEST(ExtractQuoted(text), "quoted");
}

// FirstEmptyRow gives the lowest row whose text is empty, or -1 when none is. It moves from 2
// (cancel) to -1 once that is filled, to 3 for a fresh text rule, and back to -1 after that row is
// removed.
void TestTransRuleTable::emptyTextsAndDelete()
{
    QStandardItemModel model(0, 3);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    LoadRule(model, R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}})");
    QCOMPARE(FirstEmptyRow(&model), 2); // the cancel pattern is missing
    ApplyTextEdit(&model, 2, QStringLiteral("V"));
    QCOMPARE(FirstEmptyRow(&model), -1);
    model.appendRow(CreateNewTextRuleRow());
    QCOMPARE(FirstEmptyRow(&model), 3);
    // Taken while the empty text rule is still in the table, so the comparison after removeRow
    // shows that the deletion reaches the JSON and not just the view.
    const QString before = RuleText(model);
    model.removeRow(3);
    QVERIFY(RuleText(model) != before);
    QCOMPARE(FirstEmptyRow(&model), -1);
}

// Returns a plain QObject because the class is visible only in this source file. The caller owns
// the object.
QObject* NewTestTransRuleTable()
{
    return new TestTransRuleTable;
}
#include "TestTransRuleTable.moc"
