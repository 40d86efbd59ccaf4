// The camera window against the test server's camera route over the global-stores cameras:
// activation, sorting, view-by, enable, disable and delete with their row flags, push
// messages, the button rules for selections and the per-camera app bar.
#include "main/app/Camera/ListWindow/CamAppIcon.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/Snapshot/CamListRoles.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Category/UlvoCategoryTreeWidget.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/GlobalStoreAccess.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/WebApiSend.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
const QString kListCameraApi = QStringLiteral("ULVO.Tarnwatch.Camera");

// The window's own calls: the filter panel's vendor list also calls "List", without
// "blGetSortInfo".
QJsonArray WindowCalls(const QString& method)
{
    // Calls are kept in the order the server logged them, which lets LastParams take the final one
    // as the newest. A method other than List passes unfiltered, since the first half of the
    // condition is already true for it.
    QJsonArray calls;
    for (const QJsonValue& call : CameraTest::Server().Requests(kListCameraApi, method))
        if (method != QLatin1String("List") || call.toObject()["params"].toObject().contains("blGetSortInfo"))
            calls.append(call);
    return calls;
}

// Reads the server's log and not a counter in the window, so a request counts once the server has
// it, even while its reply is pending. Tests that compare with a fixed number, such as 1 after
// Open(), need the log to start empty; the others note a count first and compare the difference.
int Calls(const QString& method)
{
    return WindowCalls(method).size();
}

QJsonObject LastParams(const QString& method)
{
    // With no matching call the result is an empty object, so a comparison on one of its keys
    // fails as an ordinary mismatch and last() is not called on an empty array.
    const QJsonArray calls = WindowCalls(method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

// Looks a camera up by its id each time, because a reload may replace the rows and leave an older
// index pointing nowhere or at another camera. data() on the invalid index returned for a missing
// camera converts to 0, the same as a row without flags, so a caller that must tell the two apart
// has to check isValid().
QModelIndex RowOf(QStandardItemModel* model, int camId)
{
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data(CAM_ROLE_ID).toInt() == camId)
            return model->index(row, 0);
    return QModelIndex();
}

// The row of a category entry in the window's tree; null when the tree has none.
QTreeWidgetItem* EntryRow(CamListWidget& window, const QString& key)
{
    // Just the top-level items are searched, so a key on a nested item is not found. The tree
    // pointer is tested in the loop condition, and a category without a tree therefore ends in the
    // null return.
    UlvoCategoryTreeWidget* tree = window.GetCategory()->GetTree();
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->data(CATEG_COL_KEY, Qt::UserRole).toString() == key)
            return tree->topLevelItem(i);
    return nullptr;
}

// The value -1 keeps a missing entry apart from one that counts 0 cameras; a wait for a count of
// at least 0 therefore means that the entry has appeared.
int EntryCount(CamListWidget& window, const QString& key)
{
    QTreeWidgetItem* row = EntryRow(window, key);
    return row ? row->data(CATEG_COL_COUNT, Qt::UserRole).toInt() : -1;
}

QString SelectedEntry(CamListWidget& window)
{
    return QString::fromStdString(window.GetCategory()->GetSelectedEntryJson()["id"].asString());
}

// A camUpdate push as the push channel hands it over: the source list reads it and tells the window.
void PushCameras(const Json::Value& data)
{
    // The frame is dispatched directly, without a socket. pushRewritesShownRowsWithoutReload reads
    // the changed row straight after this call, so it depends on the whole path from notifier to
    // row running before the call returns.
    Json::Value frame(Json::objectValue);
    frame["camUpdate"] = data;
    WebSocketNotifier::Instance()->DispatchMessage(frame);
}

// Puts the view in the state a user's selection would leave and then has the window work out its
// buttons and app bar. An empty list clears the selection but leaves the current index where it
// was.
void Select(CamListWidget& window, const QList<QModelIndex>& rows)
{
    QItemSelectionModel* selection = window.CurrentView()->selectionModel();
    selection->clearSelection();
    for (const QModelIndex& index : rows)
        selection->select(index, QItemSelectionModel::Select);
    // NoUpdate moves the current index without touching the selection just built; a selecting flag
    // here could reduce several rows to one.
    if (!rows.isEmpty())
        selection->setCurrentIndex(rows.first(), QItemSelectionModel::NoUpdate);
    window.SlotSelected();
}
} // namespace

// QtTest finds the private slots by name and runs init() and cleanup() around each test function,
// and around each data row where a _data slot supplies several. A new test therefore starts from
// the reset server and must not count on what an earlier one left behind.
class TestCamListWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void activationLoadsCountsThenAPage();
    void sortAndViewByChoices();
    void disableTwoFailsAndClearsTheirFlags();
    void deleteSendsOneRequestForTheSelection();
    void pendingRowsSettleWithoutAPush_data();
    void pendingRowsSettleWithoutAPush();
    void pushRewritesShownRowsWithoutReload();
    void pushOfAnotherPageCameraReloadsQuietly();
    void pushBeforeActivationChangesNothing();
    void thousandPushesInASecondCauseAFewLoads_data();
    void thousandPushesInASecondCauseAFewLoads();
    void groupViewFollowsTheServersGroups_data();
    void groupViewFollowsTheServersGroups();
    void pageMaskWhileAPageLoads_data();
    void pageMaskWhileAPageLoads();
    void buttonRules_data();
    void buttonRules();
    void appBarForSelections();

private:
    // The caller owns the window. It is a local of the test function, so it is destroyed before
    // cleanup() runs, also when a failed check returns early.
    std::unique_ptr<CamListWidget> Open();
};

void TestCamListWidget::init()
{
    // A failure in init() makes QtTest skip the test function, so no test runs against a server
    // that refused the reset. The stores are set first and the camera list second, the same order
    // groupViewFollowsTheServersGroups uses after it overrides the groups.
    QVERIFY(CameraTest::Reset());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("global-stores"), QJsonObject()).isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject()).isNull());
    // An administrator with every advanced right.
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
}

void TestCamListWidget::cleanup()
{
    // Launchers outlive the window that uses them, and those from appBarForSelections hold
    // references to that function's locals. They are dropped here, because cleanup() also runs
    // after a failed check, and a launcher left in place would write to variables that no longer
    // exist.
    for (int app = CAM_APP_EVENT_DETECTION; app < CAM_APP_COUNT; ++app)
        SetCamAppLauncher(app, nullptr);
    // Open requests are aborted before the deferred deletes are flushed, so objects that the abort
    // hands to deleteLater() go in the same pass and do not reach the next test.
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

std::unique_ptr<CamListWidget> TestCamListWidget::Open()
{
    // The tests read the model and the call counts right after this returns, with no wait of their
    // own, so it has to return with the first page already loaded.
    return CameraTest::OpenCameraWindow();
}

void TestCamListWidget::activationLoadsCountsThenAPage()
{
    auto window = Open();
    // The tester checks the model's signals and structure from here to the end of the function and
    // reports a breach as a test failure. It is declared after the window and so is destroyed
    // before the model it watches.
    QAbstractItemModelTester tester(window->GetModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(Calls(QStringLiteral("CountByCategory")), 1);
    QCOMPARE(Calls(QStringLiteral("List")), 1);
    const QJsonObject list = LastParams(QStringLiteral("List"));
    // Going through QVariant accepts both 0 and "0". QJsonValue::toInt() would give its default of
    // 0 for any string and hide a wrong start value.
    QCOMPARE(list["start"].toVariant().toInt(), 0);
    QCOMPARE(list["limit"].toVariant().toInt(), 50);
    QCOMPARE(list["sortInfo"].toString(), QStringLiteral("id,asc"));
    QCOMPARE(list["blFromCamList"].toVariant().toString(), QStringLiteral("true"));
    QCOMPARE(window->GetModel()->rowCount(), 50);
    // The first row is current and the rows are in creation order: server 0 first.
    QCOMPARE(window->CurrentView()->currentIndex().row(), 0);
    // Rows 0 and 49 are the two ends of the 50-row page. The creation sort key is a string, so the
    // comparison is by characters and not by number.
    const QString first = window->GetModel()->index(0, 0).data(CAM_ROLE_SORT_CREATION).toString();
    const QString last = window->GetModel()->index(49, 0).data(CAM_ROLE_SORT_CREATION).toString();
    QVERIFY2(first < last, qPrintable(first + " " + last));
    // Only the first activation loads.
    window->Activate();
    // A request that should not happen can't be waited for, so the test lets time pass first;
    // checking at once could miss a second load still on its way.
    CameraTest::Settle();
    QCOMPARE(Calls(QStringLiteral("List")), 1);
}

void TestCamListWidget::sortAndViewByChoices()
{
    // The List count runs through the whole test: 1 from Open(), 2 after the name sort, still 2
    // after repeating it, 3 after descending and 4 after the view by brand. A step added in
    // between shifts the numbers that follow.
    auto window = Open();
    window->SlotNameSort();
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("List")) == 2; }));
    QCOMPARE(LastParams(QStringLiteral("List"))["sortInfo"].toString(), QStringLiteral("name,asc"));
    // The log shows the request before the window has handled the reply. Waiting for the flags to
    // clear makes sure that the silence in the next step comes from the unchanged sort and not
    // from a load still running.
    QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0; }));
    // The sort in force sends nothing.
    window->SlotNameSort();
    CameraTest::Settle();
    QCOMPARE(Calls(QStringLiteral("List")), 2);
    // This changes the direction alone and the field stays as chosen before, so "name,asc" becomes
    // "name,desc".
    window->SlotSortDescending();
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("List")) == 3; }));
    QCOMPARE(LastParams(QStringLiteral("List"))["sortInfo"].toString(), QStringLiteral("name,desc"));
    QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0; }));
    const int counts = Calls(QStringLiteral("CountByCategory"));
    window->SlotViewBrand();
    QVERIFY(CameraTest::WaitFor([&] { return Calls(QStringLiteral("CountByCategory")) == counts + 1; }));
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("List")) == 4; }));
    QCOMPARE(window->GetCategoryKey(), QStringLiteral("cam_brand"));
}

void TestCamListWidget::disableTwoFailsAndClearsTheirFlags()
{
    // The fixture makes the server refuse Disable. That failed reply is what takes the flags back
    // to 0 below; after a success they would stay until a push or a reload.
    QVERIFY(CameraTest::Server().AddFixture(
        {{"api", kListCameraApi}, {"method", "Disable"}, {"handler", "camera_list_change"}, {"fail_code", 401}}));
    auto window = Open();
    QStandardItemModel* model = window->GetModel();
    QList<QModelIndex> rows;
    // Takes the first two cameras that are enabled and have status 1, the one buttonRules calls
    // normal, because the disable item must be on for the pair. The size check after the loop
    // fails the test if the page holds fewer.
    for (int row = 0; row < model->rowCount() && rows.size() < 2; ++row)
        if (model->index(row, 0).data(CAM_ROLE_ENABLED).toBool() &&
            model->index(row, 0).data(CAM_ROLE_STATUS).toInt() == 1)
            rows.append(model->index(row, 0));
    QCOMPARE(rows.size(), 2);
    Select(*window, rows);
    QVERIFY(window->GetDisableItem()->isEnabled());
    // The ids are read before the slot runs, since the later checks find the rows again by id and
    // don't rely on these indexes.
    const int a = rows[0].data(CAM_ROLE_ID).toInt(), b = rows[1].data(CAM_ROLE_ID).toInt();
    window->SlotSetDisable();
    // The flags are checked before the event loop runs again, so this proves that the slot sets
    // them itself, ahead of any reply.
    QCOMPARE(RowOf(model, a).data(CAM_ROLE_STATUS_FLAGS).toInt(), int(CAM_FLAG_DISABLING));
    QCOMPARE(RowOf(model, b).data(CAM_ROLE_STATUS_FLAGS).toInt(), int(CAM_FLAG_DISABLING));
    // Busy rows take part in nothing further.
    QVERIFY(!window->GetDisableItem()->isEnabled());
    QVERIFY(CameraTest::WaitFor([&] { return RowOf(model, a).data(CAM_ROLE_STATUS_FLAGS).toInt() == 0; }));
    QCOMPARE(RowOf(model, b).data(CAM_ROLE_STATUS_FLAGS).toInt(), 0);
    // The ids are joined in selection order: cameras 4 and 9 would give "4,9". Together with the
    // count of 1 below this shows one request for the pair and not one per camera.
    QCOMPARE(LastParams(QStringLiteral("Disable"))["cameraIds"].toVariant().toString(),
             QStringLiteral("%1,%2").arg(a).arg(b));
    QCOMPARE(Calls(QStringLiteral("Disable")), 1);
}

void TestCamListWidget::deleteSendsOneRequestForTheSelection()
{
    auto window = Open();
    QStandardItemModel* model = window->GetModel();
    const QList<QModelIndex> rows = {model->index(0, 0), model->index(1, 0), model->index(2, 0)};
    // A camera already being deleted is skipped by the confirmation.
    window->SetCamStsFlag(rows[2], CAM_FLAG_DELETING, true);
    Select(*window, rows);
    // Two selected rows are still free, and that is enough for the button; the busy third row does
    // not switch it off. buttonRules has the same case under "being deleted among others".
    QVERIFY(window->GetDeleteButton()->isEnabled());
    const int a = rows[0].data(CAM_ROLE_ID).toInt(), b = rows[1].data(CAM_ROLE_ID).toInt();
    // The slot behind the confirmation's OK button is called directly, so the test has no dialog
    // to answer.
    window->SlotMsgBtnOK();
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("Delete")) == 1; }));
    const QJsonObject params = LastParams(QStringLiteral("Delete"));
    QCOMPARE(params["cameraIds"].toVariant().toString(), QStringLiteral("%1,%2").arg(a).arg(b));
    QCOMPARE(params["keepEvents"].toVariant().toString(), QStringLiteral("false"));
    // Success shows nothing: the flags stay until the push or the next load rewrites the rows.
    CameraTest::Settle();
    QCOMPARE(RowOf(model, a).data(CAM_ROLE_STATUS_FLAGS).toInt(), int(CAM_FLAG_DELETING));
}

// Both changes share one test body: the method is the request to count, and the flag is the one
// the row must carry while that request is pending.
void TestCamListWidget::pendingRowsSettleWithoutAPush_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("flag");
    QTest::newRow("disable") << "Disable" << int(CAM_FLAG_DISABLING);
    QTest::newRow("delete") << "Delete" << int(CAM_FLAG_DELETING);
}

// The server took the request but no camUpdate push follows (the test server sends none):
// after the bounded wait the page is read again and the row shows the server's state
// instead of its transition for ever.
void TestCamListWidget::pendingRowsSettleWithoutAPush()
{
    QFETCH(QString, method);
    QFETCH(int, flag);
    auto window = Open();
    // Shortened before the request is sent, so that the fallback reload comes after about 400 ms,
    // well within the 5000 ms allowed for it below.
    window->SetPendingSettleTime(400);
    QStandardItemModel* model = window->GetModel();
    QModelIndex row;
    for (int i = 0; i < model->rowCount() && !row.isValid(); ++i)
        if (model->index(i, 0).data(CAM_ROLE_ENABLED).toBool() && model->index(i, 0).data(CAM_ROLE_STATUS).toInt() == 1)
            row = model->index(i, 0);
    QVERIFY(row.isValid());
    const int id = row.data(CAM_ROLE_ID).toInt();
    Select(*window, {row});
    const int lists = Calls(QStringLiteral("List"));
    // Disable goes out at once from its slot, while Delete is sent by the confirmation's OK slot;
    // from here on both are checked alike.
    if (method == QLatin1String("Disable"))
        window->SlotSetDisable();
    else
        window->SlotMsgBtnOK();
    QCOMPARE(RowOf(model, id).data(CAM_ROLE_STATUS_FLAGS).toInt(), flag);
    QVERIFY(CameraTest::WaitFor([&] { return Calls(method) == 1; }));
    QVERIFY(CameraTest::WaitFor([&] { return Calls(QStringLiteral("List")) > lists; }, 5000));
    // Either outcome ends the transition: a deleted camera may have left the page, which gives an
    // invalid index, and a disabled one stays with its flags cleared. Testing validity first keeps
    // a vanished row from passing as a row without flags.
    QVERIFY(CameraTest::WaitFor([&] {
        const QModelIndex now = RowOf(model, id);
        return !now.isValid() || now.data(CAM_ROLE_STATUS_FLAGS).toInt() == 0;
    }));
    const QModelIndex now = RowOf(model, id);
    // A disabled camera must still be listed, now with status 7, which buttonRules calls disabled.
    // For Delete the wait above already covers the result.
    if (method == QLatin1String("Disable")) {
        QVERIFY(now.isValid());
        QCOMPARE(now.data(CAM_ROLE_STATUS).toInt(), 7);
    }
}

void TestCamListWidget::pushRewritesShownRowsWithoutReload()
{
    auto window = Open();
    const QModelIndex row = window->GetModel()->index(3, 0);
    const int id = row.data(CAM_ROLE_ID).toInt();
    Json::Value camera(Json::objectValue);
    camera["id"] = id;
    camera["name"] = "Renamed";
    camera["camStatus"] = 1;
    // The push repeats the server id the row already has, so the name is the change this test
    // looks for and the camera does not seem to move to another server.
    camera["ownerHbId"] = row.data(CAM_ROLE_OWNER_HB_ID).toInt();
    Json::Value data(Json::objectValue);
    // JsonCpp creates the missing levels on access, and append() turns the null at the end into an
    // array, so this one line builds the whole nested push.
    data["camRecord"]["updData"]["data"]["cameras"].append(camera);
    const int lists = Calls(QStringLiteral("List"));
    PushCameras(data);
    // Read without a wait: the row has to be rewritten while the push is being dispatched.
    QCOMPARE(RowOf(window->GetModel(), id).data(CAM_ROLE_NAME).toString(), QStringLiteral("Renamed"));
    CameraTest::Settle();
    QCOMPARE(Calls(QStringLiteral("List")), lists);
    // The status view reloads its counts silently, without a new page.
    QVERIFY(CameraTest::WaitFor([] { return Calls(QStringLiteral("CountByCategory")) == 2; }));
    // Open() made the first count call, so the second is the one caused by the push, and its
    // parameters are the ones read here.
    QCOMPARE(LastParams(QStringLiteral("CountByCategory"))["blOnlyUpdateCount"].toVariant().toString(),
             QStringLiteral("true"));
}

void TestCamListWidget::pushOfAnotherPageCameraReloadsQuietly()
{
    auto window = Open();
    // Row 5 is used because row 0 is current after a first load anyway; with row 0 a lost
    // selection would look the same as a restored one. The id is kept for the comparison, as the
    // index may not survive the reload.
    const QModelIndex current = window->GetModel()->index(5, 0);
    window->CurrentView()->setCurrentIndex(current);
    const int kept = current.data(CAM_ROLE_ID).toInt();
    Json::Value camera(Json::objectValue);
    // An id that is not on the shown page, so there is no row to rewrite and the window has to
    // read the page again.
    camera["id"] = 99999;
    camera["camStatus"] = 3;
    Json::Value data(Json::objectValue);
    data["camRecord"]["updData"]["data"]["cameras"].append(camera);
    const int lists = Calls(QStringLiteral("List"));
    PushCameras(data);
    QVERIFY(CameraTest::WaitFor([&] { return Calls(QStringLiteral("List")) == lists + 1; }));
    QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0; }));
    // The current camera is selected again after the reload.
    QCOMPARE(window->CurrentView()->currentIndex().data(CAM_ROLE_ID).toInt(), kept);
}

void TestCamListWidget::pushBeforeActivationChangesNothing()
{
    // Built directly and not through Open(), so Activate() is not called. The window exists and
    // can receive the push, but it has no page or counts that the push could make stale.
    CamListWidget window{Json::Value()};
    Json::Value data(Json::objectValue);
    data["camRecord"]["delData"]["data"].append(1);
    PushCameras(data);
    CameraTest::Settle();
    QCOMPARE(Calls(QStringLiteral("CountByCategory")), 0);
    QCOMPARE(Calls(QStringLiteral("List")), 0);
}

void TestCamListWidget::thousandPushesInASecondCauseAFewLoads_data()
{
    QTest::addColumn<bool>("removals");
    QTest::newRow("cameras of other pages change state") << false;
    QTest::newRow("cameras removed") << true;
}

void TestCamListWidget::thousandPushesInASecondCauseAFewLoads()
{
    QFETCH(bool, removals);
    auto window = Open();
    const int lists = Calls(QStringLiteral("List"));
    const int counts = Calls(QStringLiteral("CountByCategory"));
    // A thousand cameras of other pages change state, or are removed, within a second: each
    // alone would reload the page and the counts.
    QElapsedTimer clock;
    clock.start();
    // The ids run from 90000 to 90999, so no push repeats a camera, and the status alternates
    // between 3 for even and 1 for odd steps.
    for (int i = 0; i < 1000; ++i) {
        Json::Value camera(Json::objectValue);
        camera["id"] = 90000 + i;
        camera["camStatus"] = i % 2 ? 1 : 3;
        Json::Value data(Json::objectValue);
        if (removals)
            data["camRecord"]["delData"]["data"].append(camera);
        else
            data["camRecord"]["updData"]["data"]["cameras"].append(camera);
        PushCameras(data);
        // Holds step i until i + 1 ms have passed, which spreads the thousand pushes over at least
        // a second. The event loop runs meanwhile, so timers and replies are handled between
        // pushes as in normal use; without that the pushes would arrive as one block.
        while (clock.elapsed() < i + 1)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    // Taken before the waits below, so the allowance covers the time spent pushing and does not
    // grow with the time spent settling.
    const qint64 spent = clock.elapsed();
    QVERIFY(CameraTest::WaitFor([&] { return Calls(QStringLiteral("List")) > lists; }));
    // Leaves room for a last delayed load to start, so that it is included in the counts and an
    // excess can't slip past the check.
    CameraTest::Settle(1000);
    QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0; }));
    // About one load per quarter second of pushes, and one after the last.
    const int allowed = int(spent / 250) + 2;
    // With 1000 ms of pushes the limit is 1000 / 250 + 2 = 6 loads; a slow machine that needs 1500
    // ms is allowed 8. The lower bound of 1 catches a window that drops the pushes altogether.
    const int pageLoads = Calls(QStringLiteral("List")) - lists;
    const int countLoads = Calls(QStringLiteral("CountByCategory")) - counts;
    QVERIFY2(pageLoads >= 1 && pageLoads <= allowed,
             qPrintable(QStringLiteral("%1 page loads in %2 ms").arg(pageLoads).arg(spent)));
    QVERIFY2(countLoads >= 1 && countLoads <= allowed,
             qPrintable(QStringLiteral("%1 count loads in %2 ms").arg(countLoads).arg(spent)));
    QCOMPARE(window->GetModel()->rowCount(), 50);
}

// A camera group saved or deleted anywhere reaches the client as an event task on which the
// source list reads the groups again; the view by group follows: its counts, its entries and
// the rows of the selected group. Other views do not reload for it.
void TestCamListWidget::groupViewFollowsTheServersGroups_data()
{
    QTest::addColumn<QString>("viewBy");
    QTest::addColumn<QString>("change");
    QTest::newRow("selected group deleted") << "cam_group"
                                            << "delete";
    QTest::newRow("camera left the selected group") << "cam_group"
                                                    << "leave";
    QTest::newRow("group added") << "cam_group"
                                 << "add";
    QTest::newRow("status view stays") << "cam_status"
                                       << "delete";
}

void TestCamListWidget::groupViewFollowsTheServersGroups()
{
    QFETCH(QString, viewBy);
    QFETCH(QString, change);
    // The current groups are read from the server, changed locally and sent back whole as an
    // override, so groups the test does not touch keep their content.
    QJsonObject grpmnt = CameraTest::Server()
                             .Control(QStringLiteral("global-stores-state"), QJsonObject())
                             .toObject()
                             .value("grpmnt")
                             .toObject();
    QJsonObject camGroup = grpmnt["camGroup"].toObject();
    QJsonArray groups = camGroup["data"].toArray();
    // A group whose cameras fit one page, and not the first: a deleted group's entry falls
    // back to all groups, never to a neighbour.
    int at = -1;
    for (int i = 1; i < groups.size() && at < 0; ++i) {
        // At least 3 members are needed because "add" copies the first three into its new group.
        // At most 40 keeps the row count clearly below the 50 of a full page, so the group's page
        // can't be mistaken for that of all groups.
        const int size = groups[i].toObject()["camList"].toArray().size();
        if (size >= 3 && size <= 40)
            at = i;
    }
    QVERIFY(at > 0);
    QJsonObject group = groups[at].toObject();
    const QString id = QString::number(group["id"].toInt());
    QJsonArray members = group["camList"].toArray();

    // The stores as the main window installs them: the tree names groups from them.
    struct StoresScope
    {
        // Initialised before the constructor body installs the new stores, so it holds the
        // previous access. The scope object is declared ahead of the window and therefore outlives
        // it: the window is destroyed first, then the old access returns, also when a check leaves
        // the function early.
        UlvoStoreAccess* before = GetStoreAccess();
        GlobalStoreAccess stores;
        StoresScope() { SetStoreAccess(&stores); }
        ~StoresScope() { SetStoreAccess(before); }
    } scope;
    auto window = Open();
    window->SetViewBy(QStringLiteral("cam_group"));
    // The entry must exist before it can be selected by its key in the next step, so the wait
    // covers the tree as well as the loading flags.
    QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0 && EntryCount(*window, id) >= 0; }));
    window->GetCategory()->ApplyKeyword(id);
    QVERIFY(CameraTest::WaitFor(
        [&] { return window->GetLoadingFlags() == 0 && window->GetModel()->rowCount() == members.size(); }));
    QCOMPARE(EntryCount(*window, id), members.size());
    // The status case passes through the group view too and then leaves it. This shows that a
    // window which has already loaded groups still ignores their changes once another view is
    // chosen.
    if (viewBy != QLatin1String("cam_group")) {
        window->SetViewBy(viewBy);
        QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0; }));
    }

    const int leaving = members.first().toObject()["id"].toInt();
    // One above the id of the last group: 12 would give "13". This is free as long as the last
    // group in the list has the highest id.
    const QString added = QString::number(groups.last().toObject()["id"].toInt() + 1);
    if (change == QLatin1String("delete")) {
        groups.removeAt(at);
    } else if (change == QLatin1String("leave")) {
        // This also shortens the local list, and the checks below compare with the new size: a
        // group of 10 has to end with a count of 9 and 9 rows.
        members.removeFirst();
        group["camList"] = members;
        groups[at] = group;
    } else {
        // A copy of the chosen group with a new id and name and three of its cameras. Those
        // cameras stay in the chosen group as well, so its own count and page must not change.
        QJsonObject dock = group;
        dock["id"] = added.toInt();
        dock["name"] = QStringLiteral("Dock cameras");
        dock["camList"] = QJsonArray{members[0], members[1], members[2]};
        groups.append(dock);
    }
    // Qt's JSON values are copies, so a change deep inside has no effect until each level has been
    // written back into the one above it.
    camGroup["data"] = groups;
    camGroup["total"] = groups.size();
    grpmnt["camGroup"] = camGroup;
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("global-stores"), QJsonObject{{"override", QJsonObject{{"grpmnt", grpmnt}}}})
                 .isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject()).isNull());
    const int counts = Calls(QStringLiteral("CountByCategory"));
    // The spy is connected before the slot is called, so the signal is counted however soon the
    // groups arrive.
    QSignalSpy groupsRead(GlobalStore::GetSrcList(), &UlvoSrcList::SigGrpMntListLoaded);
    // What the task-queue event of a changed group does.
    GlobalStore::GetSrcList()->SlotUpdateGrpAndMntList();
    QVERIFY(CameraTest::WaitFor([&] { return groupsRead.count() == 1; }));

    if (viewBy != QLatin1String("cam_group")) {
        // The groups have been read by now. The pause gives a wrongly triggered count load time to
        // reach the server before its absence is checked.
        CameraTest::Settle(800);
        QCOMPARE(Calls(QStringLiteral("CountByCategory")), counts);
        return;
    }
    if (change == QLatin1String("delete")) {
        // The entry goes, and the page is that of the entry then selected: all groups.
        QVERIFY(CameraTest::WaitFor([&] { return !EntryRow(*window, id) && window->GetLoadingFlags() == 0; }));
        QCOMPARE(SelectedEntry(*window), QStringLiteral("-1"));
        QVERIFY(CameraTest::WaitFor([&] { return window->GetModel()->rowCount() == 50; }));
    } else if (change == QLatin1String("leave")) {
        QVERIFY(CameraTest::WaitFor([&] {
            // The size is that of the list already shortened above, so the tree's count and the
            // page must both have followed the change before the wait ends.
            return EntryCount(*window, id) == members.size() && window->GetModel()->rowCount() == members.size() &&
                   window->GetLoadingFlags() == 0;
        }));
        QCOMPARE(SelectedEntry(*window), id);
        QVERIFY(!RowOf(window->GetModel(), leaving).isValid());
    } else {
        // The new group shows under its name with its count; the group shown stays.
        QVERIFY(CameraTest::WaitFor([&] { return EntryCount(*window, added) == 3; }));
        QCOMPARE(EntryRow(*window, added)->data(CATEG_COL_TEXT, Qt::UserRole).toString(),
                 QStringLiteral("Dock cameras"));
        QVERIFY(CameraTest::WaitFor([&] { return window->GetLoadingFlags() == 0; }));
        QCOMPARE(SelectedEntry(*window), id);
        QCOMPARE(window->GetModel()->rowCount(), members.size());
    }
    // One change, one count load.
    CameraTest::Settle(600);
    // The starting count was taken after the view was set up and just before the change. Exactly
    // one more call means that the reload of tree and page did not ask for the counts twice.
    QCOMPARE(Calls(QStringLiteral("CountByCategory")), counts + 1);
}

void TestCamListWidget::pageMaskWhileAPageLoads_data()
{
    QTest::addColumn<QString>("load");
    QTest::addColumn<bool>("masked");
    QTest::newRow("next page masks the page") << "next page" << true;
    QTest::newRow("first page masks the page") << "first page" << true;
    QTest::newRow("a push's reload is silent") << "push" << false;
    QTest::newRow("a masked window shows its own mask only") << "masked window" << false;
}

void TestCamListWidget::pageMaskWhileAPageLoads()
{
    QFETCH(QString, load);
    QFETCH(bool, masked);
    auto window = Open();
    UlvoLoadingMask* mask = window->GetPageMask();
    QVERIFY(mask);
    QVERIFY(!mask->isVisible());
    const int lists = Calls(QStringLiteral("List"));
    if (load == QLatin1String("next page")) {
        // The page bar has moved its page when it reports the button.
        window->GetPage()->SetCurrentPage(1);
        // Pages are numbered from 0, so the 1 set above is the second page. The slot loads what
        // the page bar holds, which is why the bar has to be moved first.
        window->SlotPageBtnClicked(PAGEBAR_NEXT);
    } else if (load == QLatin1String("first page")) {
        // The window is on page 0 already; the button still has to cause a load, as the single
        // extra List call at the end confirms.
        window->GetPage()->SetCurrentPage(0);
        window->SlotPageBtnClicked(PAGEBAR_FIRST);
    } else if (load == QLatin1String("push")) {
        // Pushed reloads are coalesced and start a moment later: the reply is held back so
        // that the check below falls inside the load.
        QVERIFY(CameraTest::Server().Script(
            {{"api", kListCameraApi}, {"method", "List"}, {"delay_ms", 500}, {"count", 1}}));
        Json::Value camera(Json::objectValue);
        camera["id"] = 99999;
        camera["camStatus"] = 3;
        Json::Value data(Json::objectValue);
        data["camRecord"]["updData"]["data"]["cameras"].append(camera);
        PushCameras(data);
        // Bit 2 of the loading flags is set while a page is being loaded. A pushed reload starts
        // later, so this case waits for the bit, whereas the others find it set right after their
        // slot returns.
        QVERIFY(CameraTest::WaitFor([&] { return (window->GetLoadingFlags() & 2) != 0; }));
    } else {
        // The window's own mask goes up first, and the page mask must then stay hidden although
        // the same page change would show it otherwise.
        window->SlotMask();
        window->GetPage()->SetCurrentPage(1);
        window->SlotPageBtnClicked(PAGEBAR_NEXT);
    }
    // The load has begun; its reply is still to come.
    QCOMPARE(window->GetLoadingFlags() & 2, 2);
    QCOMPARE(mask->isVisible(), masked);
    // Waits for the page bit alone, so a count load that a push may also have started does not
    // hold up the check.
    QVERIFY(CameraTest::WaitFor([&] { return (window->GetLoadingFlags() & 2) == 0; }));
    QCOMPARE(Calls(QStringLiteral("List")), lists + 1);
    QVERIFY(!mask->isVisible());
}

void TestCamListWidget::buttonRules_data()
{
    // Entry i of the statuses belongs with entry i of the flags, so the two lists of a row must
    // have the same length.
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<QList<int>>("flags");
    QTest::addColumn<int>("storage");
    // 7 grants the three rights, 6 (binary 110) lacks the first and 5 (binary 101) lacks the
    // second.
    QTest::addColumn<int>("rights");       // bit 0: adv 5, bit 1: adv 17, bit 2: adv 18
    // One digit per control in this order: "10111" means delete on, edit off, and the enable item,
    // disable item and enable button on.
    QTest::addColumn<QString>("expected"); // delete edit enable-item disable-item enable-button
    QTest::newRow("nothing selected") << QList<int>{} << QList<int>{} << 0 << 7 << "00000";
    QTest::newRow("one normal") << QList<int>{1} << QList<int>{0} << 0 << 7 << "11011";
    // The disabled camera gives the enable item something to act on and the normal one does the
    // same for the disable item, so both are on. Edit is off because two cameras are selected.
    QTest::newRow("disabled and normal") << QList<int>{7, 1} << QList<int>{0, 0} << 0 << 7 << "10111";
    // One deleted camera in the selection switches off everything but delete, although the normal
    // camera next to it would allow the rest.
    QTest::newRow("with a deleted camera") << QList<int>{2, 1} << QList<int>{0, 0} << 0 << 7 << "10000";
    QTest::newRow("deleted without right 5") << QList<int>{2, 1} << QList<int>{0, 0} << 0 << 6 << "00000";
    QTest::newRow("only deleted") << QList<int>{2} << QList<int>{0} << 0 << 7 << "10000";
    QTest::newRow("server unreachable") << QList<int>{10} << QList<int>{0} << 0 << 7 << "00000";
    QTest::newRow("one being deleted") << QList<int>{1} << QList<int>{16} << 0 << 7 << "00000";
    QTest::newRow("being deleted among others") << QList<int>{1, 1} << QList<int>{16, 0} << 0 << 7 << "10011";
    // The storage value 2 blocks delete and edit but leaves disabling possible.
    QTest::newRow("storage down") << QList<int>{1} << QList<int>{0} << 2 << 7 << "00011";
    QTest::newRow("disconnected editable") << QList<int>{3} << QList<int>{0} << 0 << 7 << "11011";
    QTest::newRow("unrecognized not editable") << QList<int>{8} << QList<int>{0} << 0 << 7 << "10011";
    QTest::newRow("two never editable") << QList<int>{1, 3} << QList<int>{0, 0} << 0 << 7 << "10011";
    QTest::newRow("without right 17") << QList<int>{1} << QList<int>{0} << 0 << 5 << "10000";
}

void TestCamListWidget::buttonRules()
{
    QFETCH(QList<int>, statuses);
    QFETCH(QList<int>, flags);
    QFETCH(int, storage);
    QFETCH(int, rights);
    QFETCH(QString, expected);
    QList<CamSelectionRow> selection;
    for (int i = 0; i < statuses.size(); ++i)
        selection.append({statuses[i], flags[i], storage});
    // The rules are computed from plain values, without a window or the server. For rights 6 the
    // braces become false, true, true, in the order of the bits.
    const CamListButtonStates states =
        ComputeCamListButtons(selection, false, {bool(rights & 1), bool(rights & 2), bool(rights & 4)});
    const QString actual = QString("%1%2%3%4%5")
                               .arg(int(states.deleteOn))
                               .arg(int(states.editOn))
                               .arg(int(states.enableItemOn))
                               .arg(int(states.disableItemOn))
                               .arg(int(states.enableButtonOn));
    QCOMPARE(actual, expected);
}

void TestCamListWidget::appBarForSelections()
{
    CamAppTarget launched;
    int launchedApp = -1;
    // The callbacks hold references to the two locals and a copy of the app number, so a click
    // records which app was launched and for which camera. cleanup() removes them before another
    // test can trigger one.
    for (int app = CAM_APP_EVENT_DETECTION; app <= CAM_APP_INTERCOM; ++app)
        SetCamAppLauncher(app,
                          [&launched, &launchedApp, app](QWidget*, const CamAppTarget& target, const CamListAnswers&) {
                              launched = target;
                              launchedApp = app;
                              return CamAppWindow();
                          });
    auto window = Open();
    QStandardItemModel* model = window->GetModel();
    // An intercom camera of recording server 3, disconnected, with two outputs.
    QStandardItem* item = model->itemFromIndex(model->index(0, 0));
    // The roles are written straight into the loaded row. No reload may follow in this test, as it
    // would put the server's values back.
    item->setData(0x81, CAM_ROLE_DEVICE_TYPE);
    item->setData(3, CAM_ROLE_STATUS);
    item->setData(3, CAM_ROLE_OWNER_HB_ID);
    item->setData(42, CAM_ROLE_ID_ON_REC_SERVER);
    item->setData(0, CAM_ROLE_DI_NUM);
    item->setData(2, CAM_ROLE_DO_NUM);
    Select(*window, {item->index()});
    const QList<CamAppIcon*> icons = window->GetAppIcons(); // intercom, event, io, ptz, audio, fisheye, analytics
    QVERIFY(icons[0]->isVisibleTo(window.get()) && icons[0]->isEnabled());
    QVERIFY(icons[1]->isVisibleTo(window.get()) && !icons[1]->isEnabled());
    // A disconnected camera keeps its event icon in place but disabled, and the fading is what
    // shows this to the user.
    QCOMPARE(icons[1]->GetOpacity(), 0.4);
    QVERIFY(icons[2]->isVisibleTo(window.get()));
    QVERIFY(!icons[3]->isVisibleTo(window.get()));
    QVERIFY(!window->GetAppBarHint()->isVisibleTo(window.get()));
    icons[0]->click();
    QCOMPARE(launchedApp, int(CAM_APP_INTERCOM));
    // The launch names the camera by its id on the recording server, the 42 set above, and not by
    // the id the list uses for the row; the server id comes from the row's owner.
    QCOMPARE(launched.camId, 42);
    QCOMPARE(launched.serverId, 3);

    // Row 0 is still the intercom camera that showed icons when it was selected alone, so it is
    // the second row that hides them and brings up the hint.
    Select(*window, {model->index(0, 0), model->index(1, 0)});
    for (CamAppIcon* icon : icons)
        QVERIFY(!icon->isVisibleTo(window.get()));
    QVERIFY(window->GetAppBarHint()->isVisibleTo(window.get()));
}

QObject* NewTestCamListWidget()
{
    // The class is defined in this source file alone, so a runner elsewhere gets its instance
    // through this function, as a plain QObject. It has no parent, and deleting it is up to the
    // caller.
    return new TestCamListWidget;
}

#include "TestCamListWidget.moc"
