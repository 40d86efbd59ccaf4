// The transaction history on the test site: its requests, the kept transaction, the push
// reloads, the actions per selection and privilege, the report task, the filter's parameters
// and the detail window that follows its transaction through reloads.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/SrcCombo/UlvoSrcComboBox.h"
#include "gui/ConditionBar/UlvoConditionBar.h"
#include "gui/Field/FilterCamList.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Menu/UlvoContextMenu.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Button/UlvoButtons.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "dupfromtq/src/jsonutils.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Transaction/History/TransDetailWin.h"
#include "main/app/Transaction/History/TransHistoryFilter.h"
#include "main/app/Transaction/History/TransHistoryPage.h"
#include "main/app/Transaction/TransRecord.h"
#include "main/desktop/Download/DownloadTaskInfo.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoListWindowFixture.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QCursor>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The helpers below use this one API name to register routes and to look requests up again. If the
// two sides differed, the page's requests would not be found in the server's log and the counts
// would stay at zero.
const char* kHistApi = "ULVO.Tarnwatch.Transactions.Transaction";
// Transactions of one morning, a minute apart, newest last in the store.
const int kHistMorning = 1773129600;

// Builds one record in the server's own field names. The transaction number is the id plus 100, so
// the two can't be mixed up in a check: id 2 is transaction 102, begins 120 seconds after
// kHistMorning and ends 30 seconds later. No camera or recording field is set, which
// rowWithoutCameraPlaysAndOffersItsActions relies on.
QJsonObject HistTransaction(int id, int status = 1, bool locked = false, int hbId = 0, int posId = 1)
{
    return QJsonObject{{"id", id},
                       {"transaction_id", 100 + id},
                       {"pos_id", posId},
                       {"hbId", hbId},
                       {"status", status},
                       {"lock", locked},
                       {"begin_tmstmp", kHistMorning + id * 60},
                       {"end_tmstmp", kHistMorning + id * 60 + 30},
                       {"content", QJsonArray{QJsonObject{{"content", QStringLiteral("ITEM %1").arg(id)}}}}};
}

// Ids run from 1 to count. Each third record gets status 2 and only id 2 is locked, so
// HistMorning(4) gives 101 unlocked, 102 locked, 103 with status 2 and 104 unlocked. Several tests
// count on exactly this mix, for example on 102 surviving a delete of the whole category.
QJsonArray HistMorning(int count)
{
    QJsonArray records;
    for (int id = 1; id <= count; ++id)
        records.append(HistTransaction(id, id % 3 == 0 ? 2 : 1, id == 2));
    return records;
}

// Gives the site one device and these transactions. Without the "append" flag that some tests pass
// in their own Control calls, the list given replaces the stored one. A null reply counts as
// failure and comes back as false.
bool HistStoreSite(const QJsonArray& transactions)
{
    return !StoreTest::Server()
                .Control(QStringLiteral("pos-site"),
                         QJsonObject{{"devices", QJsonArray{QJsonObject{{"id", 1}, {"name", "Till 1"}}}},
                                     {"transactions", transactions}})
                .isNull();
}

// Lock, Unlock and Delete share one handler, while Enum and CountByCategory have their own. The
// loop stops at the first route the server does not accept, so init() fails there instead of a
// later test waiting for an answer that never comes.
bool HistAddRoutes()
{
    const char* routes[][2] = {{"Enum", "pos_tr_enum"},
                               {"CountByCategory", "pos_tr_count"},
                               {"Lock", "pos_tr_command"},
                               {"Unlock", "pos_tr_command"},
                               {"Delete", "pos_tr_command"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kHistApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// Counts the requests logged so far for one method. Tests either compare it with an absolute
// number, which needs an empty log at their start, or take the count before an action and wait for
// it to grow.
int HistRequestCount(const char* method)
{
    return StoreTest::Server().Requests(kHistApi, QLatin1String(method)).size();
}

// Parameters of the newest request of that method, or an empty object when there was none. A
// missing key then reads as 0, false or an empty string, so a check that expects such a value
// can't tell "sent" from "absent" unless it passes another default, as toBool(true) does, or asks
// contains().
QJsonObject HistLastParams(const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(kHistApi, QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
}

// Closes message boxes and detail windows only; a failed cast gives null, so other top-level
// windows are left alone. This also catches a detail window left open by a test that stopped at a
// failed check before its own delete.
void HistCloseBoxes()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<TransDetailWin*>(w))
            w->close();
}

// Builds the mask of refused privileges, where a set bit takes the privilege away. The literal
// must be 64 bits wide, since the bits used here are 55 to 57 and shifting a 32-bit int that far
// is undefined. HistRefused({55, 56}) sets both bits, and an empty list gives 0, nothing refused.
qint64 HistRefused(std::initializer_list<int> bits)
{
    qint64 mask = 0;
    for (int bit : bits)
        mask |= 1ll << bit;
    return mask;
}
} // namespace

// Each test stores records on the test server, opens a real page on them through OpenPage, acts on
// the page or changes the site, and then checks both the model and the requests the server logged.
// Qt Test runs the private slots in the order declared here, calls a _data slot before the test of
// the same name, and runs init and cleanup around every data row, so no test may depend on the
// page of the one before.
class TestTransHistoryPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void enumParams();
    void keepsTheClickedTransactionAcrossReloads();
    void rowsStayUnderThePointer_data();
    void rowsStayUnderThePointer();
    void newReceiptsShowAtTheTop_data();
    void newReceiptsShowAtTheTop();
    void emptySiteShowsTheHint();
    void pushesReloadWhenRelevant_data();
    void pushesReloadWhenRelevant();
    void menusFollowSelectionAndPrivileges_data();
    void menusFollowSelectionAndPrivileges();
    void lockSendsTheSelectedPairs();
    void deleteAsksFirst();
    void selectionOfTwoServersGoesToEach();
    void actionTextsFollowTheConditionBar();
    void reportTask();
    void filterParams();
    void filterDevicesKeepTheirChecks();
    void filterDevicesFollowThePushes();
    void filterDevicesAtOpening_data();
    void filterDevicesAtOpening();
    void filterDevicesBuiltWhenFirstNeeded();
    void detailNavigation();
    void detailFollowsItsTransaction();
    void rowWithoutCameraPlaysAndOffersItsActions_data();
    void rowWithoutCameraPlaysAndOffersItsActions();

private:
    // Without an argument the site holds transactions 101 to 104, of which 102 is locked and 103
    // has status 2.
    TransHistoryPage* OpenPage(const QJsonArray& transactions = HistMorning(4));
    QModelIndex RowOfTransaction(int transId) const;
    void Select(const QList<int>& transIds);
    // Holds the page of the running test. OpenPage fills it and cleanup closes it, so the pointers
    // a test takes from it, such as the list view or the filter, are good only within that test.
    ListWindowTest::ListWindow<TransHistoryPage> Page;
};

// Runs once before all tests. When a check fails here, Qt Test skips the test functions instead of
// letting each one run into a server that is not there.
void TestTransHistoryPage::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

// Leaves the global session info empty for whatever runs after this class, since init and the
// privilege test change it.
void TestTransHistoryPage::cleanupTestCase()
{
    GlobalStore::GetTqInfo()->SetInfo({});
}

// Runs before every test and every data row. The routes are registered anew after each reset, so
// the page opened next finds its handlers, and a test that sets its own privileges does so on top
// of the administrator state.
void TestTransHistoryPage::init()
{
    QVERIFY(ListWindowTest::ResetAsAdministrator());
    QVERIFY(HistAddRoutes());
}

// Qt Test calls this after a failed test too, so nothing stays open for the next one. The boxes
// and detail windows go first, while the page whose model they show still exists.
void TestTransHistoryPage::cleanup()
{
    HistCloseBoxes();
    Page.Close();
}

// Stores the records, opens the page and waits until it has settled. A null return means the site
// could not be stored, which is why callers wrap the call in QVERIFY.
TransHistoryPage* TestTransHistoryPage::OpenPage(const QJsonArray& transactions)
{
    if (!HistStoreSite(transactions))
        return nullptr;
    // One page of the list holds at most 50 rows, so 120 stored transactions still mean waiting
    // for 50 rows, while 30 mean waiting for 30.
    const int expected = qMin(int(transactions.size()), 50);
    // The row count alone is not enough, as the store may still be loading. The hint ends the wait
    // as well. For an empty site the expected count is 0, so the wait can end before the hint is
    // up; emptySiteShowsTheHint therefore waits for the hint itself.
    return Page.Open(QSize(900, 600), &TransHistoryPage::GetModel, [this, expected] {
        return (Page->GetModel()->rowCount() == expected && !Page->GetStore()->IsLoading()) || Page->IsHintShown();
    });
}

// Looks the row up afresh on each call, because a reload moves rows. An absent transaction gives
// an invalid index, whose data reads as 0 or false, so a wait condition may call this while the
// list is being refilled and simply stay unmet.
QModelIndex TestTransHistoryPage::RowOfTransaction(int transId) const
{
    for (int row = 0; row < Page->GetModel()->rowCount(); ++row)
        if (Page->GetModel()->index(row, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt() == transId)
            return Page->GetModel()->index(row, 0);
    return QModelIndex();
}

// Replaces the whole selection through the selection model, without mouse events. It does not
// count as a click: the transaction the page remembers is set through SlotItemClicked in the tests
// that need it.
void TestTransHistoryPage::Select(const QList<int>& transIds)
{
    QItemSelectionModel* selection = Page->GetListView()->selectionModel();
    selection->clearSelection();
    for (int id : transIds)
        selection->select(RowOfTransaction(id), QItemSelectionModel::Select);
}

// Checks what a freshly opened page asks for, with no filter set: the first 50 rows, no mask and
// not all records.
void TestTransHistoryPage::enumParams()
{
    QVERIFY(OpenPage());
    const QJsonObject sent = HistLastParams("Enum");
    QCOMPARE(sent["keywordHbId"].toString(), QString());
    QCOMPARE(sent["hbId"].toInt(), 0);
    // The default of true makes a missing key fail this check; with toBool() alone an absent value
    // would pass as false. The "all" check below works the same way.
    QCOMPARE(sent["needMask"].toBool(true), false);
    QCOMPARE(sent["start"].toInt(), 0);
    QCOMPARE(sent["limit"].toInt(), 50);
    QCOMPARE(sent["all"].toBool(true), false);
    // For these two keys only their presence matters to the test, so it asks contains() and leaves
    // the values open.
    QVERIFY(sent.contains("srcType"));
    QVERIFY(sent.contains("blTotalCntOnly"));
    // The count request goes out beside the list request and asks for no rows, hence the limit of
    // 0. It also carries the time zone offset.
    const QJsonObject counts = HistLastParams("CountByCategory");
    QCOMPARE(counts["limit"].toInt(), 0);
    QVERIFY(counts.contains("timezoneOffset"));
    // Newest first, and the row data as the server sent it.
    QCOMPARE(Page->GetModel()->index(0, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt(), 104);
    QCOMPARE(Page->GetModel()->index(0, 0).data(TRANS_ROLE_DEVICE_TYPE).toInt(), 256);
}

// The page remembers a transaction by its number and not by its row. After a reload it looks the
// number up again, and it falls back to the first row when the number is gone.
void TestTransHistoryPage::keepsTheClickedTransactionAcrossReloads()
{
    QVERIFY(OpenPage());
    // Before any click the page has already taken the first row, the newest transaction, as the
    // remembered one.
    QCOMPARE(Page->GetRememberedTransaction(), 104);
    Page->SlotItemClicked(RowOfTransaction(102));
    QCOMPARE(Page->GetRememberedTransaction(), 102);
    // A newer transaction arrives above it: the same transaction is current after the reload.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"),
                          QJsonObject{{"transactions", QJsonArray{HistTransaction(9)}}, {"append", true}})
                 .isNull());
    // The count is taken before the refresh, so the wait below can only be met by a new list
    // request and not by the one sent when the page opened.
    const int enums = HistRequestCount("Enum");
    Page->SlotRefreshPage();
    QVERIFY(StoreTest::WaitFor([&] { return HistRequestCount("Enum") > enums && Page->GetModel()->rowCount() == 5; }));
    QCOMPARE(Page->GetListView()->currentIndex().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 102);
    // Gone: the first row takes over.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"),
                          QJsonObject{{"transactions", QJsonArray{HistTransaction(1), HistTransaction(3)}}})
                 .isNull());
    Page->SlotRefreshPage();
    QVERIFY(StoreTest::WaitFor([&] { return Page->GetModel()->rowCount() == 2 && !Page->GetStore()->IsLoading(); }));
    QCOMPARE(Page->GetListView()->currentIndex().row(), 0);
    // The fallback also replaces the remembered number: of the two records left, 103 is the newer
    // and so the first row, and the old 102 is forgotten.
    QCOMPARE(Page->GetRememberedTransaction(), 103);
}

// Only one case lets the list move: the first page, at its top, with the pointer away. A pointer
// on a row, a scrolled list or a later page is each enough to hold the rows in place.
void TestTransHistoryPage::rowsStayUnderThePointer_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("pointerOnList");
    QTest::addColumn<int>("scrolled");
    QTest::addColumn<bool>("heldInPlace");
    QTest::newRow("pointer on a row") << 0 << true << 0 << true;
    QTest::newRow("pointer on a row of the scrolled list") << 0 << true << 150 << true;
    QTest::newRow("scrolled list, pointer away") << 0 << false << 150 << true;
    QTest::newRow("top of the list, pointer away: new rows show") << 0 << false << 0 << false;
    QTest::newRow("second page, pointer on a row") << 1 << true << 0 << true;
    QTest::newRow("second page at its top, pointer away") << 1 << false << 0 << true;
    QTest::newRow("second page scrolled, pointer away") << 1 << false << 150 << true;
}

// Receipts pushed in above do not move the row the operator points at or reads: a click aimed
// at it still lands on it. On a later page the rows pushed off the page before come in at its
// top, and they are no news: that page holds still wherever it stands.
void TestTransHistoryPage::rowsStayUnderThePointer()
{
    QFETCH(int, page);
    QFETCH(bool, pointerOnList);
    QFETCH(int, scrolled);
    QFETCH(bool, heldInPlace);
    // The second page needs more than 50 records to exist and enough rows of its own to scroll by
    // 150. With 120 stored it is a full page of 50.
    const int stored = page == 0 ? 30 : 120;
    QVERIFY(OpenPage(HistMorning(stored)));
    if (page > 0) {
        Page->GetCategoryPage()->SetCurrentPage(page);
        Page->SlotRefreshPage();
        // Pages count from 0. With 120 records the first page shows 220 down to 171, so the second
        // starts at 100 + 120 - 50 = 170. Waiting for that number proves that the new page is in
        // the model and not still the old one.
        const int top = 100 + stored - 50 * page;
        QVERIFY(StoreTest::WaitFor([&] {
            return !Page->GetStore()->IsLoading() &&
                   Page->GetModel()->index(0, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt() == top;
        }));
        StoreTest::Settle(50);
    }
    UlvoListView* list = Page->GetListView();
    list->verticalScrollBar()->setValue(scrolled);
    // A scroll bar clamps what it is given, so this check fails if the list is too short to scroll
    // that far. Without it the "scrolled" cases could quietly run at another position.
    QCOMPARE(list->verticalScrollBar()->value(), scrolled);
    const QPoint aim(list->viewport()->width() / 2, 100);
    // The pointer is really moved, either onto the row at the aim or to a point far outside the
    // list. It is placed before the reload, because that is the state the page has to respect
    // while the rows come in.
    QCursor::setPos(pointerOnList ? list->viewport()->mapToGlobal(aim) : QPoint(-500, -500));
    const int aimed = list->indexAt(aim).data(TRANS_ROLE_TRANSACTION_ID).toInt();
    const int firstShown = list->indexAt(QPoint(1, 1)).data(TRANS_ROLE_TRANSACTION_ID).toInt();
    // A point below the last row has no index and reads as 0. Both readings could then be 0 before
    // and after the reload, and the comparison at the end would prove nothing.
    QVERIFY(aimed > 0);
    QVERIFY(!StoreTest::Server()
                 .Control(
                     QStringLiteral("pos-site"),
                     QJsonObject{{"transactions", QJsonArray{HistTransaction(stored + 1), HistTransaction(stored + 2)}},
                                 {"append", true}})
                 .isNull());
    Page->SlotRefreshPage();
    // Two new records shift every page by two. On the second page the top goes from 170 to 172, as
    // 172 and 171 move over from the first page; on the first page, with 30 stored, it goes from
    // 130 to 132.
    const int topAfter = 100 + stored + 2 - 50 * page;
    QVERIFY(StoreTest::WaitFor([&] {
        return !Page->GetStore()->IsLoading() &&
               Page->GetModel()->index(0, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt() == topAfter;
    }));
    StoreTest::Settle(50);
    // The reload must stay on the chosen page; otherwise the row checks would look at other
    // records.
    QCOMPARE(Page->GetCategoryPage()->GetCurrentPage(), page);
    // Two points are compared, the aimed row and the first visible one, so that a row which holds
    // its place while the rows around it change is noticed as well.
    if (heldInPlace) {
        QCOMPARE(list->indexAt(aim).data(TRANS_ROLE_TRANSACTION_ID).toInt(), aimed);
        QCOMPARE(list->indexAt(QPoint(1, 1)).data(TRANS_ROLE_TRANSACTION_ID).toInt(), firstShown);
    } else {
        QCOMPARE(list->indexAt(QPoint(1, 1)).data(TRANS_ROLE_TRANSACTION_ID).toInt(), topAfter);
    }
}

void TestTransHistoryPage::newReceiptsShowAtTheTop_data()
{
    QTest::addColumn<bool>("pointerOnList");
    QTest::newRow("clicked row, pointer away") << false;
    QTest::newRow("clicked row under the pointer, then the pointer leaves") << true;
}

// Page 1 at its top, one row clicked near the bottom: receipts that come in later show at the
// top (once the pointer is off the list), and the clicked one stays the current row.
void TestTransHistoryPage::newReceiptsShowAtTheTop()
{
    QFETCH(bool, pointerOnList);
    const int stored = 30;
    QVERIFY(OpenPage(HistMorning(stored)));
    UlvoListView* list = Page->GetListView();
    QCOMPARE(list->verticalScrollBar()->value(), 0);
    // Aims 20 pixels above the lower edge. Five new rows on top push a row there out of view, so
    // keeping it in place and showing the newest rows can't both happen, and the test sees which
    // of the two the list chose.
    const QPoint aim(list->viewport()->width() / 2, list->viewport()->height() - 20);
    const QModelIndex clicked = list->indexAt(aim);
    QVERIFY(clicked.isValid());
    const int clickedId = clicked.data(TRANS_ROLE_TRANSACTION_ID).toInt();
    // Both calls are needed to stand in for a click: the first sets the view's current row, the
    // second tells the page which transaction to remember.
    list->setCurrentIndex(clicked);
    Page->SlotItemClicked(clicked);
    QCursor::setPos(pointerOnList ? list->viewport()->mapToGlobal(aim) : QPoint(-500, -500));
    QJsonArray later;
    for (int id = stored + 1; id <= stored + 5; ++id)
        later.append(HistTransaction(id));
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"), QJsonObject{{"transactions", later}, {"append", true}})
                 .isNull());
    Page->SlotRefreshPage();
    // Ids 31 to 35 are added to the 30 stored ones, so the newest transaction is 135.
    const int newest = 100 + stored + 5;
    QVERIFY(StoreTest::WaitFor([&] {
        return !Page->GetStore()->IsLoading() &&
               Page->GetModel()->index(0, 0).data(TRANS_ROLE_TRANSACTION_ID).toInt() == newest;
    }));
    StoreTest::Settle(50);
    if (pointerOnList) {
        // While the pointer is on it, the row it points at holds still.
        QCOMPARE(list->indexAt(aim).data(TRANS_ROLE_TRANSACTION_ID).toInt(), clickedId);
        // Moves the pointer away and hands the list its leave event directly instead of waiting
        // for the window system to send one. sendEvent returns after the event has been handled,
        // so the check that follows can expect the new rows at the top at once.
        QCursor::setPos(QPoint(-500, -500));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(list, &leave);
    }
    QCOMPARE(list->indexAt(QPoint(1, 1)).data(TRANS_ROLE_TRANSACTION_ID).toInt(), newest);
    // The rows moved, but the choice did not: the clicked transaction is still current and
    // remembered although it now stands five rows further down.
    QCOMPARE(list->currentIndex().data(TRANS_ROLE_TRANSACTION_ID).toInt(), clickedId);
    QCOMPARE(Page->GetRememberedTransaction(), clickedId);
}

void TestTransHistoryPage::emptySiteShowsTheHint()
{
    QVERIFY(OpenPage(QJsonArray()));
    // The page may open before the hint appears, since an empty model already has the 0 rows
    // OpenPage waits for.
    QVERIFY(StoreTest::WaitFor([this] { return Page->IsHintShown(); }));
}

// The record's server decides: hbId 0 is the one the page shows, 7 is not. A "refresh" mark
// overrides that and reloads even for server 7, and there the records come as an object with keys
// instead of an array. A device push is ignored even with hbId 0, as its outer key is a different
// one.
void TestTransHistoryPage::pushesReloadWhenRelevant_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("record of this server")
        << R"({"transactionsLogUpdate": {"transactionslog": [{"hbId": 0, "status": 1}]}})" << true;
    QTest::newRow("record of another server")
        << R"({"transactionsLogUpdate": {"transactionslog": [{"hbId": 7}]}})" << false;
    QTest::newRow("refresh") << R"({"transactionsLogUpdate": {"transactionslog": {"x": {"hbId": 7, "refresh": true}}}})"
                             << true;
    QTest::newRow("device push") << R"({"POSUpdate": {"transactionslog": [{"hbId": 0}]}})" << false;
}

void TestTransHistoryPage::pushesReloadWhenRelevant()
{
    QFETCH(QString, message);
    QFETCH(bool, reloads);
    QVERIFY(OpenPage());
    // Each reload sends one CountByCategory request, which makes its count a measure of how often
    // the page reloaded.
    const int counts = HistRequestCount("CountByCategory");
    // The message goes straight to the notifier, so no socket is involved and the test does not
    // depend on delivery by the server.
    WebSocketNotifier::Instance()->DispatchMessage(StoreTest::J(message));
    if (reloads) {
        QVERIFY(StoreTest::WaitFor([&] { return HistRequestCount("CountByCategory") == counts + 1; }));
        // Waiting for the count to rise would miss a second reload that follows a little later.
        // The extra time and the repeated check make sure that one push leads to exactly one
        // reload.
        StoreTest::Settle(200);
        QCOMPARE(HistRequestCount("CountByCategory"), counts + 1);
    } else {
        // That nothing happens can't be waited for, so the test gives a reload 300 ms to show up
        // and then expects the old count.
        StoreTest::Settle(300);
        QCOMPARE(HistRequestCount("CountByCategory"), counts);
    }
}

// The menus depend on whether something is selected and on the privileges, the two items on the
// lock state of the selection. Locking needs at least one unlocked row and unlocking at least one
// locked row, so the mixed selection of 101 and 102 enables both.
void TestTransHistoryPage::menusFollowSelectionAndPrivileges_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<qint64>("refused");
    QTest::addColumn<bool>("lockMenu");
    QTest::addColumn<bool>("deleteMenu");
    QTest::addColumn<bool>("reportMenu");
    QTest::addColumn<bool>("lockSelected");
    QTest::addColumn<bool>("unlockSelected");
    QTest::newRow("nothing selected") << QList<int>{} << qint64(0) << false << false << false << false << false;
    QTest::newRow("one unlocked") << QList<int>{101} << qint64(0) << true << true << true << true << false;
    QTest::newRow("only locked") << QList<int>{102} << qint64(0) << true << true << true << false << true;
    QTest::newRow("mixed") << QList<int>{101, 102} << qint64(0) << true << true << true << true << true;
    QTest::newRow("no report privilege") << QList<int>{101} << HistRefused({57}) << true << true << false << true
                                         << false;
    // Refused privileges switch off the menus but not the items in them: the lock item of the
    // unlocked row 101 still reads as enabled while its menu is not.
    QTest::newRow("no lock or delete privilege")
        << QList<int>{101} << HistRefused({55, 56}) << false << false << true << true << false;
}

void TestTransHistoryPage::menusFollowSelectionAndPrivileges()
{
    QFETCH(QList<int>, selected);
    QFETCH(qint64, refused);
    // Set before the page opens, so the page starts with these privileges. The administrator info
    // from init is replaced for this data row only, since init runs again before the next.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 2}, {QStringLiteral("inaAdvancedPriv"), refused}});
    QVERIFY(OpenPage());
    Select(selected);
    // QTEST compares with the named column of the current data row, so a failure shows which menu
    // or item was wrong for which selection.
    QTEST(Page->GetLockMenu()->isEnabled(), "lockMenu");
    QTEST(Page->GetDeleteMenu()->isEnabled(), "deleteMenu");
    QTEST(Page->GetReportMenu()->isEnabled(), "reportMenu");
    QTEST(Page->GetActionItem(TransHistoryPage::LOCK_SELECTED)->isEnabled(), "lockSelected");
    QTEST(Page->GetActionItem(TransHistoryPage::UNLOCK_SELECTED)->isEnabled(), "unlockSelected");
    // Off the server list the all-scope items are there.
    QVERIFY(Page->GetActionItem(TransHistoryPage::DELETE_ALL)->isEnabled());
}

void TestTransHistoryPage::lockSendsTheSelectedPairs()
{
    QVERIFY(OpenPage());
    Select({103, 101});
    // Taken before the click, so a reload that starts as soon as the command is answered is still
    // counted.
    const int counts = HistRequestCount("CountByCategory");
    Page->GetActionItem(TransHistoryPage::LOCK_SELECTED)->click();
    QVERIFY(StoreTest::WaitFor([] { return HistRequestCount("Lock") == 1; }));
    const QJsonObject sent = HistLastParams("Lock");
    QCOMPARE(sent["hbId"].toInt(), 0);
    // The pairs travel as JSON text inside a string parameter, so they need a second parse. Each
    // pair names the transaction and its device, here 103 and 101, both of device 1.
    const QJsonArray pairs = QJsonDocument::fromJson(sent["filterIds"].toString().toUtf8()).array();
    QCOMPARE(pairs.size(), 2);
    QCOMPARE(pairs[0].toObject()["transaction_id"].toInt(), 103);
    QCOMPARE(pairs[1].toObject()["transaction_id"].toInt(), 101);
    QCOMPARE(pairs[0].toObject()["pos_id"].toInt(), 1);
    // The lock has to show without any action of the operator: first the page reloads by itself,
    // then the row of 101 carries the lock from the server. The row is looked up on each try
    // because the reload replaces it.
    QVERIFY(StoreTest::WaitFor([&] { return HistRequestCount("CountByCategory") > counts; }));
    QVERIFY(StoreTest::WaitFor([this] { return RowOfTransaction(101).data(TRANS_ROLE_LOCK).toBool(); }));
}

void TestTransHistoryPage::deleteAsksFirst()
{
    QVERIFY(OpenPage());
    Select({101});
    Page->GetActionItem(TransHistoryPage::DELETE_SELECTED)->click();
    QVERIFY(Page->GetLastMessage());
    // The answers are given by emitting the box's signals, so no button has to be found and
    // clicked. After "no" the test waits a moment and then expects that no request has left.
    emit Page->GetLastMessage()->SigNoClicked();
    StoreTest::Settle(200);
    QCOMPARE(HistRequestCount("Delete"), 0);
    Page->GetActionItem(TransHistoryPage::DELETE_SELECTED)->click();
    QVERIFY(Page->GetLastMessage());
    emit Page->GetLastMessage()->SigYesClicked();
    QVERIFY(StoreTest::WaitFor([] { return HistRequestCount("Delete") == 1; }));
    // The page reloads after the command: of the four transactions only 101 is gone.
    QVERIFY(StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 3; }));
    // The category scope carries the filter's parameters of that moment.
    Page->SlotDeleteCateg();
    QVERIFY(Page->GetLastMessage());
    emit Page->GetLastMessage()->SigYesClicked();
    QVERIFY(StoreTest::WaitFor([] { return HistRequestCount("Delete") == 2; }));
    QCOMPARE(HistLastParams("Delete")["needMask"].toBool(true), false);
    // The category command describes its target through the filter's parameters and not through a
    // list of pairs. Ids sent along with it would narrow the delete to single transactions.
    QVERIFY(!HistLastParams("Delete").contains("filterIds"));
    // The locked one stays.
    QVERIFY(StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 1; }));
}

// A command goes to one server at a time, so a selection that spans two servers must be split into
// one request for each.
void TestTransHistoryPage::selectionOfTwoServersGoesToEach()
{
    QJsonArray records = HistMorning(2);
    // Number 105 belongs to server 3 and device 2; 101 and 102 belong to server 0.
    records.append(HistTransaction(5, 1, false, 3, 2));
    // The test site lists every server's records when asked for hbId -1.
    QVERIFY(OpenPage(QJsonArray()));
    QVERIFY(HistStoreSite(records));
    QStandardItemModel* model = Page->GetModel();
    // The model is filled by hand so that rows of two servers stand in one list, using the same
    // fill function as the records' normal way into an item. The old rows are removed first, so
    // that rows 0 to 2 are exactly these three records. appendRow hands the item over to the
    // model, so it is not deleted here.
    model->removeRows(0, model->rowCount());
    for (const QJsonValue& value : records) {
        auto* item = new QStandardItem;
        FillTransactionItem(item, StoreTest::J(QString::fromUtf8(QJsonDocument(value.toObject()).toJson())));
        model->appendRow(item);
    }
    QItemSelectionModel* selection = Page->GetListView()->selectionModel();
    for (int row = 0; row < 3; ++row)
        selection->select(model->index(row, 0), QItemSelectionModel::Select);
    Page->SlotUnlockSelected();
    // Three selected rows give two requests, since the two rows of server 0 share one. Server 3
    // gets its request although 105 is not locked, so the rows are grouped by server and an
    // unlocked one does not drop its server.
    QVERIFY(StoreTest::WaitFor([] { return HistRequestCount("Unlock") == 2; }));
    const QJsonArray sent = StoreTest::Server().Requests(kHistApi, QStringLiteral("Unlock"));
    QSet<int> servers;
    for (const QJsonValue& request : sent)
        servers.insert(request.toObject()["params"].toObject()["hbId"].toInt());
    // A set is compared because the order of the requests does not matter, only that both servers
    // are reached.
    QCOMPARE(servers, (QSet<int>{0, 3}));
}

void TestTransHistoryPage::actionTextsFollowTheConditionBar()
{
    QVERIFY(OpenPage());
    QCOMPARE(Page->GetActionItem(TransHistoryPage::LOCK_ALL)->text(),
             GetTextByKey(QStringLiteral("event_archive_lock_all")));
    // A shown filter result switches the scope texts to the filtered ones.
    Page->GetConditionBar()->show();
    // The texts depend on whether the condition bar is shown, so they are worked out again once
    // its state has changed.
    Page->RefreshActionTexts();
    QCOMPARE(Page->GetActionItem(TransHistoryPage::LOCK_ALL)->text(),
             GetTextByKey(QStringLiteral("event_archive_lock_filtered")));
    QCOMPARE(Page->GetActionItem(TransHistoryPage::DELETE_CATEG)->text(),
             GetTextByKey(QStringLiteral("event_delete_filtered_category")));
    // Clearing the result has to bring the unfiltered texts back by itself; the test makes no
    // refresh call here.
    Page->SlotClearFilterResult();
    QCOMPARE(Page->GetActionItem(TransHistoryPage::LOCK_ALL)->text(),
             GetTextByKey(QStringLiteral("event_archive_lock_all")));
}

// The task is built by a static function from the parameters and a number, so no page is needed.
void TestTransHistoryPage::reportTask()
{
    TimeInfo* time = GlobalStore::GetTimeInfo();
    QVERIFY(time);
    // The offset expected below comes from the server's zone and clock, so the zone is fixed
    // first.
    time->ParseHbTimeZone(QStringLiteral("Shanghai"));
    Json::Value params(Json::objectValue);
    params["hbId"] = 2;
    params["filterIds"] = "[]";
    const DownloadTaskInfo task = TransHistoryPage::MakeReportTask(params, 3);
    QCOMPARE(task.FileType, int(DOWNLOAD_FILE_TRANSACTION));
    QCOMPARE(task.FileName, QStringLiteral("tq_transactionlog.html"));
    // The size follows from the number passed in: 3 × 4096 = 12288 bytes.
    QCOMPARE(task.FileSizeByte, qint64(12288));
    QCOMPARE(task.HbId, 2);
    // The parameters given are carried over unchanged and the time zone offset is added to them.
    QCOMPARE(task.JsonParams["filterIds"].asString(), std::string("[]"));
    QCOMPARE(task.JsonParams["timezoneOffset"].asInt(), time->GetUtcOffsetMinutes(time->GetServerNow(), false));
    // The display zone's offset in minutes: 480 when it is the server's Shanghai zone.
    if (time->GetDisplayZone().id().contains("Shanghai"))
        QCOMPARE(task.JsonParams["timezoneOffset"].asInt(), 480);
}

// An entry contributes to the parameters only while it is switched on. The test first looks at the
// untouched filter and then switches on two entries.
void TestTransHistoryPage::filterParams()
{
    QVERIFY(OpenPage());
    TransHistoryFilter* filter = Page->GetFilter();
    Json::Value plain = filter->GetFilterParams();
    // The names come back sorted, so the whole list can be compared. That also proves that no
    // entry which is switched off has added a key of its own.
    QCOMPARE(plain.getMemberNames(),
             (std::vector<std::string>{"blTotalCntOnly", "hbId", "keywordHbId", "needMask", "srcType"}));
    QCOMPARE(plain["needMask"].asBool(), false);
    filter->SetEntryOn(filter->GetStatusCombo(), true);
    filter->GetStatusCombo()->setCurrentIndex(1);
    filter->SetEntryOn(filter->GetKeywordEdit(), true);
    filter->GetKeywordEdit()->setText(QStringLiteral("MILK"));
    const Json::Value set = filter->GetFilterParams();
    // The combo box sends the value behind its entry and not the index: the entry at index 1
    // stands for status 2, which HistMorning gives to each third record.
    QCOMPARE(set["filterStatus"].asInt(), 2);
    QCOMPARE(set["filterKeyword"].asString(), std::string("MILK"));
    QCOMPARE(filter->GetKeywordEdit()->maxLength(), 64);
}

void TestTransHistoryPage::filterDevicesKeepTheirChecks()
{
    QVERIFY(OpenPage());
    TransHistoryFilter* filter = Page->GetFilter();
    // A device's check mark is kept as a bool under the display role of column 0, and not under
    // Qt's check state role. Both the reading and the clearing of marks in these tests go through
    // it.
    QStandardItemModel* model = filter->GetDeviceList()->GetSourceModel();
    std::vector<FilterCamList::CamRow> rows;
    for (int id : {4, 7, 9}) {
        FilterCamList::CamRow row;
        row.camId = id;
        row.serverId = 256;
        row.name = QStringLiteral("Till %1").arg(id);
        // Device 7 starts unchecked, so the parameter must name 4 and 9 only.
        row.blChecked = id != 7;
        rows.push_back(row);
    }
    filter->GetDeviceList()->SetCameras(rows);
    // With the entry switched off, the devices would not appear in the parameters whatever their
    // marks say.
    filter->SetEntryOn(filter->GetDeviceList(), true);
    QCOMPARE(QString::fromStdString(filter->GetFilterParams()["filterIds"].asString()),
             QStringLiteral(R"([{"pos_id":4},{"pos_id":9}])"));
    // Every row unchecked: no device restriction is sent.
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, 0), false, Qt::DisplayRole);
    // An empty selection counts as no restriction, so the key is left out altogether instead of
    // being sent as an empty list.
    QVERIFY(!filter->GetFilterParams().isMember("filterIds"));
}

// The device list shows the chosen server's POS devices as the store holds them: a POSUpdate
// push adds a new device checked, keeps the operator's marks and drops a removed device.
void TestTransHistoryPage::filterDevicesFollowThePushes()
{
    const auto device = [](int id, int hbId) {
        return QJsonObject{
            {"id", id}, {"hb_id", hbId}, {"id_on_rec_server", id}, {"name", QStringLiteral("Till %1").arg(id)}};
    };
    // Replaces the reply to the device request: devices 4 and 7 are on server 0, device 20 is on
    // server 2 and must never show up in this page's list.
    QVERIFY(StoreTest::Server().AddFixture(
        {{"api", "ULVO.Tarnwatch.Transactions.Device"},
         {"method", "Enum"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"data", QJsonArray{device(4, 0), device(7, 0), device(20, 2)}}}}}}}));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    // The source list is global and may still hold devices of an earlier test. It is cleared and
    // loaded again before the page opens, so the filter starts from these three devices.
    sources->Clear();
    sources->SlotUpdateDevList();
    QVERIFY(StoreTest::WaitFor([sources] { return sources->GetAllServers().posDevices.size() == 3; }));
    QVERIFY(OpenPage());
    TransHistoryFilter* filter = Page->GetFilter();
    QStandardItemModel* model = filter->GetDeviceList()->GetSourceModel();
    // Writes the rows as one line, such as "4,7 unchecked,9", so that one comparison covers which
    // devices are listed, their order and their marks.
    const auto rows = [model] {
        QStringList listed;
        for (int row = 0; row < model->rowCount(); ++row)
            listed << QStringLiteral("%1%2")
                          .arg(model->index(row, 0).data(FilterCamList::CamIdRole).toInt())
                          .arg(model->index(row, 0).data(Qt::DisplayRole).toBool() ? "" : " unchecked");
        return listed.join(QLatin1Char(','));
    };
    QCOMPARE(rows(), QStringLiteral("4,7"));
    // Row 1 is device 7. Its cleared mark is what the pushes below must not touch.
    model->setData(model->index(1, 0), false, Qt::DisplayRole);
    // A push's few devices change their rows in place; the list is not built again.
    const int builds = filter->GetDeviceListBuilds();
    // Turns the Qt JSON into the value type the notifier takes and delivers it directly, the way a
    // message from the server would be passed on.
    const auto push = [](const QJsonArray& status) {
        Json::Value message;
        Parse(QJsonDocument(QJsonObject{{"POSUpdate", QJsonObject{{"POSStatus", status}}}})
                  .toJson(QJsonDocument::Compact)
                  .toStdString(),
              message, false);
        WebSocketNotifier::Instance()->DispatchMessage(message);
    };
    // Two devices are pushed but only 9 joins the list, checked and at the end. Device 21 belongs
    // to server 2.
    push({QJsonObject{{"updateData", device(9, 0)}}, QJsonObject{{"updateData", device(21, 2)}}});
    // The list may follow a push with some delay, so these checks are retried until they hold or
    // the time runs out.
    QTRY_COMPARE(rows(), QStringLiteral("4,7 unchecked,9"));
    push({QJsonObject{{"delData", device(4, 0)}}});
    QTRY_COMPARE(rows(), QStringLiteral("7 unchecked,9"));
    // A renamed device keeps its row and its mark; only the name changes.
    QJsonObject renamed = device(7, 0);
    renamed["name"] = QStringLiteral("Front till");
    push({QJsonObject{{"updateData", renamed}}});
    // With 4 removed, device 7 now stands in row 0. Column 1 holds the name, and the tooltip has
    // to change along with it.
    QTRY_COMPARE(model->index(0, 1).data(Qt::DisplayRole).toString(), QStringLiteral("Front till"));
    QCOMPARE(model->index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("Front till"));
    QCOMPARE(rows(), QStringLiteral("7 unchecked,9"));
    QCOMPARE(filter->GetDeviceListBuilds(), builds);
    // Changes that come from the server are not the operator's, so they must not leave the list
    // marked as having something to apply.
    QVERIFY(!filter->GetDeviceList()->IsDirty());
    // Many new devices at once join in place too, the marks kept: the list is not built again.
    QJsonArray many;
    // Ids 100 to 169 are 70 new devices; together with 7 and 9 they make the 72 rows expected
    // below.
    for (int id = 100; id < 170; ++id)
        many.append(QJsonObject{{"updateData", device(id, 0)}});
    push(many);
    QTRY_COMPARE(model->rowCount(), 72);
    QCOMPARE(filter->GetDeviceListBuilds(), builds);
    QVERIFY(rows().startsWith(QStringLiteral("7 unchecked,9,100,101,")));
    // Empties the global source list, so that its devices don't reach the tests that come after.
    sources->Clear();
}

void TestTransHistoryPage::detailNavigation()
{
    QVERIFY(OpenPage(HistMorning(3)));
    auto* detail = new TransDetailWin;
    // Goes null when the window is deleted elsewhere, for example on closing. The delete at the
    // end is then a delete of null, which does nothing.
    QPointer<TransDetailWin> guard(detail);
    detail->ShowTransaction(Page->GetModel()->index(0, 0));
    QCOMPARE(detail->size(), QSize(544, 390));
    // Newest first: 103 (canceled) on top, then 102 and 101.
    QVERIFY(!detail->GetNextButton()->isEnabled());
    QVERIFY(detail->GetPreviousButton()->isEnabled());
    // isVisibleTo asks whether the label would show together with its window, so the answer does
    // not depend on whether the window itself is on the screen.
    QVERIFY(detail->GetStatusLabel()->isVisibleTo(detail));
    QVERIFY(detail->GetStatusLabel()->text().contains(
        GetTextByKey(QStringLiteral("transactions_transactions_canceled_desc"))));
    detail->SlotPrevious();
    QCOMPARE(detail->GetShownRow().row(), 1);
    // Transaction 102 has status 1, so the line about the cancellation has to disappear when the
    // window steps on to it.
    QVERIFY(!detail->GetStatusLabel()->isVisibleTo(detail));
    detail->SlotPrevious();
    // The second step reached 101, the oldest, so the buttons have changed roles.
    QVERIFY(!detail->GetPreviousButton()->isEnabled());
    QVERIFY(detail->GetNextButton()->isEnabled());
    detail->SlotNext();
    detail->SlotNext();
    QCOMPARE(detail->GetShownRow().row(), 0);
    QSignalSpy plays(detail, &TransDetailWin::SigPlay);
    detail->SlotPlay();
    QCOMPARE(plays.count(), 1);
    delete guard.data();
}

// The window must hold on to the transaction and not to the row. A reload replaces the rows, which
// leaves it without a valid row until it has found its transaction again.
void TestTransHistoryPage::detailFollowsItsTransaction()
{
    QVERIFY(OpenPage(HistMorning(3)));
    auto* detail = new TransDetailWin;
    QPointer<TransDetailWin> guard(detail);
    detail->ShowTransaction(RowOfTransaction(102));
    QCOMPARE(detail->GetShownRow().row(), 1);
    // A reload puts a newer transaction on top: the window still shows 102, now one row down.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"),
                          QJsonObject{{"transactions", QJsonArray{HistTransaction(8)}}, {"append", true}})
                 .isNull());
    Page->SlotRefreshPage();
    QVERIFY(StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 4 && !Page->GetStore()->IsLoading(); }));
    // Waiting for the store is not enough, as the window may look its transaction up a little
    // later than the model is filled.
    QVERIFY(StoreTest::WaitFor([&] { return detail->GetShownRow().isValid(); }));
    QCOMPARE(detail->GetShownRow().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 102);
    // The list now reads 108, 103, 102, 101, so 102 has moved from row 1 to row 2.
    QCOMPARE(detail->GetShownRow().row(), 2);
    QSignalSpy plays(detail, &TransDetailWin::SigPlay);
    detail->SlotPlay();
    QCOMPARE(plays.count(), 1);
    // The signal carries the row to play. It has to be the one found after the reload; an index
    // kept from before would no longer point at 102.
    QCOMPARE(plays.first().first().value<QModelIndex>().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 102);
    // Deleted on the server: the window says so and neither steps nor plays from it.
    QVERIFY(!StoreTest::Server()
                 .Control(QStringLiteral("pos-site"),
                          QJsonObject{{"transactions", QJsonArray{HistTransaction(1), HistTransaction(3)}}})
                 .isNull());
    Page->SlotRefreshPage();
    QVERIFY(StoreTest::WaitFor([&] { return detail->IsTransactionGone(); }));
    QVERIFY(detail->GetStatusLabel()->text().contains(GetTextByKey(QStringLiteral("tq_common_object_not_exist"))));
    QVERIFY(!detail->GetPlayButton()->isEnabled());
    // The slot is called directly, past the disabled button, so it has to refuse by itself. The
    // spy's count stays at the 1 from before.
    detail->SlotPlay();
    QCOMPARE(plays.count(), 1);
    delete guard.data();
}

void TestTransHistoryPage::rowWithoutCameraPlaysAndOffersItsActions_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QStringList>("entries");
    // The expected entries are looked up by the same keys as texts of the interface, so the test
    // does not depend on the language in use.
    const QString del = GetTextByKey(QStringLiteral("tq_common_common_delete"));
    const QString lock = GetTextByKey(QStringLiteral("tq_common_common_lock"));
    const QString unlock = GetTextByKey(QStringLiteral("tq_common_common_unlock"));
    QTest::newRow("unlocked: delete and lock") << false << QStringList{del, lock};
    QTest::newRow("locked: unlock") << true << QStringList{unlock};
}

// A transaction of a till without a paired camera (no camera, no recording) is a row like
// any other: a click on its thumbnail opens the player, which replays its text, and its menu
// holds the row actions that can act on it.
void TestTransHistoryPage::rowWithoutCameraPlaysAndOffersItsActions()
{
    QFETCH(bool, locked);
    QFETCH(QStringList, entries);
    QVERIFY(OpenPage(QJsonArray{HistTransaction(1), HistTransaction(2, 1, locked)}));
    const QModelIndex row = RowOfTransaction(102);
    QVERIFY(row.isValid());
    // The record has no camera or recording fields, and the roles for them read as 0. This secures
    // the starting point of the test.
    QCOMPARE(row.data(TRANS_ROLE_CAMERA_ID).toInt(), 0);
    QCOMPARE(row.data(TRANS_ROLE_EVENT_ID).toInt(), 0);
    UlvoListView* list = Page->GetListView();
    QSignalSpy played(Page.get(), &TransHistoryPage::SigOpenPlayer);
    // The thumbnail is at the left of the row, and this point is taken to lie inside it. The mouse
    // then comes from 300 pixels further right, so the list sees the pointer enter the thumbnail.
    const QPoint thumbnail = list->visualRect(row).topLeft() + QPoint(40, 33);
    // The pointer arrives from beside the row, as a hand would bring it.
    QTest::mouseMove(list->viewport(), thumbnail + QPoint(300, 0));
    QTest::mouseMove(list->viewport(), thumbnail);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, thumbnail);
    // The simulated click is handled before the call returns, so the player signal can be checked
    // right away.
    QCOMPARE(played.count(), 1);
    QCOMPARE(played.first().at(0).toModelIndex().data(TRANS_ROLE_TRANSACTION_ID).toInt(), 102);

    // The menu opens on the chosen row with what can act on it.
    const QPoint text = list->visualRect(row).center();
    // A click on the text part chooses the row first, so the menu opens for a single selected row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, text);
    QCOMPARE(list->selectionModel()->selectedRows(0).size(), 1);
    QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, text);
    QTest::mouseRelease(list->viewport(), Qt::RightButton, Qt::NoModifier, text);
    UlvoContextMenu* menu = list->GetContextMenu();
    QVERIFY(menu);
    // The menu may open a little after the button is released, hence the retry.
    QTRY_VERIFY(menu->isVisible());
    QStringList shown;
    // Actions that do not apply are hidden but still exist as children of the menu, so only those
    // that would show with it are collected. Their order counts too, since the two lists are
    // compared as a whole.
    for (UlvoAction* action : menu->findChildren<UlvoAction*>())
        if (action->isVisibleTo(menu))
            shown << action->GetText();
    QCOMPARE(shown, entries);
    // Closes the pop-up, so that it does not take the mouse input of the next data row.
    menu->hide();
}

// The class is declared in this source file only, so other code gets its test object through this
// function. The object has no parent, and the caller owns it.
QObject* NewTestTransHistoryPage()
{
    return new TestTransHistoryPage;
}

// On opening, the device list holds the chosen server's POS devices in the store's order, each
// checked, built once and committed: nothing is pending and no device restriction is sent.
void TestTransHistoryPage::filterDevicesAtOpening_data()
{
    QTest::addColumn<QJsonArray>("devices");
    QTest::addColumn<QString>("listed");
    const auto device = [](int id, int hbId) {
        return QJsonObject{
            {"id", id}, {"hb_id", hbId}, {"id_on_rec_server", id}, {"name", QStringLiteral("Till %1").arg(id)}};
    };
    QTest::newRow("local devices") << QJsonArray{device(3, 0), device(5, 0), device(8, 0)}
                                   << QStringLiteral("3 Till 3,5 Till 5,8 Till 8");
    QTest::newRow("devices of other servers left out")
        << QJsonArray{device(2, 1), device(4, 0), device(6, 2), device(9, 0)} << QStringLiteral("4 Till 4,9 Till 9");
    QTest::newRow("no device of this server") << QJsonArray{device(2, 1)} << QString();
    // More devices than a list changes in place: the list is filled whole.
    QJsonArray many;
    QStringList manyListed;
    // Each third device goes to server 1, so 100 of the 150 are expected. arg() fills both places
    // of "%1 Till %1" with the same id, giving "1 Till 1", "2 Till 2", "4 Till 4" and so on.
    for (int id = 1; id <= 150; ++id) {
        many.append(device(id, id % 3 == 0 ? 1 : 0));
        if (id % 3 != 0)
            manyListed << QStringLiteral("%1 Till %1").arg(id);
    }
    QTest::newRow("a bigger site") << many << manyListed.join(QLatin1Char(','));
}

// A big site's devices are not made into rows with the page: the list is built once, when the
// pop-up first shows, and pushes before then cost nothing.
void TestTransHistoryPage::filterDevicesBuiltWhenFirstNeeded()
{
    QJsonArray devices;
    for (int id = 1; id <= 300; ++id)
        devices.append(QJsonObject{{"id", id}, {"hb_id", 0}, {"id_on_rec_server", id}, {"name", "Till"}});
    QVERIFY(StoreTest::Server().AddFixture(
        {{"api", "ULVO.Tarnwatch.Transactions.Device"},
         {"method", "Enum"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", devices}}}}}}));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    sources->Clear();
    sources->SlotUpdateDevList();
    QVERIFY(StoreTest::WaitFor([sources] { return sources->GetAllServers().posDevices.size() == 300; }));
    QVERIFY(OpenPage());
    TransHistoryFilter* filter = Page->GetFilter();
    // Only the counter is read up to this point. GetDeviceList is called after ShowFilter on
    // purpose; keep that order, as filterDevicesAtOpening finds the rows right after that call
    // without opening the pop-up.
    QCOMPARE(filter->GetDeviceListBuilds(), 0);
    Json::Value push;
    Parse(R"({"POSUpdate": {"POSStatus": [{"updateData": {"id": 301, "hb_id": 0, "name": "New till"}}]}})", push,
          false);
    WebSocketNotifier::Instance()->DispatchMessage(push);
    // The push has reached the store, which now holds 301 devices, while the counter below shows
    // that no rows were made for it.
    QTRY_COMPARE(sources->GetAllServers().posDevices.size(), 301);
    QCOMPARE(filter->GetDeviceListBuilds(), 0);
    filter->ShowFilter();
    QCOMPARE(filter->GetDeviceListBuilds(), 1);
    FilterCamList* list = filter->GetDeviceList();
    // The single build takes the store as it is at that moment, so the device pushed before is
    // among the 301 rows.
    QCOMPARE(list->GetSourceModel()->rowCount(), 301);
    QVERIFY(!list->IsDirty());
    // Its pop-up closed with nothing changed keeps the rows, which are not read back.
    const qint64 readBack = list->GetRowsReadBack();
    filter->HideFilter();
    QCOMPARE(filter->GetDeviceListBuilds(), 1);
    QCOMPARE(list->GetRowsReadBack(), readBack);
    QCOMPARE(list->GetSourceModel()->rowCount(), 301);
    sources->Clear();
}

void TestTransHistoryPage::filterDevicesAtOpening()
{
    QFETCH(QJsonArray, devices);
    QFETCH(QString, listed);
    QVERIFY(StoreTest::Server().AddFixture(
        {{"api", "ULVO.Tarnwatch.Transactions.Device"},
         {"method", "Enum"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"data", devices}}}}}}));
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    sources->Clear();
    sources->SlotUpdateDevList();
    // The store takes the devices of all servers, so the wait compares with the full number;
    // leaving the others out is the filter's work.
    QVERIFY(StoreTest::WaitFor([&] { return sources->GetAllServers().posDevices.size() == devices.size(); }));
    QVERIFY(OpenPage());
    TransHistoryFilter* filter = Page->GetFilter();
    FilterCamList* list = filter->GetDeviceList();
    const QStandardItemModel* model = list->GetSourceModel();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        // A check that fails inside the loop ends the test at that row, so each device has to be
        // checked, carry the same server id and repeat its name in the tooltip.
        QVERIFY(model->index(row, 0).data(Qt::DisplayRole).toBool());
        QCOMPARE(model->index(row, 0).data(FilterCamList::ServerIdRole).toInt(), 256);
        QCOMPARE(model->index(row, 1).data(Qt::ToolTipRole), model->index(row, 1).data(Qt::DisplayRole));
        rows << QStringLiteral("%1 %2")
                    .arg(model->index(row, 0).data(FilterCamList::CamIdRole).toInt())
                    .arg(model->index(row, 1).data(Qt::DisplayRole).toString());
    }
    QCOMPARE(rows.join(QLatin1Char(',')), listed);
    QVERIFY(!list->IsDirty());
    // All devices checked means no restriction, the same as none checked, so the applied
    // parameters must not name any device.
    QVERIFY(!filter->GetCommittedParams().isMember("filterIds"));
    // The list still follows the source: choosing it again keeps every row and builds nothing.
    const int builds = filter->GetDeviceListBuilds();
    // Choosing the source that is already set must neither add rows nor count as a build.
    filter->SetFilterSource(filter->GetSourceCombo()->CurrentData());
    QCOMPARE(model->rowCount(), rows.size());
    QCOMPARE(filter->GetDeviceListBuilds(), builds);
}

#include "TestTransHistoryPage.moc"
