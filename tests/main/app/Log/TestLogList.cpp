/*
 * Drives the log window from outside: a test puts records into the test server's log store, opens
 * the window, waits for the list and compares rows, buttons and pop-ups with the requests the
 * server recorded. init() registers the reply handlers and resets the user's rights before each
 * test, and cleanup() deletes the window before it clears the server and source stores, which
 * belong to the process. Most waits come in pairs, first for the expected row count and then for
 * the window's mask to go, because loading runs through the event loop. Further tests cover the
 * filter, the polls for new records, the detail window and a central host's list by server.
 */
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "gui/Category/UlvoAutoUpdate.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "lib/Tools/UlvoStoreAccess.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "gui/ComboBox/UlvoTreeComboBox.h"
#include "gui/ConditionBar/UlvoConditionButton.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Field/UlvoFilterButtons.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "main/app/Log/LogDetailWin.h"
#include "main/app/Log/LogFilter.h"
#include "main/app/Log/LogListWidget.h"
#include "main/app/Log/LogWidget.h"
#include "lib/Utils/DisplayText.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include "gui/ConditionBar/UlvoConditionBar.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QApplication>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardItemModel>
#include <QTimeLine>
#include <QtTest>
#include <memory>

namespace {
// Log records of the store the test server keeps, newest first when listed.
QJsonObject LogRecord(int id, int time, int level, const QString& desc, int detailId = 0, const QString& user = {})
{
    // "id" is sent as a string, while "detail_id" is a number whose 0 means that the entry has no
    // detail to open. The level runs from 1, information, through 2, warning, to 3, error. The
    // record belongs to server 0, the local host, until a caller changes "hbId".
    return QJsonObject{{"id", QString::number(id)},
                       {"time", time},
                       {"update_time", time},
                       {"type", level},
                       {"desc", desc},
                       {"detail_id", detailId},
                       {"user_name", user},
                       {"hbId", 0}};
}

QList<UlvoMsgWidget*> LogMessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    // allWidgets() also returns hidden widgets and child widgets, hence the test for visibility: a
    // box that was closed but not yet deleted must not count as open.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes.append(box);
    return boxes;
}

// In seconds since the epoch, the unit of a record's "time". Tests add or take away a few seconds
// to fix the order of the rows.
const int kDay = 1766000000;

// The stores as the central server of a management group sees them.
class CentralHostAccess : public UlvoStoreAccess
{
public:
    // The one answer that differs; everything else is inherited from UlvoStoreAccess.
    bool IsCmsHost() const override { return true; }
};

// Makes the process a central host while it lives, whatever the test's outcome.
struct CentralHostScope
{
    // The body runs after both members are built, so the pointer handed over is to a finished
    // object.
    CentralHostScope() : before(GetStoreAccess()) { SetStoreAccess(&central); }
    // A failing QVERIFY or QCOMPARE returns from the test function, and this still runs. It puts
    // the earlier access back before the member "central" is destroyed, so the global pointer does
    // not dangle.
    ~CentralHostScope() { SetStoreAccess(before); }
    UlvoStoreAccess* before;
    CentralHostAccess central;
};

QJsonObject ServerRecord(int id, int time, int hbId, const QString& desc)
{
    // An information entry like any other, moved to the given server by overwriting the 0 that
    // LogRecord wrote.
    QJsonObject record = LogRecord(id, time, 1, desc);
    record["hbId"] = hbId;
    return record;
}
} // namespace

// Test functions share the login, the server object and the global stores, while records, handlers
// and windows are set up anew for each. A new test usually calls SetRecords before OpenWindow,
// then waits for the row count and for IsMasked() to turn false before it touches the list.
class TestLogList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void listsFirstPage();
    void hugeDescriptionKeptCut();
    void languageChangeKeepsTheDeviceTable();
    void deviceTableFilledWhenShown();
    void everyLevelHasItsIcon_data();
    void everyLevelHasItsIcon();
    void emptyGroupShowsHint();
    void silentRefreshKeepsRowById();
    void clearAllParams_data();
    void clearAllParams();
    void failedClearIsLogged();
    void linkOpensDetail();
    void rightsDisableButtons_data();
    void rightsDisableButtons();
    void centralHostOpensAtServers();
    void detailRows_data();
    void detailRows();
    void detailWindowKeepsItsEntry();
    void filterSourceSendsItsServer();
    void filterSendsSpanAndDevices();
    void filterFitsTheWindow();
    void filterTheServerNeverAnswersSaysSo();
    void filterTypeSendsLevel_data();
    void filterTypeSendsLevel();
    void noDeviceCheckedAsksForNonDeviceLogs();
    void pressOutsideLeavesFilterClosed();
    void serverLevelPollKeepsEveryServer();
    void dayCountsFollowDisplayZone();

private:
    bool LoadServers();
    // The newest list request that is not a poll, or an empty object when there is none.
    QJsonObject LastListParams();
    bool SetRecords(const QJsonArray& records, bool append = false);
    LogWidget* OpenWindow();
    UlvoTestServer Server;
    std::unique_ptr<TestDesktopHost> Host;
    // Turns null when the window is deleted, so a test may delete it early and cleanup() still
    // works.
    QPointer<LogWidget> Window;
};

void TestLogList::initTestCase()
{
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("log-list-session")), Server.ErrorText());
}

void TestLogList::init()
{
    // Comes before the handlers are registered. It also gives the tests that count requests or
    // take the first one a fresh start.
    QVERIFY(Server.Reset());
    // Pairs of an API method and the test server's handler that answers it. A request the log
    // window newly makes needs its pair here.
    const QPair<const char*, const char*> handlers[] = {
        {"CountByCategory", "log_count"},     {"List", "log_list"},           {"Clear", "log_clear"},
        {"Download", "log_download"},         {"GetLogDetail", "log_detail"}, {"GetSetting", "log_get_setting"},
        {"GetSendLogSetting", "log_get_send"}};
    for (const auto& handler : handlers)
        QVERIFY(Server.AddFixture(
            QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", handler.first}, {"handler", handler.second}}));
    Host.reset(new TestDesktopHost);
    // No right is refused: "inaAdvancedPriv" is a mask of refused rights. It is set for each test
    // because rightsDisableButtons leaves its own mask in the store.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
}

void TestLogList::cleanup()
{
    // Does nothing if the test has already deleted the window, as centralHostOpensAtServers does.
    delete Window;
    // The recording servers a test loaded stay out of the next test and test class.
    GlobalStore::GetServerList()->Clear();
    GlobalStore::GetSrcList()->Clear();
    AppWindowTest::CloseAppWindows(Host);
}

bool TestLogList::SetRecords(const QJsonArray& records, bool append)
{
    // With append true the records join those already there: silentRefreshKeepsRowById goes from
    // three rows to four that way. A null answer from the server counts as failure.
    return !Server.Control(QStringLiteral("log-store"), QJsonObject{{"records", records}, {"append", append}}).isNull();
}

LogWidget* TestLogList::OpenWindow()
{
    // An empty JSON object and not a null value: no parameters are passed to the window.
    Window = new LogWidget(Json::Value(Json::objectValue));
    // filterFitsTheWindow relies on this being the window's minimum size and checks that it is.
    Window->resize(940, 515);
    Window->show();
    // The list is not loaded yet at this point, as the requests need the event loop. Callers have
    // to wait before they read rows.
    return Window;
}

void TestLogList::everyLevelHasItsIcon_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("information") << 1;
    QTest::newRow("warning") << 2;
    QTest::newRow("error") << 3;
}

// A language change renames the filter's sources, not what they hold: the device table built
// for the source shown stays as it is, unchecked rows and all (on a large site it lists every
// camera, and the window retranslated it three times while it was built).
void TestLogList::languageChangeKeepsTheDeviceTable()
{
    LogWidget* window = OpenWindow();
    // The table is filled by hand below, so the window's own loading has to be over first.
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    FilterCamList* devices = window->GetList()->GetFilter()->GetDeviceList();
    // Each entry is an id, a kind of device, a name and whether it is checked. One checked and one
    // unchecked row show that both states outlive the change.
    devices->SetCameras({{7, LogFilter::DEVICE_CAMERA, QStringLiteral("Lobby"), true},
                         {9, LogFilter::DEVICE_IOMODULE, QStringLiteral("Door sensors"), false}});
    devices->Commit();
    auto* model = qobject_cast<QStandardItemModel*>(devices->GetProxyModel()->sourceModel());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 2);
    // The item's address is kept to tell an untouched table from one rebuilt with the same texts:
    // a rebuild would put new items in its place.
    const QStandardItem* first = model->item(0, 1);
    window->Retranslate();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->item(0, 1), first);
    QCOMPARE(model->item(1, 1)->text(), QStringLiteral("Door sensors"));
    // Column 0 holds the check as a bool in the display role, and column 1 the name.
    QCOMPARE(model->item(1, 0)->data(Qt::DisplayRole).toBool(), false);
}

// The device table lists every device of the chosen source (100,000 cameras on a big site,
// which held the GUI thread for most of a second each time a log window opened): it is filled
// when the filter's pop-up shows it, not when the window is built, and then lists them all.
void TestLogList::deviceTableFilledWhenShown()
{
    // The stores' own site: cameras, I/O modules and POS devices on the local server too.
    QVERIFY(!Server.Control(QStringLiteral("global-stores"), QJsonObject{{"seed", 1}, {"override", QJsonObject()}})
                 .isNull());
    // Created before the update is started, so that a signal sent during the call is counted.
    QSignalSpy loaded(GlobalStore::GetSrcList(), &UlvoSrcList::SigDeviceLoaded);
    GlobalStore::GetSrcList()->SlotUpdateDevList();
    // The POS devices come by a request of their own, after the others.
    QTRY_VERIFY_WITH_TIMEOUT(loaded.count() > 0 && !GlobalStore::GetSrcList()->GetAllServers().posDevices.isEmpty(),
                             20000);
    const RecServerSrc local = GlobalStore::GetSrcList()->GetLocalServerSrc();
    // The table mixes the three kinds of device, so its row count is their sum.
    const int devices = local.cameras.size() + local.ioModules.size() + local.posDevices.size();
    // With no devices at all, the empty table and the filled one would look the same and the test
    // would prove nothing.
    QVERIFY(devices > 0);
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    LogFilter* filter = list->GetFilter();
    auto* table = filter->findChild<FilterCamList*>();
    QVERIFY(table);
    // The window has finished loading by now, so 0 rows means the table was left unfilled and not
    // that it is still being filled.
    QCOMPARE(table->GetSourceModel()->rowCount(), 0);
    QTest::mouseClick(list->GetFilterButton(), Qt::LeftButton);
    QTRY_VERIFY(filter->isVisible());
    QTRY_COMPARE(table->GetSourceModel()->rowCount(), devices);
    // The pop-up is closed by Cancel, so no filter is applied.
    QTest::mouseClick(filter->GetCancelButton(), Qt::LeftButton);
    QTRY_VERIFY(!filter->isVisible());
}

void TestLogList::everyLevelHasItsIcon()
{
    // The rows and the filter's type list draw the level's indicator picture.
    QFETCH(int, level);
    // A QPixmap is null when its file cannot be loaded. The path goes into the message so that a
    // failure names the missing picture.
    QVERIFY2(!QPixmap(GetStatusIndicatorIconPath(level)).isNull(), qPrintable(GetStatusIndicatorIconPath(level)));
}

void TestLogList::listsFirstPage()
{
    // The three records cover a marked name with a detail, text that looks like HTML, and a row
    // with a user name. The pairs {^%} and {%^} mark the part of a description that can become a
    // link.
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "User [admin] logged in."),
                        LogRecord(2, kDay + 60, 3, "Camera [{^%}Lobby{%^}] was disconnected.", 7),
                        LogRecord(3, kDay + 120, 2, "<b>bold</b> stays text", 0, "maria")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    // Set to Fatal and attached before the rows arrive: an inconsistent model aborts the run at
    // the change that caused it.
    QAbstractItemModelTester tester(list->GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QStandardItemModel* model = list->GetModel();
    // The newest record comes first, so id 3, at kDay + 120, is in row 0.
    QCOMPARE(model->index(0, 0).data(LOG_ROLE_ID).toString(), QStringLiteral("3"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("maria"));
    // Qt shows a tool tip that looks like HTML as rich text. The description is therefore escaped
    // and wrapped in a span, so that the tags appear as typed.
    QCOMPARE(model->index(0, 4).data(Qt::ToolTipRole).toString(),
             QStringLiteral("<span style=\"white-space:pre-wrap\">&lt;b&gt;bold&lt;/b&gt; stays text</span>"));
    // The link marks are gone from the text, and a description without HTML in it gets no span.
    QCOMPARE(model->index(1, 4).data(Qt::ToolTipRole).toString(), QStringLiteral("Camera [Lobby] was disconnected."));
    // The same role means different things by column: in column 0 it is the record's id, here 2,
    // and in column 4 the id of its detail, here 7.
    QCOMPARE(model->index(1, 4).data(LOG_ROLE_ID).toInt(), 7);
    QCOMPARE(model->index(1, 4).data(LOG_ROLE_SERVER).toInt(), 0);
    // Column 4 carries the detail id, the server and the time text together, so that its index
    // alone is enough to open a LogDetailWin.
    QCOMPARE(model->index(1, 4).data(LOG_ROLE_TIME_TEXT).toString(), model->index(1, 1).data().toString());
    QCOMPARE(list->GetTable()->currentIndex().row(), 0);
    // Column 2 is the server column, shown on a central host; see centralHostOpensAtServers.
    QVERIFY(list->GetTable()->isColumnHidden(2));
    QCOMPARE(list->GetTotal(), 3);
    const QJsonArray calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List"));
    QVERIFY(!calls.isEmpty());
    const QJsonObject params = calls.first().toObject()["params"].toObject();
    QCOMPARE(params["limit"].toInt(), 50);
    QCOMPARE(params["start"].toInt(), 0);
    QCOMPARE(params["time2String"].toString(), QStringLiteral("no"));
    QCOMPARE(params["filterDev"].toString(), QStringLiteral("false"));
    QCOMPARE(params["keywordHbId"].toString(), QString());
    // With no category chosen the key is left out of the request and not sent empty.
    QVERIFY(!params.contains("categ"));
}

// A log row of a 1 MB description and user name keeps what a row and its tool tip can show,
// and the cuts of the reply are logged once. (A page's reply is read only as far as its rows
// can fill: the three texts stay within what a page of 50 is read to.)
void TestLogList::hugeDescriptionKeptCut()
{
    // The sentence is 33 characters long, so 32,000 copies make 1,056,000.
    const QString huge = QStringLiteral("Camera [Lobby] was disconnected. ").repeated(32000);
    // Three huge texts in all: the description and the user name of record 1 and the description
    // of record 2. They are the 3 in the logged line below.
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, huge, 0, huge), LogRecord(2, kDay + 60, 3, huge)}));
    // Has to exist before the window opens, since the cuts are logged while the first reply is
    // read.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_WARN);
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QStandardItemModel* model = list->GetModel();
    for (int row = 0; row < 2; ++row) {
        const QString desc = model->index(row, 4).data().toString();
        QCOMPARE(desc.size(), kDisplayDescriptionChars);
        // Compared without its last character, which need not come from the original: a cut camera
        // name in detailRows_data ends in an ellipsis.
        QVERIFY(huge.startsWith(desc.left(desc.size() - 1)));
        QVERIFY(model->index(row, 4).data(Qt::ToolTipRole).toString().size() <= kDisplayDescriptionChars);
    }
    // Row 1 is the older record 1, the one with the huge user name.
    QCOMPARE(model->index(1, 3).data().toString().size(), kDisplayNameChars);
    QTRY_VERIFY(log.Text().contains(QStringLiteral("Cut 3 display text(s) of a server reply")));
}

void TestLogList::emptyGroupShowsHint()
{
    QVERIFY(SetRecords({}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    // The model has 0 rows before the load as well, so the test first waits for the list request;
    // otherwise the checks below could pass before anything was loaded.
    QTRY_VERIFY_WITH_TIMEOUT(!Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).isEmpty(),
                             20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QCOMPARE(list->GetModel()->rowCount(), 0);
    QVERIFY(!list->GetTable()->isVisible());
    // The menu entries for this category are disabled, while the Clear and Download buttons depend
    // on the user's rights, as rightsDisableButtons shows for an empty list.
    QVERIFY(!list->GetClearCategItem()->isEnabled());
    QVERIFY(!list->GetDownloadCategItem()->isEnabled());
}

void TestLogList::silentRefreshKeepsRowById()
{
    QVERIFY(SetRecords(
        {LogRecord(1, kDay, 1, "one"), LogRecord(2, kDay + 10, 1, "two"), LogRecord(3, kDay + 20, 1, "three")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 3, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // The rows are records 3, 2 and 1, so row 1 is record 2.
    list->GetTable()->selectRow(1);
    QCOMPARE(list->GetTable()->currentIndex().data(LOG_ROLE_ID).toString(), QStringLiteral("2"));
    // The new record is the newest and goes on top, which moves record 2 from row 1 to row 2. A
    // selection kept by row number would now be on record 3.
    QVERIFY(SetRecords({LogRecord(4, kDay + 30, 1, "four")}, true));
    // A poll now rather than in 10 s.
    list->GetCategory()->GetAutoUpdate()->SlotAutoUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 4, 20000);
    QCOMPARE(list->GetModel()->index(0, 4).data().toString(), QStringLiteral("four"));
    QCOMPARE(list->GetTable()->currentIndex().data(LOG_ROLE_ID).toString(), QStringLiteral("2"));
    const QJsonArray polls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List"));
    QJsonObject poll;
    // Polls and full list requests use the same method; "update" tells them apart. The loop runs
    // to the end and so keeps the last poll.
    for (const QJsonValue& call : polls)
        if (call.toObject()["params"].toObject().contains("update"))
            poll = call.toObject()["params"].toObject();
    // The poll sends the newest time it knows for a server, under the server's id. Record 3 was
    // the newest before the poll, so server 0 gets 1766000020.
    QCOMPARE(poll["update"].toString(), QString::fromLatin1(R"({"0":%1})").arg(kDay + 20));
    QCOMPARE(poll["blIncludeAuInfo"].toBool(), true);
    QCOMPARE(poll["blServerChecked"].toBool(), true);
    // The reply's record moved the stamp: a second poll finds nothing new and keeps the page.
    const int listCalls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size();
    list->GetCategory()->GetAutoUpdate()->SlotAutoUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size(),
                              listCalls + 1, 20000);
    // A reload set off by the poll's reply would arrive shortly after it. Without this pause the
    // last check could pass before such a request was sent.
    QTest::qWait(300);
    QCOMPARE(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size(), listCalls + 1);
}

void TestLogList::clearAllParams_data()
{
    // "clearAll" is the value expected in the request. The same menu entry is clicked in both
    // cases, and the condition bar decides.
    QTest::addColumn<bool>("withConditionBar");
    QTest::addColumn<bool>("clearAll");
    QTest::newRow("no conditions clears everything") << false << true;
    QTest::newRow("a condition bar clears the filtered logs") << true << false;
}

void TestLogList::clearAllParams()
{
    QFETCH(bool, withConditionBar);
    QFETCH(bool, clearAll);
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one"), LogRecord(2, kDay + 10, 3, "two")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // The bar is shown or hidden directly, without applying a filter: its visibility alone changes
    // what the clear request asks for.
    list->GetConditionBar()->setVisible(withConditionBar);
    // Clear drops down its menu: this category, then all.
    UlvoMenuButton* clear = list->GetClearButton();
    QVERIFY(clear->isEnabled());
    clear->click();
    QTRY_VERIFY(clear->GetMenu()->isVisible());
    // Compares the entries as well as their order. The parentheses around the list keep its comma
    // from splitting the macro's arguments.
    QCOMPARE(clear->GetMenu()->Entries(), (QList<QWidget*>{list->GetClearCategItem(), list->GetClearAllItem()}));
    QVERIFY(list->GetClearAllItem()->isVisible());
    list->GetClearAllItem()->click();
    QTRY_COMPARE(LogMessageBoxes().size(), 1);
    UlvoMsgWidget* box = LogMessageBoxes().first();
    // With conditions in place the question names how many logs will go, here the 2 that are
    // listed.
    if (withConditionBar)
        QVERIFY2(box->GetTextLabel()->text().contains(QStringLiteral("2")), qPrintable(box->GetTextLabel()->text()));
    // The request is sent on the answer Yes, so the test has to press the box's own button.
    box->GetButton(MSG_BTN_YES)->click();
    QTRY_COMPARE_WITH_TIMEOUT(Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("Clear")).size(), 1,
                              20000);
    const QJsonObject params = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("Clear"))
                                   .first()
                                   .toObject()["params"]
                                   .toObject();
    QCOMPARE(params["blClearAll"].toBool(), clearAll);
    // The list reloads by itself after a successful clear.
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 0, 20000);
}

void TestLogList::failedClearIsLogged()
{
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    // The error is scripted after the first load and for "Clear" alone, so the window opens as
    // usual.
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "Clear"}, {"error_code", 105}}));
    UlvoTestLog log(DebugLogger::LOG, DebugLogger::LOG_ERROR);
    // Calling the slot directly skips the question that the menu entry asks, so there is no box to
    // answer.
    list->SlotClearAll();
    QTRY_VERIFY_WITH_TIMEOUT(log.Text().contains(QStringLiteral("Fail to Clear Log. Response:")), 20000);
    // The rows stay after a failure; they are not removed ahead of the server's answer.
    QCOMPARE(list->GetModel()->rowCount(), 1);
}

void TestLogList::linkOpensDetail()
{
    // Both descriptions have a marked part, but only the first record has a detail id. The second,
    // with id 0, shows that the marks alone make no link.
    QVERIFY(SetRecords(
        {LogRecord(1, kDay, 3, "Camera [{^%}12{%^}] lost", 5), LogRecord(2, kDay - 10, 1, "Saved {^%}1000{%^} MB")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    UlvoTable* table = list->GetTable();
    // Paints the viewport at once, so that the rows have been drawn before the link's rectangle is
    // asked for.
    table->viewport()->grab();
    const QModelIndex linked = list->GetModel()->index(0, 4);
    const QModelIndex number = list->GetModel()->index(1, 4);
    QTRY_VERIFY(linked.data(ROLE_HYPERLINK_RECT).toRect().isValid());
    QVERIFY(!number.data(ROLE_HYPERLINK_RECT).isValid());
    const QRect link = linked.data(ROLE_HYPERLINK_RECT).toRect();
    // The rectangle is in the viewport's coordinates, as visualRect() is, so its centre can be
    // clicked without conversion.
    QVERIFY(table->visualRect(linked).contains(link));
    QSignalSpy opened(list, &LogListWidget::SigOpenDetail);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, link.center());
    QCOMPARE(opened.size(), 1);
    // The signal's first argument is the index of the row that was clicked.
    QCOMPARE(opened.first().first().toModelIndex().row(), 0);
}

void TestLogList::rightsDisableButtons_data()
{
    // A set bit takes a right away: bit 7, value 128, refuses the download and bit 23, value
    // 8388608, refuses clearing.
    QTest::addColumn<qint64>("refused");
    QTest::addColumn<bool>("clear");
    QTest::addColumn<bool>("download");
    QTest::newRow("all rights") << qint64(0) << true << true;
    QTest::newRow("no clear (bit 23)") << (qint64(1) << 23) << false << true;
    QTest::newRow("no download (bit 7)") << (qint64(1) << 7) << true << false;
}

void TestLogList::rightsDisableButtons()
{
    QFETCH(qint64, refused);
    QFETCH(bool, clear);
    QFETCH(bool, download);
    // Replaces what init() stored and has to come before OpenWindow, because the buttons are read
    // as soon as the window is up.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", refused}});
    // An empty list, so that the buttons' state comes from the rights and not from the presence of
    // rows.
    QVERIFY(SetRecords({}));
    LogWidget* window = OpenWindow();
    QCOMPARE(window->GetList()->GetClearButton()->isEnabled(), clear);
    QCOMPARE(window->GetList()->GetDownloadButton()->isEnabled(), download);
}

void TestLogList::centralHostOpensAtServers()
{
    UlvoStoreAccess* before = GetStoreAccess();
    CentralHostAccess central;
    SetStoreAccess(&central);
    QJsonObject other = LogRecord(2, kDay + 5, 2, "from server 2");
    // A record of another server, which must not appear in the list opened at the local host.
    other["hbId"] = 2;
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "local"), other}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    // The first server row, the local host, is selected: its own records only.
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // What the window shows is copied into locals here and compared only after the earlier store
    // access is back. A failing QCOMPARE returns at once, and in this place it would leave the
    // process a central host.
    const QString key = list->GetCategoryKey();
    const bool serverColumnShown = !list->GetTable()->isColumnHidden(2);
    const bool conditionsHidden = list->GetConditionBar()->isHidden();
    const QString desc = list->GetModel()->index(0, 4).data().toString();
    // Deleted while the central access is still set, so the window lives under one access from
    // start to end.
    delete Window;
    SetStoreAccess(before);
    QCOMPARE(desc, QStringLiteral("local"));
    // On a central host the list opens grouped by server, with the server column shown and the
    // condition bar hidden.
    QCOMPARE(key, QStringLiteral("server"));
    QVERIFY(serverColumnShown);
    QVERIFY(conditionsHidden);
}

void TestLogList::detailRows_data()
{
    // "detail" is the text as the server sends it, and a row is written as "camera|file".
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QStringList>("rows");
    // There is one row per file, and the camera's name is repeated for each of its files.
    QTest::newRow("rows run on across cameras")
        << R"([{"camName":"Lobby","fileList":["a.mp4","b.mp4"]},{"camName":"Yard","fileList":["c.mp4"]}])"
        << QStringList{"Lobby|a.mp4", "Lobby|b.mp4", "Yard|c.mp4"};
    QTest::newRow("an empty file list adds no row")
        << R"([{"camName":"Lobby","fileList":[]},{"camName":"Yard","fileList":["c.mp4"]}])"
        << QStringList{"Yard|c.mp4"};
    // A file entry that is a number and not a string is still listed, written out in full.
    QTest::newRow("a number keeps all its digits")
        << R"([{"camName":"Lobby","fileList":[1234]}])" << QStringList{"Lobby|1234"};
    // Unreadable text and a wrong top-level type both give an empty list, not an error.
    QTest::newRow("text that is no JSON gives no rows") << "not json" << QStringList{};
    QTest::newRow("an object is no list") << R"({"camName":"Lobby"})" << QStringList{};
    // Six characters repeated 200,000 times, a name of 1,200,000 characters.
    const QString huge = QStringLiteral("Lobby ").repeated(200000);
    // The result has kDisplayNameChars characters in total: one fewer from the name, then the
    // ellipsis U+2026.
    QTest::newRow("a camera name of megabytes is cut")
        << QStringLiteral(R"([{"camName":"%1","fileList":["a.mp4"]}])").arg(huge)
        << QStringList{huge.left(kDisplayNameChars - 1) + QChar(0x2026) + QStringLiteral("|a.mp4")};
}

void TestLogList::detailRows()
{
    QFETCH(QString, detail);
    QFETCH(QStringList, rows);
    QStringList read;
    // Camera and file are joined into one string, so that a failed comparison prints readable
    // rows.
    for (const LogDetailRow& row : ReadLogDetailRows(detail))
        read << row.camera + QLatin1Char('|') + row.file;
    QCOMPARE(read, rows);
}

void TestLogList::detailWindowKeepsItsEntry()
{
    // Details are stored under the detail id as a string key, here "5", the id that the index
    // below carries.
    QVERIFY(!Server
                 .Control(
                     QStringLiteral("log-store"),
                     QJsonObject{{"records", QJsonArray{}},
                                 {"details",
                                  QJsonObject{{"5", QJsonObject{{"arch_name", "Nightly"},
                                                                {"json_detail",
                                                                 QJsonArray{QJsonObject{
                                                                     {"camName", "Lobby"},
                                                                     {"fileList", QJsonArray{"x.mp4", "y.mp4"}}}}}}}}}})
                 .isNull());
    // A stand-alone model with the least a log row needs: five columns, and in column 4 the three
    // roles the detail window is opened with.
    QStandardItemModel model(1, 5);
    model.setData(model.index(0, 4), 5, LOG_ROLE_ID);
    model.setData(model.index(0, 4), 0, LOG_ROLE_SERVER);
    model.setData(model.index(0, 4), QStringLiteral("Today 10:00"), LOG_ROLE_TIME_TEXT);
    auto* window = new LogDetailWin(model.index(0, 4));
    QPointer<LogDetailWin> guard(window);
    // The list rebuilds its rows on every refresh: the window must not depend on them.
    model.removeRows(0, 1);
    window->show();
    // One row for each of the two files of the detail.
    QTRY_COMPARE_WITH_TIMEOUT(window->GetModel()->rowCount(), 2, 20000);
    QCOMPARE(window->GetModel()->index(0, 0).data().toString(), QStringLiteral("Nightly"));
    QCOMPARE(window->GetModel()->headerData(0, Qt::Horizontal).toString(), TranslateTextKey("archive_archive_task"));
    QCOMPARE(window->GetModel()->index(1, 2).data().toString(), QStringLiteral("y.mp4"));
    // The request carries the id 5 taken from the removed row.
    const QJsonObject params = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("GetLogDetail"))
                                   .first()
                                   .toObject()["params"]
                                   .toObject();
    QCOMPARE(params["detail_id"].toInt(), 5);
    QVERIFY(window->GetHeader()->GetTitle().endsWith(QStringLiteral(" - Today 10:00")));
    // The guard is null if the window has deleted itself by now, and deleting null does nothing.
    delete guard.data();
}

bool TestLogList::LoadServers()
{
    // The recording servers of the group, as the global stores' test data lists them.
    if (!Server.AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.SlavehbList"},
                                       {"method", "Load"},
                                       {"handler", "stores_reply"},
                                       {"reply_of", "slavehb"}}))
        return false;
    // Listens before the load is started, so a reply handled during the call is not lost.
    QSignalSpy loaded(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    // The second half counts a signal that came before wait() began, since wait() itself reports
    // just those that arrive later.
    return loaded.wait(20000) || !loaded.isEmpty();
}

QJsonObject TestLogList::LastListParams()
{
    const QJsonArray calls = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List"));
    // Goes from the newest request back and skips the polls, which the window can send at any
    // moment. For a list, a filtered list and a poll, in that order, it returns the parameters of
    // the filtered list.
    for (int i = calls.size() - 1; i >= 0; --i) {
        const QJsonObject params = calls.at(i).toObject()["params"].toObject();
        if (!params.contains("update"))
            return params;
    }
    return QJsonObject();
}

// Applying a recording server as the filter's source lists that server's records: the
// category opens the server and hands its source back to the filter, which must keep it.
void TestLogList::filterSourceSendsItsServer()
{
    // The source combo can offer the recorder only once the stores know the servers, so they are
    // loaded before the window opens.
    QVERIFY(LoadServers());
    const RecServerSrc recorder = GlobalStore::GetSrcList()->GetRecServerSrc(1);
    // Makes sure that the store has this server; the search in the combo below depends on it.
    QCOMPARE(recorder.hbId, 1);
    CentralHostScope central;
    // One record for the local host and two for recorder 1, so the row count tells whose list is
    // shown: 1 at first, 2 after the filter.
    QVERIFY(SetRecords({ServerRecord(1, kDay, 0, "local"), ServerRecord(2, kDay + 5, 1, "recorder one"),
                        ServerRecord(3, kDay + 9, 1, "recorder one again")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    LogFilter* filter = list->GetFilter();
    // The entry is found by the source it holds and not by its text, so the test does not depend
    // on names.
    const int row = filter->GetSourceCombo()->FindData(QVariant::fromValue(recorder));
    QVERIFY(row >= 0);
    filter->GetSourceCombo()->SetCurrentIndex(row, false);
    filter->SlotApply();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QCOMPARE(list->GetModel()->index(0, 4).data().toString(), QStringLiteral("recorder one again"));
    // The default -99 tells a missing key from the local host's 0.
    QCOMPARE(LastListParams()["hbId"].toInt(-99), 1);
    QCOMPARE(LastListParams()["srcType"].toInt(), 2);
    // The filter must still hold the recorder after the category has handed its source back.
    QCOMPARE(filter->GetCommittedParams()["hbId"].asInt(), 1);
    QVERIFY(list->GetConditionBar()->isVisible());
}

// The pop-up opened in the window at its least size lies inside the window, its OK and
// Cancel whole.
void TestLogList::filterFitsTheWindow()
{
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one")}));
    LogWidget* window = OpenWindow();
    // Confirms that OpenWindow gives the smallest window, the tightest case for the pop-up.
    QCOMPARE(window->size(), window->minimumSize());
    LogListWidget* list = window->GetList();
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    LogFilter* filter = list->GetFilter();
    list->GetFilterButton()->click();
    QTRY_VERIFY(filter->isVisible());
    // Opened to its full height.
    QTRY_VERIFY(!filter->GetTimeLine() || filter->GetTimeLine()->state() == QTimeLine::NotRunning);
    // Both rectangles are in the window's coordinates. It is taken once the opening animation has
    // stopped, as an earlier size would be too small and fit too easily.
    const QRect inWindow(filter->mapTo(window, QPoint(0, 0)), filter->size());
    QVERIFY2(window->rect().contains(inWindow),
             qPrintable(QStringLiteral("pop-up %1,%2 %3 x %4 in the window of %5 x %6")
                            .arg(inWindow.x())
                            .arg(inWindow.y())
                            .arg(inWindow.width())
                            .arg(inWindow.height())
                            .arg(window->width())
                            .arg(window->height())));
    // The casts give the two buttons one common type, which the list in braces needs.
    for (QWidget* button :
         {static_cast<QWidget*>(filter->GetOkButton()), static_cast<QWidget*>(filter->GetCancelButton())}) {
        const QRect rect(button->mapTo(window, QPoint(0, 0)), button->size());
        QVERIFY(window->rect().contains(rect));
        // Checked against the pop-up too: a button cut off by the pop-up's edge could still lie
        // within the window.
        QVERIFY(inWindow.contains(rect));
    }
}

void TestLogList::filterSendsSpanAndDevices()
{
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    LogFilter* filter = list->GetFilter();
    // An entry counts in the filter when it is switched on, so both ends of the span and the
    // device list are switched on one by one.
    filter->SetEntryOn(filter->GetFromField(), true);
    filter->SetEntryOn(filter->GetToField(), true);
    filter->GetFromField()->GetDateField()->SetDate(QDate(2025, 12, 1));
    filter->GetToField()->GetDateField()->SetDate(QDate(2025, 12, 3));
    filter->SetEntryOn(filter->GetDeviceList(), true);
    // Each kind of device has its own list in the request. The checked cameras 7 and 8 give "7,8",
    // the checked POS device gives "4", and the unchecked I/O module leaves its list empty.
    filter->GetDeviceList()->SetCameras({{7, LogFilter::DEVICE_CAMERA, QStringLiteral("Lobby"), true},
                                         {9, LogFilter::DEVICE_IOMODULE, QStringLiteral("Door sensors"), false},
                                         {4, LogFilter::DEVICE_POS, QStringLiteral("Till"), true},
                                         {8, LogFilter::DEVICE_CAMERA, QStringLiteral("Yard"), true}});
    // The row count may stay at 1 after the filter, so the test waits for a further list request
    // instead.
    const int requests = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size();
    filter->SlotApply();
    QTRY_VERIFY_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size() > requests, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    const QJsonObject params = LastListParams();
    const TimeInfo* time = GlobalStore::GetTimeInfo();
    // The expected stamps are worked out from the fields in the zone the client shows, so the test
    // does not depend on the machine's zone.
    const qint64 from = time->ToTimestampInZone(filter->GetFromField()->GetDateTime(), true);
    const qint64 to = time->ToTimestampInZone(filter->GetToField()->GetDateTime(), true);
    QCOMPARE(filter->GetFromField()->GetDateTime().date(), QDate(2025, 12, 1));
    // JSON numbers are doubles here, and a double holds a time in seconds exactly.
    QCOMPARE(qint64(params["from"].toDouble()), from);
    QCOMPARE(qint64(params["to"].toDouble()), to);
    QCOMPARE(params["filterDev"].toString(), QStringLiteral("true"));
    QCOMPARE(params["cameraIds"].toString(), QStringLiteral("7,8"));
    QCOMPARE(params["ioModuleIds"].toString(), QString());
    QCOMPARE(params["transactionIds"].toString(), QStringLiteral("4"));
    QCOMPARE(params["hbId"].toInt(-99), 0);
}

// A filter whose counts never come back (a filter over a recorder's many thousand devices)
// ends at the client's time limit with the failure said on the page, not with the list it was
// meant to narrow shown as its result.
void TestLogList::filterTheServerNeverAnswersSaysSo()
{
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one"), LogRecord(2, kDay + 5, 3, "two")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // Shortened only after the first load, which still runs under the usual limit. The limits
    // apply to the whole process, so they have to be restored.
    UlvoRequestLimits limits;
    limits.TimeLimitMs = 1500;
    SetRequestLimits(limits);
    // Both methods are held under one name, so neither can answer the filter and one Release()
    // frees the two.
    QVERIFY(Server.Script(
        QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "CountByCategory"}, {"hold", "filter-counts"}}));
    QVERIFY(Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Log"}, {"method", "List"}, {"hold", "filter-counts"}}));
    LogFilter* filter = list->GetFilter();
    filter->SetEntryOn(filter->GetTypeCombo(), true);
    filter->GetTypeCombo()->SetCurrentIndex(0, false);
    filter->SlotApply();
    QTRY_VERIFY_WITH_TIMEOUT(
        !Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CountByCategory")).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(list->GetPage()->IsLoadFailed(), 20000);
    // The limits and the held replies are put back before the comparisons, since a failing one
    // would end the test and leave them in place.
    SetRequestLimits(UlvoRequestLimits());
    Server.Release(QStringLiteral("filter-counts"));
    // The two rows from before the filter are gone: they were not the result of these conditions.
    QCOMPARE(list->GetModel()->rowCount(), 0);
    QVERIFY(list->GetPage()->GetHint()->isVisible());
    QCOMPARE(list->GetPage()->GetHint()->GetTextLabel()->text(), TranslateTextKey("tq_common_error_system"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // The conditions that failed stay in the bar, to be changed or closed, without the earlier
    // counts as their result.
    QVERIFY(list->GetConditionBar()->isVisible());
    QCOMPARE(list->GetConditionBar()->GetResultCount(), 0);
}

void TestLogList::filterTypeSendsLevel_data()
{
    // The rows run from the highest level down, so the level is 3 minus the row: row 0 asks for 3,
    // row 2 for 1. Sending the row number as the level would fail.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("text");
    QTest::newRow("error row asks for level 3") << 0 << 3 << QStringLiteral("Error");
    QTest::newRow("warning row asks for level 2") << 1 << 2 << QStringLiteral("Warning");
    QTest::newRow("information row asks for level 1") << 2 << 1 << QStringLiteral("Information");
}

// The Type entry is a drop-down of the three levels, each row with its status icon, and the
// row chosen reaches the server as the level of the list request.
void TestLogList::filterTypeSendsLevel()
{
    QFETCH(int, row);
    QFETCH(int, level);
    QFETCH(QString, text);
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one"), LogRecord(2, kDay + 5, 3, "two")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    LogFilter* filter = list->GetFilter();
    UlvoTreeComboBox* types = filter->GetTypeCombo();
    QCOMPARE(types->Count(), 3);
    // Trimmed, because the spaces around an entry's text are not what is tested.
    QCOMPARE(types->ItemText(row).trimmed(), text);
    filter->SetEntryOn(types, true);
    types->SetCurrentIndex(row, false);
    const int requests = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size();
    filter->SlotApply();
    QTRY_VERIFY_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size() > requests, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QCOMPARE(LastListParams()["level"].toInt(-1), level);
    // The filter's committed values must agree with what was sent.
    QCOMPARE(filter->GetCommittedParams()["level"].asInt(), level);
    QVERIFY(list->GetConditionBar()->isVisible());
}

// The Device entry with no device checked asks for the logs that concern no device: the
// server gets "filterDev" "true" with empty id lists, and the bar names the condition
// "Non-device-related" rather than a device called "None".
void TestLogList::noDeviceCheckedAsksForNonDeviceLogs()
{
    // The record gets a device, so a filter for logs without one has something to leave out.
    QJsonObject lobby = LogRecord(2, kDay + 5, 1, "lobby camera");
    lobby["device"] = 7;
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "system"), lobby}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    LogFilter* filter = list->GetFilter();
    filter->SetEntryOn(filter->GetDeviceList(), true);
    // The entry is switched on but nothing in it is checked, which differs from an entry that is
    // switched off.
    filter->GetDeviceList()->SetCameras({{7, LogFilter::DEVICE_CAMERA, QStringLiteral("Lobby"), false},
                                         {9, LogFilter::DEVICE_IOMODULE, QStringLiteral("Door sensors"), false}});
    const int requests = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size();
    filter->SlotApply();
    QTRY_VERIFY_WITH_TIMEOUT(
        Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("List")).size() > requests, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    const QJsonObject params = LastListParams();
    QCOMPARE(params["filterDev"].toString(), QStringLiteral("true"));
    QVERIFY(params.contains(QStringLiteral("cameraIds")));
    // toString() gives an empty string for a missing key too. The default "absent" makes the
    // difference visible: the key has to be there, with an empty value.
    QCOMPARE(params["cameraIds"].toString(QStringLiteral("absent")), QString());
    QCOMPARE(params["ioModuleIds"].toString(QStringLiteral("absent")), QString());
    QCOMPARE(params["transactionIds"].toString(QStringLiteral("absent")), QString());
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QCOMPARE(list->GetModel()->index(0, 4).data().toString(), QStringLiteral("system"));
    QTRY_VERIFY(list->GetConditionBar()->isVisible());
    const QList<UlvoConditionButton*> conditions = list->GetConditionBar()->GetConditionButtons();
    QCOMPARE(conditions.size(), 1);
    // Unchecked devices add no condition of their own; the one button stands for the whole entry.
    QCOMPARE(conditions.first()->GetFullText(), QStringLiteral("Non-device-related"));
}

// The app window hands every press to the list; a press outside the closed filter must
// leave it closed (the clicks on the groups, the page bar and the menus are such presses).
void TestLogList::pressOutsideLeavesFilterClosed()
{
    QVERIFY(SetRecords({LogRecord(1, kDay, 1, "one")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    QWidget* viewport = list->GetTable()->viewport();
    // The event is built by hand and passed to OnEvent, the way the app window hands a press on,
    // so it carries the local and the global position.
    QMouseEvent press(QEvent::MouseButtonPress, viewport->rect().center(),
                      viewport->mapToGlobal(viewport->rect().center()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    window->OnEvent(viewport, &press);
    // Gives anything the press has queued the chance to run; a filter opened with a delay would
    // otherwise be missed.
    QApplication::processEvents();
    QVERIFY(!list->GetFilter()->isVisible());
    QVERIFY(!list->GetFilterButton()->isChecked());
    QCOMPARE(list->GetFilterButton()->text(), QStringLiteral("Search"));
}

// At the server level the poll keeps counting every server, whichever server row is
// selected: the panel keeps all of them and "All Servers" keeps the total.
void TestLogList::serverLevelPollKeepsEveryServer()
{
    // Set before the window opens, because the grouping by server is chosen for a central host.
    CentralHostScope central;
    QVERIFY(SetRecords({ServerRecord(1, kDay, 0, "local"), ServerRecord(2, kDay + 5, 1, "recorder"),
                        ServerRecord(3, kDay + 9, 1, "recorder again")}));
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    // The first entry counts 1 + 2 records over both servers, while the list shows the single row
    // of the selected local host.
    QCOMPARE(list->GetCategory()->GetFirstEntryCount(), 3);
    // The new record belongs to the selected server, so both the list and the counts have to
    // change.
    QVERIFY(SetRecords({ServerRecord(4, kDay + 20, 0, "local, later")}, true));
    list->GetCategory()->GetAutoUpdate()->SlotAutoUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    // An id of 0 means that no category request is under way, so the counts are not read halfway
    // through a poll.
    QTRY_VERIFY_WITH_TIMEOUT(list->GetCategory()->GetRequestId() == 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(list->GetCategory()->GetCategoryData()["server"]["-1"].asInt(), 4, 20000);
    const Json::Value& servers = list->GetCategory()->GetCategoryData()["server"];
    // "-1" holds the total and the other keys are server ids: 2 for the local host and 2 for
    // recorder 1 make 4. Counting only the selected server would lose the entry "1".
    QCOMPARE(servers["-1"].asInt(), 4);
    QCOMPARE(servers["0"].asInt(), 2);
    QCOMPARE(servers["1"].asInt(), 2);
    QCOMPARE(list->GetCategory()->GetFirstEntryCount(), 4);
}

// The days are counted in the zone the client shows times in (the count's "timezoneOffset"),
// not the server's own: a day's count matches the rows listed for it.
void TestLogList::dayCountsFollowDisplayZone()
{
    const QTimeZone zone = GlobalStore::GetTimeInfo()->GetDisplayZone();
    const QDateTime midnight(QDate(2025, 12, 18), QTime(0, 0), zone);
    // Half an hour either side of this midnight falls on different days in the display zone: 23:30
    // on the 17th and 00:30 on the 18th.
    const int m = int(midnight.toSecsSinceEpoch());
    // The server is given a zone whose offset differs from the client's. With a display zone at
    // UTC+8 it gets New York, where the two records fall at 10:30 and 11:30 on the 17th; counted
    // there, the 18th would be empty.
    QVERIFY(!Server
                 .Control(
                     QStringLiteral("log-store"),
                     QJsonObject{
                         {"records", QJsonArray{LogRecord(1, m - 1800, 1, "late"), LogRecord(2, m + 1800, 1, "early")}},
                         {"zone", zone.offsetFromUtc(midnight) == 8 * 3600 ? "America/New_York" : "Asia/Shanghai"}})
                 .isNull());
    LogWidget* window = OpenWindow();
    LogListWidget* list = window->GetList();
    QTRY_COMPARE_WITH_TIMEOUT(list->GetModel()->rowCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsMasked(), 20000);
    const QJsonObject count = Server.Requests(QStringLiteral("ULVO.Tarnwatch.Log"), QStringLiteral("CountByCategory"))
                                  .first()
                                  .toObject()["params"]
                                  .toObject();
    // The offset is sent in minutes: UTC+8 is 28800 s and gives 480. The default -9999 is no
    // possible offset, so a missing key cannot pass for UTC.
    QCOMPARE(count["timezoneOffset"].toInt(-9999), zone.offsetFromUtc(midnight) / 60);
    const Json::Value& days = list->GetCategory()->GetCategoryData()["date"];
    // "-1" is the count of the whole day, and "am" and "pm" split it. The record at 23:30 is the
    // "pm" of the 17th and the one at 00:30 the "am" of the 18th.
    QCOMPARE(days["2025/12/17"]["-1"].asInt(), 1);
    QCOMPARE(days["2025/12/17"]["pm"].asInt(), 1);
    QCOMPARE(days["2025/12/18"]["-1"].asInt(), 1);
    QCOMPARE(days["2025/12/18"]["am"].asInt(), 1);
}

QObject* NewTestLogList()
{
    // Handed over without a parent: the caller has to delete it.
    return new TestLogList;
}

#include "TestLogList.moc"
