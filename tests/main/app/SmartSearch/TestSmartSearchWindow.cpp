/*
 * Drives the smart search window, its results panel and its advanced settings window against a
 * local test server and checks both the widgets and the requests they send. A test first registers
 * the replies it needs, then opens the window with launch parameters through OpenWindow and waits
 * with QTRY macros until the asynchronous loads and seeks have settled. Panel and settings tests
 * build their widget directly, without the search window. Login data, cameras and rights live in
 * the GlobalStore shared by all tests, so initTestCase fills it once, init restores the rights,
 * and cleanup destroys the windows before the next test starts.
 */
#include "UlvoTestServer.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/SrcCombo/CamTreeComboBox.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Grid/AlertListView.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoDevInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Json/JsonValue.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/SmartSearch/SmartSearchAdvSettingsWin.h"
#include "main/app/SmartSearch/Day/SmartSearchHit.h"
#include "main/app/SmartSearch/SmartSearchResultsPanel.h"
#include "main/app/SmartSearch/SmartSearchView.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include "dupfromtq/src/jsonutils.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <memory>

namespace {
// 2024-06-12 00:00 UTC; the window runs in the client's zone, which the test sets to UTC.
constexpr int kSsDay = 1718150400;
// Noon is 43200 seconds after the day's start. The first fixture recording begins here, so
// expected times read as small offsets from it.
constexpr int kSsNoon = kSsDay + 12 * 3600;

// Goes through all widgets instead of the children of one window, because a message box may hang
// under any parent. The pointers are a snapshot and should be used before control returns to the
// event loop.
QList<UlvoMsgWidget*> VisibleBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible())
                boxes.append(box);
    return boxes;
}

void CloseBoxes()
{
    // The loop runs over the list returned by VisibleBoxes, so closing a box does not disturb the
    // iteration.
    for (UlvoMsgWidget* box : VisibleBoxes())
        box->close();
}

// Builds a finished hit. All hits made here share the start time and the name and differ only in
// event id, mount id and lock state; two with the same event id and mount id stand for one
// recording.
QStandardItem* Hit(int eventId, int mountId, bool locked = false)
{
    DayRecording recording;
    recording.recordingId = eventId;
    recording.startTime = kSsNoon;
    recording.stopTime = kSsNoon + 600;
    recording.archived = locked;
    recording.filePrefix = QStringLiteral("Gate");
    SmartSearchHitSource source;
    source.mountId = mountId;
    source.cameraName = QStringLiteral("Gate");
    QStandardItem* hit = NewSmartSearchHit(recording, source, 5000, 1, QImage());
    CloseSmartSearchHit(hit, recording, 9000);
    return hit;
}

// One recording as the server's day reply carries it. Start and length are in seconds and the stop
// is derived: noon with 600 ends at 12:10.
QJsonObject SsRecording(int id, int start, int length, int type = 1)
{
    return {{"id", id},          {"startTime", start},  {"stopTime", start + length},
            {"video_type", 3},   {"record_type", type}, {"img_width", 320},
            {"img_height", 240}, {"archived", false},   {"name", QStringLiteral("r%1").arg(id)}};
}

// The argument is a bit mask in which a set bit takes a right away, so 0 grants everything. The
// value goes into the GlobalStore and stays there until it is set again.
void SetSsRights(qint64 refused)
{
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", refused}});
}
} // namespace

class TestSmartSearchWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void panelListsNewestFirstAndClears();
    void panelLockRules();
    void panelFailedLockLeavesNothingPending();
    void advSettingsDefaultsAndOk();
    void advSettingsCancelAsksOnlyWhenDirty();
    void windowLoadsLaunchDay();
    void wideNumbersDoNotThrow();
    void windowHitsAndBadge();
    void windowListWidensAndNarrows();
    void windowReactivationAsksAgain();
    void recordingServerCameraAskedByItsOwnId_data();
    void recordingServerCameraAskedByItsOwnId();
    void seeksDuringTickAndReload();
    void noLaterDayLetsTheTickFinish();
    void withoutPrivilegeNoCamera();

private:
    SmartSearchWidget* OpenWindow(const Json::Value& launch);
    void AddDayFixtures();
    UlvoTestServer m_Server;
    std::unique_ptr<TestDesktopHost> m_pHost;
    // A QPointer turns null if the window is destroyed by itself, so the delete in cleanup cannot
    // hit it a second time.
    QPointer<SmartSearchWidget> m_pWindow;
};

void TestSmartSearchWindow::initTestCase()
{
    // Has to be set before the window works out any day boundary: kSsDay is midnight only in UTC.
    qputenv("TZ", "UTC");
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // The server picks the port, so it must already be running when the login data is written.
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("smartsearch-session"));
    // Gate and Attic belong to the logged-in server 0, the other three to recording server 2.
    // Attic has status 8 and must not be offered. Pier's id on its recording server, 40, is also
    // Dock's own id, so a lookup that mixes up the two kinds of id finds the wrong camera.
    Json::Value cameras;
    Parse(R"({"cameras": [{"id": 12, "name": "Gate", "ownerHbId": 0, "camIdOnRecServer": 12,
              "isStatusUnrecognized": false, "camStatus": 1},
             {"id": 13, "name": "Attic", "ownerHbId": 0, "camIdOnRecServer": 13,
              "isStatusUnrecognized": false, "camStatus": 8},
             {"id": 40, "name": "Dock", "ownerHbId": 2, "camIdOnRecServer": 5,
              "isStatusUnrecognized": false, "camStatus": 1},
             {"id": 41, "name": "Yard", "ownerHbId": 2, "camIdOnRecServer": 6,
              "isStatusUnrecognized": false, "camStatus": 1},
             {"id": 42, "name": "Pier", "ownerHbId": 2, "camIdOnRecServer": 40,
              "isStatusUnrecognized": false, "camStatus": 1}]})",
          cameras, false);
    GlobalStore::GetSrcList()->UpdateCamList(cameras, true);
}

void TestSmartSearchWindow::init()
{
    // Tests count requests exactly, such as one camera list, and register their own replies, so
    // nothing may carry over from the test before.
    QVERIFY(m_Server.Reset());
    m_pHost.reset(new TestDesktopHost(QSize(1600, 900)));
    SetSsRights(0);
}

void TestSmartSearchWindow::cleanup()
{
    CloseBoxes();
    delete m_pWindow;
    // deleteLater keeps the pointers in this list valid during the loop; deleting a window at once
    // could also destroy a child window that comes later in the list.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<UlvoBaseWindow*>(w))
            w->deleteLater();
    m_pHost.reset();
    // Deferred deletes normally wait for an event loop. Running them here makes sure that old
    // windows and boxes are gone before the next test looks through all widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Registers the three replies the window needs to load a day: the recordings, the marked days of
// the month and the camera. A failing QVERIFY in here returns from this helper only; the calling
// test goes on, although it is already recorded as failed.
void TestSmartSearchWindow::AddDayFixtures()
{
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    // The reply lists the 13:00 recording (22) before the noon one (21). windowLoadsLaunchDay
    // expects 21 first, which proves that the client puts them in time order.
    const QJsonObject gate{{"hbId", 0},
                           {"camera_id", 12},
                           {"archId", 0},
                           {"total", 2},
                           {"filePrefix", "Gate"},
                           {"event", QJsonArray{SsRecording(22, kSsNoon + 3600, 600), SsRecording(21, kSsNoon, 600)}},
                           {"event_map", eventMap}};
    QJsonArray cameras;
    // The reply nests the cameras twice: an array whose elements are themselves arrays of cameras.
    cameras.append(QJsonArray{gate});
    QVERIFY(
        m_Server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                             {"method", "EnumInterval"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", cameras}}}}}}));
    QJsonArray days;
    // The reply holds 42 flags, the same number the window asks for as day_count, with a single
    // day marked.
    for (int i = 0; i < 42; ++i)
        days.append(i == 20 ? 1 : 0);
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.RecordingPicker"},
         {"method", "SearchAvaiDate"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", days}}}}}}));
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"},
         {"method", "List"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"cameras", QJsonArray{QJsonObject{{"id", 12}, {"name", "Gate"}}}}}}}}}));
}

// The window stays owned by m_pWindow and is destroyed in cleanup, so tests must not delete the
// returned pointer. The width of 1100 is the base that windowListWidensAndNarrows counts from.
// Activate comes after show and starts the tick and the requests.
SmartSearchWidget* TestSmartSearchWindow::OpenWindow(const Json::Value& launch)
{
    m_pWindow = new SmartSearchWidget(launch);
    m_pWindow->resize(1100, 700);
    m_pWindow->show();
    m_pWindow->Activate();
    return m_pWindow;
}

void TestSmartSearchWindow::panelListsNewestFirstAndClears()
{
    SmartSearchResultsPanel panel(nullptr);
    panel.SetPanelGeometry(QRect(0, 0, 200, 600));
    // Attached before the first insert, so that every later change of the model is checked; in
    // Fatal mode an inconsistent row signal aborts the run.
    QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy cleared(&panel, &SmartSearchResultsPanel::SigClearAllAlarms);
    QVERIFY(!panel.GetClearAllButton()->isEnabled());
    // A null item is ignored and does not add an empty row.
    panel.AddItem(nullptr);
    QCOMPARE(panel.GetItemCount(), 0);
    panel.AddItem(Hit(5, 0));
    panel.AddItem(Hit(7, 0));
    QCOMPARE(panel.GetModel()->index(0, 0).data(HIT_ROLE_EVENT_ID).toInt(), 7);
    QCOMPARE(panel.GetCountLabel()->text(), QStringLiteral("2"));
    QVERIFY(panel.GetClearAllButton()->isEnabled());
    QVERIFY(!panel.GetListView()->isHidden());
    panel.SlotClearAll();
    QCOMPARE(panel.GetItemCount(), 0);
    QCOMPARE(panel.GetCountLabel()->text(), QStringLiteral("0"));
    QVERIFY(!panel.GetClearAllButton()->isEnabled());
    QVERIFY(panel.GetListView()->isHidden());
    QVERIFY(!panel.GetEmptyText()->isHidden());
    QVERIFY(panel.GetUnlockButton()->isHidden());
    // Clearing must announce itself exactly once, as the owner of the hits relies on the signal to
    // drop its own state.
    QCOMPARE(cleared.count(), 1);
}

void TestSmartSearchWindow::panelLockRules()
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Recording"}, {"method", "Lock"}, {"reply", QJsonObject{{"success", true}}}}));
    SmartSearchResultsPanel panel(nullptr);
    panel.SetPanelGeometry(QRect(0, 0, 200, 600));
    panel.show();
    // New hits go to the top, so the rows end up as 0 and 1 for event 9 and 2 for event 5, the
    // mounted one.
    panel.AddItem(Hit(5, 3));
    panel.AddItem(Hit(9, 0));
    panel.AddItem(Hit(9, 0));
    // A hit of a mounted recording: the message, nothing sent.
    panel.GetListView()->setCurrentIndex(panel.GetModel()->index(2, 0));
    panel.SlotSelected();
    QVERIFY(panel.GetLockButton()->isEnabled());
    panel.SlotLock();
    QTRY_COMPARE(VisibleBoxes().size(), 1);
    CloseBoxes();
    // That nothing was sent cannot be waited for as a condition, so a wrongly sent request gets a
    // fixed time to arrive before the count is read.
    QTest::qWait(200);
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("Lock")).size(), 0);

    // The two hits of one recording go as one element; both rows show locked afterwards.
    QItemSelectionModel* selection = panel.GetListView()->selectionModel();
    selection->clearSelection();
    panel.GetListView()->setCurrentIndex(panel.GetModel()->index(0, 0));
    selection->select(panel.GetModel()->index(1, 0), QItemSelectionModel::Select);
    panel.SlotLock();
    // One reply covers both rows, so once row 1 shows locked, row 0 can be compared without
    // waiting again.
    QTRY_COMPARE_WITH_TIMEOUT(panel.GetModel()->index(1, 0).data(HIT_ROLE_LOCKED).toBool(), true, 10000);
    QCOMPARE(panel.GetModel()->index(0, 0).data(HIT_ROLE_LOCKED).toBool(), true);
    QCOMPARE(panel.GetModel()->index(2, 0).data(HIT_ROLE_LOCKED).toBool(), false);
    const QJsonArray calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Recording"), QStringLiteral("Lock"));
    QCOMPARE(calls.size(), 1);
    const QJsonValue idList = calls.first().toObject()["params"].toObject()["idList"];
    // The parameter may be recorded as JSON text or as a real array; both forms are read into the
    // same list.
    const QJsonArray list =
        idList.isString() ? QJsonDocument::fromJson(idList.toString().toUtf8()).array() : idList.toArray();
    QCOMPARE(list.size(), 1);
    // The id is built from mount id and event id, here 0 and 9. One entry for two selected rows
    // shows that duplicates were merged before sending.
    QCOMPARE(list.first().toObject()["id"].toString(), QStringLiteral("0:9"));

    // With one row chosen again, Unlock shows in place of Lock.
    selection->clearSelection();
    panel.GetListView()->setCurrentIndex(panel.GetModel()->index(0, 0));
    selection->select(panel.GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    // The buttons are worked out in SlotSelected, so it is called by hand after the selection is
    // changed in code.
    panel.SlotSelected();
    QVERIFY(panel.GetLockButton()->isHidden());
    QVERIFY(!panel.GetUnlockButton()->isHidden());

    // Two rows chosen: no lock, unlock or download.
    selection->select(panel.GetModel()->index(2, 0), QItemSelectionModel::Select);
    panel.SlotSelected();
    QVERIFY(!panel.GetUnlockButton()->isEnabled());
    QVERIFY(!panel.GetDownloadButton()->isEnabled());
}

void TestSmartSearchWindow::panelFailedLockLeavesNothingPending()
{
    // The scripted error is used up by one request: the first Lock is refused with code 105 and
    // the second gets the success reply registered next.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Recording"}, {"error_code", 105}, {"count", 1}}));
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Recording"}, {"method", "Lock"}, {"reply", QJsonObject{{"success", true}}}}));
    SmartSearchResultsPanel panel(nullptr);
    panel.SetPanelGeometry(QRect(0, 0, 200, 600));
    panel.show();
    // Event 6 is added last and takes row 0, which leaves event 4 in row 1.
    panel.AddItem(Hit(4, 0));
    panel.AddItem(Hit(6, 0));
    QItemSelectionModel* selection = panel.GetListView()->selectionModel();
    // Row 1 (event 4) is refused ...
    panel.GetListView()->setCurrentIndex(panel.GetModel()->index(1, 0));
    selection->select(panel.GetModel()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    panel.SlotLock();
    // Waiting for the pending count to drop shows that the refusal has been handled. Without it
    // the check for "not locked" would pass simply because no reply had come yet.
    QTRY_COMPARE_WITH_TIMEOUT(panel.GetPendingRequestCount(), 0, 10000);
    QTRY_COMPARE(VisibleBoxes().size(), 1);
    CloseBoxes();
    QCOMPARE(panel.GetModel()->index(1, 0).data(HIT_ROLE_LOCKED).toBool(), false);
    // ... and a later lock of event 6 does not lock it after all.
    panel.GetListView()->setCurrentIndex(panel.GetModel()->index(0, 0));
    selection->select(panel.GetModel()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    panel.SlotLock();
    QTRY_COMPARE_WITH_TIMEOUT(panel.GetModel()->index(0, 0).data(HIT_ROLE_LOCKED).toBool(), true, 10000);
    // If the refused hit had stayed among the pending ones, the success reply for event 6 would
    // have locked it as well.
    QCOMPARE(panel.GetModel()->index(1, 0).data(HIT_ROLE_LOCKED).toBool(), false);
}

void TestSmartSearchWindow::advSettingsDefaultsAndOk()
{
    TqAdvSettings settings;
    // 30600 seconds are 8 * 3600 + 30 * 60, which the time field must show as 08:30.
    settings.EndTime = 30600;
    auto* window = new SmartSearchAdvSettingsWin(settings);
    QSignalSpy applied(window, &SmartSearchAdvSettingsWin::SigApplyAdvSettings);
    QCOMPARE(window->size(), QSize(690, 520));
    QCOMPARE(window->GetIntervalCombo()->count(), 11);
    QCOMPARE(window->GetIntervalCombo()->itemData(0).toInt(), 0);
    QCOMPARE(window->GetIntervalCombo()->itemData(10).toInt(), 10);
    QCOMPARE(window->GetTimeField()->currentText(), QStringLiteral("08:30"));
    QVERIFY(!window->GetTimeField()->isEnabled());
    // Filling the controls from the settings must not count as a change, or Cancel would ask about
    // edits nobody made.
    QVERIFY(!window->IsDirty());
    // Unchecking the interval keeps its value for the record.
    window->GetIntervalBox()->setChecked(true);
    QVERIFY(window->GetIntervalCombo()->isEnabled());
    // Index and stored value are the same in this list, 0 to 10, so index 4 comes back as Interval
    // 4 below.
    window->GetIntervalCombo()->setCurrentIndex(4);
    window->GetIntervalBox()->setChecked(false);
    QVERIFY(!window->GetIntervalCombo()->isEnabled());
    window->SlotOk();
    QCOMPARE(applied.count(), 1);
    const TqAdvSettings out = applied.first().first().value<TqAdvSettings>();
    QCOMPARE(out.RecModes, QList<int>({2, 3, 4, 5, 8, 9, 10}));
    QCOMPARE(out.Interval, 4);
    QCOMPARE(out.blSpecifyInterval, false);
    // The time field was disabled throughout, yet the end time passes through unchanged: a
    // disabled control keeps its value and does not reset it.
    QCOMPARE(out.EndTime, 30600);
    QCOMPARE(out.Schedule, TqAdvSettings::DefaultSchedule());
    delete window;
}

void TestSmartSearchWindow::advSettingsCancelAsksOnlyWhenDirty()
{
    auto* clean = new SmartSearchAdvSettingsWin(TqAdvSettings());
    clean->show();
    clean->SlotCancel();
    QVERIFY(VisibleBoxes().isEmpty());
    QVERIFY(!clean->isVisible());
    delete clean;

    auto* dirty = new SmartSearchAdvSettingsWin(TqAdvSettings());
    dirty->show();
    // One half hour painted "skip" by a click.
    SchedulePicker* picker = dirty->GetScheduleWidget()->GetPicker();
    // Chooses what the next stroke paints and has to come before the mouse press.
    picker->SlotSelectorChange(0);
    const QPoint cell = SchedulePicker::CellRect(1, 16).center();
    QTest::mousePress(picker, Qt::LeftButton, Qt::NoModifier, cell);
    // The event names the left button as held, so the picker sees a drag and not a plain hover.
    // Press, move and release share one point, which keeps the stroke within a single cell.
    QMouseEvent drag(QEvent::MouseMove, cell, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(picker, &drag);
    QTest::mouseRelease(picker, Qt::LeftButton, Qt::NoModifier, cell);
    QVERIFY(dirty->IsDirty());
    dirty->SlotCancel();
    QTRY_COMPARE(VisibleBoxes().size(), 1);
    // The question must hold the window open until it is answered; the box is then closed and the
    // window deleted directly.
    QVERIFY(dirty->isVisible());
    CloseBoxes();
    delete dirty;
}

// Numbers past the int range, in the launch parameters and in a refused camera's error code,
// read as their defaults: the int conversion threw on them out of the window's handlers.
void TestSmartSearchWindow::wideNumbersDoNotThrow()
{
    AddDayFixtures();
    // Uses the same api and method as the camera reply from AddDayFixtures. The test relies on
    // this later refusal being the one that is served.
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Camera"},
                                 {"method", "List"},
                                 {"content_type", "application/json"},
                                 {"body", R"({"success":false,"error":{"code":3000000000}})"}}));
    Json::Value launch(Json::objectValue);
    // 3000000000 is above the int maximum of 2147483647, and the mount id below lies under the
    // minimum of -2147483648. CamId stays ordinary, so there is still a camera to ask for.
    launch["HbId"] = Json::Value(Json::UInt64(3000000000u));
    launch["CamId"] = 12;
    launch["MountId"] = Json::Value(Json::Int64(-3000000000LL));
    SmartSearchWidget* window = OpenWindow(launch);
    QVERIFY(window);
    // The message box proves that the handler ran through to its end with the oversized error
    // code, not merely that the window survived the launch.
    QTRY_VERIFY_WITH_TIMEOUT(!VisibleBoxes().isEmpty(), 20000);
    CloseBoxes();
}

void TestSmartSearchWindow::windowLoadsLaunchDay()
{
    AddDayFixtures();
    Json::Value launch(Json::objectValue);
    launch["HbId"] = 0;
    launch["CamId"] = 12;
    launch["MountId"] = 0;
    // 30 seconds into recording 21, so the first seek should end in the recording at index 0.
    launch["StartTime"] = kSsNoon + 30;
    SmartSearchWidget* window = OpenWindow(launch);
    QCOMPARE(window->GetDatePicker()->SelectedDate(), QDate(2024, 6, 12));
    // The camera with status 8 is never offered.
    QCOMPARE(window->GetCameraTree()->Count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetController()->GetRecordingCount(), 2, 20000);
    // The recordings can be there while the first seek is still running, so the current index is
    // read only after both flags have cleared.
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsSeekInProgress() && !window->IsLoading(), 20000);
    QCOMPARE(window->GetController()->GetCameraId(), 12);
    QCOMPARE(window->GetController()->GetRecordings().first().recordingId, 21);
    QCOMPARE(window->GetDayStart(), qint64(kSsDay));
    QCOMPARE(window->GetDayHours(), 24);
    // The launch time is where the first load went.
    QCOMPARE(window->GetController()->GetCurrentIndex(), 0);

    const QJsonArray days =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.RecordingPicker"), QStringLiteral("EnumInterval"));
    QVERIFY(!days.isEmpty());
    const QJsonObject dayParams = days.first().toObject()["params"].toObject();
    // The day is asked for as midnight to midnight, 86400 seconds apart on this UTC day.
    QCOMPARE(dayParams["from"].toVariant().toLongLong(), qint64(kSsDay));
    QCOMPARE(dayParams["to"].toVariant().toLongLong(), qint64(kSsDay + 86400));
    const QString content = dayParams["content"].isString()
                                ? dayParams["content"].toString()
                                : QString::fromUtf8(QJsonDocument(dayParams["content"].toArray()).toJson());
    QVERIFY2(content.contains(QStringLiteral("camList")) && content.contains(QStringLiteral("camGrpId")),
             qPrintable(content));
    const QJsonArray months =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.RecordingPicker"), QStringLiteral("SearchAvaiDate"));
    QVERIFY(!months.isEmpty());
    const QJsonObject monthParams = months.first().toObject()["params"].toObject();
    QCOMPARE(monthParams["day_count"].toVariant().toInt(), 42);
    // The camera must appear as a plain number in compact JSON, without spaces; the check looks
    // for this exact text.
    QVERIFY(monthParams["content"].toString().contains(QStringLiteral("\"camlist\":[12]")));
    const QJsonArray camera = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"));
    QCOMPARE(camera.size(), 1);
    QCOMPARE(camera.first().toObject()["version"].toVariant().toInt(), 8);
}

void TestSmartSearchWindow::windowHitsAndBadge()
{
    AddDayFixtures();
    Json::Value launch(Json::objectValue);
    launch["CamId"] = 12;
    launch["HbId"] = 0;
    launch["StartTime"] = kSsNoon + 30;
    SmartSearchWidget* window = OpenWindow(launch);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetController()->GetRecordingCount(), 2, 20000);
    // Alarm offsets are counted from the start of the current recording, so one must be loaded and
    // settled before alarms are fed in.
    QTRY_VERIFY_WITH_TIMEOUT(window->GetController()->HasCurrentRecording() && !window->IsSeekInProgress(), 20000);
    QCOMPARE(window->GetController()->CurrentRecording().startTime, kSsNoon);
    // An end without an open hit changes nothing; a start opens hit 1.
    window->SlotProcessAlarm(false, 21, 1000);
    QCOMPARE(window->GetHits().size(), 0);
    window->SlotProcessAlarm(true, 21, 65400);
    // A second start while the hit is open is ignored, and the hit keeps its first start of 65400
    // ms. That is noon plus 65 whole seconds, shown as 12:01:05.
    window->SlotProcessAlarm(true, 21, 70000);
    QCOMPARE(window->GetHits().size(), 1);
    QStandardItem* hit = window->GetHits().first();
    QCOMPARE(hit->data(HIT_ROLE_START).toInt(), kSsNoon + 65);
    QVERIFY(hit->data(HIT_ROLE_START_TEXT).toString().endsWith(QStringLiteral("12:01:05")));
    QCOMPARE(hit->data(HIT_ROLE_NUMBER).toInt(), 1);
    window->SlotProcessAlarm(false, 21, 80000);
    // The hit runs from 65400 to 80000 ms. The 14.6 seconds are expected as 15, and the text must
    // agree with the number.
    QCOMPARE(hit->data(HIT_ROLE_LENGTH).toInt(), 15);
    QCOMPARE(hit->data(HIT_ROLE_LENGTH_TEXT).toString(), QStringLiteral("00:00:15"));
    // 150 unseen hits: the badge shows the plus picture until the panel is opened.
    for (int i = 0; i < 149; ++i) {
        // Each round opens and closes one hit; with the one above that makes 150. The newest
        // stands first and carries number 150.
        window->SlotProcessAlarm(true, 21, 1000);
        window->SlotProcessAlarm(false, 21, 2000);
    }
    QCOMPARE(window->GetResultsPanel()->GetItemCount(), 150);
    QCOMPARE(window->GetHits().first()->data(HIT_ROLE_NUMBER).toInt(), 150);
    QVERIFY(!window->GetBadge()->isHidden());
    QVERIFY(window->GetBadge()->styleSheet().contains(QStringLiteral("99_plus")));
    // Opening the list counts as having seen the hits, so the badge must stay hidden when the list
    // is closed again.
    window->GetListButton()->setChecked(true);
    QVERIFY(window->GetBadge()->isHidden());
    window->GetListButton()->setChecked(false);
    QVERIFY(window->GetBadge()->isHidden());
    // Clear All: the next alarm opens hit number 1 again.
    window->GetResultsPanel()->SlotClearAll();
    QCOMPARE(window->GetHits().size(), 0);
    window->SlotProcessAlarm(true, 21, 1000);
    QCOMPARE(window->GetHits().first()->data(HIT_ROLE_NUMBER).toInt(), 1);
}

void TestSmartSearchWindow::windowListWidensAndNarrows()
{
    SmartSearchWidget* window = OpenWindow(Json::Value(Json::objectValue));
    QCOMPARE(window->minimumWidth(), 1020);
    window->GetListButton()->setChecked(true);
    // The list adds 200 pixels to the width and to the minimum width: 1100 becomes 1300 and 1020
    // becomes 1220. Closing must take both back exactly, or the window would grow with each
    // toggle.
    QCOMPARE(window->width(), 1300);
    QCOMPARE(window->minimumWidth(), 1220);
    QVERIFY(!window->GetResultsPanel()->isHidden());
    window->GetListButton()->setChecked(false);
    QCOMPARE(window->width(), 1100);
    QCOMPARE(window->minimumWidth(), 1020);
}

void TestSmartSearchWindow::windowReactivationAsksAgain()
{
    AddDayFixtures();
    Json::Value launch(Json::objectValue);
    launch["CamId"] = 12;
    launch["HbId"] = 0;
    SmartSearchWidget* window = OpenWindow(launch);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).size(),
                              1, 20000);
    // Activating a window that is already active must not ask for the camera again. The short wait
    // gives a surplus request time to show up.
    window->Activate();
    QTest::qWait(100);
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).size(), 1);
    // A window the desktop hid and shows again starts its tick and its camera again.
    window->Deactivate();
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).size(),
                              2, 20000);
}

// The camera list is asked of the central server, which knows a recording server's camera
// by its own id (40), not by the id it has on that recording server (5).
void TestSmartSearchWindow::recordingServerCameraAskedByItsOwnId_data()
{
    QTest::addColumn<int>("camIdOnRecServer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("camId");
    QTest::newRow("first of the server") << 5 << "Dock" << 40;
    QTest::newRow("second of the server") << 6 << "Yard" << 41;
    // Its id on the recording server is another camera's id on the logged-in server.
    QTest::newRow("id of another camera on the logged-in server") << 40 << "Pier" << 42;
}

// Opened for a camera of a recording server (as the timeline opens it, by the camera's id
// on that server), the window picks that camera among the server's cameras and asks the
// logged-in server for it by the id it has there.
void TestSmartSearchWindow::recordingServerCameraAskedByItsOwnId()
{
    QFETCH(int, camIdOnRecServer);
    QFETCH(QString, name);
    QFETCH(int, camId);
    AddDayFixtures();
    // The recording server is given the address and port of the same test server, so a request
    // sent to it by mistake would still be recorded and counted.
    const QJsonObject east{
        {"id", 2},           {"name", "East"},         {"status", 0}, {"enable", true}, {"slave_mode", 0},
        {"ip", "127.0.0.1"}, {"port", m_Server.Port()}};
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.CMS.SlavehbList"},
         {"method", "Load"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"slavehb", QJsonArray{east}}}}}}}));
    UlvoServerList* servers = GlobalStore::GetServerList();
    // The spy has to exist before the load starts, otherwise an early signal would be missed.
    QSignalSpy loaded(servers, &UlvoServerList::SigServerLoadDone);
    servers->SlotLoadSlaveHB();
    QVERIFY(loaded.wait(20000));
    QCOMPARE(loaded.first().first().toBool(), true);
    // The server list is global and outlives the test. The guard empties it even when a failing
    // check returns early.
    const auto forget = qScopeGuard([servers] { servers->Clear(); });
    Json::Value launch(Json::objectValue);
    launch["HbId"] = 2;
    launch["CamId"] = camIdOnRecServer;
    SmartSearchWidget* window = OpenWindow(launch);
    // Only the three cameras owned by server 2 are offered; Gate belongs to the logged-in server
    // and is left out.
    QCOMPARE(window->GetCameraTree()->Count(), 3);
    QCOMPARE(window->GetCameraTree()->CurrentData().value<UlvoDevInfo>().name, name);
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).size(),
                              1, 20000);
    const QJsonObject request =
        m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List")).first().toObject();
    QCOMPARE(request["params"].toObject()["camIdList"].toVariant().toInt(), camId);
    QVERIFY(request["inner"].toObject().isEmpty());
}

void TestSmartSearchWindow::seeksDuringTickAndReload()
{
    // Seeks run on the seek thread while the GUI thread ticks and reloads the day; under
    // ThreadSanitizer this shows any unguarded touch of the recordings and positions.
    AddDayFixtures();
    Json::Value launch(Json::objectValue);
    launch["CamId"] = 12;
    launch["HbId"] = 0;
    SmartSearchWidget* window = OpenWindow(launch);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetController()->GetRecordingCount(), 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsSeekInProgress(), 20000);
    // Kept in a variable of its own, so every reload in the loop hands in the same two recordings.
    const DayRecordingList day = window->GetController()->GetRecordings();
    for (int round = 0; round < 20; ++round) {
        // Even rounds seek to 12:01 and odd rounds to 13:01, so the seeks keep moving between the
        // recordings. The last round is 19, an odd one, which is why index 1 is expected at the
        // end.
        window->SeekTo(SmartSearchSeek(kSsNoon + (round % 2 ? 3600 + 60 : 60), true));
        // The reload replaces the list while the seek may be reading it.
        window->GetController()->SetRecordings(day, 0, 1);
        window->SearchTick();
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->IsSeekInProgress(), 20000);
    QVERIFY(window->GetSeekQueue().isEmpty());
    // The last seek asked for wins: the second recording.
    QCOMPARE(window->GetController()->GetCurrentIndex(), 1);
}

void TestSmartSearchWindow::noLaterDayLetsTheTickFinish()
{
    // A day after the current month with no later marked day: nothing is left to search, and
    // the tick must not stay parked waiting for a month that will never be asked for.
    Json::Value launch(Json::objectValue);
    // Three months ahead of today, so the launch day lies beyond the current month whenever the
    // test runs.
    launch["StartTime"] =
        Json::Int64(QDateTime(QDate::currentDate().addMonths(3), QTime(10, 0), Qt::UTC).toSecsSinceEpoch());
    SmartSearchWidget* window = OpenWindow(launch);
    window->GetDatePicker()->ClearMarkedDates();
    QVERIFY(!window->NextAvailableDay());
    QVERIFY(!window->IsMonthJump());
    // With a later marked day the search moves there at once.
    const QDate selected = window->GetDatePicker()->SelectedDate();
    // Marking a day two days ahead is enough for the move; no month has to be fetched, so
    // IsMonthJump stays false.
    window->GetDatePicker()->AddMarkedDate(selected.addDays(2));
    window->GetDatePicker()->SetMarkedDatesOnly(true);
    QVERIFY(window->NextAvailableDay());
    QVERIFY(!window->IsMonthJump());
    QCOMPARE(window->GetDatePicker()->SelectedDate(), selected.addDays(2));
}

void TestSmartSearchWindow::withoutPrivilegeNoCamera()
{
    // Refuses one right by setting bit 2. init grants it again before another test runs.
    SetSsRights(qint64(1) << 2);
    SmartSearchWidget* window = OpenWindow(Json::Value(Json::objectValue));
    QCOMPARE(window->GetCameraTree()->Count(), 0);
    QVERIFY(!window->GetCameraTree()->isEnabled());
    // -1 stands for "no camera", and without one the window has nothing to send.
    QCOMPARE(window->GetController()->GetCameraId(), -1);
    // Nothing to ask the server about: no camera, no month, no day.
    QTest::qWait(300);
    // Leaving out the method counts all requests to this api, so neither a day nor a month request
    // can slip by.
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.RecordingPicker")).size(), 0);
}

// Gives the test main an instance without exposing the class; the caller takes ownership.
QObject* NewTestSmartSearchWindow()
{
    return new TestSmartSearchWindow;
}

#include "TestSmartSearchWindow.moc"
