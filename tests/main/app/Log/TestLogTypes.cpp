/*
 * Checks the settings that switch log types on and off: first the plain rules for grouping, key
 * order, reading and saving, then the page built on them. OpenPage() gives the server a list of
 * types, which the page loads into a table with a heading row above each group. Tests act as a
 * user would by setting a check box cell and then calling SlotChkBoxToggled(). The page holds a
 * change as pending until the server accepts the save. The recorded requests show what was sent
 * and by which route, or that nothing was sent.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/Log/LogAdvancedWidget.h"
#include "main/app/Log/LogTypeRules.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// Builds one entry of the server's list. The page's key comes from type and logGrp together: type
// 7 in log group 2 becomes "2_7".
QJsonObject LogType(int type, int logGrp, const QString& key, bool enable)
{
    return QJsonObject{{"TQLogType", type}, {"logGrp", logGrp}, {"logTypeKey", key}, {"enable", enable}};
}

// Counts visible boxes only, so a test can ask for exactly one.
QList<UlvoMsgWidget*> TypeMessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes.append(box);
    return boxes;
}

Json::Value ParseTypesJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}
} // namespace

class TestLogTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mapLogGroup_data();
    void mapLogGroup();
    void keyOrder();
    void readItems();
    void saveData();
    void loadsGroupsAndNames();
    void savesChangedTypes();
    void returnOnThePageSaves();
    void failedSaveKeepsChanges();
    void unchangedSaveSaysSo();
    void recordingServerSavesThroughRedirect();
    void failedSwitchKeepsServer();
    void unreadableTypesAreNotSaved_data();
    void unreadableTypesAreNotSaved();

private:
    LogAdvancedWidget* OpenPage(const QJsonArray& types, int server = 0);
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    QPointer<LogAdvancedWidget> Page;
};

void TestLogTypes::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("log-types-session")), Server.ErrorText());
}

void TestLogTypes::init()
{
    QVERIFY(Server.Reset());
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "GetSetting"}, {"handler", "log_get_setting"}}));
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "SetSetting"}, {"handler", "log_set_setting"}}));
    Host.reset(new TestDesktopHost);
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
}

void TestLogTypes::cleanup()
{
    delete Page;
    AppWindowTest::CloseAppWindows(Host);
}

void TestLogTypes::mapLogGroup_data()
{
    QTest::addColumn<int>("logGrp");
    QTest::addColumn<int>("group");
    // Each pair is a log group and the table group it maps to. Several may share one: 0, 6 and 13
    // all give 1. The last three, 25, 30 and -1, have no table group and give 0, which the page
    // shows as UNKNOWN.
    const QList<QPair<int, int>> rows{{0, 1},   {6, 1},   {13, 1},  {2, 2},   {3, 2},   {16, 3}, {8, 4},   {4, 5},
                                      {1, 6},   {20, 7},  {5, 8},   {18, 8},  {7, 9},   {11, 9}, {19, 10}, {21, 11},
                                      {22, 12}, {23, 13}, {24, 14}, {15, 15}, {17, 15}, {25, 0}, {30, 0},  {-1, 0}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QStringLiteral("log group %1").arg(row.first))) << row.first << row.second;
}

void TestLogTypes::mapLogGroup()
{
    QFETCH(int, logGrp);
    QFETCH(int, group);
    QCOMPARE(MapLogGroup(logGrp), group);
}

void TestLogTypes::keyOrder()
{
    // Both parts of a key compare as numbers. As plain text "2_10" would sort before "2_9", and
    // "10_1" before "9_40".
    QVERIFY(LessLogTypeKey(QStringLiteral("2_9"), QStringLiteral("2_10")));
    QVERIFY(!LessLogTypeKey(QStringLiteral("2_10"), QStringLiteral("2_9")));
    QVERIFY(LessLogTypeKey(QStringLiteral("9_40"), QStringLiteral("10_1")));
    // Equal keys must not be less than each other; a sorted map needs such a strict order to
    // recognise a key it already holds.
    QVERIFY(!LessLogTypeKey(QStringLiteral("2_9"), QStringLiteral("2_9")));
    QCOMPARE(LogTypeKey(2, 17), QStringLiteral("2_17"));
}

void TestLogTypes::readItems()
{
    int skippedGroup = 0;
    const LogTypeMap items =
        ReadLogTypeItems(ParseTypesJson(R"([{"logGrp":2,"TQLogType":9,"enable":true,"n":1},{"TQLogType":5},
                           {"logGrp":3,"TQLogType":9,"enable":false,"n":2},{"logGrp":30,"TQLogType":4}])"),
                         [&](int logGrp) { skippedGroup = logGrp; });
    // The entry without logGrp is reported as -1. The entry with group 30 comes after it and would
    // have overwritten this value, so the check also shows that an unknown group is not reported.
    QCOMPARE(skippedGroup, -1);
    // Four entries leave two keys: one entry is skipped, two share "2_9", and group 30 ends up as
    // "0_4".
    QCOMPARE(int(items.size()), 2);
    // Both of the first items map to 2_9: the later one wins.
    QCOMPARE(items.at(QStringLiteral("2_9"))["n"].asInt(), 2);
    QVERIFY(items.count(QStringLiteral("0_4")));
    // A type key that has no text gets a fixed name instead of an empty one.
    QCOMPARE(GetLogTypeName(QStringLiteral("no_such_type_key")), QStringLiteral("undefined"));
}

void TestLogTypes::saveData()
{
    // Log group 19 maps to 10, so the second entry is stored as "10_3". The third has text where
    // its type number belongs.
    const LogTypeMap stored = ReadLogTypeItems(ParseTypesJson(
        R"([{"logGrp":2,"TQLogType":5,"enable":true},{"logGrp":19,"TQLogType":3,"enable":false},
            {"logGrp":2,"TQLogType":"x","enable":false}])"));
    // The change for "2_0" has no entry with a numeric type behind it, and it is left out of the
    // data to save.
    const QMap<QString, bool> pending{
        {QStringLiteral("2_5"), false}, {QStringLiteral("10_3"), true}, {QStringLiteral("2_0"), true}};
    // Type 3 comes first because QMap sorts its keys as text, with "10_3" before "2_5"; the table
    // itself sorts them by number. The enable values are the pending ones, the opposite of what is
    // stored.
    QCOMPARE(QString::fromStdString(JsonToString(LogTypeSaveData(pending, stored), true)),
             QStringLiteral(R"([{"TQLogType":3,"enable":true},{"TQLogType":5,"enable":false}])"));
}

// Returns null if the test server does not take the type list, so callers check the result before
// use. Otherwise the page is shown but not yet loaded, and a test waits for its row count. Server
// 0 is the one logged in to.
LogAdvancedWidget* TestLogTypes::OpenPage(const QJsonArray& types, int server)
{
    if (Server.Control(QStringLiteral("log-types"), QJsonObject{{"server", server}, {"types", types}}).isNull())
        return nullptr;
    Page = new LogAdvancedWidget(nullptr);
    Page->resize(800, 500);
    Page->show();
    return Page;
}

void TestLogTypes::loadsGroupsAndNames()
{
    // Capturing starts before the page opens, because the notice about group -1 is written while
    // the reply is being read.
    UlvoTestLog log(DebugLogger::LOG, DebugLogger::LOG_NOTICE);
    LogAdvancedWidget* page =
        OpenPage({LogType(1, 2, "msg_cam_conn_lost", true), LogType(2, 0, "nothing_here", false),
                  LogType(3, -1, "msg_cam_deleted", true), LogType(4, 30, "msg_cam_enabled", true)});
    QVERIFY(page);
    // Both testers are attached before the rows arrive, so they watch the load itself and abort
    // the test on the first inconsistent model change.
    QAbstractItemModelTester tester(page->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester proxyTester(page->GetProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Three types are kept, each in a group of its own, which makes three headings and three type
    // rows. The type with group -1 is dropped.
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 6, 20000);
    QVERIFY(log.Text().contains(QStringLiteral("Invalid log group -1.")));
    // Groups 0 (unknown), 1 and 2, each before its types.
    QStandardItemModel* model = page->GetModel();
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("UNKNOWN"));
    QCOMPARE(model->index(2, 0).data().toString(), TranslateTextKey("tq_common_system"));
    // The server's key "nothing_here" has no text, so the row shows the fallback name.
    QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("undefined"));
    // 256 is Qt::UserRole. In this column it holds the row's key, while the display role of the
    // same cell holds the on or off state.
    QCOMPARE(model->index(5, 1).data(256).toString(), QStringLiteral("2_1"));
    QCOMPARE(model->index(5, 1).data().toBool(), true);
    // One entry more than the three groups in the table.
    QCOMPARE(page->GetGroupFilter()->count(), 4);
    QVERIFY(!page->IsDirty());
}

void TestLogTypes::savesChangedTypes()
{
    LogAdvancedWidget* page =
        OpenPage({LogType(7, 2, "msg_cam_conn_lost", true), LogType(8, 2, "msg_cam_deleted", false)});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 3, 20000);
    // Heading rows shift the positions, so the row is looked up by key and not taken from the
    // order of the list.
    const int row = page->FindKeyRow(QStringLiteral("2_7"));
    page->GetModel()->setData(page->GetModel()->index(row, 1), false);
    page->SlotChkBoxToggled(page->GetModel()->index(row, 1));
    QVERIFY(page->IsDirty());
    page->SlotSaveSetting();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting")).size(), 1, 20000);
    const QJsonObject params = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting"))
                                   .first()
                                   .toObject()["params"]
                                   .toObject();
    // Only the changed type is sent. Type 8 was loaded too but stays out of the request.
    QCOMPARE(params["data"].toArray(), (QJsonArray{QJsonObject{{"TQLogType", 7}, {"enable", false}}}));
    // The pending change goes away only after the server's reply, and the stored state then takes
    // the new value.
    QTRY_VERIFY_WITH_TIMEOUT(page->GetPending().isEmpty(), 20000);
    QCOMPARE(page->GetStored().at(QStringLiteral("2_7"))["enable"].asBool(), false);
}

// The page's Save sits in its tool bar, where no bottom bar shows it: Return on the page
// presses it; Escape is no Cancel that would drop the change.
void TestLogTypes::returnOnThePageSaves()
{
    LogAdvancedWidget* page = OpenPage({LogType(7, 2, "msg_cam_conn_lost", true)});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 2, 20000);
    // Without an active window there may be no focus widget, and the key clicks below are sent to
    // that widget.
    QApplication::setActiveWindow(page);
    QVERIFY(QTest::qWaitForWindowActive(page));
    // Row 0 is the group's heading, so row 1 is the only type; column 1 holds its state.
    const QModelIndex cell = page->GetModel()->index(1, 1);
    page->GetModel()->setData(cell, false);
    page->SlotChkBoxToggled(cell);
    QVERIFY(page->IsDirty());
    page->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(page->isVisible());
    QVERIFY(page->IsDirty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting")).size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(page->GetPending().isEmpty(), 20000);
}

void TestLogTypes::failedSaveKeepsChanges()
{
    LogAdvancedWidget* page = OpenPage({LogType(7, 2, "msg_cam_conn_lost", true)});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 2, 20000);
    // Scripted for SetSetting only, so loading works and just the save fails.
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "SetSetting"}, {"error_code", 105}}));
    page->GetModel()->setData(page->GetModel()->index(1, 1), false);
    page->SlotChkBoxToggled(page->GetModel()->index(1, 1));
    page->SlotSaveSetting();
    QTRY_COMPARE_WITH_TIMEOUT(TypeMessageBoxes().size(), 1, 20000);
    QVERIFY(TypeMessageBoxes().first()->GetTextLabel()->text().contains(TranslateTextKey("tq_common_error_system")));
    // The server did not take the change: it stays pending, the stored state is the server's.
    QVERIFY(page->IsDirty());
    QCOMPARE(page->GetStored().at(QStringLiteral("2_7"))["enable"].asBool(), true);
}

void TestLogTypes::unchangedSaveSaysSo()
{
    LogAdvancedWidget* page = OpenPage({LogType(7, 2, "msg_cam_conn_lost", true)});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 2, 20000);
    const QModelIndex cell = page->GetModel()->index(1, 1);
    page->GetModel()->setData(cell, false);
    page->SlotChkBoxToggled(cell);
    // Going back to the stored value has to remove the pending entry, not record a second change.
    page->GetModel()->setData(cell, true);
    page->SlotChkBoxToggled(cell);
    QVERIFY(!page->IsDirty());
    page->SlotSaveSetting();
    QTRY_COMPARE(TypeMessageBoxes().size(), 1);
    QVERIFY(
        TypeMessageBoxes().first()->GetTextLabel()->text().contains(TranslateTextKey("tq_common_setting_nochange")));
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting")).isEmpty());
}

void TestLogTypes::recordingServerSavesThroughRedirect()
{
    LogAdvancedWidget* page = OpenPage({LogType(7, 2, "msg_cam_conn_lost", true)});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 2, 20000);
    // The list for server 5 must be in place before the switch, which loads it. Type 9 in log
    // group 3 gets the key "2_9".
    QVERIFY(Server
                .Control(QStringLiteral("log-types"),
                         QJsonObject{{"server", 5}, {"types", QJsonArray{LogType(9, 3, "x", false)}}})
                .isObject());
    page->SwitchServer(5);
    // The page takes over the new server number only after a successful load, so this wait also
    // means that the table can be edited.
    QTRY_COMPARE_WITH_TIMEOUT(page->GetCurrentServer(), 5, 20000);
    const QModelIndex cell = page->GetModel()->index(page->FindKeyRow(QStringLiteral("2_9")), 1);
    QVERIFY(cell.isValid());
    page->GetModel()->setData(cell, true);
    page->SlotChkBoxToggled(cell);
    page->SlotSaveSetting();
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting")).size(), 1, 20000);
    // One request: the central server's redirect to server 5, not a call on the central server itself.
    const QJsonObject call =
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting")).first().toObject();
    // The server files a redirected call under the method it carries, which is why the lookup by
    // SetSetting finds it. These two members describe the outer call, and inner holds the one
    // passed on.
    QCOMPARE(call["api"].toString(), QStringLiteral("ULVO.Tarnwatch.CMS"));
    QCOMPARE(call["api_method"].toString(), QStringLiteral("Redirect"));
    const QJsonObject inner = call["inner"].toObject();
    QCOMPARE(inner["hbId"].toInt(), 5);
    QCOMPARE(inner["version"].toInt(), 3);
    QCOMPARE(inner["params"].toObject()["data"].toArray(),
             (QJsonArray{QJsonObject{{"TQLogType", 9}, {"enable", true}}}));
    QTRY_VERIFY_WITH_TIMEOUT(page->GetPending().isEmpty(), 20000);
}

void TestLogTypes::failedSwitchKeepsServer()
{
    LogAdvancedWidget* page = OpenPage({LogType(7, 2, "msg_cam_conn_lost", true)});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 2, 20000);
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "GetSetting"}, {"error_code", 105}}));
    // The first load has already called GetSetting, so the count is taken here and exactly one
    // more is expected.
    const int calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("GetSetting")).size();
    page->SwitchServer(5);
    QTRY_COMPARE_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("GetSetting")).size(), calls + 1, 20000);
    // The request is recorded before the page sees the error. Nothing on the page is expected to
    // change, so there is no state to wait for, only time.
    QTest::qWait(200);
    // The rows shown are still the logged-in server's, and so is the server a save goes to.
    QCOMPARE(page->GetCurrentServer(), 0);
    QCOMPARE(page->FindKeyRow(QStringLiteral("2_7")), 1);
}

void TestLogTypes::unreadableTypesAreNotSaved_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QJsonValue>("value");
    // This text and the "7" of the next row could easily be converted to the right type; they
    // still have to be refused.
    QTest::newRow("state as text") << "enable" << QJsonValue("true");
    QTest::newRow("type as text") << "TQLogType" << QJsonValue("7");
    // Undefined is a marker for the test, which then removes the member instead of setting it.
    QTest::newRow("state missing") << "enable" << QJsonValue(QJsonValue::Undefined);
}

// A box showing a state the server does not have would be saved as the user's change: a
// reply the page cannot read whole leaves the table empty, says so and keeps Save off.
void TestLogTypes::unreadableTypesAreNotSaved()
{
    QFETCH(QString, member);
    QFETCH(QJsonValue, value);
    QJsonObject broken = LogType(8, 2, "msg_cam_deleted", false);
    if (value.isUndefined())
        broken.remove(member);
    else
        broken[member] = value;
    // The first entry is sound. The table has to stay empty all the same, so one bad entry rejects
    // the whole reply and does not just lose its own row.
    LogAdvancedWidget* page = OpenPage({LogType(7, 2, "msg_cam_conn_lost", true), broken});
    QVERIFY(page);
    QTRY_COMPARE_WITH_TIMEOUT(TypeMessageBoxes().size(), 1, 20000);
    QVERIFY(TypeMessageBoxes().first()->GetTextLabel()->text().contains(TranslateTextKey("tq_common_error_system")));
    QVERIFY(page->IsUnreadable());
    QCOMPARE(page->GetModel()->rowCount(), 0);
    QVERIFY(!page->GetSaveButton()->isEnabled());
    // Calls the slot directly, past the disabled button, so the page itself must also refuse to
    // save.
    page->SlotSaveSetting();
    QTest::qWait(200);
    QVERIFY(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("SetSetting")).isEmpty());
}

QObject* NewTestLogTypes()
{
    return new TestLogTypes;
}

#include "TestLogTypes.moc"
