// The text rule table widget: loading and committing a rule, adding and deleting text rules,
// the in-place action editor, and validation opening the editor on an empty text.
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "main/app/Transaction/Wizard/TextFilterTable.h"
#include "main/app/Transaction/Device/TransRuleTableRows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

class TestTextFilterTable : public QObject
{
    Q_OBJECT
private slots:
    void loadAddDelete();
    void actionEditorTogglesMatchType();
    void validationOpensEmptyText();
};

// Follows the dirty flag and the change signal through load, add, commit and delete. Loading and
// committing must not emit; adding and deleting emit once each.
void TestTextFilterTable::loadAddDelete()
{
    TextFilterTable table(nullptr);
    // Checks the model's own consistency on each change and aborts on a violation, so a wrong row
    // signal fails here even if the row counts are right.
    QAbstractItemModelTester tester(table.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Created before SetRule, so the count of 0 below shows that loading emits nothing.
    QSignalSpy changed(&table, &TextFilterTable::SigRuleChanged);
    table.SetRule(
        QStringLiteral(R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"},
        "text_rule": [{"find": "#", "type": 2}]})"));
    // Three fixed rows for begin, complete and cancel, plus one for the text rule.
    QCOMPARE(table.GetModel()->rowCount(), 4);
    QVERIFY(!table.IsDirty());
    QCOMPARE(changed.count(), 0);
    table.AddTextRule();
    QCOMPARE(changed.count(), 1);
    QVERIFY(table.IsDirty());
    table.Commit();
    QVERIFY(!table.IsDirty());
    // The added rule made it five rows. Row 3 is the first after the fixed ones, and removing it
    // leaves four.
    table.SlotDeleteItem(table.GetModel()->index(3, 0));
    QCOMPARE(table.GetModel()->rowCount(), 4);
    QVERIFY(table.IsDirty());
    QCOMPARE(table.GetParsingRule().GetIgnoredTexts(), QStringList());
    QCOMPARE(changed.count(), 2);
}

void TestTextFilterTable::actionEditorTogglesMatchType()
{
    TextFilterTable table(nullptr);
    table.resize(800, 300);
    table.show();
    table.SetRule(
        QStringLiteral(R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}, "cancel": {"pattern": "C"}})"));
    QSignalSpy changed(&table, &TextFilterTable::SigRuleChanged);
    // Row 0 is the start rule, and column 1 holds its action.
    const QModelIndex action = table.GetModel()->index(0, 1);
    table.SlotChangeItemEditor(action);
    auto* combo = qobject_cast<UlvoComboBox*>(table.indexWidget(action));
    QVERIFY(combo);
    combo->hidePopup();
    // Entry 2 is the regular-expression match type. Selecting it changes the rule at once, with no
    // commit and with the editor still open.
    combo->setCurrentIndex(combo->findData(2));
    QCOMPARE(changed.count(), 1);
    QVERIFY(table.GetParsingRule().GetBegin().isRegExp);
    QCOMPARE(table.GetModel()->item(0, 1)->text(),
             QStringLiteral("Regular Expression used as <b>Start of transaction</b>"));
    // Another cell commits and closes the open editor.
    table.SlotChangeItemEditor(table.GetModel()->index(1, 0));
    QCOMPARE(table.GetEditorIndex(), table.GetModel()->index(1, 0));
}

// The rule has no cancel part, so row 2 has an empty text. Validation fails and opens the line
// edit in that cell, column 0, so the user lands on what is missing.
void TestTextFilterTable::validationOpensEmptyText()
{
    TextFilterTable table(nullptr);
    table.resize(800, 300);
    table.show();
    table.SetRule(QStringLiteral(R"({"begin": {"pattern": "B"}, "complete": {"pattern": "E"}})"));
    QVERIFY(!table.ValidateValue());
    QCOMPARE(table.GetEditorIndex(), table.GetModel()->index(2, 0));
    QVERIFY(qobject_cast<UlvoLineEdit*>(table.indexWidget(table.GetEditorIndex())));
    // Sets the text through the model instead of typing into the open editor; validation then
    // passes.
    TransRuleTableRows::ApplyTextEdit(table.GetModel(), 2, QStringLiteral("VOID"));
    QVERIFY(table.ValidateValue());
}

QObject* NewTestTextFilterTable()
{
    return new TestTextFilterTable;
}
#include "TestTextFilterTable.moc"
