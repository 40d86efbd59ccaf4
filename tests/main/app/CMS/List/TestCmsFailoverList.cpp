// The failover-server list: counts and lists by status, the servers each failover server
// protects, the command rules, in-place refills, and the failover commands against the
// test server; the replace window's choice rules.
#include "tests/gui/UlvoTestMsgBoxes.h"
#include "CmsTestMenus.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "main/app/CMS/List/CMSConfirmWins.h"
#include "main/app/CMS/List/CMSFailoverServerWidget.h"
#include "main/app/CMS/List/CMSLiveviewSettingsWin.h"
#include "main/app/CMS/Pages/CMSPageAdv.h"
#include "media/common_lib/src/Session/WindowUtilities.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "main/app/CMS/List/ReplaceServWin.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

namespace {
// The same constants name the API when a reply is scripted and when the recorded requests are
// counted, so a test always asks about the API it has scripted.
const char* kFoListApi = "ULVO.Tarnwatch.CMS.SlavehbList";
const char* kFoApi = "ULVO.Tarnwatch.CMS.Failover";

// Runs the event loop in slices of up to 20 ms until the condition holds or the time is up.
// Replies, timers and paints are delivered only while it spins, so code before a wait sees the
// state from before the reply. The condition is called many times and must not change anything. It
// is asked once more at the end, so one that turns true in the last slice still counts, and a
// timeout returns false for QVERIFY to report.
bool WaitForFailoverList(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Ends the whole run on a malformed fixture, so a typing mistake in the JSON can't pass for a
// failed check of the list.
Json::Value FoJson(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

// A standby failover server with defaults that put nothing in progress: no flags, no failover, no
// pair. The id also makes the name and the last part of the address, so FoServer(4) is "Fo4" at
// 10.2.0.4.
QJsonObject FoServer(int id, int status = 0, const QJsonObject& extra = {})
{
    QJsonObject s{{"id", id},
                  {"name", QStringLiteral("Fo%1").arg(id)},
                  {"ip", QStringLiteral("10.2.0.%1").arg(id)},
                  {"port", 5000},
                  {"status", status},
                  {"enable", true},
                  {"status_flags", 0},
                  {"slave_mode", 1},
                  {"failoverStatus", 0},
                  {"failover_pair_id", -1},
                  {"pkgStatus", 1},
                  {"volStatus", 0},
                  {"hb_model", "HB-920"}};
    // insert() replaces a key that is already there, so an extra wins over the default:
    // FoServer(5, 0, {{"status_flags", 4}}) sends flags 4, not 0. A key without a default, such as
    // serial_num, is added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// The total is taken from the array, so the two agree; replies where they differ have to be
// written by hand.
QJsonObject FoReply(const QJsonArray& servers)
{
    return QJsonObject{{"success", true}, {"data", QJsonObject{{"slavehb", servers}, {"total", servers.size()}}}};
}

// Joins the ids in list order, so a comparison checks order as well as content. A record without
// an id shows as -1 instead of vanishing, and an empty list gives an empty string.
QString FoIds(const Json::Value& filtered)
{
    QStringList ids;
    for (const Json::Value& r : filtered["slavehb"])
        ids << QString::number(GetJsonInt(r, "id", -1));
    return ids.join(',');
}

// Returns the first window of the wanted class, or null when none is open. With two of the same
// class open, the order of WindowsAndBoxes() decides, which is why cleanup() must leave none
// behind for the next test. The caller does not own the window.
template <class W>
W* FindFoWindow()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* found = qobject_cast<W*>(w))
            return found;
    return nullptr;
}

CmsFailoverRow FoRow(bool enabled, bool busy, int failoverStatus)
{
    CmsFailoverRow r;
    r.enabled = enabled;
    r.busy = busy;
    r.failoverStatus = failoverStatus;
    return r;
}
} // namespace

// Lets QList<CmsFailoverRow> be a column type in CommandRules_data. The macro has to stand outside
// the unnamed namespace and before the first use of the type with addColumn or QFETCH.
Q_DECLARE_METATYPE(CmsFailoverRow)

class TestCmsFailoverList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each row of a data-driven test too, so no row
    // inherits a widget or a scripted reply from the one before.
    void init();
    void cleanup();
    void StatusCountsAndLists_data();
    void StatusCountsAndLists();
    void EntryOrder();
    void ProtectedServers_data();
    void ProtectedServers();
    void CommandRules_data();
    void CommandRules();
    void LoadAsksForFailoverServers();
    void ProtectedPagesAndInPlaceRefill();
    void NewIdRebuildsAndPollsSooner();
    void UnchangedPollWritesNothing();
    void KeptPageFollowsShrinkingTable();
    void EmptyGroupShowsHint();
    void MenusShowTheirEntries();
    void FailedLoadKeepsPolling();
    void RecordingServerChangesKeepThePoll();
    void StopFailoverLinkRestoresItsServer();
    void RefusedRestoreIsShown();
    void ReplaceSendsBothIdsAndMarksRows();
    void ReplaceWithoutSelectionClosesTheWindow();
    void RefusedReplaceIsShown();
    void DeleteAlwaysAsksEnableNever();
    void ReplaceWindowChoices();
    void FailoverOptions_data();
    void FailoverOptions();
    void FreshOptionsPage();
    void UncheckingAllServersLeavesNone();
    void LiveviewSettingsOnePerServerFiveInAll();

private:
    // False means that the reply could not be scripted or the list was not filled in time. A null
    // recData leaves the widget without any data about recording servers.
    bool Load(const QJsonArray& servers, const Json::Value& recData = Json::Value());
    void Select(const QList<int>& rows);

    UlvoTestServer Http;
    // Declared after Http and therefore destroyed before it, so the widget never outlives the
    // server it polls.
    std::unique_ptr<CMSFailoverServerWidget> Widget;
};

// Starts the local server once and points the global login at its port, which is known only after
// Start(). The requests of the widgets built later go to that address, so this has to come before
// the first Load().
void TestCmsFailoverList::initTestCase()
{
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-failover-session"));
}

// The widget goes first and the server is reset second. The other way round, a poll of the old
// list could still land among the requests counted by the new test.
void TestCmsFailoverList::init()
{
    Widget.reset();
    QVERIFY(Http.Reset());
}

void TestCmsFailoverList::cleanup()
{
    // The list goes before the windows it may have opened, so it can't react to their closing.
    Widget.reset();
    // The windows are only marked here. Deleting one on the spot could destroy another that it
    // owns while the loop still holds a pointer to it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    // deleteLater() merely posts an event, and no event loop runs between two tests. Delivering
    // the deferred deletions now keeps a leftover message box from being found by FindFoWindow()
    // in the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Builds a fresh widget and waits until its first load is shown. The reply is scripted before the
// widget exists, because the widget starts loading without being asked. Tests that count Load
// requests rely on this being the first one.
bool TestCmsFailoverList::Load(const QJsonArray& servers, const Json::Value& recData)
{
    if (!Http.Script(QJsonObject{{"api", kFoListApi}, {"method", "Load"}, {"reply", FoReply(servers)}}))
        return false;
    Widget.reset(new CMSFailoverServerWidget(nullptr));
    // Handed over before any event is processed, so the first fill already knows the recording
    // servers and can work out which of them a row protects.
    if (!recData.isNull())
        Widget->SlotRecServDataChanged(recData);
    Widget->resize(900, 600);
    Widget->show();
    // Both conditions are needed. For an empty list the row count is right from the start, so only
    // the running reload timer tells that the reply has been handled.
    return WaitForFailoverList(
        [&] { return Widget->GetModel()->rowCount() == servers.size() && Widget->GetReloadTimer()->isActive(); });
}

// Add, Enable, Advanced and the view options open with their entries.
void TestCmsFailoverList::MenusShowTheirEntries()
{
    QVERIFY(Load({FoServer(7)}));
    // The helper returns the menus that lack entries, so an empty list is the good result, and a
    // failure prints the menus concerned.
    QCOMPARE(CmsMenusWithHiddenEntries(Widget.get()), QStringList());
}

// Replaces the selection by the given rows, and by nothing for an empty list. SlotSelected() is
// called once at the end, so the widget works out its commands from the final selection and not
// from the steps in between.
void TestCmsFailoverList::Select(const QList<int>& rows)
{
    QItemSelectionModel* selection = Widget->GetListView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(Widget->GetModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    Widget->SlotSelected();
}

// A server can be counted under one entry and listed under another, so each row gives both. With
// status 0 and volStatus 2 it is counted under 20 but found by filtering for 0. A failoverStatus
// of 4 overrides status 3 in both, giving 18.
void TestCmsFailoverList::StatusCountsAndLists_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("countKey");
    QTest::addColumn<int>("listedUnder");
    QTest::newRow("standby") << R"({"id":1,"status":0})"
                             << "0" << 0;
    QTest::newRow("disabled") << R"({"id":1,"status":1})"
                              << "1" << 1;
    QTest::newRow("status 19 counts disconnected, listed under its own value") << R"({"id":1,"status":19})"
                                                                               << "3" << 19;
    QTest::newRow("failed over whatever the status") << R"({"id":1,"status":3,"failoverStatus":4})"
                                                     << "18" << 18;
    QTest::newRow("abnormal standby counts others, lists standby") << R"({"id":1,"status":0,"volStatus":2})"
                                                                   << "20" << 0;
    QTest::newRow("unknown status counts others") << R"({"id":1,"status":7})"
                                                  << "20" << 7;
    QTest::newRow("incompatible") << R"({"id":1,"status":15})"
                                  << "15" << 15;
}

// Puts the one record into a list of its own, so its count must be 1 under the expected key and 0
// under the other five. A key that is absent reads as 0 here, which makes "not counted" and
// "counted as zero" the same.
void TestCmsFailoverList::StatusCountsAndLists()
{
    QFETCH(QString, record);
    QFETCH(QString, countKey);
    QFETCH(int, listedUnder);
    const Json::Value data = FoJson(QStringLiteral(R"({"total":1,"slavehb":[%1]})").arg(record).toUtf8().constData());
    const Json::Value counts = CountFailoverServersByStatus(data);
    QCOMPARE(counts["-1"].asInt(), 1);
    for (const char* key : {"0", "1", "3", "15", "18", "20"})
        QCOMPARE(counts[key].asInt(), countKey == QLatin1String(key) ? 1 : 0);
    // 21 is the key for other servers in the recording-server list; this list uses 20. Mixing up
    // the two counting functions would show here.
    QVERIFY(!counts.isMember("21"));
    QCOMPARE(FoIds(FilterFailoverServersByStatus(data, listedUnder)), QStringLiteral("1"));
    QCOMPARE(FoIds(FilterFailoverServersByStatus(data, -1)), QStringLiteral("1"));
    // Entry 20 gathers counts without listing the server itself: status 7 is counted under 20, yet
    // filtering for 20 finds nothing and filtering for 7 finds it. The condition leaves room for a
    // row that expects 20 as its own value.
    if (listedUnder != 20)
        QCOMPARE(FoIds(FilterFailoverServersByStatus(data, 20)), QString());
}

// Failed-over servers (18) come directly after the standby ones, unlike in the recording-server
// list, where 18 follows 3. Just the first five places are compared, so the order of 20 and the
// unknown key 9 is left open.
void TestCmsFailoverList::EntryOrder()
{
    std::vector<std::string> keys = {"20", "15", "3", "1", "18", "0", "9"};
    std::stable_sort(keys.begin(), keys.end(), CompareFailoverStatusEntries);
    QCOMPARE(QString::fromStdString(keys[0] + "," + keys[1] + "," + keys[2] + "," + keys[3] + "," + keys[4]),
             QStringLiteral("0,18,1,3,15"));
}

// Each row is the failoverServer text of one recording server, asked about failover server 7. "-2"
// stands for any failover server. "5,17" contains the digit 7 but not the id 7, so a plain text
// search would wrongly match it.
void TestCmsFailoverList::ProtectedServers_data()
{
    QTest::addColumn<QString>("failoverServers");
    QTest::addColumn<QString>("protectedBy7");
    QTest::newRow("any failover server") << "-2"
                                         << "1";
    QTest::newRow("named") << "5,7"
                           << "1";
    QTest::newRow("others only") << "5,17"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("only commas") << ",,"
                                 << "";
}

// The single recording server has id 1, so the joined result is "1" when it is protected and empty
// when it isn't. An empty text and one of commas alone must both give no id, rather than an id of
// 0.
void TestCmsFailoverList::ProtectedServers()
{
    QFETCH(QString, failoverServers);
    QFETCH(QString, protectedBy7);
    Json::Value data(Json::objectValue);
    Json::Value r(Json::objectValue);
    r["id"] = 1;
    r["failoverServer"] = failoverServers.toStdString();
    data["slavehb"].append(r);
    data["total"] = 1;
    QStringList ids;
    for (int id : ProtectedServerIds(data, 7))
        ids << QString::number(id);
    QCOMPARE(ids.join(','), protectedBy7);
}

// Each digit of the expected text is one command, in the order of the column comment. For
// "10111101" disable, the enable menu, delete, edit, advanced and replace are on, while enable and
// stop are off. In the rows below, advanced is on exactly when stop or replace is.
void TestCmsFailoverList::CommandRules_data()
{
    QTest::addColumn<QList<CmsFailoverRow>>("selected");
    QTest::addColumn<QString>("expected"); // disable enable menu delete edit advanced stop replace
    QTest::newRow("none") << QList<CmsFailoverRow>{} << "00000000";
    QTest::newRow("one standby") << QList<CmsFailoverRow>{FoRow(true, false, 0)} << "10111000";
    QTest::newRow("one disabled") << QList<CmsFailoverRow>{FoRow(false, false, 0)} << "01111000";
    QTest::newRow("restoring") << QList<CmsFailoverRow>{FoRow(true, false, 2)} << "10111110";
    QTest::newRow("taken over") << QList<CmsFailoverRow>{FoRow(true, false, 4)} << "10111101";
    // A running command blocks the rest even though failoverStatus 4 would otherwise allow a
    // replacement.
    QTest::newRow("busy: delete only") << QList<CmsFailoverRow>{FoRow(true, true, 4)} << "00010000";
    // With several rows, disable and enable are both on because the selection holds one enabled
    // and one disabled server. Edit, stop and replace work on a single server, so they go off
    // although both rows are failed over.
    QTest::newRow("two failed over") << QList<CmsFailoverRow>{FoRow(true, false, 1), FoRow(false, false, 4)}
                                     << "11110000";
}

void TestCmsFailoverList::CommandRules()
{
    QFETCH(QList<CmsFailoverRow>, selected);
    QFETCH(QString, expected);
    const CmsFailoverCommandStates s = ComputeFailoverCommandStates(selected);
    QString got;
    // The order of this list must match the digits in CommandRules_data. Moving one without the
    // other would compare one command with the expectation for another.
    for (bool b : {s.disable, s.enableItem, s.enableMenu, s.remove, s.edit, s.advanced, s.stopRecover, s.replace})
        got += b ? '1' : '0';
    QCOMPARE(got, expected);
}

void TestCmsFailoverList::LoadAsksForFailoverServers()
{
    QVERIFY(Load({FoServer(3), FoServer(4)}));
    // The first recorded request is the one the widget sent by itself when it was built, so these
    // are the parameters of the ordinary load.
    const QJsonObject params = Http.Requests(kFoListApi, "Load").first().toObject()["params"].toObject();
    QCOMPARE(params["slaveMode"].toInt(), 1);
    QCOMPARE(params["blNeedStatus"].toBool(), true);
    QCOMPARE(params["blRuntimeInfo"].toBool(), false);
    // Checks the filled model at once and again on its later signals, and reports a broken index
    // or row count as a test failure.
    QAbstractItemModelTester tester(Widget->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(Widget->GetModel()->index(0, 0).data(CMS_ROLE_SLAVE_MODE).toInt(), 1);
    // The servers' own credentials are not kept in the rows.
    QVERIFY(!Widget->GetModel()->index(0, 0).data(CMS_ROLE_COOKIE).isValid());
}

void TestCmsFailoverList::ProtectedPagesAndInPlaceRefill()
{
    // Server 3 is named by 11, 13 and 14 and covered by the "-2" of 12, which makes four. Server 4
    // gets 12 and 13, which makes two. Server 15 has an empty text and belongs to neither.
    const Json::Value recData = FoJson(R"({"total":5,"slavehb":[
        {"id":11,"failoverServer":"3"},{"id":12,"failoverServer":"-2"},{"id":13,"failoverServer":"3,4"},
        {"id":14,"failoverServer":"3"},{"id":15,"failoverServer":""}]})");
    QVERIFY(Load({FoServer(3), FoServer(4)}, recData));
    QAbstractItemModelTester tester(Widget->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QModelIndex three, four;
    for (int row = 0; row < 2; ++row) {
        // The rows are told apart by id, so the test does not depend on the order the list is
        // sorted in. The two plain indexes are used again after the reload, which works only
        // because an in-place refill keeps the rows.
        const QModelIndex index = Widget->GetModel()->index(row, 0);
        (index.data(CMS_ROLE_ID).toInt() == 3 ? three : four) = index;
    }
    QCOMPARE(three.data(CMS_ROLE_PROTECTED_SERVERS).toList().size(), 4);
    // Four protected servers at three to a page need two pages; the two of server 4 fit on one.
    QCOMPARE(three.data(CMS_ROLE_PAGE_COUNT).toInt(), 2);
    QCOMPARE(three.data(CMS_ROLE_PAGE).toInt(), 1);
    QCOMPARE(three.data(CMS_ROLE_PROTECTED_SERVERS).toList().first().toMap().value("HbId").toInt(), 11);
    QCOMPARE(four.data(CMS_ROLE_PROTECTED_SERVERS).toList().size(), 2);
    QCOMPARE(four.data(CMS_ROLE_PAGE_COUNT).toInt(), 1);

    Widget->SlotToggleExpList(three);
    // Asked for twice on purpose: the first step goes from page 1 to 2, and the second has to stop
    // there because 2 is the last page.
    Widget->SlotUpdateServerTable(three, BTN_NEXT_PAGE);
    Widget->SlotUpdateServerTable(three, BTN_NEXT_PAGE);
    QCOMPARE(three.data(CMS_ROLE_PAGE).toInt(), 2);
    Select({three.row()});
    // The widget counts how often it has built its rows anew. An equal number after the reload
    // proves that the rows were refilled, which the row contents alone could not tell.
    const int rebuilds = Widget->GetRebuildCount();
    // The ids stay the same and only the flags of server 3 change. That change is also what the
    // wait below looks for, as nothing else tells that the second reply is in.
    QVERIFY(Http.Script(QJsonObject{{"api", kFoListApi},
                                    {"method", "Load"},
                                    {"reply", FoReply({FoServer(3, 0, {{"status_flags", 1}}), FoServer(4)})}}));
    // Asks for the list at once instead of waiting for the ten-second timer.
    Widget->SlotReloadData();
    QVERIFY(WaitForFailoverList([&] { return three.data(CMS_ROLE_STATUS_FLAGS).toInt() == 1; }));
    QCOMPARE(Widget->GetRebuildCount(), rebuilds);
    QVERIFY(three.data(CMS_ROLE_EXPANDED).toBool());
    QCOMPARE(three.data(CMS_ROLE_PAGE).toInt(), 2);
    QVERIFY(Widget->GetListView()->selectionModel()->isRowSelected(three.row(), QModelIndex()));
    // A busy row after an in-place refill keeps the usual interval.
    QCOMPARE(Widget->GetReloadTimer()->interval(), 10000);
}

// Server 4 is replaced by 5, so the row count stays at two and only the set of ids differs. That
// must be enough to build the rows anew. The flags of server 5 mark it busy, and a rebuild with a
// busy server shortens the next poll from 10000 to 5000 ms.
void TestCmsFailoverList::NewIdRebuildsAndPollsSooner()
{
    QVERIFY(Load({FoServer(3), FoServer(4)}));
    const int rebuilds = Widget->GetRebuildCount();
    QVERIFY(Http.Script(QJsonObject{{"api", kFoListApi},
                                    {"method", "Load"},
                                    {"reply", FoReply({FoServer(3), FoServer(5, 0, {{"status_flags", 4}})})}}));
    Widget->SlotReloadData();
    QVERIFY(WaitForFailoverList([&] { return Widget->GetRebuildCount() == rebuilds + 1; }));
    QCOMPARE(Widget->GetReloadTimer()->interval(), 5000);
    // After a rebuild the current row is the first one, not a row left over from the old list.
    QCOMPARE(Widget->GetListView()->currentIndex().row(), 0);
}

// A poll that brings the list unchanged touches no row; a changed server is one notice.
void TestCmsFailoverList::UnchangedPollWritesNothing()
{
    QVERIFY(Load({FoServer(3), FoServer(4)}));
    // The first paint writes the rows' link maps; count only what the polls write.
    QTest::qWait(200);
    QSignalSpy changed(Widget->GetModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy unmasked(Widget.get(), &CMSFailoverServerWidget::SigUnmaskAll);
    // No new reply is scripted, so the poll brings the same two servers as the first load.
    Widget->SlotReloadData();
    // Nothing in the rows may change here, so the signal at the end of a reload is the one thing
    // to wait for.
    QVERIFY(WaitForFailoverList([&] { return unmasked.count() == 1; }));
    QCOMPARE(changed.count(), 0);
    QVERIFY(Widget->GetReloadTimer()->isActive());
    // serial_num is new in the record of server 4, while server 3 is repeated unaltered. One
    // notice in total means that the fields of a changed row are written together, not one by one.
    QVERIFY(Http.Script(QJsonObject{{"api", kFoListApi},
                                    {"method", "Load"},
                                    {"reply", FoReply({FoServer(3), FoServer(4, 0, {{"serial_num", "SN-4"}})})}}));
    Widget->SlotReloadData();
    QVERIFY(WaitForFailoverList([&] { return unmasked.count() >= 2; }));
    QCOMPARE(changed.count(), 1);
}

// Four servers named for failover server 3 make two pages, and the row is turned to the second.
// When one server is left there is one page, so the kept page number 2 would point past the end
// and has to come down to 1.
void TestCmsFailoverList::KeptPageFollowsShrinkingTable()
{
    const Json::Value four = FoJson(R"({"total":4,"slavehb":[{"id":11,"failoverServer":"3"},
        {"id":12,"failoverServer":"3"},{"id":13,"failoverServer":"3"},{"id":14,"failoverServer":"3"}]})");
    QVERIFY(Load({FoServer(3)}, four));
    const QModelIndex row = Widget->GetModel()->index(0, 0);
    Widget->SlotUpdateServerTable(row, BTN_LAST_PAGE);
    QCOMPARE(row.data(CMS_ROLE_PAGE).toInt(), 2);
    QSignalSpy unmasked(Widget.get(), &CMSFailoverServerWidget::SigUnmaskAll);
    Widget->SlotRecServDataChanged(FoJson(R"({"total":1,"slavehb":[{"id":11,"failoverServer":"3"}]})"));
    // The reload goes through the in-place refill, since the id is still the same. This is the
    // path that keeps a page number, so it is the one that must bring it back into range.
    Widget->SlotReloadData();
    QVERIFY(WaitForFailoverList([&] { return unmasked.count() >= 1; }));
    QCOMPARE(row.data(CMS_ROLE_PAGE_COUNT).toInt(), 1);
    QCOMPARE(row.data(CMS_ROLE_PAGE).toInt(), 1);
}

// An empty reply is a valid result: Load() succeeds with no rows, and the hint takes the place of
// the list.
void TestCmsFailoverList::EmptyGroupShowsHint()
{
    QVERIFY(Load({}));
    QVERIFY(Widget->IsHintShown());
}

void TestCmsFailoverList::FailedLoadKeepsPolling()
{
    QVERIFY(Load({FoServer(3)}));
    QVERIFY(Http.Script(QJsonObject{{"api", kFoListApi}, {"method", "Load"}, {"error_code", 105}}));
    // Load() leaves the timer running, which would satisfy the wait below at once. Stopping it
    // first means that an active timer can only come from the failed reload. The old row must also
    // stay, as an error is not an empty list.
    Widget->GetReloadTimer()->stop();
    Widget->SlotReloadData();
    QVERIFY(WaitForFailoverList([&] { return Widget->GetReloadTimer()->isActive(); }));
    QCOMPARE(Widget->GetModel()->rowCount(), 1);
}

// The rows are shown anew whenever the recording servers' list changes (at each of its polls
// while one of its servers is busy); the failover list's own poll keeps its time through them.
void TestCmsFailoverList::RecordingServerChangesKeepThePoll()
{
    QVERIFY(Load({FoServer(3)}, FoJson(R"({"total":1,"slavehb":[{"id":11,"failoverServer":"3"}]})")));
    // Counted after the first load, so the wait below ends with the next request and not with the
    // one from Load().
    const int loads = Http.Requests(QLatin1String(kFoListApi), QStringLiteral("Load")).size();
    // The next poll is due soon; the recording servers' list changes every 50 ms meanwhile.
    Widget->GetReloadTimer()->start(400);
    // The flag alternates between 1 and 0, so each list differs from the one before and can't be
    // skipped as unchanged.
    int round = 0;
    QTimer changes;
    // The widget is the context object, so the connection ends with it and the lambda can't run on
    // a deleted list.
    connect(&changes, &QTimer::timeout, Widget.get(), [&] {
        const QString rec =
            QStringLiteral(R"({"total":1,"slavehb":[{"id":11,"failoverServer":"3","status_flags":%1}]})")
                .arg(++round % 2);
        Widget->SlotRecServDataChanged(FoJson(rec.toUtf8().constData()));
    });
    changes.start(50);
    // If a change restarted the reload timer, the 400 ms would begin again every 50 ms and the
    // poll would never come. The wait would then run into its 5000 ms limit.
    QVERIFY(WaitForFailoverList(
        [&] { return Http.Requests(QLatin1String(kFoListApi), QStringLiteral("Load")).size() > loads; }, 5000));
    changes.stop();
    // About eight changes fit into 400 ms. Requiring five shows that they did arrive during the
    // wait, with room for a slow machine.
    QVERIFY(round > 4);
    QCOMPARE(Widget->GetModel()->rowCount(), 1);
}

// The link of a row restores that row's server and marks that row, not the selected one.
void TestCmsFailoverList::StopFailoverLinkRestoresItsServer()
{
    // Only server 4 is failed over, and the selection is put on server 3. A command that went by
    // the selection would restore and mark the wrong one.
    QVERIFY(Load({FoServer(3), FoServer(4, 0, {{"failoverStatus", 4}, {"failover_pair_id", 11}})}));
    QModelIndex other, linked;
    for (int row = 0; row < 2; ++row) {
        const QModelIndex index = Widget->GetModel()->index(row, 0);
        (index.data(CMS_ROLE_ID).toInt() == 4 ? linked : other) = index;
    }
    Select({other.row()});
    QVERIFY(Http.Script(
        QJsonObject{{"api", kFoApi}, {"method", "ManualRestore"}, {"reply", QJsonObject{{"success", true}}}}));
    // The text of the link is the same id, but the role says it leads to a related server. No
    // question may appear, so the role decides what a link does.
    Widget->SlotStopFailoverByLink(QStringLiteral("4"), CMS_ROLE_LINK_RELATED);
    QVERIFY(!FindFoWindow<SingleChkMsgBox>());
    Widget->SlotStopFailoverByLink(QStringLiteral("4"), CMS_ROLE_LINK_STOP_FAILOVER);
    SingleChkMsgBox* box = FindFoWindow<SingleChkMsgBox>();
    QVERIFY(box);
    // The box is ticked before Yes is clicked, as a user has to confirm it.
    box->GetCheck()->GetCheckBox()->setChecked(true);
    box->GetButton(BOTTOM_BAR_YES)->click();
    // Checked without waiting: the row is marked busy in the click itself, before the server has
    // answered. The selected row keeps its flags.
    QCOMPARE(linked.data(CMS_ROLE_STATUS_FLAGS).toInt(), 32);
    QCOMPARE(other.data(CMS_ROLE_STATUS_FLAGS).toInt(), 0);
    QVERIFY(WaitForFailoverList([&] { return Http.Requests(kFoApi, "ManualRestore").size() == 1; }));
    QCOMPARE(Http.Requests(kFoApi, "ManualRestore").first().toObject()["params"].toObject()["HbId"].toInt(), 4);
    // The outcome is awaited: a successful restore reloads the list.
    QVERIFY(WaitForFailoverList([&] { return Http.Requests(kFoListApi, "Load").size() == 2; }));
}

// A refusal has two visible results: a message window, and a second load that replaces the busy
// mark by the true state of the server. ManualRestore() is called directly, so no question box is
// in the way.
void TestCmsFailoverList::RefusedRestoreIsShown()
{
    QVERIFY(Load({FoServer(4, 0, {{"failoverStatus", 4}})}));
    QVERIFY(Http.Script(QJsonObject{{"api", kFoApi}, {"method", "ManualRestore"}, {"error_code", 117}}));
    Widget->ManualRestore(4);
    QVERIFY(WaitForFailoverList([&] { return FindFoWindow<UlvoMsgWidget>() != nullptr; }));
    QVERIFY(WaitForFailoverList([&] { return Http.Requests(kFoListApi, "Load").size() == 2; }));
}

void TestCmsFailoverList::ReplaceSendsBothIdsAndMarksRows()
{
    // The failover server has id 4 and the recording server it stands in for has id 11. With
    // failoverStatus 1 the replacement is allowed and there is nothing to stop.
    QVERIFY(Load({FoServer(4, 0, {{"failoverStatus", 1}, {"failover_pair_id", 11}})}));
    Select({0});
    QVERIFY(Widget->GetCommandStates().replace);
    QVERIFY(!Widget->GetCommandStates().stopRecover);
    QVERIFY(Http.Script(
        QJsonObject{{"api", kFoApi}, {"method", "ReplaceServer"}, {"reply", QJsonObject{{"success", true}}}}));
    // Attached before the window opens, because the signal is sent during the click on OK and
    // would be missed afterwards.
    QSignalSpy marked(Widget.get(), &CMSFailoverServerWidget::SigUpdateSelectedStatus);
    Widget->SlotReplaceServ();
    ReplaceServWin* win = FindFoWindow<ReplaceServWin>();
    QVERIFY(win);
    win->GetCheck()->click();
    QVERIFY(win->GetOkButton()->isEnabled());
    win->GetOkButton()->click();
    QCOMPARE(marked.count(), 1);
    // Both partners are marked busy, the recording server 11 first and then the failover server 4.
    // The list of the recording servers needs the signal because row 11 is not in this model.
    QCOMPARE(marked.first().first().value<QList<int>>(), (QList<int>{11, 4}));
    QCOMPARE(Widget->GetModel()->index(0, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 32);
    QVERIFY(WaitForFailoverList([&] { return Http.Requests(kFoApi, "ReplaceServer").size() == 1; }));
    const QJsonObject params = Http.Requests(kFoApi, "ReplaceServer").first().toObject()["params"].toObject();
    // The first choice of the window keeps the failover server as the replacement, so source and
    // target are both 4. The id 11 is marked in the lists but is not among the two ids checked
    // here.
    QCOMPARE(params["failoverHbId"].toInt(), 4);
    QCOMPARE(params["targetHbId"].toInt(), 4);
    // The window closes once the reply is in.
    QVERIFY(WaitForFailoverList([&] { return FindFoWindow<ReplaceServWin>() == nullptr; }));
}

// With the selection gone the replace window is closed and nothing is sent.
void TestCmsFailoverList::ReplaceWithoutSelectionClosesTheWindow()
{
    QVERIFY(Load({FoServer(4, 0, {{"failoverStatus", 1}, {"failover_pair_id", 11}})}));
    Select({0});
    Widget->SlotReplaceServ();
    // A guarded pointer, since the window may be deleted while the events run. It turns null then,
    // and the wait below accepts either a deleted or a hidden window.
    QPointer<ReplaceServWin> win = FindFoWindow<ReplaceServWin>();
    QVERIFY(win);
    // The selection is dropped while the window is open, as happens when a poll removes the row.
    // Confirming then finds no server to act on.
    Select({});
    win->GetCheck()->click();
    win->GetOkButton()->click();
    QVERIFY(WaitForFailoverList([&] { return win.isNull() || !win->isVisible(); }));
    QVERIFY(Http.Requests(kFoApi, "ReplaceServer").isEmpty());
}

void TestCmsFailoverList::RefusedReplaceIsShown()
{
    QVERIFY(Load({FoServer(4, 0, {{"failoverStatus", 4}, {"failover_pair_id", 11}})}));
    // The row has to be selected, because a replacement without a selection ends before anything
    // is sent and no refusal could come back.
    Select({0});
    QVERIFY(Http.Script(QJsonObject{{"api", kFoApi}, {"method", "ReplaceServer"}, {"error_code", 105}}));
    Widget->ReplaceServer(4);
    QVERIFY(WaitForFailoverList([&] { return FindFoWindow<UlvoMsgWidget>() != nullptr; }));
    QVERIFY(WaitForFailoverList([&] { return Http.Requests(kFoListApi, "Load").size() == 2; }));
}

// One disabled server serves both halves. Delete stops at a question, so no request may be
// recorded while the box is unanswered. Enable acts at once: the flag 1 is set in the call itself,
// and the request follows with the ids as text, here "3".
void TestCmsFailoverList::DeleteAlwaysAsksEnableNever()
{
    QVERIFY(Load({FoServer(3, 1, {{"enable", false}})}));
    Select({0});
    Widget->SlotDelete();
    QVERIFY(FindFoWindow<UlvoMsgWidget>());
    QVERIFY(Http.Requests(kFoListApi, "Delete").isEmpty());
    Widget->SlotEnable();
    QCOMPARE(Widget->GetModel()->index(0, 0).data(CMS_ROLE_STATUS_FLAGS).toInt(), 1);
    QVERIFY(WaitForFailoverList([&] { return Http.Requests(kFoListApi, "Enable").size() == 1; }));
    QCOMPARE(Http.Requests(kFoListApi, "Enable").first().toObject()["params"].toObject()["slavehblist"].toString(),
             QStringLiteral("3"));
}

// Each candidate is a copy of the online server with one property changed, so a rejected one names
// its own reason: being a failover server, being failed over, being disabled, or having status 3.
// Only id 5 is left.
void TestCmsFailoverList::ReplaceWindowChoices()
{
    RecServerInfo online;
    online.id = 5;
    online.enable = true;
    RecServerInfo failover = online;
    failover.id = 6;
    failover.slave_mode = 1;
    RecServerInfo failedOver = online;
    failedOver.id = 7;
    failedOver.failoverStatus = 2;
    RecServerInfo disabled = online;
    disabled.id = 8;
    disabled.enable = false;
    RecServerInfo down = online;
    down.id = 9;
    down.status = 3;
    QList<int> eligible;
    for (const RecServerInfo& info : ReplaceServWin::EligibleServers({online, failover, failedOver, disabled, down}))
        eligible << info.id;
    QCOMPARE(eligible, QList<int>{5});

    // No eligible server (the store is empty here): only the first choice can be confirmed.
    auto* win = new ReplaceServWin(4, QStringLiteral("3"), QStringLiteral("40"));
    QSignalSpy confirmed(win, &ReplaceServWin::SigConfirmReplace);
    win->show();
    QCOMPARE(win->GetServerCombo()->count(), 0);
    QVERIFY(!win->GetOkButton()->isEnabled());
    // The box must be ticked before OK can be used, whichever choice is set.
    win->GetCheck()->click();
    QVERIFY(win->GetOkButton()->isEnabled());
    // The second choice takes a server from the combo box, which is empty here. OK goes off again
    // although the box is still ticked, and the combo box reports its value as not legal.
    win->GetServerChoice()->setChecked(true);
    QVERIFY(!win->GetOkButton()->isEnabled());
    QVERIFY(win->GetServerCombo()->isEnabled());
    QVERIFY(!win->GetServerCombo()->IsLegal());
    // Back at the first choice the empty combo box no longer matters, so it counts as legal and OK
    // returns without a new tick.
    win->GetFailoverChoice()->setChecked(true);
    QVERIFY(win->GetServerCombo()->IsLegal());
    QVERIFY(win->GetOkButton()->isEnabled());
    win->GetOkButton()->click();
    QCOMPARE(confirmed.count(), 1);
    // The confirmed id is that of the failover server itself, the 4 passed to the constructor.
    QCOMPARE(confirmed.first().first().toInt(), 4);
    win->close();
}

// "-2" checks the entry for all servers and the three single ones, and locks the latter. An empty
// text means no server, which is a different state with the single entries open for choice.
void TestCmsFailoverList::FailoverOptions_data()
{
    QTest::addColumn<QString>("failoverServer");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<bool>("serversEnabled");
    QTest::addColumn<QString>("text");
    QTest::newRow("all servers") << "-2" << QList<int>{-2, 5, 7, 9} << false << "All Servers";
    QTest::newRow("two of three") << "5,7" << QList<int>{5, 7} << true << "Five,Seven";
    QTest::newRow("none") << "" << QList<int>{} << true << "None";
}

void TestCmsFailoverList::FailoverOptions()
{
    QFETCH(QString, failoverServer);
    QFETCH(QList<int>, checked);
    QFETCH(bool, serversEnabled);
    QFETCH(QString, text);
    // The page is never shown; loading and exporting have to work without a paint or a layout.
    CMSPageAdv page(nullptr);
    page.resize(700, 300);
    Json::Value data = FoJson(R"({"cms_locked":true,"cms_masked":false,
        "allFailoverServer":[{"id":5,"name":"Five"},{"id":7,"name":"Seven"},{"id":9,"name":"Nine"}]})");
    data["failoverServer"] = failoverServer.toStdString();
    page.LoadData(data);
    FailoverMultiSelectField* field = page.GetFailoverField();
    QCOMPARE(field->GetSelectedIds(), checked);
    for (int id : {5, 7, 9})
        QCOMPARE(field->GetOptionById(id)->isEnabled(), serversEnabled);
    QCOMPARE(field->toolTip(), text);
    Json::Value out(Json::objectValue);
    page.ExportData(out);
    // What was loaded has to come out again unchanged. For "-2" the four checked entries must be
    // written as "-2" and not as "-2,5,7,9", or servers added later would not be covered.
    QCOMPARE(QString::fromStdString(out["failoverServer"].asString()), failoverServer);
    QCOMPARE(out["cms_locked"].asBool(), true);
    QCOMPARE(out["cms_masked"].asBool(), false);
}

void TestCmsFailoverList::FreshOptionsPage()
{
    CMSPageAdv page(nullptr);
    Json::Value out(Json::objectValue);
    // Exported before any data is loaded, so these are the defaults of the page: failover to any
    // server, locked and masked.
    page.ExportData(out);
    QCOMPARE(QString::fromStdString(out["failoverServer"].asString()), QStringLiteral("-2"));
    QVERIFY(out["cms_locked"].asBool());
    QVERIFY(out["cms_masked"].asBool());
    // Without offered servers the list still closes, with "All Servers" only.
    page.LoadData(FoJson(R"({"failoverServer":"-2"})"));
    QCOMPARE(page.GetFailoverField()->GetOptionCount(), 1);
}

void TestCmsFailoverList::UncheckingAllServersLeavesNone()
{
    CMSPageAdv page(nullptr);
    page.LoadData(FoJson(R"({"failoverServer":"-2","allFailoverServer":[{"id":5,"name":"<b>Five</b>"}]})"));
    FailoverMultiSelectField* field = page.GetFailoverField();
    // The single servers were checked along with the entry for all, so unchecking it must clear
    // them too and not leave server 5 behind. They become available for choice at the same time.
    field->GetAllServersOption()->setChecked(false);
    QVERIFY(field->GetSelectedIds().isEmpty());
    QVERIFY(field->GetOptionById(5)->isEnabled());
    QCOMPARE(field->GetValue(), QString());
    QCOMPARE(field->toolTip(), QStringLiteral("None"));
    field->GetOptionById(5)->setChecked(true);
    // Refreshes the text by hand, so the check does not depend on when the field would update it.
    field->SlotUpdateMultiSelectText();
    // A server's name is shown as written, never as markup.
    QCOMPARE(field->toolTip(), QStringLiteral("&lt;b&gt;Five&lt;/b&gt;"));
    QCOMPARE(field->GetValue(), QStringLiteral("5"));
}

void TestCmsFailoverList::LiveviewSettingsOnePerServerFiveInAll()
{
    TestDesktopHost host;
    MainDialogHooks hooks;
    // Clearing the window type bits turns the window into a plain child of the desktop area. With
    // its own flags it would stay a top-level window, and findChildren() at the end would be used
    // on an area that holds none.
    hooks.openDesktopWin = [&host](UlvoBaseWindow* window, UlvoBaseWindow*, UlvoAppWindow*, bool, QWidget*) {
        window->setParent(host.GetDesktopArea(), window->windowFlags() & ~Qt::WindowType_Mask);
        host.OpenDesktopWin(window);
    };
    SetMainDialogHooks(hooks);
    QWidget launcher;
    // Builds the launch parameters as the list would pass them: the id decides which window is
    // meant, and the name is used for display.
    const auto params = [](int id, const char* name) {
        Json::Value p(Json::objectValue);
        p["HbId"] = id;
        p["HbName"] = name;
        return p;
    };
    CMSLiveviewSettingsWin* first = LaunchCmsLiveviewSettings(&launcher, params(3, "<i>HQ</i>"));
    QVERIFY(first);
    QCOMPARE(first->GetHbId(), 3);
    QVERIFY(first->toolTip().endsWith(QStringLiteral(" - &lt;i&gt;HQ&lt;/i&gt;")));
    // The same server again: the open window, nothing new.
    QCOMPARE(LaunchCmsLiveviewSettings(&launcher, params(3, "HQ")), first);
    // Four more servers, ids 4 to 7, bring the number of open windows to five.
    for (int id = 4; id < 8; ++id)
        QVERIFY(LaunchCmsLiveviewSettings(&launcher, params(id, "Other")));
    // Looks at all widgets and not just the top-level ones, because a message box may be placed
    // inside the desktop area.
    const auto countBoxes = [] {
        int n = 0;
        for (QWidget* w : QApplication::allWidgets())
            n += qobject_cast<UlvoMsgWidget*>(w) ? 1 : 0;
        return n;
    };
    // Earlier boxes may still exist, so the test compares with the number before the sixth launch
    // instead of expecting exactly one.
    const int boxes = countBoxes();
    QVERIFY(!LaunchCmsLiveviewSettings(&launcher, params(8, "Sixth")));
    QCOMPARE(countBoxes(), boxes + 1);
    // The settings are read from that server.
    QVERIFY(
        WaitForFailoverList([&] { return !Http.Requests("ULVO.Tarnwatch.Alert.Setting", "GetAdvSetting").isEmpty(); }));
    // An unchanged window closes without a question, and frees a place.
    first->RequestClose();
    QVERIFY(!first->isVisible());
    QVERIFY(LaunchCmsLiveviewSettings(&launcher, params(8, "Sixth")));
    for (CMSLiveviewSettingsWin* w : host.GetDesktopArea()->findChildren<CMSLiveviewSettingsWin*>())
        w->close();
    // The hook refers to the local desktop host, so it has to be taken back before the host is
    // destroyed at the end of this function.
    SetMainDialogHooks(MainDialogHooks());
}

// The class is known only in this source file, so the runner gets its instance through this
// function. The object has no parent and belongs to the caller.
QObject* NewTestCmsFailoverList()
{
    return new TestCmsFailoverList;
}

#include "TestCmsFailoverList.moc"
