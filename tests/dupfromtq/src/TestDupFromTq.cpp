#include "UlvoTestRunner.h"
#include "dupfromtq/src/jsonutils.h"
#include "dupfromtq/src/jsonvalidator.h"
#include "lib/Json/UlvoJson.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestLog.h"
#include <QtTest>
#include <stdexcept>

namespace {

// A line of the category JSONVALIDATE at that level whose message is the given text.
bool HasLine(const QString& log, const QString& level, const QString& message)
{
    const QString tags = "[JSONVALIDATE][" + level + "] ";
    for (const QString& line : log.split('\n')) {
        if (line.contains(tags) && line.endsWith("(): " + message))
            return true;
    }
    return false;
}

Json::Value J(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}
} // namespace

class TestDupFromTq : public QObject
{
    Q_OBJECT
private slots:
    void ParseAndPrint();
    void MemberGetters_data();
    void MemberGetters();
    void MergeJsonKeepsOrOverwrites();
    void StringSplitKeepsEmptyPieces_data();
    void StringSplitKeepsEmptyPieces();
    void SplitToIntVector();
    void EqualByKeys();

    void ValidateRules_data();
    void ValidateRules();
    void QuotingShorthand();
    void RecursiveClassRule();
    void RuleHeldAsValue();
    void BadRulesNeverThrow_data();
    void BadRulesNeverThrow();
    void WorkBoundGrowsWithTheData_data();
    void WorkBoundGrowsWithTheData();
    void ValuesCountedOnlyPastTheBaseOfTheBudget();
    void ValidatorIsReusable();
    void ReasonsAreLogged_data();
    void ReasonsAreLogged();
};

void TestDupFromTq::ParseAndPrint()
{
    Json::Value value;
    QCOMPARE(Parse("42", value, false), 0);
    QVERIFY(value.isInt());
    QCOMPARE(value.asInt(), 42);
    QCOMPARE(Parse("{\"a\": 1 // why\n}", value, false), 0);
    QCOMPARE(value["a"].asInt(), 1);
    {
        UlvoTestLog capture(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG3);
        QCOMPARE(Parse("{\"a\": 1,}", value, false), -1);
        const QString log = capture.Text();
        QCOMPARE(log.count("Failed to parse json: * Line 1, Column"), 1);
        QVERIFY(log.contains("[JSONVALIDATE][LOG_ERROR]"));
    }
    QCOMPARE(Parse(std::string(5000, '{'), value, false), -1);

    const Json::Value object = J("{\"b\": [1, 2], \"a\": \"x\"}");
    QCOMPARE(JsonToString(object, true), std::string("{\"a\":\"x\",\"b\":[1,2]}"));
    const std::string styled = JsonToString(object, false);
    QCOMPARE(styled.back(), '\n');
    QVERIFY(styled.find("\n   ") != std::string::npos);
    // A line feed inside a text is written escaped, so dropping line feeds keeps it.
    QCOMPARE(JsonToString(Json::Value("a\nb"), true), std::string("\"a\\nb\""));
}

void TestDupFromTq::MemberGetters_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected");

    QTest::newRow("int from number") << "{\"m\": 5}"
                                     << "int"
                                     << "5";
    QTest::newRow("int from numeric text is default") << "{\"m\": \"5\"}"
                                                      << "int"
                                                      << "-1";
    QTest::newRow("int from unsigned kind is default") << "{\"m\": 3000000000}"
                                                       << "int"
                                                       << "-1";
    QTest::newRow("int from real is default") << "{\"m\": 5.0}"
                                              << "int"
                                              << "-1";
    QTest::newRow("int in range from number") << "{\"m\": -2147483648}"
                                              << "int in range"
                                              << "-2147483648";
    QTest::newRow("int in range below the range is default") << "{\"m\": -2147483649}"
                                                             << "int in range"
                                                             << "-1";
    QTest::newRow("int in range from unsigned kind is default") << "{\"m\": 3000000000}"
                                                                << "int in range"
                                                                << "-1";
    QTest::newRow("int in range from text is default") << "{\"m\": \"5\"}"
                                                       << "int in range"
                                                       << "-1";
    QTest::newRow("int in range on array is default") << "[5]"
                                                      << "int in range"
                                                      << "-1";
    QTest::newRow("value in range") << "{\"m\": 2147483647}"
                                    << "value in range"
                                    << "2147483647";
    QTest::newRow("value below the range is default") << "{\"m\": -9223372036854775808}"
                                                      << "value in range"
                                                      << "-1";
    QTest::newRow("value of bool kind is default") << "{\"m\": true}"
                                                   << "value in range"
                                                   << "-1";
    QTest::newRow("number from real is cut") << "{\"m\": -7.9}"
                                             << "number"
                                             << "-7";
    QTest::newRow("number from unsigned kind in range") << "{\"m\": 2147483647}"
                                                        << "number"
                                                        << "2147483647";
    QTest::newRow("number from bool") << "{\"m\": true}"
                                      << "number"
                                      << "1";
    QTest::newRow("number from unsigned kind past the range is default") << "{\"m\": 3000000000}"
                                                                         << "number"
                                                                         << "-1";
    QTest::newRow("number from real past the range is default") << "{\"m\": 2147483648.0}"
                                                                << "number"
                                                                << "-1";
    QTest::newRow("number from real just in range") << "{\"m\": -2147483648.9}"
                                                    << "number"
                                                    << "-2147483648";
    QTest::newRow("number from huge real is default") << "{\"m\": 1e300}"
                                                      << "number"
                                                      << "-1";
    QTest::newRow("number from text is default") << "{\"m\": \"5\"}"
                                                 << "number"
                                                 << "-1";
    QTest::newRow("64-bit number from unsigned kind past its range is default") << "{\"m\": 18446744073709551615}"
                                                                                << "number64"
                                                                                << "-1";
    QTest::newRow("64-bit number from the lowest signed one") << "{\"m\": -9223372036854775808}"
                                                              << "number64"
                                                              << "-9223372036854775808";
    QTest::newRow("64-bit number from a real past its range is default") << "{\"m\": 9.3e18}"
                                                                         << "number64"
                                                                         << "-1";
    QTest::newRow("64-bit number from a real is cut") << "{\"m\": 4294967296.5}"
                                                      << "number64"
                                                      << "4294967296";
    QTest::newRow("int missing is default") << "{}"
                                            << "int"
                                            << "-1";
    QTest::newRow("int on array is default") << "[5]"
                                             << "int"
                                             << "-1";
    QTest::newRow("string from text") << "{\"m\": \"t\"}"
                                      << "string"
                                      << "t";
    QTest::newRow("string from number is default") << "{\"m\": 5}"
                                                   << "string"
                                                   << "dflt";
    QTest::newRow("string on null is default") << "null"
                                               << "string"
                                               << "dflt";
    QTest::newRow("string on array is default") << "[\"t\"]"
                                                << "string"
                                                << "dflt";
    QTest::newRow("double from integer is default") << "{\"m\": 2}"
                                                    << "double"
                                                    << "-1";
    QTest::newRow("double from real") << "{\"m\": 2.5}"
                                      << "double"
                                      << "2.5";
    QTest::newRow("double from five point zero") << "{\"m\": 5.0}"
                                                 << "double"
                                                 << "5";
    QTest::newRow("bool from one") << "{\"m\": 1}"
                                   << "bool"
                                   << "true";
    QTest::newRow("bool from zero") << "{\"m\": 0}"
                                    << "bool"
                                    << "false";
    QTest::newRow("bool from text is default") << "{\"m\": \"true\"}"
                                               << "bool"
                                               << "default";
    QTest::newRow("bool from false") << "{\"m\": false}"
                                     << "bool"
                                     << "false";
}

void TestDupFromTq::MemberGetters()
{
    QFETCH(QString, object);
    QFETCH(QString, getter);
    QFETCH(QString, expected);
    const Json::Value v = J(object.toUtf8().constData());
    QString got;
    if (getter == "int")
        got = QString::number(GetJsonInt(v, "m", -1));
    else if (getter == "int in range")
        got = QString::number(GetJsonIntInRange(v, "m", -1));
    else if (getter == "value in range")
        got = QString::number(IntInRange(v.isObject() ? v["m"] : v, -1));
    else if (getter == "number")
        got = QString::number(NumberInIntRange(v["m"], -1));
    else if (getter == "number64")
        got = QString::number(NumberInInt64Range(v["m"], -1));
    else if (getter == "string")
        got = QString::fromStdString(GetJsonString(v, "m", "dflt"));
    else if (getter == "double")
        got = QString::number(GetJsonDouble(v, "m", -1.0));
    else {
        // Two defaults tell a real false from the default.
        const bool a = GetJsonBool(v, "m", true);
        const bool b = GetJsonBool(v, "m", false);
        got = a != b ? "default" : (a ? "true" : "false");
    }
    QCOMPARE(got, expected);
}

void TestDupFromTq::MergeJsonKeepsOrOverwrites()
{
    const Json::Value base = J("{\"a\": 1}");
    const Json::Value extra = J("{\"a\": 2, \"b\": 3}");
    QCOMPARE(JsonToString(MergeJson(base, extra, false), true), std::string("{\"a\":1,\"b\":3}"));
    QCOMPARE(JsonToString(MergeJson(base, extra, true), true), std::string("{\"a\":2,\"b\":3}"));
    QCOMPARE(JsonToString(base, true), std::string("{\"a\":1}"));
    QCOMPARE(JsonToString(MergeJson(Json::Value(), extra, false), true), JsonToString(extra, true));
    // Not objects: nothing to merge into, and no failure.
    QCOMPARE(JsonToString(MergeJson(J("[1]"), extra, false), true), std::string("[1]"));
}

void TestDupFromTq::StringSplitKeepsEmptyPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("trailing separator") << "a|b|"
                                        << "|" << QStringList{"a", "b", ""};
    QTest::newRow("empty text") << ""
                                << "," << QStringList{""};
    QTest::newRow("no separator") << "abc"
                                  << "," << QStringList{"abc"};
    QTest::newRow("long separator") << "a::b::::c"
                                    << "::" << QStringList{"a", "b", "", "c"};
    QTest::newRow("empty separator gives whole text") << "abc"
                                                      << "" << QStringList{"abc"};
}

void TestDupFromTq::StringSplitKeepsEmptyPieces()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(QStringList, pieces);
    QStringList got;
    for (const std::string& piece : StringSplit(text.toStdString(), separator.toStdString()))
        got << QString::fromStdString(piece);
    QCOMPARE(got, pieces);
}

void TestDupFromTq::SplitToIntVector()
{
    QCOMPARE(::SplitToIntVector("1,,2", ","), (std::vector<int>{1, 2}));
    QCOMPARE(::SplitToIntVector(" -3,3x", ","), (std::vector<int>{-3, 3}));
    QVERIFY_EXCEPTION_THROWN(::SplitToIntVector("1,x", ","), std::invalid_argument);
    QVERIFY_EXCEPTION_THROWN(::SplitToIntVector("99999999999", ","), std::out_of_range);
    QCOMPARE(UInt64ToStdString(-5), std::string("-5"));
    QCOMPARE(UInt64ToStdString(9223372036854775807LL), std::string("9223372036854775807"));
}

void TestDupFromTq::EqualByKeys()
{
    const Json::Value a = J("{\"id\": 1, \"x\": 1}");
    const Json::Value b = J("{\"id\": 1, \"x\": 2}");
    QVERIFY(IsJsonEqualByKeys(a, b, {"id"}));
    QVERIFY(!IsJsonEqualByKeys(a, b, {"id", "x"}));
    QVERIFY(IsJsonEqualByKeys(a, b, {"missing"}));
    QVERIFY(!IsJsonEqualByKeys(a, J("[1]"), {"id"}));
    QVERIFY(IsJsonArrayEqualByKeys(J("[{\"id\": 1}]"), J("[{\"id\": 1, \"y\": 0}]"), {"id"}));
    QVERIFY(!IsJsonArrayEqualByKeys(J("[{\"id\": 1}]"), J("[{\"id\": 1}, {}]"), {"id"}));
    QVERIFY(IsJsonArrayEqualByKeys(Json::Value(), Json::Value(), {"id"}));
}

void TestDupFromTq::ValidateRules_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("result");

    const QString codeRule = "{type: object, required: {code: int}}";
    QTest::newRow("required int present") << codeRule << "{\"code\": 5}" << 0;
    QTest::newRow("required int as text") << codeRule << "{\"code\": \"5\"}" << -1;
    QTest::newRow("extra members unchecked") << codeRule << "{\"code\": 5, \"x\": []}" << 0;
    QTest::newRow("required missing") << codeRule << "{}" << -1;
    QTest::newRow("required on null") << codeRule << "null" << -1;
    QTest::newRow("object rule on array") << codeRule << "[]" << -1;

    const QString intArray = "{type: array, element: int}";
    QTest::newRow("empty array") << intArray << "[]" << 0;
    QTest::newRow("null as array") << intArray << "null" << 0;
    QTest::newRow("element fails") << intArray << "[1, \"2\"]" << -1;

    QTest::newRow("alternatives number") << "{type: int|string}"
                                         << "7" << 0;
    QTest::newRow("alternatives text") << "{type: int|string}"
                                       << "\"7\"" << 0;
    QTest::newRow("alternatives real") << "{type: int|string}"
                                       << "7.5" << -1;
    QTest::newRow("all accepts anything") << "{type: all}"
                                          << "[{}]" << 0;
    QTest::newRow("bare type string") << "int"
                                      << "3" << 0;

    const QString wildcard = "{type: object, optional: {*: int}}";
    QTest::newRow("wildcard all ints") << wildcard << "{\"a\": 1, \"b\": 2}" << 0;
    QTest::newRow("wildcard string member") << wildcard << "{\"a\": 1, \"b\": \"x\"}" << -1;
    const QString named = "{type: object, optional: {name: string, *: int}}";
    QTest::newRow("named optional and wildcard") << named << "{\"name\": \"n\", \"a\": 1}" << 0;
    QTest::newRow("named optional wrong kind") << named << "{\"name\": 5}" << -1;
    QTest::newRow("optional absent") << "{type: object, optional: {name: string}}"
                                     << "{\"x\": []}" << 0;
    QTest::newRow("required not rechecked by wildcard")
        << "{type: object, required: {name: string}, optional: {*: int}}"
        << "{\"name\": \"n\", \"a\": 1}" << 0;

    QTest::newRow("unknown type name") << "{type: integer}"
                                       << "1" << -1;
    QTest::newRow("no type rejects") << "{required: {id: int}}"
                                     << "{\"id\": 1}" << -1;
    QTest::newRow("number accepts bool") << "{type: number}"
                                         << "true" << 0;
    QTest::newRow("number accepts millisecond stamp") << "{type: number}"
                                                      << "1700000000000" << 0;
    QTest::newRow("int rejects millisecond stamp") << "{type: int}"
                                                   << "1700000000000" << -1;
    QTest::newRow("uint rejects small") << "{type: uint}"
                                        << "5" << -1;
    QTest::newRow("uint accepts large") << "{type: uint}"
                                        << "3000000000" << 0;
    QTest::newRow("error reply rule") << "{type: object, required: {error: {type: object, required: {code: int}}}}"
                                      << "{\"success\": false, \"error\": {\"code\": 105}}" << 0;
    QTest::newRow("quoted rule text fails to parse") << "{\"type\": \"int\"}"
                                                     << "1" << -1;
    QTest::newRow("rule text garbage") << "{type: [}"
                                       << "1" << -1;
}

void TestDupFromTq::ValidateRules()
{
    QFETCH(QString, rule);
    QFETCH(QString, data);
    QFETCH(int, result);
    QCOMPARE(Validate(rule.toStdString(), J(data.toUtf8().constData())), result);
}

void TestDupFromTq::QuotingShorthand()
{
    QCOMPARE(QuoteRuleText("{type: int|string}"), std::string("{\"type\": \"int|string\"}"));
    QCOMPARE(QuoteRuleText("{a_1: *}"), std::string("{\"a_1\": \"*\"}"));
    QCOMPARE(QuoteRuleText("{x-y: \xc3\xa9}"), std::string("{\"x\"-\"y\": \xc3\xa9}"));
}

void TestDupFromTq::RecursiveClassRule()
{
    const std::string rule =
        "{class: node, type: object, optional: {children: {type: array, element: node}, name: string}}";
    QCOMPARE(Validate(rule, J("{\"children\": [{\"children\": [{\"children\": []}]}, {}]}")), 0);
    QCOMPARE(Validate(rule, J("{\"children\": [{\"children\": [{\"name\": 5}]}]}")), -1);
}

void TestDupFromTq::RuleHeldAsValue()
{
    Json::Value rule(Json::objectValue);
    rule["type"] = "object";
    rule["required"]["id"] = "string|int";
    QCOMPARE(ValidateJsonByRule(rule, J("{\"id\": \"a\"}")), 0);
    QCOMPARE(ValidateJsonByRule(rule, J("{\"id\": 1.5}")), -1);
    Json::Value badRule(Json::objectValue);
    badRule["type"] = 5;
    QCOMPARE(ValidateJsonByRule(badRule, J("1")), -1);
}

void TestDupFromTq::BadRulesNeverThrow_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("data");
    QTest::addColumn<int>("expected");

    QTest::newRow("type is a number") << "{\"type\": 5}"
                                      << "1" << -1;
    QTest::newRow("required member is a number") << "{\"type\": \"object\", \"required\": {\"a\": 1}}"
                                                 << "{\"a\": 1}" << -1;
    QTest::newRow("required is an array") << "{\"type\": \"object\", \"required\": [\"a\"]}"
                                          << "{}" << -1;
    QTest::newRow("element is an array") << "{\"type\": \"array\", \"element\": [1]}"
                                         << "[1]" << -1;
    QTest::newRow("rule is an array") << "[\"int\"]"
                                      << "1" << -1;
    QTest::newRow("rule is a number") << "7"
                                      << "7" << -1;
    // A class on a member the checker ignores is harmless.
    QTest::newRow("class is an array") << "{\"type\": \"object\", \"x\": {\"class\": [1]}}"
                                       << "{}" << 0;
    QTest::newRow("class is a number") << "{\"type\": \"5\", \"x\": {\"class\": 5, \"type\": \"int\"}}"
                                       << "3" << 0;
    QTest::newRow("class names itself") << "{\"class\": \"a\", \"type\": \"a\"}"
                                        << "{}" << -1;
    QTest::newRow("two classes name each other") << "{\"type\": \"a\", \"x\": {\"class\": \"a\", \"type\": \"b\"}, "
                                                    "\"y\": {\"class\": \"b\", \"type\": \"a|int\"}}"
                                                 << "\"s\"" << -1;
    QTest::newRow("element null") << "{\"type\": \"array\", \"element\": null}"
                                  << "[1]" << -1;
    QTest::newRow("empty rule object") << "{}"
                                       << "{}" << -1;
    // Two ways at every level: without a work bound this ran for minutes at depth 4.
    QTest::newRow("branching class over deep invalid data")
        << "{\"class\": \"a\", \"type\": \"a|array\", \"element\": \"a\"}"
        << "[[[[[[[[[[\"x\"]]]]]]]]]]" << -1;
    QTest::newRow("branching class over deep valid data")
        << "{\"class\": \"a\", \"type\": \"a|array\", \"element\": \"a\"}"
        << "[[[[[[]]]]]]" << 0;
    // A chain of classes at every level of deep data: frames of both kinds add up.
    QString chain = "{\"type\": \"c0\"";
    for (int i = 0; i < 31; ++i)
        chain += QStringLiteral(", \"x%1\": {\"class\": \"c%1\", \"type\": \"c%2\"}").arg(i).arg(i + 1);
    chain += ", \"last\": {\"class\": \"c31\", \"type\": \"array\", \"element\": \"c0\"}}";
    QTest::newRow("class chain over deep data") << chain << QString(300, '[') + QString(300, ']') << -1;
}

void TestDupFromTq::BadRulesNeverThrow()
{
    QFETCH(QString, rule);
    QFETCH(QString, data);
    QFETCH(int, expected);
    const Json::Value r = J(rule.toUtf8().constData());
    const Json::Value d = J(data.toUtf8().constData());
    int result = 1;
    try {
        result = ValidateJsonByRule(r, d);
    } catch (...) {
        QFAIL("the validator threw");
    }
    QCOMPARE(result, expected);
}

void TestDupFromTq::WorkBoundGrowsWithTheData_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("lastRow");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("reason");
    const QString listRule = "{type: array, element: {type: object, required: {id: int, name: string, on: bool}, "
                             "optional: {*: number}}}";
    const QString good = R"({"id":1,"name":"n","on":true,"x":2})";
    // A rule that does not branch checks each value a few times: any list loads, and a
    // bad row is found wherever it is.
    QTest::newRow("100000 rows load") << listRule << 100000 << good << good << 0 << QString();
    QTest::newRow("bad last of 100000 rows found")
        << listRule << 100000 << good << R"({"id":1,"name":"n","on":1})" << -1 << "Failed to validate 99999th member";
    // Branching stays capped: deep items under a rule that tries two ways at every level.
    const QString deep = "[[[[[[[[[[[[[[[[[[[[\"x\"]]]]]]]]]]]]]]]]]]]]";
    QTest::newRow("branching class over many deep items")
        << "{class: a, type: a|array, element: a}" << 200 << deep << deep << -1 << QString();
}

void TestDupFromTq::WorkBoundGrowsWithTheData()
{
    QFETCH(QString, rule);
    QFETCH(int, rows);
    QFETCH(QString, row);
    QFETCH(QString, lastRow);
    QFETCH(int, expected);
    QFETCH(QString, reason);
    Json::Value list(Json::arrayValue);
    const Json::Value item = J(row.toUtf8().constData());
    for (int i = 0; i < rows - 1; ++i)
        list.append(item);
    list.append(J(lastRow.toUtf8().constData()));
    if (reason.isEmpty()) {
        QCOMPARE(Validate(rule.toStdString(), list), expected);
        return;
    }
    UlvoTestLog log(DebugLogger::JSONVALIDATE, DebugLogger::LOG_ERROR);
    QCOMPARE(Validate(rule.toStdString(), list), expected);
    QVERIFY2(log.Text().contains(reason), qPrintable(log.Text().right(500)));
}

// A rule that looks at one member of an object of a million never walks the rest of it to
// count its values (that walk held the GUI thread for seconds at each task-queue poll); a rule
// that looks at every row of a long list still gets a budget as large as the list.
void TestDupFromTq::ValuesCountedOnlyPastTheBaseOfTheBudget()
{
    const JsonKindTable kinds{{"object", [](const Json::Value& v) { return v.isObject(); }},
                              {"array", [](const Json::Value& v) { return v.isArray(); }},
                              {"int", [](const Json::Value& v) { return v.isInt(); }}};
    Json::Value wide(Json::objectValue);
    for (int i = 0; i < 1000000; ++i)
        wide[std::to_string(i)] = i;
    wide["a"] = 1;
    JsonRuleChecker oneMember(J(R"({"type": "object", "required": {"a": "int"}})"), kinds);
    QCOMPARE(oneMember.Check(wide), 0);
    QVERIFY(!oneMember.ValuesCounted());
    Json::Value rows(Json::arrayValue);
    for (int i = 0; i < 300000; ++i)
        rows.append(i);
    JsonRuleChecker everyRow(J(R"({"type": "array", "element": "int"})"), kinds);
    QCOMPARE(everyRow.Check(rows), 0);
    QVERIFY(everyRow.ValuesCounted());
}

void TestDupFromTq::ValidatorIsReusable()
{
    const JsonValidator validator;
    Json::Value rule(Json::objectValue);
    rule["type"] = "array";
    rule["element"] = "int";
    QCOMPARE(validator.Validate(rule, J("[1, 2]")), 0);
    QCOMPARE(validator.Validate(rule, J("[1, true]")), -1);
    QCOMPARE(validator.Validate(rule, J("[3]")), 0);

    // Deep data under a recursive rule fails cleanly rather than exhausting the stack.
    std::string deep;
    for (int i = 0; i < 900; ++i)
        deep += "{\"c\":";
    deep += "1";
    deep += std::string(900, '}');
    const std::string recursive = "{class: n, type: object|int, optional: {c: n}}";
    QCOMPARE(Validate(recursive, J(deep.c_str())), -1);
    QCOMPARE(Validate(recursive, J("{\"c\": {\"c\": 1}}")), 0);
}

void TestDupFromTq::ReasonsAreLogged_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing required member") << "{type: object, required: {code: int}}"
                                             << "{}"
                                             << "LOG_DEBUG"
                                             << "Missing required member: code";
    QTest::newRow("required member of another kind") << "{type: object, required: {code: int}}"
                                                     << "{\"code\": \"5\"}"
                                                     << "LOG_DEBUG"
                                                     << "Failed to validate member: code";
    QTest::newRow("optional member of another kind") << "{type: object, optional: {*: int}}"
                                                     << "{\"b\": \"x\"}"
                                                     << "LOG_ERROR"
                                                     << "Failed to validate member: b";
    QTest::newRow("element index") << "{type: array, element: int}"
                                   << "[1, \"2\"]"
                                   << "LOG_ERROR"
                                   << "Failed to validate 1th member";
    QTest::newRow("unknown class") << "{type: integer}"
                                   << "1"
                                   << "LOG_ERROR"
                                   << "Rule contained unknown class: integer";
    QTest::newRow("failed data printed compact") << "{type: array, element: int}"
                                                 << "[1, \"2\"]"
                                                 << "LOG_DEBUG3"
                                                 << "Failed to validate: [1,\"2\"]";
    QTest::newRow("failed data printed masked") << "{type: object, required: {n: int}}"
                                                << "{\"n\": \"x\", \"passwd\": \"p1\"}"
                                                << "LOG_DEBUG3"
                                                << "Failed to validate: {\"n\":\"x\",\"passwd\":\"****\"}";
    QTest::newRow("rule text not parsable") << "{\"type\": \"int\"}"
                                            << "1"
                                            << "LOG_ERROR"
                                            << "Failed to parse rule: {\"\"type\"\": \"\"int\"\"}";
    QTest::newRow("rule breaks the rule for rules") << "{type: {a: b}}"
                                                    << "1"
                                                    << "LOG_ERROR"
                                                    << "Failed to validate rule";
    QTest::newRow("class cycle") << "{class: a, type: a}"
                                 << "1"
                                 << "LOG_ERROR"
                                 << "Rule or data nested too deeply: a";
}

void TestDupFromTq::ReasonsAreLogged()
{
    QFETCH(QString, rule);
    QFETCH(QString, data);
    QFETCH(QString, level);
    QFETCH(QString, message);
    UlvoTestLog capture(DebugLogger::JSONVALIDATE, DebugLogger::LOG_DEBUG3);
    QCOMPARE(Validate(rule.toStdString(), J(data.toUtf8().constData())), -1);
    const QString log = capture.Text();
    QVERIFY2(HasLine(log, level, message), qPrintable(log));
}

int RunDupFromTqTests(int argc, char** argv)
{
    TestDupFromTq test;
    return RunTestObject(&test, argc, argv);
}
#include "TestDupFromTq.moc"
