// What other apps take from the action rules: type texts, link markup and rule status.
#include "UlvoTestRunner.h"
#include "dupfromtq/src/jsonutils.h"
#include "main/app/ActionRule/ActRuleTexts.h"
#include "tests/gui/UlvoGuiTestSetup.h"

#include <QApplication>
#include <QtTest>

// The helpers are called directly and their results compared, so no slot depends on what another
// one left behind.
class TestActRuleTexts : public QObject
{
    Q_OBJECT
private slots:
    void TypeText();
    void Link();
    void Status_data();
    void Status();
};

void TestActRuleTexts::TypeText()
{
    QCOMPARE(ActRuleTypeText(0), QStringLiteral("Triggered"));
    QCOMPARE(ActRuleTypeText(1), QStringLiteral("Scheduled"));
    // A number past the two known types gives an empty text. QString treats null and empty as
    // equal, so this does not tell the two apart.
    QCOMPARE(ActRuleTypeText(2), QString());
}

void TestActRuleTexts::Link()
{
    // {0} and {1} become the opening and closing tag. The whole string is compared, so attribute
    // order and quoting count too.
    QCOMPARE(FormatActRuleLink(QStringLiteral("Go to {0}General{1}.")),
             QStringLiteral("Go to <a href=\"#ACTRULE\" style=\"color: #0079BC; text-decoration: none\">General</a>."));
}

void TestActRuleTexts::Status_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("status");
    QTest::newRow("normal") << R"({"events":[{"valid":true}],"actions":[{"valid":true,"enabled":true}]})" << 0;
    QTest::newRow("no lists") << R"({"ruleId":3})" << 0;
    // The event has no "valid" member and the status is still 1, not 2 or 3: a missing "valid"
    // counts as valid.
    QTest::newRow("an action off") << R"({"events":[{}],"actions":[{"enabled":true},{"enabled":false}]})" << 1;
    QTest::newRow("every action invalid") << R"({"events":[{"valid":true}],"actions":[{"valid":false}]})" << 2;
    QTest::newRow("every event invalid") << R"({"events":[{"valid":false}],"actions":[{"valid":true}]})" << 2;
    QTest::newRow("some invalid") << R"({"events":[{"valid":true}],"actions":[{"valid":true},{"valid":false}]})" << 3;
    // One of two events is invalid and the only action is off. The result is 3 and not 1, so
    // invalid entries are judged before disabled ones.
    QTest::newRow("invalid beats disabled") << R"({"events":[{"valid":false},{}],"actions":[{"enabled":false}]})" << 3;
    QTest::newRow("mistyped lists") << R"({"events":"x","actions":5})" << 0;
    QTest::newRow("not an object") << R"([1])" << 0;
}

void TestActRuleTexts::Status()
{
    QFETCH(QString, rule);
    QFETCH(int, status);
    Json::Value value;
    // Checked first because several rows expect 0: a typing mistake in a row's JSON must not pass
    // as the status of an empty value.
    QCOMPARE(Parse(rule.toStdString(), value, false), 0);
    QCOMPARE(GetActRuleStatus(value), status);
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    TestActRuleTexts texts;
    // A Unix exit status keeps only eight bits, so a result of 256 would read as success; any
    // nonzero result becomes 1.
    return RunTestObjects(argc, argv, {&texts}) == 0 ? 0 : 1;
}

#include "TestActionRuleMain.moc"
