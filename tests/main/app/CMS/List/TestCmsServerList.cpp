/*
 * Checks the list of recording servers at two levels. Plain functions for counting, filtering,
 * sorting, row status and geometry are fed from data tables, without a network. The widget tests
 * script a reply on a local test server, build the list with MakeLoadedWidget(), change the reply
 * and reload. They wait for SigUnmaskAll, which ends a reload whether it succeeded or failed. The
 * server and the current widget are shared members, so init() drops the widget and resets the
 * server before each test. The last tests cover the tabs around the list, launch parameters and
 * desktop shortcuts.
 */
#include "CmsTestMenus.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/RecServerInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerStatus.h"
#include "lib/Utils/DisplayText.h"
#include "main/app/CMS/List/CMSServerDelegate.h"
#include "main/app/CMS/List/CMSServerListData.h"
#include "main/app/CMS/List/CMSServerWidget.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "main/app/CMS/Migration/CMSMigrationWidget.h"
#include "main/app/CMS/Settings/CMSRoleWidgets.h"
#include "main/app/CMS/CMSWidget.h"
#include "main/app/CMS/List/CMSFailoverServerWidget.h"
#include "main/app/CMS/List/CMSShortcutDelegates.h"
#include "main/app/CMS/Settings/CMSFailoverSettingWidget.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRect>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// Used for scripting and for reading back the recorded requests, so both refer to the same API.
const char* kListApi = "ULVO.Tarnwatch.CMS.SlavehbList";

Json::Value ParseJson(const char* text)
{
    Json::Value value;
    if (Parse(text, value, false) != 0)
        qFatal("bad fixture %s", text);
    return value;
}

// The reply to a load is handled only while this loop runs. A test can therefore prepare spies and
// read the old state after starting a reload, without racing the answer. The result is false when
// the condition still fails at the end of the time.
bool WaitForList(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A recording server in normal state, as the API would send it. It carries a cookie and an access
// token on purpose, so that LoadFillsRows can check that neither reaches the rows.
QJsonObject ServerRecord(int id, const QString& name, int status = 0, const QJsonObject& extra = {})
{
    QJsonObject s{{"id", id},
                  {"name", name},
                  {"ip", QStringLiteral("10.0.0.%1").arg(id)},
                  {"port", 5000},
                  {"status", status},
                  {"status_flags", 0},
                  {"hb_model", "HB-920"},
                  {"tq_version", "9.1.0"},
                  {"curr_dev_num", 2},
                  {"max_cam_num", 40},
                  {"failoverServer", ""},
                  {"failoverStatus", 0},
                  {"slave_mode", 0},
                  {"volStatus", 0},
                  {"pkgStatus", 1},
                  {"cookie", "secret-cookie"},
                  {"accessToken", "secret-token"}};
    // An extra replaces the default of the same name, so a test states only what differs, such as
    // {"failover_pair_id", 9}.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        s.insert(it.key(), it.value());
    return s;
}

// Same shape as the reply of the failover list, with the saved sort order added.
QJsonObject ListReply(const QJsonArray& servers)
{
    return QJsonObject{
        {"success", true},
        {"data", QJsonObject{{"slavehb", servers}, {"total", servers.size()}, {"sortInfo", "default,asc"}}}};
}

// Gives the ids in list order as text, "1,3" for example. A record whose id is missing or can't be
// read as an int appears as -1.
QString KeysOf(const Json::Value& filtered)
{
    QStringList ids;
    for (const Json::Value& r : filtered["slavehb"])
        ids << QString::number(GetJsonInt(r, "id", -1));
    return ids.join(',');
}
} // namespace

class TestCmsServerList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void StatusCountsAndLists_data();
    void StatusCountsAndLists();
    void TotalBoundByList();
    void ModelCountsAndLists();
    void StatusEntryOrder();
    void SortInfo_data();
    void SortInfo();
    void RowStatus_data();
    void RowStatus();
    void RowHeights_data();
    void RowHeights();
    void PageBarRects_data();
    void PageBarRects();
    void CameraCountText();
    void LoadFillsRows();
    void HugeNameKeptCut();
    void MenusShowTheirEntries();
    void SameIdsRefillInPlace();
    void NewIdRebuilds();
    void EmptyGroupShowsHint();
    void FailedLoadKeepsRowsAndPolls();
    void ListLongerThanASiteIsRefusedOnce_data();
    void ListLongerThanASiteIsRefusedOnce();
    void PagesStayInRange();
    void LinkMapWrittenOnlyOnChange();
    void AppTabsFollowTheRole();
    void LaunchParamWaitsForFirstLoad();
    void ShortcutCategoryTypes_data();
    void ShortcutCategoryTypes();

private:
    // Returns null when the first load does not end in time, so callers check the pointer before
    // using it. Widget keeps the ownership, and the pointer is valid until the next reset of that
    // member.
    CMSServerWidget* MakeLoadedWidget(const QJsonArray& servers);

    UlvoTestServer Http;
    // Destroyed before Http, being declared after it, so no list is left polling a server that is
    // gone.
    std::unique_ptr<CMSServerWidget> Widget;
};

void TestCmsServerList::initTestCase()
{
    QVERIFY2(Http.Start(), Http.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), Http.Port(), QStringLiteral("admin"), QString(), false);
    login->SetSessionId(QStringLiteral("cms-list-session"));
}

// There is no cleanup() in this class. The widget of the last test lives until here, and it has to
// go before the reset so that its polls don't mix with the new requests.
void TestCmsServerList::init()
{
    Widget.reset();
    QVERIFY(Http.Reset());
}

// Counting looks at more than filtering does. A degraded volume or a stopped package moves a
// server to the count of others (21), while the filter still finds it under its plain status.
// Status 19 is counted as 3 but listed under 21, whereas the failover list has it under 19.
void TestCmsServerList::StatusCountsAndLists_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("countKey");
    QTest::addColumn<int>("listedUnder");
    QTest::newRow("normal") << R"({"id":1,"status":0})"
                            << "0" << 0;
    QTest::newRow("disabled") << R"({"id":1,"status":1})"
                              << "1" << 1;
    QTest::newRow("status 19 counts disconnected, lists others") << R"({"id":1,"status":19})"
                                                                 << "3" << 21;
    QTest::newRow("incompatible") << R"({"id":1,"status":15})"
                                  << "15" << 15;
    QTest::newRow("failed over whatever the status") << R"({"id":1,"status":3,"failoverStatus":2})"
                                                     << "18" << 18;
    QTest::newRow("degraded volume counts others, lists its status") << R"({"id":1,"status":0,"volStatus":1})"
                                                                     << "21" << 0;
    QTest::newRow("stopped package counts others") << R"({"id":1,"status":1,"pkgStatus":8})"
                                                   << "21" << 1;
    QTest::newRow("unknown status") << R"({"id":1,"status":7})"
                                    << "21" << 21;
}

// Checks the filter for seven entries in turn: the server must appear under -1, which is the whole
// list, and under its own entry, and nowhere else. For status 19 that means found under -1 and 21,
// but not under 3, where it is counted.
void TestCmsServerList::StatusCountsAndLists()
{
    QFETCH(QString, record);
    QFETCH(QString, countKey);
    QFETCH(int, listedUnder);
    Json::Value data(Json::objectValue);
    data["slavehb"].append(ParseJson(record.toUtf8().constData()));
    data["total"] = 1;
    const Json::Value counts = CountServersByStatus(data);
    QCOMPARE(counts["-1"].asInt(), 1);
    for (const char* key : {"0", "1", "3", "15", "18", "21"})
        QCOMPARE(counts[key].asInt(), countKey == QLatin1String(key) ? 1 : 0);
    for (int entry : {-1, 0, 1, 3, 15, 18, 21}) {
        const bool expected = entry == -1 || entry == listedUnder;
        QCOMPARE(KeysOf(FilterServersByStatus(data, entry)), expected ? QStringLiteral("1") : QString());
    }
}

// The number of servers is the smaller of the stated total and the length of the list. A total of
// 9 with two records gives 2, and a total of 1 with two records gives 1, so neither value can lead
// past the end.
void TestCmsServerList::TotalBoundByList()
{
    const Json::Value data = ParseJson(R"({"total":9,"slavehb":[{"id":1,"status":0},{"id":2,"status":1}]})");
    QCOMPARE(CountServerRecords(data), 2);
    QCOMPARE(CountServersByStatus(data)["-1"].asInt(), 2);
    QCOMPARE(KeysOf(FilterServersByStatus(data, -1)), QStringLiteral("1,2"));
    // A negative total within the int range counts as 0, and so does a list that isn't an array.
    QCOMPARE(CountServerRecords(ParseJson(R"({"total":-4,"slavehb":[{"id":1}]})")), 0);
    QCOMPARE(CountServerRecords(ParseJson(R"({"total":1,"slavehb":{"id":1}})")), 0);
    QCOMPARE(CountServerRecords(ParseJson(R"({"total":1,"slavehb":[{"id":1},{"id":2}]})")), 1);
    // Numbers outside the int range read as missing ones: the list's own length, and
    // servers of no status and id.
    const Json::Value wide =
        ParseJson(R"({"total":-3000000000,"slavehb":[{"id":-3000000000,"status":-3000000000},{"id":2,"status":1}]})");
    // -3000000000 does not fit an int and is treated as absent, so the length of the list, 2, is
    // used. This differs from the -4 above, which is a readable number and gives 0.
    QCOMPARE(CountServerRecords(wide), 2);
    QCOMPARE(CountServersByStatus(wide)["-1"].asInt(), 2);
    // The first server has no readable status and must not turn up under a real one.
    QCOMPARE(KeysOf(FilterServersByStatus(wide, 1)), QStringLiteral("2"));
}

// The total of 3 cuts off the fourth record, so server 4 is neither counted nor listed. Its
// missing model therefore leaves no entry with an empty name. The key "-1" stands for all models,
// as it does for the status.
void TestCmsServerList::ModelCountsAndLists()
{
    const Json::Value data = ParseJson(
        R"({"total":3,"slavehb":[{"id":1,"hb_model":"A"},{"id":2,"hb_model":"B"},{"id":3,"hb_model":"A"},{"id":4}]})");
    const Json::Value counts = CountServersByModel(data);
    QCOMPARE(counts["-1"].asInt(), 3);
    QCOMPARE(counts["A"].asInt(), 2);
    QCOMPARE(counts["B"].asInt(), 1);
    QVERIFY(!counts.isMember(""));
    QCOMPARE(KeysOf(FilterServersByModel(data, "A")), QStringLiteral("1,3"));
    QCOMPARE(KeysOf(FilterServersByModel(data, "-1")), QStringLiteral("1,2,3"));
}

// The keys are joined without a separator: "0131815" reads as 0, 1, 3, 18, 15. The places of 21
// and -1 at the end are not checked.
void TestCmsServerList::StatusEntryOrder()
{
    std::vector<std::string> keys{"21", "-1", "15", "18", "3", "1", "0"};
    std::stable_sort(keys.begin(), keys.end(), CompareStatusEntries);
    QCOMPARE(QString::fromStdString(keys[0] + keys[1] + keys[2] + keys[3] + keys[4]), QStringLiteral("0131815"));
}

// The text is a key and an order, parted by a comma. "dec" gives 1 and "asc" gives 0, the values
// of Qt's descending and ascending order. An unknown order still parses but yields -1, while a
// wrong number of parts fails as a whole.
void TestCmsServerList::SortInfo_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("parsed");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("order");
    QTest::newRow("name descending") << "name,dec" << true << int(CMS_ROLE_SORT_NAME) << 1;
    QTest::newRow("ip ascending") << "ip,asc" << true << int(CMS_ROLE_SORT_IP) << 0;
    QTest::newRow("version") << "version,asc" << true << int(CMS_ROLE_VERSION) << 0;
    QTest::newRow("unknown key is creation order") << "size,asc" << true << int(CMS_ROLE_CREATION_ORDER) << 0;
    QTest::newRow("unknown order") << "name,up" << true << int(CMS_ROLE_SORT_NAME) << -1;
    QTest::newRow("one part") << "name" << false << 0 << 0;
    QTest::newRow("three parts") << "name,asc,x" << false << 0 << 0;
}

void TestCmsServerList::SortInfo()
{
    QFETCH(QString, info);
    QFETCH(bool, parsed);
    QFETCH(int, role);
    QFETCH(int, order);
    int gotRole = 0, gotOrder = 0;
    QCOMPARE(ParseServerSortInfo(info, gotRole, gotOrder), parsed);
    // After a failed parse the role and order have no meaning, so they are not compared.
    if (!parsed)
        return;
    QCOMPARE(gotRole, role);
    QCOMPARE(gotOrder, order);
    // The way back is checked only where the text can be restored. "size,asc" falls back to
    // creation order, which has a name of its own, and an order of -1 has no text.
    if (order >= 0 && info != QLatin1String("size,asc"))
        QCOMPARE(MakeServerSortInfo(role, order), info);
}

// The rows show which fact wins when several apply. The flags 0x05 combine 1 and 4, and the text
// for deleting comes out. A package state is shown in place of status 3. The lock appears only in
// the recording list, and a normal server without anything special shows no text.
void TestCmsServerList::RowStatus_data()
{
    QTest::addColumn<bool>("recList");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("failoverStatus");
    QTest::addColumn<int>("pkgStatus");
    QTest::addColumn<bool>("protectedRow");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::newRow("plain row shows nothing") << true << 0 << 0 << false << 0 << 1 << false << QString() << QString();
    QTest::newRow("delete wins over enable") << true << 0 << 0x05 << false << 0 << 1 << false
                                             << TranslateTextKey("camera_conn_status_deleting") << "#575d61";
    QTest::newRow("locked normal in recording list")
        << true << 0 << 0 << true << 0 << 1 << false << TranslateTextKey("tq_common_common_lock_status") << "#575d61";
    QTest::newRow("locked normal in failover list")
        << false << 0 << 0 << true << 0 << 1 << false << QString() << QString();
    QTest::newRow("package before status")
        << true << 3 << 0 << false << 0 << 3 << false << TranslateTextKey("tq_common_package_uninstall") << "#fa4b4b";
    QTest::newRow("failed over restoring")
        << true << 0 << 0 << false << 2 << 1 << false
        << TranslateTextKey("tq_centralized_failovered") + " (40% " + TranslateTextKey("failover_recovering") + ")"
        << "#ff7f00";
    // A status of 0 alone shows nothing, as the first row says. Once the server is protected, the
    // status text does appear, followed by the note.
    QTest::newRow("protected") << true << 0 << 0 << false << 0 << 1 << true
                               << GetServerStatusText(0) + ", " + TranslateTextKey("tq_centralized_protected")
                               << GetServerStatusColor(0).name();
}

// Fills the facts from the columns and keeps two fixed for all rows: volStatus 0 and a progress of
// 40, which is where the "40%" in the expected restoring text comes from.
void TestCmsServerList::RowStatus()
{
    QFETCH(bool, recList);
    QFETCH(int, status);
    QFETCH(int, flags);
    QFETCH(bool, locked);
    QFETCH(int, failoverStatus);
    QFETCH(int, pkgStatus);
    QFETCH(bool, protectedRow);
    QFETCH(QString, text);
    QFETCH(QString, color);
    CmsRowFacts facts;
    facts.recServerList = recList;
    facts.status = status;
    facts.statusFlags = flags;
    facts.locked = locked;
    facts.failoverStatus = failoverStatus;
    facts.recoverProgress = 40;
    facts.volStatus = 0;
    facts.pkgStatus = pkgStatus;
    facts.protectedRow = protectedRow;
    const CmsRowStatus out = GetCmsRowStatus(facts);
    QCOMPARE(out.text, text);
    // A row without a status text has no colour to check, so the empty entry means "not compared".
    if (!color.isEmpty())
        QCOMPARE(out.color.name(), color);
}

// A closed row is 68 high however many related servers it has. An open one starts at 288; two
// servers give 384, and a third adds 32 to make 416. Seven servers give 448, just 32 more than
// three, because a page shows three rows and the page bar takes one further line.
void TestCmsServerList::RowHeights_data()
{
    QTest::addColumn<bool>("expanded");
    QTest::addColumn<int>("related");
    QTest::addColumn<int>("height");
    QTest::newRow("collapsed") << false << 7 << 68;
    QTest::newRow("expanded without related") << true << 0 << 288;
    QTest::newRow("expanded with two") << true << 2 << 384;
    QTest::newRow("expanded with three") << true << 3 << 416;
    QTest::newRow("expanded with seven") << true << 7 << 448;
}

void TestCmsServerList::RowHeights()
{
    QFETCH(bool, expanded);
    QFETCH(int, related);
    QFETCH(int, height);
    // The height depends on these two values alone, so it can be checked without a view or a
    // delegate.
    QCOMPARE(GetCmsRowHeight(expanded, related), height);
}

// The related-server table's page bar of a row: first, previous, page text, next and last,
// centred on the width the list gives the bar around the width of the page text.
void TestCmsServerList::PageBarRects_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("part");
    QTest::addColumn<QRect>("rect");
    // x0 = 84 + 600 / 2 - 40 / 2 - 92 = 272
    QTest::newRow("first page") << 600 << 40 << 0 << 1 << QRect(272, 395, 28, 28);
    // The first two buttons are 28 wide with a gap of 2, so the second starts at 272 + 30 = 302.
    QTest::newRow("previous page") << 600 << 40 << 0 << 2 << QRect(302, 395, 28, 28);
    // The text starts 92 after x0: 272 + 92 = 364. It is 40 wide and so centred on 384, the middle
    // of a bar that begins at 84 and is 600 wide.
    QTest::newRow("page text") << 600 << 40 << 0 << 3 << QRect(364, 395, 40, 28);
    // The text ends at 364 + 40 = 404 and the next button follows after 32, at 436. The last
    // button is 30 further on, at 466.
    QTest::newRow("next page") << 600 << 40 << 0 << 4 << QRect(436, 395, 28, 28);
    QTest::newRow("last page") << 600 << 40 << 0 << 5 << QRect(466, 395, 28, 28);
    // A lower row, a wider bar and a longer page text: x0 = 84 + 450 - 60 - 92 = 382
    QTest::newRow("lower row, next page") << 900 << 120 << 448 << 4 << QRect(626, 843, 28, 28);
    // With a text of 120 the start is 382 + 92 = 474. The bar always lies 395 below the top of its
    // row, here 448 + 395 = 843.
    QTest::newRow("lower row, page text") << 900 << 120 << 448 << 3 << QRect(474, 843, 120, 28);
    // A part number that names none of the five gives a rectangle at the left edge of the bar, x =
    // 84. The row starts at 68, so y is 463.
    QTest::newRow("other part at the left edge") << 600 << 40 << 68 << 0 << QRect(84, 463, 28, 28);
}

// The widths are read from the row's own roles, so a bare model with one item is enough. The top
// is passed in, which lets the same row be measured at different scroll positions.
void TestCmsServerList::PageBarRects()
{
    QFETCH(int, barWidth);
    QFETCH(int, textWidth);
    QFETCH(int, top);
    QFETCH(int, part);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    item->setData(barWidth, CMS_ROLE_PAGE_BAR_WIDTH);
    item->setData(textWidth, CMS_ROLE_PAGE_TEXT_WIDTH);
    model.appendRow(item);
    CMSServerDelegate delegate(nullptr, false);
    QTEST(delegate.GetPageBarPartRect(model.index(0, 0), part, top), "rect");
}

// -1 means unknown and shows as dashes, for both numbers. With 4 as the last argument the number
// of added cameras is shown as 0 although 3 was passed, and the maximum stays at 40.
void TestCmsServerList::CameraCountText()
{
    const QString cams = TranslateTextKey("tq_centralized_added_camera");
    QCOMPARE(GetCameraCountText(3, 40, 1), cams + ": 3 / 40");
    QCOMPARE(GetCameraCountText(-1, -1, 1), cams + ": -- / --");
    QCOMPARE(GetCameraCountText(3, 40, 4), cams + ": 0 / 40");
    // Three related servers fit on a page: four need two pages, and six still need two. Without
    // any there are 0 pages, not one empty page.
    QCOMPARE(RelatedPageCount(4), 2);
    QCOMPARE(RelatedPageCount(0), 0);
    QCOMPARE(RelatedPageCount(6), 2);
}

// Scripts the reply, builds and shows the list, and waits for the end of its first load. The reply
// has to be scripted before the widget is made, since the widget loads without being told to.
CMSServerWidget* TestCmsServerList::MakeLoadedWidget(const QJsonArray& servers)
{
    Http.Script(QJsonObject{{"api", kListApi}, {"method", "Load"}, {"reply", ListReply(servers)}});
    Widget.reset(new CMSServerWidget(nullptr));
    Widget->resize(900, 500);
    Widget->show();
    // The tester belongs to the model and is deleted with it. In Fatal mode a broken model ends
    // the run at the faulty change, not at a later comparison.
    new QAbstractItemModelTester(Widget->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal,
                                 Widget->GetModel());
    // Attached after show(), which is early enough because the reply is handled only once the wait
    // below processes events.
    QSignalSpy unmasked(Widget.get(), &CMSServerWidget::SigUnmaskAll);
    if (!WaitForList([&] { return unmasked.count() > 0; }))
        return nullptr;
    return Widget.get();
}

void TestCmsServerList::LoadFillsRows()
{
    // The two servers differ where the test looks: Lab is disabled and has a failover pair, HQ has
    // neither.
    CMSServerWidget* w =
        MakeLoadedWidget({ServerRecord(3, "HQ"), ServerRecord(4, "Lab", 1, {{"failover_pair_id", 9}})});
    QVERIFY(w);
    QStandardItemModel* model = w->GetModel();
    QCOMPARE(model->rowCount(), 2);
    // The page bar counts the servers listed.
    QCOMPARE(w->GetPage()->GetPageBar()->GetTotal(), 2);
    QCOMPARE(model->index(0, 0).data(CMS_ROLE_NAME).toString(), QStringLiteral("HQ"));
    QCOMPARE(model->index(1, 0).data(CMS_ROLE_STATUS).toInt(), 1);
    QCOMPARE(model->index(1, 0).data(CMS_ROLE_FAILOVER_PAIR_ID).toInt(), 9);
    // The record of HQ has no failover_pair_id. The row then holds -1, which can't be taken for
    // the id of a server.
    QCOMPARE(model->index(0, 0).data(CMS_ROLE_FAILOVER_PAIR_ID).toInt(), -1);
    QCOMPARE(model->index(0, 0).data(CMS_ROLE_SORT_IP).toString(), QStringLiteral("010000000003"));
    QCOMPARE(model->index(0, 0).data(CMS_ROLE_PAGE_COUNT).toInt(), 0);
    QVERIFY(!model->index(0, 0).data(CMS_ROLE_ASSIGNED_FAILOVER).isValid());
    // The servers' own login secrets are not kept in the rows.
    QVERIFY(!model->index(0, 0).data(CMS_ROLE_COOKIE).isValid());
    QVERIFY(!model->index(0, 0).data(CMS_ROLE_ACCESS_TOKEN).isValid());
    QVERIFY(!w->IsHintShown());
    // Loads the picture for each row after scaling the path, so a path that leads to no image is
    // noticed, and not just an odd name.
    for (int row = 0; row < 2; ++row)
        QVERIFY(!QPixmap(ScalePath(w->GetDelegate()->GetIconPath(model->index(row, 0)))).isNull());
    QVERIFY(w->GetDelegate()->GetIconPath(model->index(1, 0)).endsWith(QLatin1String("server_disable.png")));
    QVERIFY(w->GetReloadTimer()->isActive());
    QCOMPARE(w->GetReloadTimer()->interval(), 10000);
    const QJsonObject params = Http.Requests(kListApi, "Load").first().toObject()["params"].toObject();
    // The fallbacks -1 here and true for blRuntimeInfo differ from the expected values. A
    // parameter that is missing from the request therefore fails the check instead of passing as 0
    // or false.
    QCOMPARE(params["slaveMode"].toInt(-1), 0);
    QCOMPARE(params["blNeedStatus"].toBool(), true);
    QCOMPARE(params["blRuntimeInfo"].toBool(true), false);
    // The category beside the list is counted from the same reply: Lab is the one server with
    // status 1.
    QCOMPARE(w->GetCategory()->GetCategoryData()["recServ"]["1"].asInt(), 1);
}

// A server of a 10 MB name and model: the row keeps what a row and its tool tip can show,
// and a failed-over server whose listed name is that same name (as the stores hold it) is
// not taken for one that another server took over.
void TestCmsServerList::HugeNameKeptCut()
{
    // 17 characters repeated 620000 times make 10540000.
    const QString huge = QStringLiteral("Recording server ").repeated(620000);
    const QJsonArray servers{ServerRecord(3, huge, 0, {{"hb_model", huge}, {"failoverStatus", 1}})};
    CMSServerWidget* w = MakeLoadedWidget(servers);
    QVERIFY(w);
    const QModelIndex row = w->GetModel()->index(0, 0);
    const QString name = row.data(CMS_ROLE_NAME).toString();
    // The ellipsis is part of the limit: the row keeps kDisplayNameChars - 1 characters of the
    // name and adds one. That is why the comparison with the full name below leaves out the last
    // character.
    QCOMPARE(name.size(), kDisplayNameChars);
    QVERIFY(name.endsWith(QChar(0x2026)));
    QVERIFY(huge.startsWith(name.left(name.size() - 1)));
    QVERIFY(row.data(CMS_ROLE_MODEL).toString().size() <= kDisplayNameChars);
    QVERIFY(row.data(CMS_ROLE_SORT_NAME).toString().size() <= kDisplayNameChars);
    // The tool tip holds several texts, so it may be longer than a name, but its size must stay
    // bound to the limit and not to the 10 MB sent.
    QVERIFY(row.data(Qt::ToolTipRole).toString().size() <= 6 * kDisplayNameChars);

    // IsTakenOver() compares the row with the global server list, which is empty so far. It has to
    // be filled from the same reply for the comparison to mean anything.
    UlvoServerList* list = GlobalStore::GetServerList();
    QSignalSpy loaded(list, &UlvoServerList::SigServerLoadDone);
    list->SlotLoadSlaveHB();
    QVERIFY(WaitForList([&] { return loaded.count() > 0; }));
    // The store holds the name as the reply's reading cut it, the start of the name sent.
    const QString stored = list->GetServerName(3, false);
    // Makes sure that the two names really differ in length: the store keeps more than the row
    // does. If both were cut alike, the check of takenOver would prove nothing.
    const bool listed = stored.size() > kDisplayNameChars && huge.startsWith(stored);
    const bool takenOver = w->GetDelegate()->IsTakenOver(row);
    // The results are taken first and the global list is emptied before they are checked. QVERIFY
    // returns on failure, and later tests would otherwise find this server in the store.
    list->Clear();
    QVERIFY(listed);
    QVERIFY(!takenOver);
}

// Add, Enable, Lock, Advanced and the view options open with their entries.
void TestCmsServerList::MenusShowTheirEntries()
{
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ")});
    QVERIFY(w);
    QCOMPARE(CmsMenusWithHiddenEntries(w), QStringList());
}

// Both servers keep their ids while one changes its name and status. The rows must be refilled
// where they are, so what a user has set up on them (open state, page and current row) survives
// the poll.
void TestCmsServerList::SameIdsRefillInPlace()
{
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ"), ServerRecord(4, "Lab")});
    QVERIFY(w);
    QStandardItemModel* model = w->GetModel();
    const int rebuilds = w->GetRebuildCount();
    // The state is written straight into the item, without a click, since only its survival
    // matters here.
    model->item(1)->setData(true, CMS_ROLE_EXPANDED);
    model->item(1)->setData(2, CMS_ROLE_PAGE);
    w->GetListView()->setCurrentIndex(model->index(1, 0));
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    // A new spy starts at zero, so the signal of the first load is not counted and the wait ends
    // with the reload below.
    QSignalSpy unmasked(w, &CMSServerWidget::SigUnmaskAll);
    Http.Script(QJsonObject{{"api", kListApi},
                            {"method", "Load"},
                            {"reply", ListReply({ServerRecord(3, "HQ"), ServerRecord(4, "Lab renamed", 3)})}});
    w->SlotReloadData();
    QVERIFY(WaitForList([&] { return unmasked.count() > 0; }));
    QCOMPARE(w->GetRebuildCount(), rebuilds);
    // The sum is zero only if the model was neither reset nor lost a row. Together with the
    // rebuild count this excludes rows that were removed and quietly added again.
    QCOMPARE(reset.count() + removed.count(), 0);
    QCOMPARE(model->item(1)->data(CMS_ROLE_NAME).toString(), QStringLiteral("Lab renamed"));
    QCOMPARE(model->item(1)->data(CMS_ROLE_STATUS).toInt(), 3);
    QVERIFY(model->item(1)->data(CMS_ROLE_EXPANDED).toBool());
    QCOMPARE(model->item(1)->data(CMS_ROLE_PAGE).toInt(), 2);
    // The current row is found by its id: it is still Lab, the server with id 4.
    QCOMPARE(w->GetListView()->currentIndex().data(CMS_ROLE_ID).toInt(), 4);
}

// Server 4 gives way to 5. The number of rows stays at two, but a new id means a rebuild, and the
// open state is lost even for HQ, which is in both lists.
void TestCmsServerList::NewIdRebuilds()
{
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ"), ServerRecord(4, "Lab")});
    QVERIFY(w);
    QStandardItemModel* model = w->GetModel();
    model->item(0)->setData(true, CMS_ROLE_EXPANDED);
    const int rebuilds = w->GetRebuildCount();
    QSignalSpy unmasked(w, &CMSServerWidget::SigUnmaskAll);
    Http.Script(
        QJsonObject{{"api", kListApi},
                    {"method", "Load"},
                    {"reply", ListReply({ServerRecord(3, "HQ"), ServerRecord(5, "New", 0, {{"status_flags", 1}})})}});
    w->SlotReloadData();
    QVERIFY(WaitForList([&] { return unmasked.count() > 0; }));
    QCOMPARE(w->GetRebuildCount(), rebuilds + 1);
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(!model->item(0)->data(CMS_ROLE_EXPANDED).toBool());
    // A rebuild while a server command runs reloads sooner.
    QCOMPARE(w->GetReloadTimer()->interval(), 5000);
}

void TestCmsServerList::EmptyGroupShowsHint()
{
    CMSServerWidget* w = MakeLoadedWidget({});
    QVERIFY(w);
    // The load has ended with no servers, so the hint is shown for a known empty list and not for
    // one still on its way.
    QVERIFY(w->IsHintShown());
    QCOMPARE(w->GetModel()->rowCount(), 0);
}

void TestCmsServerList::FailedLoadKeepsRowsAndPolls()
{
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ")});
    QVERIFY(w);
    // The first load left the timer running. It is stopped so that finding it active later proves
    // that the failed load has started it again; without that the list would stay frozen after one
    // error.
    w->GetReloadTimer()->stop();
    Http.Script(QJsonObject{{"api", kListApi}, {"method", "Load"}, {"error_code", 105}});
    QSignalSpy unmasked(w, &CMSServerWidget::SigUnmaskAll);
    w->SlotReloadData();
    // The signal comes after a failure too, so the mask over the list is taken away in either
    // case.
    QVERIFY(WaitForList([&] { return unmasked.count() > 0; }));
    QCOMPARE(w->GetModel()->rowCount(), 1);
    QVERIFY(w->GetReloadTimer()->isActive());
}

void TestCmsServerList::ListLongerThanASiteIsRefusedOnce_data()
{
    QTest::addColumn<bool>("brokenPastTheBound");
    QTest::newRow("one server past the bound") << false;
    // Ended at the first row past the bound while it arrives: what follows is never parsed, so
    // the refusal is the bound's and not a failed parse (which the window would not say).
    QTest::newRow("rows broken past the bound") << true;
}

void TestCmsServerList::ListLongerThanASiteIsRefusedOnce()
{
    QFETCH(bool, brokenPastTheBound);
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ")});
    QVERIFY(w);
    w->GetReloadTimer()->stop();
    // Clears the reply from the first load, so the oversized list below is the only one this API
    // answers with.
    QVERIFY(Http.Reset());
    if (brokenPastTheBound) {
        // This body is put together as text, because it must be invalid JSON and can't be made
        // from a JSON object.
        const QByteArray row = QJsonDocument(ServerRecord(3, "HQ")).toJson(QJsonDocument::Compact);
        QByteArray body = R"({"success":true,"data":{"total":1001,"slavehb":[)";
        // The loop includes the bound, which makes kMaxRecServers + 1 rows, the first number that
        // is too many.
        for (int i = 0; i <= kMaxRecServers; ++i)
            body += row + ',';
        // A long run of opening brackets follows the last row. A reader that went on past the
        // bound would fail to parse it, and that failure would be silent.
        body += QByteArray(100000, '[');
        QVERIFY(
            Http.AddFixture(QJsonObject{{"api", kListApi}, {"method", "Load"}, {"body", QString::fromLatin1(body)}}));
    } else {
        // Here the server builds the long list itself: a reply with one row is given, and the
        // "grow" script repeats it to one more than the bound and sets the total to match.
        QVERIFY(Http.AddFixture(
            QJsonObject{{"api", kListApi}, {"method", "Load"}, {"reply", ListReply({ServerRecord(3, "HQ")})}}));
        QVERIFY(Http.Script(QJsonObject{
            {"api", kListApi},
            {"method", "Load"},
            {"grow", QJsonObject{{"member", "slavehb"}, {"rows", kMaxRecServers + 1}, {"total", "total"}}}}));
    }
    // Counts only visible boxes, so one that has been closed but not yet deleted does not disturb
    // the result.
    const auto boxes = [] {
        int shown = 0;
        for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
            shown += qobject_cast<UlvoMsgWidget*>(widget) && widget->isVisible() ? 1 : 0;
        return shown;
    };
    QSignalSpy unmasked(w, &CMSServerWidget::SigUnmaskAll);
    w->SlotReloadData();
    QVERIFY(WaitForList([&] { return unmasked.count() > 0; }));
    // Refused: the rows of the last good list stay, the window says why, and polls on.
    QCOMPARE(w->GetModel()->rowCount(), 1);
    QVERIFY(w->GetReloadTimer()->isActive());
    QCOMPARE(boxes(), 1);
    // The next poll brings the same: said once, not on every poll.
    w->GetReloadTimer()->stop();
    w->SlotReloadData();
    // The spy still holds the signal of the first refusal, so the second reload is over when the
    // count passes 1.
    QVERIFY(WaitForList([&] { return unmasked.count() > 1; }));
    QCOMPARE(boxes(), 1);
    // The box is a window of its own and does not go away with the list. Left open, it would be
    // counted in the next data row.
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            widget->close();
}

// The number of pages is set by hand, as this server has no related ones. Next is asked twice from
// page 1 and stops at 2, and Previous on the first page stays at 1, so neither end can be passed.
void TestCmsServerList::PagesStayInRange()
{
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ")});
    QVERIFY(w);
    QStandardItem* item = w->GetModel()->item(0);
    item->setData(2, CMS_ROLE_PAGE_COUNT);
    const QModelIndex index = item->index();
    w->SlotUpdateServerTable(index, BTN_NEXT_PAGE);
    w->SlotUpdateServerTable(index, BTN_NEXT_PAGE);
    QCOMPARE(item->data(CMS_ROLE_PAGE).toInt(), 2);
    w->SlotUpdateServerTable(index, BTN_FIRST_PAGE);
    w->SlotUpdateServerTable(index, BTN_PREV_PAGE);
    QCOMPARE(item->data(CMS_ROLE_PAGE).toInt(), 1);
    w->SlotUpdateServerTable(index, BTN_LAST_PAGE);
    QCOMPARE(item->data(CMS_ROLE_PAGE).toInt(), 2);
}

void TestCmsServerList::LinkMapWrittenOnlyOnChange()
{
    // The pair id 7 is what makes the row draw a link, and it is the key looked for in the map at
    // the end.
    CMSServerWidget* w = MakeLoadedWidget({ServerRecord(3, "HQ", 0, {{"failover_pair_id", 7}})});
    QVERIFY(w);
    // Forget what the view's own paint stored, so the first paint below has something to write.
    w->GetModel()->item(0)->setData(QVariant(), CMS_ROLE_LINK_SOURCE);
    QSignalSpy written(w->GetDelegate(), &CMSServerDelegate::SigUpdateHyperLinkTextData);
    // Painted into an image of the size of a closed row, so the test decides how often the
    // delegate paints. The view would choose its own times.
    QImage image(900, 68, QImage::Format_ARGB32);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 900, 68);
    // The first paint finds no map in the row and reports one, which the list stores. The next two
    // find the same map and must stay silent; reporting on each paint would write the model, which
    // asks for another paint.
    for (int pass = 0; pass < 3; ++pass) {
        QPainter painter(&image);
        w->GetDelegate()->paint(&painter, option, w->GetModel()->index(0, 0));
    }
    QCOMPARE(written.count(), 1);
    QVERIFY(w->GetModel()->index(0, 0).data(CMS_ROLE_LINK_SOURCE).toMap().contains(QStringLiteral("7")));
}

void TestCmsServerList::AppTabsFollowTheRole()
{
    // The pages of the window look for a desktop, so the host is created first and outlives both
    // windows.
    TestDesktopHost host;
    Http.Script(QJsonObject{{"api", kListApi}, {"method", "Load"}, {"reply", ListReply({ServerRecord(3, "HQ")})}});
    // The role is held by a single shared object. Clearing it makes sure that the first window
    // starts without one.
    CMSInfo::Instance()->Clear();
    {
        // The braces end the first window before the role changes, so one built for two tabs never
        // sees the host role.
        std::unique_ptr<CMSWidget> app(new CMSWidget(Json::Value(Json::objectValue)));
        QVERIFY(!app->IsHostLayout());
        QVERIFY(!app->GetServerWidget());
        QCOMPARE(app->GetTabWidget()->count(), 2);
        QCOMPARE(app->GetTabWidget()->widget(0), static_cast<QWidget*>(app->GetRecServerWidget()));
        QVERIFY(app->GetAdvancedWidget());
        QCOMPARE(app->GetTabWidget()->widget(1), static_cast<QWidget*>(app->GetAdvancedWidget()));
        // An empty launch parameter must be accepted by the layout without a server list.
        app->HandleLaunchParam(Json::Value(Json::objectValue));
    }
    // With central management enabled and mode 1, the window gets the five tabs of a host instead
    // of the two of a recording server.
    Json::Value host_info(Json::objectValue);
    host_info["central_enable"] = true;
    host_info["central_mode"] = 1;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(host_info);
    std::unique_ptr<CMSWidget> app(new CMSWidget(Json::Value(Json::objectValue)));
    QVERIFY(app->IsHostLayout());
    QCOMPARE(app->GetTabWidget()->count(), 5);
    QVERIFY(!app->GetRecServerWidget());
    QCOMPARE(app->GetTabWidget()->widget(0), static_cast<QWidget*>(app->GetServerWidget()));
    QCOMPARE(app->GetTabWidget()->objectName(), QStringLiteral("CMSTabWidget"));
    // Every page is built with the window, in its tab's place.
    QCOMPARE(app->GetTabWidget()->widget(1), static_cast<QWidget*>(app->GetFailoverServerWidget()));
    QCOMPARE(app->GetTabWidget()->widget(2), static_cast<QWidget*>(app->GetFailoverSettingWidget()));
    QCOMPARE(app->GetTabWidget()->widget(3), static_cast<QWidget*>(app->GetMigrationWidget()));
    QCOMPARE(app->GetTabWidget()->widget(4), static_cast<QWidget*>(app->GetAdvancedWidget()));
    for (int tab = 1; tab <= 4; ++tab)
        QVERIFY(app->GetTabWidget()->widget(tab));
    QCOMPARE(app->GetTabWidget()->count(), 5);
    // The link checks start from the tab of the recording servers, so a switch can be seen.
    app->GetTabWidget()->setCurrentIndex(0);
    // Links other than the two server links change nothing.
    app->SlotManualSelectServerItem(QStringLiteral("3"), CMS_ROLE_LINK_STOP_FAILOVER);
    QCOMPARE(app->GetTabWidget()->currentIndex(), 0);
    // A server link switches to the other list, and back.
    app->SlotManualSelectServerItem(QStringLiteral("3"), CMS_ROLE_LINK_RELATED);
    QCOMPARE(app->GetTabWidget()->currentIndex(), 1);
    app->SlotManualSelectServerItem(QStringLiteral("3"), CMS_ROLE_LINK_SOURCE);
    QCOMPARE(app->GetTabWidget()->currentIndex(), 0);
    // The failover settings tab has no server to show.
    app->GetTabWidget()->setCurrentIndex(2);
    app->SlotManualSelectServerItem(QStringLiteral("3"), CMS_ROLE_LINK_RELATED);
    QCOMPARE(app->GetTabWidget()->currentIndex(), 2);
    // Takes the host role back, as the shared object would carry it into the tests that follow.
    CMSInfo::Instance()->Clear();
}

// A launch parameter may arrive before there are rows to select from. The reply is held back by
// 300 ms, so ApplyLaunchParam() surely runs first. The list must remember server 4 and the model
// category, and apply both when the load is in.
void TestCmsServerList::LaunchParamWaitsForFirstLoad()
{
    Http.Script(QJsonObject{{"api", kListApi},
                            {"method", "Load"},
                            {"delay_ms", 300},
                            {"reply", ListReply({ServerRecord(3, "HQ"), ServerRecord(4, "Lab")})}});
    Widget.reset(new CMSServerWidget(nullptr));
    Widget->show();
    Json::Value param(Json::objectValue);
    param["itemId"] = 4;
    param["categInfo"]["type"] = "hb_model";
    Widget->ApplyLaunchParam(param);
    // Still the status category: nothing has been switched yet, because the rows are not there.
    QCOMPARE(Widget->GetCategoryKey(), QStringLiteral("recServ"));
    QVERIFY(WaitForList([&] { return Widget->GetListView()->currentIndex().data(CMS_ROLE_ID).toInt() == 4; }));
    // The shortcut stores "hb_model", while the list calls the same category "model".
    // ShortcutCategoryTypes checks that translation by itself.
    QCOMPARE(Widget->GetCategoryKey(), QStringLiteral("model"));
}

// Two keys have a different name in a stored shortcut. One without a special name, "date", passes
// unchanged in both directions.
void TestCmsServerList::ShortcutCategoryTypes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::newRow("status") << "recServ"
                            << "hb_status";
    QTest::newRow("model") << "model"
                           << "hb_model";
    QTest::newRow("other key unchanged") << "date"
                                         << "date";
}

// Translates the key to its stored form and back, so a shortcut opens the category it was made
// from. The second half fills a shortcut from a row with just a name and an id, without any list.
void TestCmsServerList::ShortcutCategoryTypes()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QCOMPARE(CMSCreateDesktopShortcutDelegate::ShortcutCategoryType(key), stored);
    QCOMPARE(CMSCreateDesktopShortcutDelegate::ListCategoryKey(stored), key);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    // The name has a letter outside ASCII, so a conversion that was not UTF-8 on both ways would
    // show in the title.
    item->setData(QStringLiteral("Büro"), CMS_ROLE_NAME);
    item->setData(7, CMS_ROLE_ID);
    model.appendRow(item);
    Json::Value shortcut(Json::objectValue);
    CMSCreateDesktopShortcutDelegate::FillServerShortcut(shortcut, model.index(0, 0));
    QCOMPARE(QString::fromStdString(shortcut["title"].asString()), QStringLiteral("Büro"));
    QCOMPARE(shortcut["param"]["itemId"].asInt(), 7);
}

// The way for the runner to get this class, which is declared nowhere else. The new object has no
// parent, so the caller has to delete it.
QObject* NewTestCmsServerList()
{
    return new TestCmsServerList;
}

#include "TestCmsServerList.moc"
