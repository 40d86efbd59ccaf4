// The alert history page and the alert management window around it.
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Button/UlvoMenuButton.h"
#include "gui/Grid/UlvoGroupFilterModel.h"
#include "gui/Grid/UlvoListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/UlvoServerImageRows.h"
#include "main/app/Liveview/AlertRows/AlertRows.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryFilter.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertHistoryWidget.h"
#include "main/app/Liveview/AlertWindow/LiveviewAlertWidget.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QThreadPool>
#include <QtTest>
#include <memory>

namespace {
// The second value lists rights that are taken away, so 0 denies nothing. The tests below use
// privilege 1 for an administrator, 2 for a manager and 4 for a viewer.
void SetUser(int userPriv, qint64 deniedAdvanced)
{
    QVariantMap info;
    info.insert(QStringLiteral("userPriv"), userPriv);
    info.insert(QStringLiteral("inaAdvancedPriv"), deniedAdvanced);
    GlobalStore::GetTqInfo()->SetInfo(info);
}

Json::Value ParseJson(const QString& text)
{
    Json::Value value;
    Json::Reader().parse(text.toStdString(), value);
    return value;
}

// A layout of two cameras on the logged-in server.
Json::Value TwoCameraLayout()
{
    // The channel ids reach the server as the camIdList "1,2" of a load, and the layout's name
    // ends up in the window title.
    return ParseJson(R"({"id": 3, "name": "Lobby", "Channels": [
        {"itemType": 0, "idOnHost": 1, "hbId": 0, "name": "Door", "enableInstPlay": true},
        {"itemType": 0, "idOnHost": 2, "hbId": 0, "name": "Yard", "enableInstPlay": true}]})");
}

// Ids run from 1 to count and start times rise with them, so the highest id is the newest event.
// The cameras alternate between the two of the layout: id 1 is on camera 2, id 2 on camera 1. Each
// event lasts 10 seconds.
QJsonArray Events(int count)
{
    QJsonArray events;
    for (int id = 1; id <= count; ++id)
        events.append(QJsonObject{{"id", id},
                                  {"hbId", 0},
                                  {"cameraId", 1 + id % 2},
                                  {"devType", 1},
                                  {"startTime", 1000 + id},
                                  {"stopTime", 1010 + id},
                                  {"reason", 1}});
    return events;
}

// Builds what a finished load delivers, for tests that hand results straight to SlotEventLoadDone
// without asking the server. The id is put both on the record and in its data.
RecordPtr MakeRecord(int id, bool recording, bool archived, int devType = 1)
{
    RecordPtr record(new Record);
    record->id = std::to_string(id);
    record->data["id"] = id;
    record->data["devType"] = devType;
    record->data["cameraId"] = 1;
    record->data["recording"] = recording;
    record->data["archived"] = archived;
    record->data["reason"] = 1;
    return record;
}

// The picture is 8 by 8, far from the 160 by 120 that rows show, so a test can tell a scaled
// picture from one taken over as it is.
QString JpegBase64()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
}

// The view shows the proxy, so row numbers count proxy rows. The selection changes but the current
// index does not, and the page is not told to remember anything: tests that need this call
// SlotSaveCurrentSelection themselves.
void SelectRows(LiveviewAlertHistoryWidget& page, const QList<int>& rows)
{
    QItemSelectionModel* selection = page.GetListView()->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(page.GetProxy()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The selection model promises no order for its rows, so the ids are sorted to make them
// comparable.
QList<int> SelectedIds(LiveviewAlertHistoryWidget& page)
{
    QList<int> ids;
    for (const QModelIndex& index : page.GetListView()->selectionModel()->selectedRows())
        ids.append(index.data(AlertRole::Id).toInt());
    std::sort(ids.begin(), ids.end());
    return ids;
}
} // namespace

// There are two ways to drive the page. ShownPage gives a visible page that has loaded from the
// test server, for tests about requests; the others build a hidden page and pass records to
// SlotEventLoadDone. The window tests look at the rights, the requests and the title of the
// surrounding window. The server and the user's rights are shared, so init sets both back before
// each test.
class TestAlertHistory : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadLimits_data();
    void loadLimits();
    void refreshButtonStartsOver();
    void selectionKeptAcrossResults();
    void buttonStates_data();
    void buttonStates();
    void deleteAllFollowsFilter();
    void rowsOfOtherDevices();

    void windowTabsByRights_data();
    void windowTabsByRights();
    void windowLoadsTabsOnDemand();
    void windowTitle();

private:
    // Returns null if the page did not settle in time, so a caller has to check the pointer before
    // using it.
    std::unique_ptr<LiveviewAlertHistoryWidget> ShownPage(int events);
    // The list loads; the 10 s refreshes (with "update") are left out.
    QJsonArray EnumCalls()
    {
        QJsonArray loads;
        // The periodic refreshes come by the clock and would make any count of loads depend on how
        // long a test takes.
        for (const QJsonValue& call : m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum")))
            if (!call.toObject()["params"].toObject().contains(QStringLiteral("update")))
                loads.append(call);
        return loads;
    }

    // One server serves the whole class. Its request log is what the tests count, and Reset in
    // init starts a new one.
    UlvoTestServer m_Server;
};

void TestAlertHistory::initTestCase()
{
    // The server has to run before its port can be put into the login data below.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    // Results travel between threads in queued signals, and Qt can queue an argument only if its
    // type is registered.
    RegisterJsonMetaTypes();
    RegisterWebApiStoreMetaTypes();
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestAlertHistory::init()
{
    QVERIFY(m_Server.Reset());
    // Tests start as an administrator with no right denied, whatever the test before them set.
    SetUser(1, 0);
}

void TestAlertHistory::cleanup()
{
    SetUser(1, 0);
    // A window closed at the end of a test may still have a request on its way (a settings tab
    // loads as the window shows): the next test's Reset must come after the server heard it, or
    // that test's log counts a load it never made. Nothing in this class reloads a window on
    // its own: neither the task queue nor the alert settings broadcast runs here.
    QElapsedTimer waited;
    waited.start();
    // Two clocks: quiet measures the time since the last new request, waited the time since the
    // start.
    QElapsedTimer quiet;
    quiet.start();
    int heard = m_Server.Requests().size();
    // The loop ends after 300 ms without a new request, or after 5 seconds in any case. A request
    // noticed at 250 ms starts the 300 ms again. QTest::qWait keeps the event loop running,
    // without which a pending request would not get out.
    while (quiet.elapsed() < 300 && waited.elapsed() < 5000) {
        QTest::qWait(50);
        const int now = m_Server.Requests().size();
        if (now != heard) {
            heard = now;
            quiet.restart();
        }
    }
}

std::unique_ptr<LiveviewAlertHistoryWidget> TestAlertHistory::ShownPage(int events)
{
    // The events must be on the server before the page is shown, or its first load would find
    // none.
    m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", Events(events)}, {"timestamp", 5}});
    std::unique_ptr<LiveviewAlertHistoryWidget> page(new LiveviewAlertHistoryWidget(nullptr));
    // The tester follows the proxy as long as the page lives, and with Fatal a broken model signal
    // aborts the run on the spot.
    new QAbstractItemModelTester(page->GetProxy(), QAbstractItemModelTester::FailureReportingMode::Fatal, page.get());
    page->resize(600, 500);
    page->show();
    page->SetLayout(TwoCameraLayout());
    // The e-map list arrives, the filter gets its sources and the shown page loads once.
    const int expected = qMin(events, 50);
    // A first load asks for 50 rows, so 60 events settle at 50 rows and 12 events at 12. Exactly
    // one load is allowed: a second one would keep the condition false until the timeout. QVERIFY
    // cannot be used here, as it returns without a value, hence the null result.
    if (!QTest::qWaitFor([&] { return page->GetModel()->rowCount() == expected && EnumCalls().size() == 1; }, 10000))
        return nullptr;
    return page;
}

// The limit is worked out from the rows already shown. At the end of the list 50 more are asked
// for, 50 + 50 = 100. A reload of 50 rows asks for the same 50, while 12 rows, less than a full
// load, give 12 + 50 = 62.
void TestAlertHistory::loadLimits_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<bool>("more");
    QTest::addColumn<int>("limit");
    QTest::newRow("end of 50 rows asks for 100") << 60 << true << 100;
    QTest::newRow("reload of 50 rows asks for 50") << 60 << false << 50;
    QTest::newRow("reload of 12 rows asks for 62") << 12 << false << 62;
}

void TestAlertHistory::loadLimits()
{
    QFETCH(int, events);
    QFETCH(bool, more);
    QFETCH(int, limit);
    auto page = ShownPage(events);
    QVERIFY(page);
    // The first load has nothing to count from and uses 50.
    QCOMPARE(EnumCalls().at(0).toObject()["params"].toObject()["limit"].toInt(), 50);
    // Both cameras of the layout are asked for.
    QCOMPARE(EnumCalls().at(0).toObject()["params"].toObject()["camIdList"].toString(), QStringLiteral("1,2"));
    if (more)
        page->SlotPagelessLoad();
    else
        page->Load(true, false);
    // The second request has to arrive before its parameters can be read from the log.
    QTRY_COMPARE_WITH_TIMEOUT(EnumCalls().size(), 2, 10000);
    QCOMPARE(EnumCalls().at(1).toObject()["params"].toObject()["limit"].toInt(), limit);
    QCOMPARE(page->GetLimit(), limit);
    // The server may have fewer events than asked for: with 60 events and a limit of 100 the list
    // ends at 60.
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), qMin(events, limit), 10000);
}

void TestAlertHistory::refreshButtonStartsOver()
{
    auto page = ShownPage(60);
    QVERIFY(page);
    // Grows the list past its first 50 rows, so that the return to 50 after the refresh can be
    // seen.
    page->SlotPagelessLoad();
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 60, 10000);
    SelectRows(*page, {3});
    // Remembers a row other than the newest. Without this step the check at the end would prove
    // nothing, as there would be no selection to forget.
    page->SlotSaveCurrentSelection(page->GetProxy()->index(3, 0));
    page->SlotPageBtnClicked(PAGEBAR_REFRESH);
    // Checked without waiting: the list is emptied within the call, before the answer comes.
    QCOMPARE(page->GetModel()->rowCount(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(page->GetModel()->rowCount(), 50, 10000);
    QCOMPARE(EnumCalls().last().toObject()["params"].toObject()["limit"].toInt(), 50);
    // The saved selection is forgotten: the newest event becomes current.
    QCOMPARE(page->GetListView()->currentIndex().row(), 0);
    QCOMPARE(SelectedIds(*page), QList<int>({60}));
    // The other page-bar buttons do nothing.
    const int calls = EnumCalls().size();
    page->SlotPageBtnClicked(PAGEBAR_NEXT);
    // That nothing is sent can be shown only by giving a request time to arrive.
    QTest::qWait(200);
    QCOMPARE(EnumCalls().size(), calls);
}

// The page is not shown here and gets its results by hand, so no load of its own gets between the
// steps.
void TestAlertHistory::selectionKeptAcrossResults()
{
    LiveviewAlertHistoryWidget page(nullptr);
    page.SlotEventLoadDone(nullptr,
                           {MakeRecord(9, false, false), MakeRecord(8, false, false), MakeRecord(7, false, false)});
    QCOMPARE(page.GetModel()->rowCount(), 3);
    // Rows 1 and 2 are events 8 and 7, and event 8 is saved as the current one.
    SelectRows(page, {1, 2});
    page.SlotSaveCurrentSelection(page.GetProxy()->index(1, 0));
    // A newer event arrives: the pressed rows stay selected.
    page.SlotEventLoadDone(nullptr, {MakeRecord(10, false, false), MakeRecord(9, false, false),
                                     MakeRecord(8, false, false), MakeRecord(7, false, false)});
    // Event 10 pushed the others down a row. Had the page kept row numbers, events 9 and 8 would
    // be selected now; it goes by id.
    QCOMPARE(SelectedIds(page), QList<int>({7, 8}));
    QCOMPARE(page.GetListView()->currentIndex().data(AlertRole::Id).toInt(), 8);
    // None of them remains: the first row becomes current.
    page.SlotEventLoadDone(nullptr, {MakeRecord(12, false, false), MakeRecord(11, false, false)});
    QCOMPARE(page.GetListView()->currentIndex().row(), 0);
    QCOMPARE(SelectedIds(page), QList<int>({12}));
    // A finished load also starts the timer for the next refresh.
    QVERIFY(page.GetRefreshTimer()->isActive());
}

void TestAlertHistory::buttonStates_data()
{
    // Rows: 0 still recording, 1 locked, 2 plain, 3 locked.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<qint64>("denied");
    // play, download, delete menu, delete selected, lock menu, lock, unlock
    QTest::addColumn<QList<bool>>("enabled");
    // A recording event among the rows turns off deleting the selection and both lock actions.
    // Download is off because there is more than one row, as in the other cases with two rows.
    QTest::newRow("three rows, one recording")
        << QList<int>{0, 1, 2} << qint64(0) << QList<bool>{true, false, true, false, false, false, false};
    // Locked events cannot be deleted as a selection, yet the delete menu stays open. In the lock
    // menu just unlocking is left.
    QTest::newRow("only locked rows") << QList<int>{1, 3} << qint64(0)
                                      << QList<bool>{true, false, true, false, true, false, true};
    QTest::newRow("one plain row") << QList<int>{2} << qint64(0)
                                   << QList<bool>{true, true, true, true, true, true, false};
    // One plain row is enough to allow deleting and locking, and one locked row to allow
    // unlocking.
    QTest::newRow("locked and plain") << QList<int>{1, 2} << qint64(0)
                                      << QList<bool>{true, false, true, true, true, true, true};
    QTest::newRow("nothing selected") << QList<int>{} << qint64(0)
                                      << QList<bool>{false, false, false, false, false, false, false};
    // The same row as in "one plain row", with four bits denied: the difference between the two
    // results comes from the rights alone.
    QTest::newRow("no play, download, lock or delete right")
        << QList<int>{2} << qint64(0x3C) << QList<bool>{false, false, false, false, false, false, false};
}

void TestAlertHistory::buttonStates()
{
    QFETCH(QList<int>, rows);
    QFETCH(qint64, denied);
    QFETCH(QList<bool>, enabled);
    // The rights are set before the page is built and filled, so the button states are worked out
    // with them.
    SetUser(1, denied);
    LiveviewAlertHistoryWidget page(nullptr);
    page.SlotEventLoadDone(nullptr, {MakeRecord(4, true, false), MakeRecord(3, false, true),
                                     MakeRecord(2, false, false), MakeRecord(1, false, true)});
    SelectRows(page, rows);
    // The order must match the enabled column, since the two lists are compared place by place.
    const QList<bool> actual{page.GetPlayButton()->isEnabled(),       page.GetDownloadButton()->isEnabled(),
                             page.GetDeleteMenuButton()->isEnabled(), page.GetDeleteSelectedItem()->isEnabled(),
                             page.GetLockMenuButton()->isEnabled(),   page.GetLockItem()->isEnabled(),
                             page.GetUnlockItem()->isEnabled()};
    QCOMPARE(actual, enabled);
}

void TestAlertHistory::deleteAllFollowsFilter()
{
    auto page = ShownPage(3);
    QVERIFY(page);
    QCOMPARE(page->GetDeleteAllItem()->text(), GetText(3391));
    LiveviewAlertHistoryFilter* filter = page->GetFilter();
    // Ticking the box makes the lock condition part of the filter. The combo keeps its first
    // choice, which reaches the server as lock 2.
    filter->GetItemCheckBox(filter->GetLockCombo())->setChecked(true);
    // The filter takes effect when applied and brings the second load.
    filter->SlotApply();
    QTRY_COMPARE_WITH_TIMEOUT(EnumCalls().size(), 2, 10000);
    QCOMPARE(EnumCalls().at(1).toObject()["params"].toObject()["lock"].toInt(), 2);
    // The menu text changes along with the filter, so the user can read what the action will
    // cover.
    QTRY_COMPARE(page->GetDeleteAllItem()->text(), GetText(1528));
    page->SlotDeleteAll();
    // The Clear request has to carry the same lock value as the load. Without it the server would
    // not be told to spare the events that the filter hides.
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.Alert", "Clear").size(), 1, 10000);
    QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.Alert", "Clear").at(0).toObject()["params"].toObject()["lock"].toInt(),
             2);
}

void TestAlertHistory::rowsOfOtherDevices()
{
    const QString snapshot = JpegBase64();
    // The window's list decodes the snapshots of its rows on the pool.
    QStandardItemModel list;
    // Decoding works on the rows of a model, so the row is put into one for a moment. The pool is
    // waited for, then the posted events are sent so that finished pictures reach the row. takeRow
    // gives the item back without deleting it, and the caller owns it again.
    const auto decoded = [&list](QStandardItem* row) {
        list.appendRow(row);
        DecodeNotedRowPictures(&list);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::sendPostedEvents();
        return list.takeRow(row->row()).first();
    };
    std::unique_ptr<QStandardItem> camera(decoded(LiveviewAlertHistoryWidget::MakeRow(ParseJson(
        R"({"id": 1, "devType": 1, "cameraId": 2, "snapshot_medium": ")" + snapshot + R"(", "blViewed": true})"))));
    // The picture of 8 by 8 comes out at the fixed size of the list.
    QCOMPARE(camera->data(1).value<QPixmap>().size(), QSize(160, 120));
    // The text still has its places %1 and %2, to be filled in later.
    QCOMPARE(camera->data(289).toString(), QStringLiteral("%1 (%2 ") + GetText(3663) + ")");
    QCOMPARE(camera->data(292).toBool(), true);
    std::unique_ptr<QStandardItem> module(
        LiveviewAlertHistoryWidget::MakeRow(ParseJson(R"({"id": 2, "devType": 16, "pairedCamId": 4, "reason": 8})")));
    QVERIFY(!module->data(1).isValid());
    // A paired camera id is not enough: neither the store nor a snapshot backs it up in this test.
    // The third row has the same pairing plus a snapshot, and counts as having a camera.
    QCOMPARE(module->data(AlertRole::HasCamera).toBool(), false);
    QCOMPARE(module->data(289).toString(), QStringLiteral("%1"));
    QCOMPARE(module->data(290).toString(), GetText(3708));
    std::unique_ptr<QStandardItem> pictured(decoded(LiveviewAlertHistoryWidget::MakeRow(
        ParseJson(R"({"id": 3, "devType": 16, "pairedCamId": 4, "snapshot_medium": ")" + snapshot + R"("})"))));
    QCOMPARE(pictured->data(AlertRole::HasCamera).toBool(), true);
    QCOMPARE(pictured->data(1).value<QPixmap>().size(), QSize(160, 120));
}

// The enabled column follows the order of the tabs. For a viewer the first tab is closed, so the
// window has to open on tab 1 instead.
void TestAlertHistory::windowTabsByRights_data()
{
    QTest::addColumn<int>("userPriv");
    QTest::addColumn<QList<bool>>("enabled");
    QTest::addColumn<int>("current");
    QTest::newRow("administrator") << 1 << QList<bool>{true, true, true} << 0;
    QTest::newRow("manager") << 2 << QList<bool>{true, true, false} << 0;
    QTest::newRow("viewer") << 4 << QList<bool>{false, true, false} << 1;
}

void TestAlertHistory::windowTabsByRights()
{
    QFETCH(int, userPriv);
    QFETCH(QList<bool>, enabled);
    QFETCH(int, current);
    SetUser(userPriv, 0);
    // The window deletes itself when it closes, so it lives on the heap and the QPointer tells
    // when it is gone.
    auto* window = new LiveviewAlertWidget(nullptr);
    QPointer<LiveviewAlertWidget> guard(window);
    window->SetLayout(TwoCameraLayout());
    window->resize(905, 503);
    window->show();
    UlvoTabWidget* tabs = window->GetTabWidget();
    // The outer parentheses keep the macro from taking the commas inside the braces as separators
    // of its own arguments.
    QCOMPARE((QList<bool>{tabs->isTabEnabled(0), tabs->isTabEnabled(1), tabs->isTabEnabled(2)}), enabled);
    QCOMPARE(tabs->currentIndex(), current);
    QVERIFY(window->IsTabLoaded(current));
    window->SlotConfirmClose(); // nothing changed: closes at once
    // The deletion goes through the event loop, so it is waited for.
    QTRY_VERIFY(guard.isNull());
}

// Two requests show which tab was loaded: GetCamSetting belongs to tab 0 and GetAdvSetting to tab
// 2.
void TestAlertHistory::windowLoadsTabsOnDemand()
{
    auto* window = new LiveviewAlertWidget(nullptr);
    QPointer<LiveviewAlertWidget> guard(window);
    window->SetLayout(TwoCameraLayout());
    window->show();
    const QString api = QStringLiteral("ULVO.Tarnwatch.Alert.Setting");
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(api, "GetCamSetting").size(), 1, 10000);
    window->GetTabWidget()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(api, "GetAdvSetting").size(), 1, 10000);
    window->GetTabWidget()->setCurrentIndex(0);
    // Coming back to a loaded tab must not fetch it again; the pause gives a wrong request time to
    // show up in the log.
    QTest::qWait(300);
    QCOMPARE(m_Server.Requests(api, "GetCamSetting").size(), 1);
    // A reload fetches the shown tab at once, the others when next shown.
    window->SlotReload();
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(api, "GetCamSetting").size(), 2, 10000);
    // After the reload tab 2 is marked as not loaded, but its count stays at 1 until it is shown
    // again below.
    QVERIFY(!window->IsTabLoaded(2));
    QCOMPARE(m_Server.Requests(api, "GetAdvSetting").size(), 1);
    window->GetTabWidget()->setCurrentIndex(2);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(api, "GetAdvSetting").size(), 2, 10000);
    delete window;
}

void TestAlertHistory::windowTitle()
{
    LiveviewAlertWidget window(nullptr);
    // The window is a local variable, so closing it must not delete it.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.SetLayout(TwoCameraLayout());
    QCOMPARE(window.GetTitleText(), GetText(2243) + QStringLiteral(" - Lobby"));
    // A layout without a name and an empty value both give the plain title, with no dash left
    // over. This also shows that the earlier name is dropped.
    window.SetLayout(ParseJson(R"({"id": 4})"));
    QCOMPARE(window.GetTitleText(), GetText(2243));
    window.SetLayout(Json::Value());
    QCOMPARE(window.GetTitleText(), GetText(2243));
}

// Hands out an instance without a parent, which the caller has to delete.
QObject* NewTestAlertHistory()
{
    return new TestAlertHistory;
}
#include "TestAlertHistory.moc"
