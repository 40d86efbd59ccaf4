// The POS device list: its requests, buttons, paging, pending selection and push reloads.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Category/UlvoCategory.h"
#include "gui/Category/UlvoCategoryPage.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Panel/UlvoHintPanel.h"
#include "gui/Window/KeepRecordDialog.h"
#include "lib/Text/TextLookup.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/WebApiStore/UlvoWebApiStore.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "main/app/Transaction/Device/PosDeviceRecord.h"
#include "main/app/Transaction/TransListDelegate.h"
#include "main/app/Transaction/TransListPage.h"
#include "main/app/Transaction/DeviceWindows/TransAddWizard.h"
#include "main/app/Transaction/DeviceWindows/TransEditWindow.h"
#include "main/app/Transaction/Wizard/TransWizardInfoPage.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"
#include "tests/gui/UlvoListWindowFixture.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QStandardItemModel>
#include <QtTest>

namespace {
// The routes and the request look-ups share this name. If they differed, the counts would stay at
// 0 and the waits would run out.
const char* kDevApi = "ULVO.Tarnwatch.Transactions.Device";

QJsonObject Device(int id, const char* name, int status, bool enable = true)
{
    return QJsonObject{{"id", id}, {"name", name}, {"status", status}, {"enable", enable}};
}

// Two working tills, a switched-off kiosk and one that configures.
QJsonArray SiteDevices()
{
    return QJsonArray{Device(1, "Till 1", 0), Device(2, "Till 2", 0), Device(3, "Kiosk", 2, false),
                      Device(4, "Bar", 5)};
}

// Hands the devices to the test server. A null reply counts as failure, which OpenPage() passes on
// as a null page.
bool StoreDevices(const QJsonArray& devices)
{
    return !StoreTest::Server().Control(QStringLiteral("pos-site"), QJsonObject{{"devices", devices}}).isNull();
}

// Connects the list's methods to the server's handlers. Enable, Disable and Delete share one
// handler, so a change made by one of them shows in the next Enum. The first refused route ends
// the loop, and init() then fails the test.
bool AddDeviceRoutes()
{
    const char* routes[][2] = {{"Enum", "pos_dev_enum"},
                               {"CountByCategory", "pos_dev_count"},
                               {"Enable", "pos_dev_command"},
                               {"Disable", "pos_dev_command"},
                               {"Delete", "pos_dev_command"}};
    for (const auto& route : routes)
        if (!StoreTest::Server().AddFixture(QJsonObject{{"api", kDevApi}, {"method", route[0]}, {"handler", route[1]}}))
            return false;
    return true;
}

// What the edit window loads and saves through.
bool AddEditorRoutes()
{
    for (const char* method : {"Save", "GetEventConf", "SetEventConf", "GetEncodingList"})
        if (!StoreTest::Server().AddFixture(
                QJsonObject{{"api", kDevApi}, {"method", method}, {"handler", "pos_devices"}}))
            return false;
    return StoreTest::Server().AddFixture(
        QJsonObject{{"api", "ULVO.Entry.Request"}, {"method", "request"}, {"handler", "entry_request"}});
}

// Counts the requests recorded so far. Tests that wait for a reload take this number before the
// action and wait until it grows, since opening the page has already sent some.
int DevRequestCount(const char* method)
{
    return StoreTest::Server().Requests(kDevApi, QLatin1String(method)).size();
}

// Gives an empty object when nothing was sent. Numbers read from it are 0, so a check for start 0
// would pass without any request, while the check for limit 100 would not.
QJsonObject DevLastParams(const char* method)
{
    const QJsonArray requests = StoreTest::Server().Requests(kDevApi, QLatin1String(method));
    return requests.isEmpty() ? QJsonObject() : requests.last().toObject()["params"].toObject();
}

// Returns the first visible window of the wanted type, or null. Null before the window appears
// lets a test call this again and again inside WaitFor().
template <typename T>
T* FindTopLevel()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (auto* found = qobject_cast<T*>(w))
            if (found->isVisible())
                return found;
    return nullptr;
}

// Closes the message boxes and keep-recordings dialogs that a test leaves open. Other windows are
// passed over, so a test that makes one has to remove it itself.
void CloseTopLevels()
{
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(w) || qobject_cast<KeepRecordDialog*>(w))
            w->close();
}
} // namespace

// Each test starts from init(), which resets the state and adds the routes. OpenPage() then stores
// the devices and opens the page on them, the test acts on it through Page, and cleanup() closes
// it. Tests watch the effects mostly through the requests that the test server recorded.
class TestTransListPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void loadsDevicesAndCounts();
    void othersEntryAsksForStatusesFiveToNine();
    void pagesPastTheFirstHundred();
    void noDeviceShowsTheAddHint();
    void buttons_data();
    void buttons();
    void privilegesDisableButtons();
    void enableAndDisableSendIdsText_data();
    void enableAndDisableSendIdsText();
    void deleteAsksAndKeepsLogs_data();
    void deleteAsksAndKeepsLogs();
    void failedActionSaysSoAndReloads();
    void selectDeviceWaitsForTheNextLoad();
    void selectMissingDeviceTakesFirstRow();
    void reloadAfterSaveMakesFirstRowCurrent();
    void pushesReload_data();
    void pushesReload();
    void expandTogglesRowHeight();
    void rowTexts();
    void pairedCameraOfTheDevicesServer_data();
    void pairedCameraOfTheDevicesServer();
    void thumbnailsAfterCameraPushesBuildNoIndex_data();
    void thumbnailsAfterCameraPushesBuildNoIndex();

private:
    TransListPage* OpenPage(const QJsonArray& devices = SiteDevices());
    QModelIndex RowOf(int id) const;
    void Select(const QList<int>& ids);
    // OpenPage() fills this holder and cleanup() closes it. A test has to call OpenPage() with
    // success before it uses Page->, as RowOf() and Select() do.
    ListWindowTest::ListWindow<TransListPage> Page;
};

void TestTransListPage::initTestCase()
{
    QVERIFY(StoreTest::Start());
}

void TestTransListPage::cleanupTestCase()
{
    // The global store outlasts this object, so the session info that the tests put there is
    // emptied at the end.
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestTransListPage::init()
{
    // QtTest calls init() before each data row as well as before each plain test, so every row
    // gets the reset and the routes anew.
    QVERIFY(ListWindowTest::ResetAsAdministrator());
    QVERIFY(AddDeviceRoutes());
}

void TestTransListPage::cleanup()
{
    // QtTest calls cleanup() after a failed test too, so a box left open by a failure is closed
    // before the next test looks for one.
    CloseTopLevels();
    Page.Close();
}

TransListPage* TestTransListPage::OpenPage(const QJsonArray& devices)
{
    // The devices must be on the server before the page opens, because opening it sends the first
    // requests.
    if (!StoreDevices(devices))
        return nullptr;
    // A page holds at most kPageSize rows: 4 devices give 4 rows, while 130 devices give 100.
    const int expected = qMin(int(devices.size()), int(TransListPage::kPageSize));
    return Page.Open(QSize(900, 600), &TransListPage::GetModel, [this, expected] {
        // The row count alone is not enough, since the load may still be running. The hint ends
        // the wait as well, for a site that has no devices.
        return (Page->GetModel()->rowCount() == expected && !Page->GetStore()->IsLoading()) || Page->IsHintShown();
    });
}

// Looks a row up by device id. An id without a row gives an invalid index. The index does not
// outlive a change of the model, so tests ask for it again after a reload.
QModelIndex TestTransListPage::RowOf(int id) const
{
    QStandardItem* item = Page->ItemOfDevice(id);
    return item ? item->index() : QModelIndex();
}

void TestTransListPage::Select(const QList<int>& ids)
{
    QItemSelectionModel* selection = Page->GetListView()->selectionModel();
    // Opening the page leaves a row current, so the old selection goes first. The loop then adds
    // row after row in the order given, which the "[3,1]" case of the enable test relies on.
    // clearSelection() does not move the current index.
    selection->clearSelection();
    for (int id : ids)
        selection->select(RowOf(id), QItemSelectionModel::Select);
}

void TestTransListPage::loadsDevicesAndCounts()
{
    QVERIFY(OpenPage());
    QCOMPARE(Page->GetModel()->rowCount(), 4);
    const QJsonObject enumParams = DevLastParams("Enum");
    QCOMPARE(enumParams["start"].toInt(), 0);
    QCOMPARE(enumParams["limit"].toInt(), 100);
    // The unfiltered list leaves the key out altogether instead of sending an empty filter.
    QVERIFY(!enumParams.contains("filterStatus"));
    QVERIFY(DevRequestCount("CountByCategory") >= 1);
    const Json::Value counts = Page->GetCategory()->GetCategoryData();
    // Both tills have status 0, which makes 2. Entry "4" gathers the statuses from 5 up, so the
    // bar with status 5 makes it 1, and the kiosk with status 2 is not in it.
    QCOMPARE(counts["pos_status"]["0"].asInt(), 2);
    QCOMPARE(counts["pos_status"]["4"].asInt(), 1);
    QCOMPARE(Page->GetListView()->currentIndex().row(), 0);
    QVERIFY(!Page->IsHintShown());
}

void TestTransListPage::othersEntryAsksForStatusesFiveToNine()
{
    QVERIFY(OpenPage());
    const int enums = DevRequestCount("Enum");
    // Keyword "4" names the category entry and not a status. The request has to spell it out as
    // the five statuses 5 to 9, of which this site has just the bar's 5.
    QVERIFY(Page->GetCategory()->ApplyKeyword(QStringLiteral("4")));
    QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount("Enum") > enums && !Page->GetStore()->IsLoading(); }));
    QCOMPARE(DevLastParams("Enum")["filterStatus"].toArray(), (QJsonArray{5, 6, 7, 8, 9}));
    QVERIFY(StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 1; }));
    QCOMPARE(Page->GetModel()->item(0)->data(POS_ROLE_NAME).toString(), QStringLiteral("Bar"));
}

void TestTransListPage::pagesPastTheFirstHundred()
{
    // A site of 130 devices: the first page holds 100, the page bar offers the second.
    QJsonArray devices;
    // Ids run from 1 to 130 in order, so the first row of the second page must be device 101.
    for (int id = 1; id <= 130; ++id)
        devices.append(Device(id, "Till", 0));
    QVERIFY(OpenPage(devices));
    QCOMPARE(Page->GetModel()->rowCount(), 100);
    UlvoCategoryPageBar* bar = Page->GetCategoryPage()->GetPageBar();
    QVERIFY(bar);
    QCOMPARE(bar->GetTotal(), 130);
    // 130 devices at 100 a page make two pages, and the second holds the remaining 30. Its request
    // starts at 100 because start counts from 0.
    QCOMPARE(bar->GetPageCount(), 2);
    const int enums = DevRequestCount("Enum");
    bar->GetButton(PAGEBAR_NEXT)->click();
    QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount("Enum") > enums && Page->GetModel()->rowCount() == 30; }));
    QCOMPARE(DevLastParams("Enum")["start"].toInt(), 100);
    QCOMPARE(Page->GetModel()->item(0)->data(POS_ROLE_ID).toInt(), 101);
}

void TestTransListPage::noDeviceShowsTheAddHint()
{
    QVERIFY(OpenPage(QJsonArray()));
    // An empty list has 0 rows even before it is loaded, so OpenPage() may return early. The hint
    // is therefore awaited on its own.
    QVERIFY(StoreTest::WaitFor([this] { return Page->IsHintShown(); }));
    // The hint's link opens the add wizard.
    emit Page->GetHintPanel()->SigLinkActivated(QStringLiteral("#TRANS_ADD"));
    // Without a desktop the window is made but not shown.
    const auto created = [] {
        // FindTopLevel() skips hidden windows, so the wizard is looked up here without asking
        // whether it is visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wizard = qobject_cast<TransAddWizard*>(w))
                return wizard;
        // The cast gives both returns of the lambda the same type. A bare nullptr would have a
        // type of its own and the return type could not be deduced.
        return static_cast<TransAddWizard*>(nullptr);
    };
    QVERIFY(StoreTest::WaitFor([&] { return created() != nullptr; }));
    // CloseTopLevels() does not handle the wizard, so the test deletes it.
    delete created();
}

void TestTransListPage::buttons_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<bool>("enable");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<bool>("remove");
    QTest::newRow("nothing") << QList<int>{} << false << false << false << false << false;
    QTest::newRow("one enabled") << QList<int>{1} << true << true << false << true << true;
    QTest::newRow("one disabled") << QList<int>{3} << true << true << true << false << true;
    // Editing takes exactly one device, so two rows switch it off. Both menu entries are on,
    // because device 3 can be enabled and device 1 can be disabled.
    QTest::newRow("enabled and disabled") << QList<int>{1, 3} << false << true << true << true << true;
}

void TestTransListPage::buttons()
{
    QFETCH(QList<int>, selected);
    QVERIFY(OpenPage());
    Select(selected);
    QTEST(Page->GetEditButton()->isEnabled(), "edit");
    QTEST(Page->GetEnableMenu()->isEnabled(), "menu");
    QTEST(Page->GetEnableItem()->isEnabled(), "enable");
    QTEST(Page->GetDisableItem()->isEnabled(), "disable");
    QTEST(Page->GetDeleteButton()->isEnabled(), "remove");
    // Adding does not depend on the selection, so this holds for every row of the table, the empty
    // selection included.
    QVERIFY(Page->GetAddButton()->isEnabled());
}

void TestTransListPage::privilegesDisableButtons()
{
    // Refused: 51 edit, 52 add and delete, 53 enable and disable.
    const qint64 refused = (1ll << 51) | (1ll << 52) | (1ll << 53);
    // This replaces the administrator's info set by init(). It comes before OpenPage(), so the
    // page is built with the refusals in force.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 2}, {QStringLiteral("inaAdvancedPriv"), refused}});
    QVERIFY(OpenPage());
    Select({1});
    QVERIFY(!Page->GetAddButton()->isEnabled());
    QVERIFY(!Page->GetDeleteButton()->isEnabled());
    QVERIFY(!Page->GetEditButton()->isEnabled());
    QVERIFY(!Page->GetEnableMenu()->isEnabled());
    QVERIFY(!Page->GetDisableItem()->isEnabled());
    const int disables = DevRequestCount("Disable");
    // Calling the slot goes past the disabled menu item, so this proves that the slot itself
    // checks the privilege.
    Page->SlotSetDisable();
    // There is no event to wait for when nothing should happen. The test lets 200 ms pass and then
    // compares the count.
    StoreTest::Settle(200);
    QCOMPARE(DevRequestCount("Disable"), disables);
}

void TestTransListPage::enableAndDisableSendIdsText_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("ids");
    // The ids travel as one string of JSON text with a line break at its end, not as an array.
    // Device 3 was selected first and so comes first, although device 1 stands above it. Device 1
    // is already enabled and is sent all the same.
    QTest::newRow("enable two in selection order") << "Enable" << QList<int>{3, 1} << "[3,1]\n";
    QTest::newRow("disable one") << "Disable" << QList<int>{2} << "[2]\n";
}

void TestTransListPage::enableAndDisableSendIdsText()
{
    QFETCH(QString, method);
    QFETCH(QList<int>, selected);
    QFETCH(QString, ids);
    QVERIFY(OpenPage());
    Select(selected);
    // Taken before the click, so that the reload can be told from the requests made while the page
    // opened.
    const int counts = DevRequestCount("CountByCategory");
    if (method == QLatin1String("Enable"))
        Page->GetEnableItem()->click();
    else
        Page->GetDisableItem()->click();
    QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount(method.toLatin1().constData()) == 1; }));
    QCOMPARE(DevLastParams(method.toLatin1().constData())["ids"].toString(), ids);
    // The list reloads from the counts on.
    QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount("CountByCategory") > counts; }));
    const int id = selected.first();
    // The row is looked up at each try, because the reload replaces the rows and the device may be
    // missing for a moment. The value read is the server's state after the command and not just
    // the click.
    QVERIFY(StoreTest::WaitFor([&] {
        return RowOf(id).isValid() && RowOf(id).data(POS_ROLE_ENABLE).toBool() == (method == QLatin1String("Enable"));
    }));
}

void TestTransListPage::deleteAsksAndKeepsLogs_data()
{
    QTest::addColumn<bool>("keep");
    QTest::newRow("remove recordings") << false;
    QTest::newRow("keep recordings") << true;
}

void TestTransListPage::deleteAsksAndKeepsLogs()
{
    QFETCH(bool, keep);
    QVERIFY(OpenPage());
    Select({2, 4});
    Page->GetDeleteButton()->click();
    KeepRecordDialog* dialog = nullptr;
    // The condition also stores the dialog it finds, so the pointer is set once the wait succeeds.
    QVERIFY(StoreTest::WaitFor([&] { return (dialog = FindTopLevel<KeepRecordDialog>()) != nullptr; }));
    // Nothing may be sent until the dialog is answered.
    QCOMPARE(DevRequestCount("Delete"), 0);
    // Emitting the signal stands for a click on OK, and its argument carries the choice that must
    // arrive as keepLogs.
    emit dialog->SigOkClicked(keep);
    QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount("Delete") == 1; }));
    const QJsonObject sent = DevLastParams("Delete");
    QCOMPARE(sent["ids"].toString(), QStringLiteral("[2,4]\n"));
    QCOMPARE(sent["keepLogs"].toBool(), keep);
    // Two of the four devices are gone from the server, so the reloaded list has two rows.
    QVERIFY(StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 2; }));
}

void TestTransListPage::failedActionSaysSoAndReloads()
{
    QVERIFY(OpenPage());
    Select({1});
    // The error is scripted after the page has opened and before the slot runs, so that it meets
    // the one Disable request of this test.
    QVERIFY(StoreTest::Server().Script(
        QJsonObject{{"api", kDevApi}, {"method", "Disable"}, {"error_code", 400}, {"count", 1}}));
    const int counts = DevRequestCount("CountByCategory");
    Page->SlotSetDisable();
    QVERIFY(StoreTest::WaitFor([] { return FindTopLevel<UlvoMsgWidget>() != nullptr; }));
    // The list must reload after a refusal too, so that its rows show what the server really
    // holds. The message box stays open until cleanup() closes it.
    QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount("CountByCategory") > counts; }));
}

void TestTransListPage::selectDeviceWaitsForTheNextLoad()
{
    QVERIFY(OpenPage());
    // Showing the "Disabled" entry: the device asked for is selected after the list went back to all.
    QVERIFY(Page->GetCategory()->ApplyKeyword(QStringLiteral("2")));
    // Just the kiosk has status 2, so one row is left and device 4 is not among the rows when it
    // is asked for.
    QVERIFY(StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 1 && !Page->GetStore()->IsLoading(); }));
    Page->SelectDevice(4);
    // The id is kept while the device has no row. Once a load brings the row, it becomes current
    // and the pending id goes back to 0, which stands for no request.
    QCOMPARE(Page->GetPendingDeviceId(), 4);
    QVERIFY(
        StoreTest::WaitFor([this] { return Page->GetModel()->rowCount() == 4 && Page->GetPendingDeviceId() == 0; }));
    QCOMPARE(Page->GetListView()->currentIndex().data(POS_ROLE_ID).toInt(), 4);
    // Entry "-1" is the whole list, so the page has dropped the "Disabled" filter in order to find
    // the device.
    QCOMPARE(Page->GetCategory()->GetSelectedEntryJson()["entry"].asString(), std::string("-1"));
}

void TestTransListPage::selectMissingDeviceTakesFirstRow()
{
    QVERIFY(OpenPage());
    // Starting on the kiosk's row, the third, makes the jump to the first row visible.
    Page->GetListView()->setCurrentIndex(RowOf(3));
    Page->SelectDevice(99);
    // The list already shows the whole site, so no later load could bring device 99. The request
    // is dropped at once and not kept pending.
    QCOMPARE(Page->GetPendingDeviceId(), 0);
    QCOMPARE(Page->GetListView()->currentIndex().row(), 0);
}

// Every load starts the selection afresh: the reload that the server's change notice brings
// after a save in the editor leaves the first row current and alone selected.
void TestTransListPage::reloadAfterSaveMakesFirstRowCurrent()
{
    // These routes are added here because no other test saves through the editor.
    QVERIFY(AddEditorRoutes());
    // Devices the editor saves as they are: each with its parsing rule and a host it takes.
    const QJsonObject rule{{"begin", QJsonObject{{"pattern", "BEGIN"}, {"match_type", 1}}},
                           {"complete", QJsonObject{{"pattern", "END"}, {"match_type", 1}}},
                           {"cancel", QJsonObject{{"pattern", "VOID"}, {"match_type", 1}}},
                           {"text_rule", QJsonArray()}};
    QJsonArray devices;
    for (const QJsonValue& device : SiteDevices()) {
        // toObject() returns a copy, so the rule and the host go into a new object that is added
        // to the new array.
        QJsonObject complete = device.toObject();
        complete["pos_parsing_rule"] = rule;
        complete["host"] = "10.0.0.7";
        devices.append(complete);
    }
    QVERIFY(OpenPage(devices));
    // The third row is made current before the save. Without that, ending on the first row would
    // prove nothing.
    Page->GetListView()->setCurrentIndex(RowOf(3));
    Page->SlotEdit();
    // The page's desktop area holds the window.
    TransEditWindow* editor = nullptr;
    // The editor sits inside the page's desktop area and is no top-level window, so all widgets
    // are searched.
    for (QWidget* w : QApplication::allWidgets())
        if (auto* found = qobject_cast<TransEditWindow*>(w))
            editor = found;
    QVERIFY(editor);
    // The mask goes when the editor has finished loading. The port is typed after that, so that
    // the load cannot overwrite it.
    QVERIFY(StoreTest::WaitFor([&] { return editor->GetMaskCount() == 0; }));
    editor->GetInfoPage()->GetPortEdit()->setText(QStringLiteral("9400"));
    editor->SlotSave();
    // The request is awaited before the mask. A mask count of 0 alone could also be the one from
    // before the save began.
    QVERIFY(StoreTest::WaitFor([] { return !StoreTest::Server().Requests("ULVO.Entry.Request").isEmpty(); }));
    QVERIFY(StoreTest::WaitFor([&] { return editor->GetMaskCount() == 0; }));
    editor->close();
    // The server's change notice reloads the list.
    QSignalSpy loads(Page->GetStore().data(), &UlvoWebApiStore::SigLoad);
    // The spy on the loads starts after the editor has closed, so the load it sees is not one from
    // opening the page.
    Json::Value message(Json::objectValue);
    message["POSUpdate"] = Json::Value(Json::objectValue);
    WebSocketNotifier::Instance()->DispatchMessage(message);
    QVERIFY(loads.wait(10000));
    QCOMPARE(Page->GetModel()->rowCount(), 4);
    const QModelIndexList selected = Page->GetListView()->selectionModel()->selectedIndexes();
    // The selection and the current row are separate in Qt, so both are checked: one selected
    // index, in row 0 with device 1, and the current index in the same row.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 0);
    QCOMPARE(selected.first().data(POS_ROLE_ID).toInt(), 1);
    QCOMPARE(Page->GetListView()->currentIndex().row(), 0);
}

void TestTransListPage::pushesReload_data()
{
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("reloads");
    // Of the three notices only POSUpdate concerns the device list. The other two must not cost a
    // request.
    QTest::newRow("POSUpdate") << "POSUpdate" << true;
    QTest::newRow("camUpdate") << "camUpdate" << false;
    QTest::newRow("transactions") << "transactionsLogUpdate" << false;
}

void TestTransListPage::pushesReload()
{
    QFETCH(QString, notice);
    QFETCH(bool, reloads);
    QVERIFY(OpenPage());
    const int counts = DevRequestCount("CountByCategory");
    // The spy starts after the page has opened, so masks shown during the first load do not count.
    QSignalSpy masks(Page.get(), &TransListPage::SigShowMask);
    Json::Value message(Json::objectValue);
    message[notice.toStdString()] = Json::Value(Json::objectValue);
    WebSocketNotifier::Instance()->DispatchMessage(message);
    if (reloads) {
        QVERIFY(StoreTest::WaitFor([&] { return DevRequestCount("CountByCategory") > counts; }));
        StoreTest::Settle(200);
        // Quietly: no mask for a push.
        QCOMPARE(masks.count(), 0);
    } else {
        // The absence of a reload cannot be awaited, so 300 ms pass before the count is compared
        // with the one taken before the notice.
        StoreTest::Settle(300);
        QCOMPARE(DevRequestCount("CountByCategory"), counts);
    }
}

void TestTransListPage::expandTogglesRowHeight()
{
    QVERIFY(OpenPage());
    const QModelIndex row = RowOf(2);
    QStyleOptionViewItem option;
    // The hint is asked for with the height of a closed row. Opening the row raises it from 68 to
    // 298, and the second toggle brings back 68.
    option.rect = QRect(0, 0, 800, 68);
    QCOMPARE(Page->GetDelegate()->sizeHint(option, row).height(), 68);
    Page->SlotToggleExpList(row);
    // The index is fetched again after each toggle, so the check does not depend on the old one
    // staying valid.
    QCOMPARE(Page->GetDelegate()->sizeHint(option, RowOf(2)).height(), 298);
    Page->SlotToggleExpList(RowOf(2));
    QCOMPARE(Page->GetDelegate()->sizeHint(option, RowOf(2)).height(), 68);
}

// Needs no opened page: the texts come from static functions that read the roles which
// FillPosDeviceItem() sets on an item.
void TestTransListPage::rowTexts()
{
    QStandardItemModel model;
    auto add = [&model](const char* record) {
        auto* item = new QStandardItem;
        FillPosDeviceItem(item, StoreTest::J(QString::fromLatin1(record)));
        model.appendRow(item);
        // An item has a valid index only once it is in a model, so the index is taken after
        // appendRow().
        return item->index();
    };
    const QModelIndex serial = add(R"({"id": 1, "name": "Till", "connector": 1, "status": 0, "trans_source": 1})");
    // This record gathers the fallback cases. The blank host and port 0 show as "--:--", the empty
    // name gives way to the status text, and font size 13 gives an empty value.
    const QModelIndex webApi = add(R"({"id": 2, "name": "", "connector": 2, "host": "", "port": 0, "status": 9,
        "osd_fontsize": 13, "osd_position": 1, "osd_bg_trans": 40, "enable": true})");
    const QModelIndex disabled =
        add(R"({"id": 3, "name": "Off", "enable": false, "pairedcam_enable": true, "status": 2})");
    QColor colour;
    QCOMPARE(TransListDelegate::ConnectionText(serial),
             GetTextByKey(QStringLiteral("transactions_connection_type_serial")));
    QCOMPARE(TransListDelegate::ConnectionText(webApi),
             GetTextByKey(QStringLiteral("transactions_connection_type_webAPI")) + QStringLiteral(" (--:--)"));
    QCOMPARE(TransListDelegate::NameText(serial, &colour),
             QStringLiteral("Till (%1)").arg(GetTextByKey(QStringLiteral("transactions_third_party"))));
    QCOMPARE(TransListDelegate::NameText(webApi, &colour), GetTextByKey(QStringLiteral("camera_conn_status_unknown")));
    // The colour comes back through the pointer of the NameText() call just above. It is checked
    // before the next call can set it anew.
    QCOMPARE(colour.name(), QStringLiteral("#fa4b4b"));
    QCOMPARE(TransListDelegate::StatusText(webApi, &colour),
             GetTextByKey(QStringLiteral("camera_conn_status_unknown")));
    QCOMPARE(TransListDelegate::StatusText(serial, &colour), QString());
    QVERIFY(TransListDelegate::IsOffline(9));
    QVERIFY(TransListDelegate::IconPath(webApi).endsWith("icon_thumb_transaction_disconnect.png"));
    QVERIFY(TransListDelegate::IconPath(disabled).endsWith("icon_thumb_transaction_disable.png"));
    QVERIFY(TransListDelegate::IconPath(serial).endsWith("icon_thumb_transaction_normal.png"));
    const QStringList osd = TransListDelegate::OsdValues(webApi);
    QCOMPARE(osd.value(0), GetTextByKey(QStringLiteral("transactions_position_right")));
    QCOMPARE(osd.value(3), QString()); // 13 is no font size of the list
    QCOMPARE(osd.value(6), QStringLiteral("40 %"));
    TransListDelegate delegate(nullptr);
    // Status 9 counts as offline and takes the play button away, while the till with status 0 has
    // it.
    QVERIFY(!delegate.IsShowPlayButton(webApi));
    QVERIFY(delegate.IsShowPlayButton(serial));
    QCOMPARE(TransListDelegate::ServerText(serial).left(1), QStringLiteral("["));
}

void TestTransListPage::pairedCameraOfTheDevicesServer_data()
{
    QTest::addColumn<int>("hbId");
    QTest::addColumn<int>("camId");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("idOnServer");
    // The row keeps the logged-in server's id of the camera, as the pages save it: Gate is
    // camera 5 there and camera 1 of recording server 2.
    QTest::newRow("logged-in server's camera") << 0 << 1 << "Lobby" << 1;
    QTest::newRow("recording server's camera") << 2 << 5 << "Gate" << 1;
    // Camera 1 exists but belongs to the logged-in server. A device of server 2 must not show it,
    // so the text is "--" and the id on the server is 0.
    QTest::newRow("an id the recording server does not have") << 2 << 1 << "--" << 0;
}

void TestTransListPage::pairedCameraOfTheDevicesServer()
{
    QFETCH(int, hbId);
    QFETCH(int, camId);
    QFETCH(QString, shown);
    QFETCH(int, idOnServer);
    // Both cameras have id 1 on their own server, so that id alone cannot tell Lobby from Gate.
    // The owner's id has to be matched as well.
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(R"({"cameras": [
        {"id": 1, "ownerHbId": 0, "camIdOnRecServer": 1, "name": "Lobby", "isStatusUnrecognized": false},
        {"id": 5, "ownerHbId": 2, "camIdOnRecServer": 1, "name": "Gate", "isStatusUnrecognized": false}]})"),
                                             true);
    QStandardItemModel model;
    auto* item = new QStandardItem;
    Json::Value record = StoreTest::J(R"({"id": 7, "id_on_rec_server": 3, "name": "Till", "status": 0,
        "enable": true, "pairedcam_enable": true})");
    record["hb_id"] = hbId;
    record["pairedcam_id"] = camId;
    FillPosDeviceItem(item, record);
    model.appendRow(item);
    const QModelIndex row = item->index();
    QCOMPARE(TransListDelegate::PairedCameraText(row), shown);
    QCOMPARE(GetPosPairedCamIdOnServer(row), idOnServer);
    TransListDelegate delegate(nullptr);
    TransListSnapshotController* snapshots = delegate.GetSnapshotController();
    // The snapshot is asked of the device's server by that server's camera id, and filed under
    // the id the row keeps.
    QCOMPARE(snapshots->GetPairedCamId(row), camId);
    const QString url = QUrl::fromPercentEncoding(snapshots->GetSnapshotUrl(row).toEncoded());
    // The logged-in server gets the camera id as a plain query parameter, while another server's
    // id stands inside JSON text. The "&" and the closing quote end the number, so 1 cannot match
    // 10.
    QVERIFY2(url.contains(hbId == 0 ? QStringLiteral("cameraId=%1&").arg(idOnServer)
                                    : QStringLiteral("\"cameraId\":\"%1\"").arg(idOnServer)),
             qPrintable(url));
    // The camera list is shared through the global store, so it is emptied again for the tests
    // that follow.
    GlobalStore::GetSrcList()->UpdateCamList(StoreTest::J(R"({"cameras": []})"), true);
}

void TestTransListPage::thumbnailsAfterCameraPushesBuildNoIndex_data()
{
    QTest::addColumn<QString>("push");
    QTest::addColumn<int>("builds");
    QTest::newRow("the paired cameras' status pushed") << "status" << 0;
    QTest::newRow("a burst of pushes of every camera") << "burst" << 0;
    // A camera new to the list moves it: the list is indexed again, and so are its look-ups by
    // server and by id.
    QTest::newRow("a camera added") << "added" << 3;
}

// The thumbnails look up each row's paired camera at every paint: after a burst of camUpdate
// pushes that only rewrote cameras where they stand, the paint finds them through the indexes
// it had. Each camera merge made the next paint index the site's camera list again.
void TestTransListPage::thumbnailsAfterCameraPushesBuildNoIndex()
{
    QFETCH(QString, push);
    QFETCH(int, builds);
    UlvoSrcList* sources = GlobalStore::GetSrcList();
    const int kTills = 8;
    // Cameras of recording server 2 in error, each paired with a till of that server.
    const auto camera = [](int i, int status) {
        // Camera i has id 100 + i in the site's list and id i on its own server. Camera 3, for
        // example, is 103 here and 3 there.
        return QJsonObject{{"id", 100 + i},         {"ownerHbId", 2},
                           {"camIdOnRecServer", i}, {"name", QStringLiteral("Camera %1").arg(i)},
                           {"camStatus", status},   {"isStatusUnrecognized", false}};
    };
    const auto cameraPush = [](const QJsonArray& cameras) {
        const QJsonObject message{
            {"camUpdate",
             QJsonObject{
                 {"camRecord", QJsonObject{{"updData", QJsonObject{{"data", QJsonObject{{"cameras", cameras}}}}}}}}}};
        // The notifier takes a Json::Value, so the message is built with Qt's types, written out
        // as text and parsed again.
        WebSocketNotifier::Instance()->DispatchMessage(
            StoreTest::J(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))));
    };
    QJsonArray cameras;
    QJsonArray devices;
    // Till i is paired with camera 100 + i and both belong to server 2, so each of the eight rows
    // has a camera to look up when it is painted.
    for (int i = 1; i <= kTills; ++i) {
        cameras.append(camera(i, 3));
        QJsonObject device = Device(i, "Till", 0);
        device["hb_id"] = 2;
        device["id_on_rec_server"] = i;
        device["pairedcam_enable"] = true;
        device["pairedcam_id"] = 100 + i;
        devices.append(device);
    }
    // The cameras are stored before the page opens, so that the rows find them from the first
    // paint on.
    sources->UpdateCamList(StoreTest::J(QString::fromUtf8(QJsonDocument(QJsonObject{{"cameras", cameras}}).toJson())),
                           true);
    QVERIFY(OpenPage(devices));
    QSignalSpy merged(sources, &UlvoSrcList::SigCamerasPushed);
    // The storm under way: the store has merged pushes before.
    cameraPush(QJsonArray{camera(1, 3)});
    // The first push must be merged before the measuring starts. From here on the spy's count is
    // 1, which the later wait for more than 1 builds on.
    QVERIFY(StoreTest::WaitFor([&] { return merged.count() == 1; }));
    // grab() paints the list, which makes the rows look up their cameras and builds whatever
    // indexes are missing. The counter is reset after that, so it holds only what the pushes under
    // test cause.
    Page->GetListView()->grab();
    QVERIFY(TransListDelegate::IconPath(RowOf(1)).endsWith("icon_thumb_camera_error.png"));
    sources->ResetIndexBuilds();

    if (push == QLatin1String("status")) {
        QJsonArray pushed;
        for (int i = 1; i <= kTills; ++i)
            pushed.append(camera(i, 7));
        cameraPush(pushed);
    } else if (push == QLatin1String("burst")) {
        // Ten rounds of eight cameras make 80 single pushes. The status changes between 3 and 7,
        // and the last round, number 9, leaves 7, so the icon at the end must be the disabled one.
        for (int round = 0; round < 10; ++round)
            for (int i = 1; i <= kTills; ++i)
                cameraPush(QJsonArray{camera(i, round % 2 == 0 ? 3 : 7)});
    } else {
        // Camera 9 is paired with no till. Till 1 keeps its camera with status 3, so the error
        // icon stays while the list of cameras grows.
        cameraPush(QJsonArray{camera(kTills + 1, 1)});
    }
    QVERIFY(StoreTest::WaitFor([&] { return sources->GetPushMergeStats().pushes > 0 && merged.count() > 1; }));
    // The rest of a burst is merged at the window's end, or by the paint's first look-up.
    StoreTest::Settle(2 * UlvoSrcList::kPushMergeMs);
    // Paint again before reading the counter: an index may be built only when a row looks its
    // camera up, so without this paint a count of 0 would prove nothing.
    Page->GetListView()->grab();
    QCOMPARE(sources->GetIndexBuilds(), builds);
    QVERIFY(TransListDelegate::IconPath(RowOf(1)).endsWith(
        push == QLatin1String("added") ? "icon_thumb_camera_error.png" : "icon_thumb_camera_disabled.png"));
    // Empties the shared camera list, so that the cameras of this row do not reach the next one.
    sources->UpdateCamList(StoreTest::J(R"({"cameras": []})"), true);
}

// The object has no parent, so whoever calls this is responsible for deleting it.
QObject* NewTestTransListPage()
{
    return new TestTransListPage;
}

#include "TestTransListPage.moc"
