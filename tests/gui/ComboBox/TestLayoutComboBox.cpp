/*
 * Checks how a JSON list of layouts turns into sorted combo box rows. The parsing, sorting and
 * row-building functions are tested directly; LayoutItemComboBox is tested against a local test
 * server, which it asks for the sort order when given a list and whose usable reply triggers the
 * rebuild of the rows. One server serves all slots: init() resets it and logs in, and cleanup()
 * aborts open requests so that a late reply cannot reach the next slot. Layout(), List() and
 * Rows() build the input and flatten the result for comparison.
 */
#include "UlvoTestRunner.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/ComboBox/LayoutRows.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "../../lib/Network/NetworkTestSupport.h"
#include "UlvoTestServer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QSignalSpy>
#include <QtTest>

namespace {
const QString kApi = QStringLiteral("ULVO.Tarnwatch.Layout");
const QString kMethod = QStringLiteral("LayoutLoadDefault");

// The isDefault member is written only when true, so the other layouts also cover a missing
// member.
Json::Value Layout(int id, const char* name, int type = 1, bool isDefault = false)
{
    Json::Value layout(Json::objectValue);
    layout["id"] = id;
    layout["name"] = name;
    layout["type"] = type;
    if (isDefault)
        layout["isDefault"] = true;
    return layout;
}

Json::Value List(std::initializer_list<Json::Value> layouts)
{
    Json::Value list(Json::arrayValue);
    for (const Json::Value& layout : layouts)
        list.append(layout);
    return list;
}

// Turns rows into plain texts, "---" for a separator and brackets around a group, so that one list
// comparison checks kind, text and order together.
QStringList Rows(const QList<LayoutRow>& rows)
{
    QStringList texts;
    for (const LayoutRow& row : rows)
        texts << (row.kind == LayoutRow::SEPARATOR ? QStringLiteral("---")
                  : row.kind == LayoutRow::GROUP   ? QStringLiteral("[") + row.text + "]"
                                                   : row.text);
    return texts;
}
} // namespace

class TestLayoutComboBox : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_server.Start(), m_server.ErrorText()); }
    void init()
    {
        // The tests expect exact request counts, so each has to start with an empty record.
        QVERIFY(m_server.Reset());
        NetworkTestSupport::LoginTo(m_server);
    }
    void cleanup()
    {
        // Aborting comes first, so objects it leaves to deleteLater() are removed by the flush as
        // well.
        AbortAllReq();
        NetworkTestSupport::FlushDeferredDeletes();
    }
    void sortInfo_data();
    void sortInfo();
    void sorting_data();
    void sorting();
    void liveViewRows();
    void timelineRows();
    void unconvertibleMembersReadAsDefaults();
    void requestAndRebuild();
    void unusableRepliesKeepRows_data();
    void unusableRepliesKeepRows();
    void newerListAbortsOlderRequest();

private:
    UlvoTestServer m_server;
};

void TestLayoutComboBox::sortInfo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::newRow("key and order") << "name,desc" << true;
    // Exactly one comma is required, but the part after it may be empty: "name," yields the key
    // "name" and an empty order.
    QTest::newRow("empty order part") << "name," << true;
    QTest::newRow("no comma") << "name" << false;
    QTest::newRow("two commas") << "name,asc,x" << false;
    QTest::newRow("empty") << "" << false;
}

void TestLayoutComboBox::sortInfo()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    // The preset value shows that a failed parse leaves the caller's key untouched.
    QString key = QStringLiteral("kept");
    QString order = QStringLiteral("kept");
    QCOMPARE(ParseLayoutSortInfo(text.toStdString(), &key, &order), ok);
    if (ok)
        QCOMPARE(key + "," + order, text);
    else
        QCOMPARE(key, QStringLiteral("kept"));
}

void TestLayoutComboBox::sorting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("name ascending") << "name"
                                    << "asc" << QStringList{"alpha", "Bravo", "Charlie"};
    QTest::newRow("name descending") << "name"
                                     << "desc" << QStringList{"Charlie", "Bravo", "alpha"};
    // Equal types are ordered by name: "group" has type -2, "xeno" and "yard" share type 1, and
    // "Charlie" has type 2.
    QTest::newRow("type then name") << "type"
                                    << "asc" << QStringList{"group", "xeno", "yard", "Charlie"};
    QTest::newRow("id") << "id"
                        << "asc" << QStringList{"yard", "xeno", "Charlie", "group"};
    // This key orders by id, here 9, 7, 3, 3. Descending order does not swap the two items with id
    // 3: "yard" stays ahead of "xeno", so the sort has to be stable and must not simply reverse an
    // ascending result.
    QTest::newRow("equal keys keep their order") << "default"
                                                 << "desc" << QStringList{"group", "Charlie", "yard", "xeno"};
    QTest::newRow("unknown key: list order") << "size"
                                             << "asc" << QStringList{"yard", "Charlie", "xeno", "group"};
}

void TestLayoutComboBox::sorting()
{
    QFETCH(QString, key);
    QFETCH(QString, order);
    QFETCH(QStringList, names);
    QList<LayoutItem> items{{3, 1, QStringLiteral("yard")},
                            {7, 2, QStringLiteral("Charlie")},
                            {3, 1, QStringLiteral("xeno")},
                            {9, -2, QStringLiteral("group")}};
    // The name rows use mixed case on purpose: a comparison by character code would put "alpha"
    // after "Charlie", while the expected order ignores case.
    if (key == QLatin1String("name"))
        items = {{1, 1, QStringLiteral("Bravo")}, {2, 1, QStringLiteral("alpha")}, {3, 1, QStringLiteral("Charlie")}};
    SortLayoutItems(items, key, order);
    QStringList sorted;
    for (const LayoutItem& item : items)
        sorted << item.name;
    QCOMPARE(sorted, names);
}

void TestLayoutComboBox::liveViewRows()
{
    Json::Value group = Layout(8, "Group", 3);
    // The layout with this member must come before the plain ones, although its type of 3 is
    // higher than their 1.
    group["camGrpId"] = 3;
    const Json::Value layouts = List(
        {Layout(0, "Zero"), Layout(5, "yard", 1, true), Layout(2, "alpha"), group, Layout(-1, "no id"), Layout(4, "")});
    // Id 0 stands above the separator, whatever the sort order. The entries with id -1 and with an
    // empty name are dropped, and the default layout gets the suffix " (default)".
    QCOMPARE(Rows(BuildLayoutRows(layouts, "type", "asc", 0, 0, "default", "Live")),
             QStringList({"Zero", "---", "Group", "alpha", "yard (default)"}));
}

void TestLayoutComboBox::timelineRows()
{
    Json::Value carried = Layout(21, "live b");
    // One flagged entry marks where the live layouts begin. It is at index 3, so "live a" after it
    // belongs to the same part without a flag of its own.
    carried["blLiveviewLayoutForTimeline"] = true;
    const Json::Value layouts =
        List({Layout(12, "tl b"), Layout(11, "tl zero type", 0), Layout(10, "tl a"), carried, Layout(20, "live a")});
    QCOMPARE(FirstTimelineLayoutIndex(layouts), 3);
    // Each part is sorted separately, which keeps "live a" below the [Live] heading. The timeline
    // layout with type 0 is left out.
    QCOMPARE(Rows(BuildLayoutRows(layouts, "name", "asc", 1, 0, "default", "Live")),
             QStringList({"tl a", "tl b", "[Live]", "live a", "live b"}));
    // With 5 in place of 0 as the fifth argument, the heading and the live layouts disappear.
    QCOMPARE(Rows(BuildLayoutRows(layouts, "name", "asc", 1, 5, "default", "Live")), QStringList({"tl a", "tl b"}));
    // Without a flagged entry the result is the list's size, here 1, so the whole list counts as
    // timeline layouts.
    QCOMPARE(FirstTimelineLayoutIndex(List({Layout(1, "a")})), 1);
}

void TestLayoutComboBox::unconvertibleMembersReadAsDefaults()
{
    // Out-of-range numbers and mistyped members read as their defaults instead of throwing.
    Json::Value huge = Layout(7, "huge type");
    // 4000000000 is above the largest 32-bit int, 2147483647, and asInt() in JsonCpp throws for
    // it. An unreadable type keeps its row, whereas an unreadable id or name costs the layout its
    // row.
    huge["type"] = Json::Value(Json::UInt64(4000000000u));
    Json::Value badId = Layout(1, "bad id");
    badId["id"] = Json::Value(Json::UInt64(3000000000u));
    Json::Value badName = Layout(3, "x");
    badName["name"] = Json::Value(Json::objectValue);
    Json::Value badDefault = Layout(4, "flag");
    badDefault["isDefault"] = Json::Value(Json::arrayValue);
    const Json::Value layouts = List({huge, badId, badName, badDefault});
    QCOMPARE(Rows(BuildLayoutRows(layouts, "name", "asc", 0, 0, "default", "Live")),
             QStringList({"flag", "huge type"}));
}

void TestLayoutComboBox::requestAndRebuild()
{
    QWidget window;
    // The last constructor argument comes back as appType in the request checked below.
    LayoutItemComboBox box(&window, &window, 1);
    box.SetArchId(5);
    QSignalSpy done(&box, &LayoutItemComboBox::SigUpdateArchLayoutListDone);
    QSignalSpy active(&box, &UlvoTreeComboBox::SigActive);
    box.SetLayoutList(List({Layout(2, "Bravo"), Layout(1, "alpha")}), 2);
    // The rows are built only after the server has replied, so nothing can be checked before this
    // signal.
    QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 10000);
    QCOMPARE(box.Count(), 2);
    QCOMPARE(box.ItemText(0), QStringLiteral("alpha"));
    // The second argument of SetLayoutList() is a layout id, not a row: id 2 is "Bravo", which
    // ends up at index 1 behind "alpha".
    QCOMPARE(box.CurrentIndex(), 1); // the selected value, chosen silently
    QVERIFY(active.isEmpty());
    const QJsonArray requests = m_server.Requests(kApi, kMethod);
    QCOMPARE(requests.size(), 1);
    const QJsonObject params = requests.first().toObject().value("params").toObject();
    QCOMPARE(params.value("appType").toInt(), 1);
    QCOMPARE(params.value("focusId").toInt(), -1);
    QCOMPARE(params.value("blGetSortInfo").toBool(), true);
    QCOMPARE(params.value("archId").toInt(), 5);
    QCOMPARE(requests.first().toObject().value("version").toInt(), 2);
    box.SetLayoutList(Json::Value(Json::arrayValue), 1); // empty: ignored
    // A request that must not happen gives no signal to wait for, so the test allows it some time
    // to show up and then counts again.
    QTest::qWait(100);
    QCOMPARE(m_server.Requests(kApi, kMethod).size(), 1);
}

void TestLayoutComboBox::unusableRepliesKeepRows_data()
{
    QTest::addColumn<QJsonObject>("rule");
    // The first three rules answer with success but carry a sort order that cannot be used; the
    // last two fail as replies. All five must have the same effect on the box.
    QTest::newRow("no comma") << QJsonObject{
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"sortInfo", "name"}}}}}};
    QTest::newRow("two commas") << QJsonObject{
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"sortInfo", "a,b,c"}}}}}};
    QTest::newRow("not a text") << QJsonObject{
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"sortInfo", 5}}}}}};
    QTest::newRow("server error") << QJsonObject{{"error_code", 105}};
    QTest::newRow("malformed body") << QJsonObject{{"malformed", true}};
}

void TestLayoutComboBox::unusableRepliesKeepRows()
{
    QFETCH(QJsonObject, rule);
    QWidget window;
    LayoutItemComboBox box(&window, &window, 0);
    // This row is the evidence: it must survive, and "Bravo" must not appear beside it or in its
    // place.
    box.AddItem(QStringLiteral("previous"), 1, true, true);
    rule.insert("api", kApi);
    rule.insert("method", kMethod);
    QVERIFY(m_server.Script(rule));
    box.SetLayoutList(List({Layout(2, "Bravo")}), 2);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests(kApi, kMethod).size(), 1, 10000);
    // The record shows only that the request has arrived. The extra time lets the reply come back
    // and be handled before the rows are checked.
    QTest::qWait(300);
    QCOMPARE(box.Count(), 1);
    QCOMPARE(box.ItemText(0), QStringLiteral("previous"));
}

void TestLayoutComboBox::newerListAbortsOlderRequest()
{
    QWidget window;
    LayoutItemComboBox box(&window, &window, 0);
    // The count of 1 limits the delay to the first request, so the second is answered promptly and
    // overtakes it.
    QVERIFY(m_server.Script({{"api", kApi}, {"method", kMethod}, {"delay_ms", 400}, {"count", 1}}));
    box.SetLayoutList(List({Layout(1, "first")}), 1);
    // The second list may follow only once the first request is at the server; otherwise the
    // second could use up the delayed rule.
    QTRY_COMPARE_WITH_TIMEOUT(m_server.Requests(kApi, kMethod).size(), 1, 10000);
    box.SetLayoutList(List({Layout(2, "second")}), 2);
    QTRY_COMPARE_WITH_TIMEOUT(box.Count(), 1, 10000);
    // Past the aborted first answer's 400 ms: it must not replace the newer rows.
    QTest::qWait(600);
    QCOMPARE(box.Count(), 1);
    QCOMPARE(box.ItemText(0), QStringLiteral("second"));
}

int RunLayoutComboBoxTests(int argc, char** argv)
{
    // The test server is a member of this object, so it lives until the whole class has run.
    TestLayoutComboBox test;
    return RunTestObject(&test, argc, argv);
}

#include "TestLayoutComboBox.moc"
