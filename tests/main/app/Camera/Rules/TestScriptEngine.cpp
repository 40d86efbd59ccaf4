// The rule scripts' engine: namespaces made by the host, paths, calls and their errors,
// JSON in and out, the framework shim, the check of rule texts and the watchdog that stops
// a run that does not end.
#include "UlvoTestLog.h"
#include "main/app/Camera/Rules/ScriptUtils.h"
#include "main/app/Camera/Rules/UlvoFakeExtEngine.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QTemporaryFile>
#include <QtTest>

// Exercises the script engine directly, without a selector or a capability: small programs are
// evaluated, or loaded from a temporary file, and the host-side calls are checked by result and by
// log line. Failure follows one pattern, in which a call returns an empty optional and
// HandleLastException then gives -1 and reports the error, or 0 when there is none. Each test
// builds its own engine, so globals defined by one cannot reach another.
class TestScriptEngine : public QObject
{
    Q_OBJECT
private slots:
    void namespacesReuseWhatExists();
    void namespaceOverANumberStops();
    void pathsWalkThePrototypeChain();
    void missingPathsNameTheWalkedPart();
    void jsonInAndOut();
    void malformedJsonIsNothing_data();
    void malformedJsonIsNothing();
    void thrownCallsReportTheirLine();
    void callNeedsAFunctionAndAnObject();
    void shimFunctions_data();
    void shimFunctions();
    void applyIfSharesCopiedObjects();
    void printGoesToTheLog();
    void arrayReaders();
    void missingScriptFile();
    void ruleTextCheck_data();
    void ruleTextCheck();
    void watchdogStopsALoopingRun();
};

namespace {
// An uncaught script error is not reported here: evaluate() returns the error object as its value,
// and the comparison in the test then fails on it.
QJSValue Eval(UlvoFakeExtEngine& engine, const QString& program)
{
    return engine.evaluate(program);
}

// A script file of the test's own.
struct Script
{
    explicit Script(const QByteArray& text)
    {
        // A QTemporaryFile has no name until it is opened, so Path() depends on this call.
        file.open();
        file.write(text);
        // The engine opens the file by path through a handle of its own; without the flush the
        // text could still sit in this object's buffer and the engine would read an empty file.
        file.flush();
    }
    QString Path() const { return file.fileName(); }
    QTemporaryFile file;
};
} // namespace

void TestScriptEngine::namespacesReuseWhatExists()
{
    UlvoFakeExtEngine engine;
    // The second call names a path that already exists. Had it built new objects, A.B.kept would
    // be gone and the next check would fail.
    Eval(engine, "Ext.namespace('A.B.C'); A.B.kept = 5; Ext.namespace('A.B.C'); A.B.C.x = 1;");
    QCOMPARE(Eval(engine, "A.B.kept").toInt(), 5);
    QCOMPARE(Eval(engine, "typeof A.B.C").toString(), QStringLiteral("object"));
    engine.CreateGlobalNamespace(QStringLiteral("A.D"));
    // Joins two type names to check both at once: "object" for the new A.D and "number" for
    // A.B.C.x, which has to survive the host adding to A.
    QCOMPARE(Eval(engine, "typeof A.D + typeof A.B.C.x").toString(), QStringLiteral("objectnumber"));
}

void TestScriptEngine::namespaceOverANumberStops()
{
    UlvoFakeExtEngine engine;
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    Eval(engine, "var Count = 3;");
    // Count is a number and cannot hold a member, so creation stops at that part and leaves the
    // value 3 alone. The message gives the full path and the part where it stopped.
    engine.CreateGlobalNamespace(QStringLiteral("Count.inner"));
    QCOMPARE(Eval(engine, "Count").toInt(), 3);
    QVERIFY2(log.Text().contains("ERROR: error when creating namespace 'Count.inner', at 'Count'"),
             qPrintable(log.Text()));
}

void TestScriptEngine::pathsWalkThePrototypeChain()
{
    UlvoFakeExtEngine engine;
    // "made" has no property "shared" of its own; it is found on Base.prototype, so a lookup
    // limited to own properties would miss it.
    Eval(engine, "function Base() {} Base.prototype.shared = { deep: 7 }; var made = new Base();");
    const std::optional<QJSValue> deep = GetValueByPath(engine.globalObject(), "made.shared.deep");
    QVERIFY(deep);
    QCOMPARE(deep->toInt(), 7);
    QVERIFY(engine.GetScriptValue("made.shared"));
    QVERIFY(!engine.GetFunction("made.shared"));
    QVERIFY(engine.GetFunction("Ext.applyIf"));
    // The value at this path is the number 7, which GetValueByPath returned above. GetScriptValue
    // takes objects only, and GetFunction is narrower still and wants something callable.
    QVERIFY(!engine.GetScriptValue("made.shared.deep"));
}

void TestScriptEngine::missingPathsNameTheWalkedPart()
{
    UlvoFakeExtEngine engine;
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    Eval(engine, "var a = { b: 1 };");
    // "a" exists and "c" does not, so the walk ends there and the message names 'a.c', without the
    // "d" it never reached.
    QVERIFY(!GetValueByPath(engine.globalObject(), "a.c.d"));
    QVERIFY(log.Text().contains("Object not found when retrieving 'a.c'"));
    QVERIFY(!GetValueByPath(engine.globalObject(), QString()));
    QVERIFY(log.Text().contains("Object not found when retrieving ''"));
}

void TestScriptEngine::jsonInAndOut()
{
    UlvoFakeExtEngine engine;
    const std::optional<QJSValue> value = engine.RawJsonToScriptValue(R"({"data":{"list":[1,2],"name":"x"}})");
    QVERIFY(value && value->isObject());
    QCOMPARE(value->property("data").property("list").property(1).toInt(), 2);
    const std::optional<QJSValue> text = engine.Stringify(*value);
    QVERIFY(text);
    QCOMPARE(text->toString(), QStringLiteral(R"({"data":{"list":[1,2],"name":"x"}})"));
    // 0 means that neither the parse nor the stringify left an error pending.
    QCOMPARE(engine.HandleLastException(), 0);
}

void TestScriptEngine::malformedJsonIsNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("cut") << R"({"data":)";
    // Valid as a JavaScript literal but not as JSON, so it tells a real parser from an evaluation
    // of the text.
    QTest::newRow("object literal with a bare key") << "{data: 1}";
    // If the text were run as code it would overwrite Ext; the last check of the test would then
    // no longer find Ext.apply.
    QTest::newRow("code") << "(function(){ Ext = 0; })()";
    QTest::newRow("empty") << "";
}

void TestScriptEngine::malformedJsonIsNothing()
{
    QFETCH(QString, text);
    UlvoFakeExtEngine engine;
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    QVERIFY(!engine.RawJsonToScriptValue(text));
    QCOMPARE(engine.HandleLastException(), -1);
    QVERIFY(log.Text().contains("ERROR: json cannnot be converted to script value"));
    QCOMPARE(Eval(engine, "typeof Ext.apply").toString(), QStringLiteral("function"));
}

void TestScriptEngine::thrownCallsReportTheirLine()
{
    UlvoFakeExtEngine engine;
    // The throw stands on the third line of this text, which is the number expected in the log.
    // Adding or removing a newline before it changes that number.
    Script script("var T = {};\nT.fail = function () {\n    throw new Error('broken rule');\n};\n"
                  "T.twice = function (x) { return this.factor * x; };\n");
    QVERIFY(engine.LoadJs(script.Path()));
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    const QJSValue t = engine.globalObject().property("T");
    QVERIFY(!engine.CallFunction(t.property("fail"), t, {}));
    // This call is what writes the error to the log, so the log checks have to come after it.
    QCOMPARE(engine.HandleLastException(), -1);
    QVERIFY2(log.Text().contains("JsRuntime: Error at line '3'"), qPrintable(log.Text()));
    QVERIFY(log.Text().contains("broken rule"));
    // The error object can still be read after it has been handled, so a caller may look at the
    // message later.
    QCOMPARE(engine.GetLastError().property("message").toString(), QStringLiteral("broken rule"));
    // The function is taken from T but runs with this object as "this": factor 3 times 2 gives 6.
    // With T as "this" there would be no factor, and the result would be NaN.
    QJSValue self = engine.newObject();
    self.setProperty("factor", 3);
    const std::optional<QJSValue> six = engine.CallFunction(t.property("twice"), self, {QJSValue(2)});
    QVERIFY(six);
    QCOMPARE(six->toInt(), 6);
    QCOMPARE(engine.HandleLastException(), 0);
}

void TestScriptEngine::callNeedsAFunctionAndAnObject()
{
    UlvoFakeExtEngine engine;
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    QVERIFY(!engine.CallFunction(QJSValue(5), engine.globalObject(), {}));
    QVERIFY(log.Text().contains("ERROR: Function is not a function object"));
    // The parentheses make the program an expression whose value is the function; without them a
    // nameless function is a syntax error. The second argument, a number, is what gets refused.
    QVERIFY(!engine.CallFunction(Eval(engine, "(function () {})"), QJSValue(5), {}));
    QVERIFY(log.Text().contains("ERROR: This is not an object"));
}

void TestScriptEngine::shimFunctions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("result");
    // The empty string and null both count as numbers, as both convert to 0 in JavaScript. Rule
    // scripts see this result, so a stricter test would change which branch they take.
    QTest::newRow("isNumber of the empty string") << "Ext.isNumber('')"
                                                  << "true";
    QTest::newRow("isNumber of null") << "Ext.isNumber(null)"
                                      << "true";
    QTest::newRow("isNumber of NaN") << "Ext.isNumber(NaN)"
                                     << "false";
    QTest::newRow("isNumber of a word") << "Ext.isNumber('abc')"
                                        << "false";
    QTest::newRow("isNumber of a numeric text") << "Ext.isNumber('12')"
                                                << "true";
    // Anything but a single argument gives false, even when both values are numbers.
    QTest::newRow("isNumber with two arguments") << "Ext.isNumber(1, 2)"
                                                 << "false";
    // An object without members is not empty, while an array without elements is.
    QTest::newRow("isEmpty of an empty object") << "Ext.isEmpty({})"
                                                << "false";
    QTest::newRow("isEmpty of an empty array") << "Ext.isEmpty([])"
                                               << "true";
    QTest::newRow("isEmpty of the empty string") << "Ext.isEmpty('')"
                                                 << "true";
    QTest::newRow("isEmpty of zero") << "Ext.isEmpty(0)"
                                     << "false";
    // A key that is present is kept even with an empty value; only the missing "b" is filled in.
    QTest::newRow("applyIf keeps the empty string") << "(function(){ var d = {a: ''}; Ext.applyIf(d, {a: 'x', b: 1}); "
                                                       "return JSON.stringify(d); })()"
                                                    << R"({"a":"","b":1})";
    QTest::newRow("apply overwrites") << "(function(){ var d = {a: 1}; Ext.apply(d, {a: 2}); return d.a; })()"
                                      << "2";
    // Only the first 1 goes, and the call returns the array, not the removed element: [1, 2, 1]
    // becomes [2, 1].
    QTest::newRow("array remove of the first match") << "JSON.stringify([1, 2, 1].remove(1))"
                                                     << "[2,1]";
    // A negative start counts from the end, so the search begins at index 2 and finds the 5 there,
    // not the one at index 0.
    QTest::newRow("array indexOf from the end") << "[5, 6, 5].indexOf(5, -1)"
                                                << "2";
}

void TestScriptEngine::shimFunctions()
{
    QFETCH(QString, expression);
    QFETCH(QString, result);
    UlvoFakeExtEngine engine;
    // Results are compared as text, so one column can hold booleans, numbers and JSON alike.
    QCOMPARE(Eval(engine, expression).toString(), result);
}

void TestScriptEngine::applyIfSharesCopiedObjects()
{
    UlvoFakeExtEngine engine;
    // The object is shared, not cloned, so a later change through dst is also seen through src.
    QVERIFY(Eval(engine, "var src = {inner: {x: 1}}; var dst = {}; Ext.applyIf(dst, src); dst.inner === src.inner")
                .toBool());
    // When both sides hold an object under the same key, the two are merged one level down: x is
    // added as 1, while y keeps the target's 2 over the source's 3.
    QVERIFY(Eval(engine, "var d2 = {inner: {y: 2}}; Ext.applyIf(d2, {inner: {x: 1, y: 3}}); "
                         "d2.inner.x === 1 && d2.inner.y === 2")
                .toBool());
}

void TestScriptEngine::printGoesToTheLog()
{
    UlvoFakeExtEngine engine;
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_WARN);
    // A target that is no object is reported through the script's print into the log.
    Eval(engine, "Ext.apply(1, {});");
    QVERIFY2(log.Text().contains("ERROR: DstObj is not an object"), qPrintable(log.Text()));
}

void TestScriptEngine::arrayReaders()
{
    UlvoFakeExtEngine engine;
    QStringList seconds;
    JsArray2QStringList(Eval(engine, "[[1, 'a'], [2, 'b']]"), 1, seconds);
    QCOMPARE(seconds, (QStringList{"a", "b"}));
    QStringList joined;
    // With -1 the whole element is turned into text, and JavaScript joins an inner array with
    // commas, so [1, 'a'] reads "1,a".
    JsArray2QStringList(Eval(engine, "[[1, 'a'], [2, 'b']]"), -1, joined);
    QCOMPARE(joined, (QStringList{"1,a", "2,b"}));
    // The list starts with a value to show that the reader appends. After the 9 come 1, then 2
    // from the text '2', then 0 for the element without "n".
    QList<int> ints{9};
    JsArray2IntList(Eval(engine, "[{n: 1}, {n: '2'}, {}]"), ints, "n");
    QCOMPARE(ints, (QList<int>{9, 1, 2, 0}));
    UlvoTestLog log(DebugLogger::CAMERA, DebugLogger::LOG_ERROR);
    QStringList untouched{"kept"};
    // Having a length is not enough to count as an array. The output list stays as it was, so
    // callers keep their earlier content on failure.
    JsArray2QStringList(Eval(engine, "({length: 2})"), untouched);
    QCOMPARE(untouched, QStringList{"kept"});
    QVERIFY(log.Text().contains("Argument Array is not an array"));
}

void TestScriptEngine::missingScriptFile()
{
    UlvoFakeExtEngine engine;
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_DEBUG3);
    QVERIFY(!engine.LoadJs(":/Camera/js/none.js"));
    QVERIFY(log.Text().contains("ERROR: js file ':/Camera/js/none.js' not exist"));
}

void TestScriptEngine::ruleTextCheck_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("safe");
    QTest::newRow("resolution and rate terms") << "(reso <= 3) && (fps > 15)" << true;
    QTest::newRow("bit rate with not and or") << "(cbr<=1024)||!false" << true;
    QTest::newRow("decimal numbers") << "reso == 3.5 && fps != .5" << true;
    QTest::newRow("strict equality") << "(2 === 2) !== (true)" << true;
    QTest::newRow("arithmetic") << "reso * 2 + 1 - fps / 3 % 2 >= 0" << true;
    // The check lets an empty text through; whether a rule may be empty is decided elsewhere, as
    // the selector's tests show for a constraint.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("a loop") << "while(1){}" << false;
    QTest::newRow("assignment to the framework") << "Ext = 0" << false;
    // A single equals sign is refused even for a name the rules may read, while == and === pass.
    QTest::newRow("assignment to a bound name") << "reso = 1" << false;
    // Resolution names have to be turned into numbers before the check; "1280x720" is neither a
    // number nor a known name.
    QTest::newRow("an unreplaced resolution name") << "reso <= 1280x720" << false;
    QTest::newRow("an unreplaced placeholder") << "(stream_3.fps.cur > 15)" << false;
    QTest::newRow("a member") << "this.x" << false;
    QTest::newRow("a string") << "'a'" << false;
    QTest::newRow("an array") << "[1]" << false;
    QTest::newRow("two statements") << "1; 2" << false;
    // The C++ literal yields a backslash escape that JavaScript reads as the letter E, so the text
    // spells Ext without containing it. Refusing the backslash keeps names from being written that
    // way.
    QTest::newRow("a unicode escape") << "\\u0045xt" << false;
}

void TestScriptEngine::ruleTextCheck()
{
    QFETCH(QString, text);
    QFETCH(bool, safe);
    QCOMPARE(IsRuleTextSafe(text), safe);
}

void TestScriptEngine::watchdogStopsALoopingRun()
{
    UlvoFakeExtEngine engine;
    // Set before the call, and short, so the test ends quickly; the same number has to appear in
    // the log message below.
    engine.SetRunLimitMs(150);
    Script script("var Spin = { forever: function () { var n = 0; while (true) { ++n; } }, "
                  "one: function () { return 1; } };\n");
    QVERIFY(engine.LoadJs(script.Path()));
    const QJSValue spin = engine.globalObject().property("Spin");
    UlvoTestLog log(DebugLogger::GENERAL, DebugLogger::LOG_ERROR);
    // The loop has no exit of its own, so this call returns only because the engine is
    // interrupted. It then looks like any other failed call: no value, and an error to handle.
    QVERIFY(!engine.CallFunction(spin.property("forever"), spin, {}));
    QCOMPARE(engine.HandleLastException(), -1);
    QVERIFY2(log.Text().contains("JsRuntime: run stopped after 150 ms"), qPrintable(log.Text()));
    // The engine runs again afterwards.
    const std::optional<QJSValue> one = engine.CallFunction(spin.property("one"), spin, {});
    QVERIFY(one);
    QCOMPARE(one->toInt(), 1);
    // QJSEngine keeps its interrupted flag until it is cleared, and scripts are aborted while it
    // is set, so the flag has to be down before the next run.
    QVERIFY(!engine.isInterrupted());
}

// The caller gets the only pointer to an object without a parent and has to delete it.
QObject* NewTestScriptEngine()
{
    return new TestScriptEngine;
}
#include "TestScriptEngine.moc"
