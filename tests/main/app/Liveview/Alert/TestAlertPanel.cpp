// The alert panel: reload throttle on an injected clock, the rows of a load with their
// thumbnails and highlight, the menu rules, deletion of unlocked rows only and loading more
// rows, against the test server's event store.
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Grid/AlertListDelegate.h"
#include "gui/Grid/AlertListView.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Liveview/AlertPanel/AlertPanel.h"
#include "main/app/Liveview/AlertRows/AlertRows.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QAbstractItemModelTester>
#include <QBuffer>
#include <QImage>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonObject>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// The one camera, 5 on host 0, is the camera that PanelEvent() puts into its events.
const char* const LAYOUT = R"({"id": 4, "type": 4, "Channels": [
    {"itemType": 0, "idOnHost": 5, "hbId": 0, "name": "Gate", "enableInstPlay": true}]})";

// A plain green picture of 64 x 48, the same 4:3 shape as the 160 x 120 thumbnail, so scaling
// leaves no border. JPEG is lossy, so tests compare its colour by thresholds and not exactly.
QString JpegBase64()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return QString::fromLatin1(bytes.toBase64());
}

// An event as the server's store keeps it, lasting 10 time units. The archived flag is what the
// panel treats as locked: menuRules() passes its locked column here.
QJsonObject PanelEvent(int id, int hbId, int startTime, bool recording = false, bool archived = false, int devType = 1)
{
    return {
        {"id", id},           {"hbId", hbId},          {"startTime", startTime},         {"stopTime", startTime + 10},
        {"devType", devType}, {"cameraId", 5},         {"recording", recording},         {"archived", archived},
        {"reason", 1},        {"camera_name", "Gate"}, {"snapshot_medium", JpegBase64()}};
}

Json::Value PanelJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}
} // namespace

// One server serves all tests and is reset before each. Tests first put events into its store,
// then open a panel with ShowLoaded(), and judge the result by the model, the widgets or the
// requests the server has recorded.
class TestAlertPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickThenDoubleClickOpensOnePlayer();
    void hiddenPanelIgnoresAlerts();
    void reloadThrottle();
    void loadShowsRowsAndHighlightsNewestRecording();
    void servedSnapshotIsTheThumbnail();
    void menuRules_data();
    void menuRules();
    void deleteLeavesLockedRowsOut();
    void moreRowsOnlyWhenListIsFull();
    void reopenedPanelStartsAtTheNewest();

private:
    // A shown panel with its first list loaded.
    void ShowLoaded(AlertPanel& panel);
    UlvoTestServer m_Server;
    // Parent of every panel. The panels are locals of the tests and are destroyed before cleanup()
    // deletes the host, so the host does not delete them a second time.
    std::unique_ptr<QWidget> m_pHost;
};

void TestAlertPanel::initTestCase()
{
    // The server has to be started first, because the login data takes its port.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestAlertPanel::init()
{
    QVERIFY(m_Server.Reset());
    // The value holds denied rights, so 0 allows everything. GlobalStore keeps it between tests,
    // and menuRules() sets bits in it, so it is put back each time.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("inaAdvancedPriv"), qint64(0)}});
    m_pHost.reset(new QWidget);
    m_pHost->resize(400, 800);
    // A child widget is visible only inside a shown parent, and the panel ignores alerts while it
    // is hidden.
    m_pHost->show();
}

void TestAlertPanel::cleanup()
{
    m_pHost.reset();
}

// Events have to be in the server's store before this call, as the first load reads them. The spy
// is made before show() so that it is listening when the load is requested, and the wait needs the
// load to finish through the event loop.
void TestAlertPanel::ShowLoaded(AlertPanel& panel)
{
    QSignalSpy loads(panel.GetController(), &AlertController::SigEventLoad);
    panel.SetPanelGeometry(QRect(0, 3, 200, 700));
    panel.SetLayout(PanelJson(LAYOUT));
    panel.show();
    QVERIFY(loads.wait(20000));
}

// A click on an alert's play button opens its player; the double click that follows
// raises that player instead of opening a second one on top of it.
void TestAlertPanel::clickThenDoubleClickOpensOnePlayer()
{
    QVERIFY(m_Server
                .Control(QStringLiteral("alert-events"),
                         QJsonObject{{"records", QJsonArray{PanelEvent(1, 0, 100), PanelEvent(2, 0, 200)}}})
                .isObject());
    TestDesktopHost host;
    AlertPanel panel(m_pHost.get());
    ShowLoaded(panel);
    // The count covers the whole process, so the test compares against its starting value instead
    // of zero.
    const int before = RecPlayerMainWin::OpenWindowCount();
    AlertListView* list = panel.GetListView();
    const auto playOf = [list, &panel](int row) {
        // (99, 70) is the middle of the thumbnail, which starts at (19, 10) and is 160 x 120: 19 +
        // 80 and 10 + 60. The point is relative to the row's card.
        return list->visualRect(panel.GetModel()->index(row, 0)).topLeft() + QPoint(99, 70);
    };
    QTest::mouseMove(list->viewport(), playOf(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, playOf(0));
    QTRY_COMPARE(RecPlayerMainWin::OpenWindowCount(), before + 1);
    // The double click: a press and release, the double-click event and its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, playOf(0));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, playOf(0));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, playOf(0));
    // Gives a second player time to appear; without the wait the unchanged count would show only
    // that none opened at once.
    QTest::qWait(200);
    QCOMPARE(RecPlayerMainWin::OpenWindowCount(), before + 1);
    QCOMPARE(host.m_opened.size(), 1);
    QVERIFY(!host.m_raised.isEmpty());
    QVERIFY(host.m_raised.last() == host.m_opened.first());
    // Another alert gets a player of its own.
    QTest::mouseMove(list->viewport(), playOf(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, playOf(1));
    QTRY_COMPARE(RecPlayerMainWin::OpenWindowCount(), before + 2);
    // The players opened here are not destroyed with the panel in this test, so they are deleted
    // by hand. A window already gone is a null QPointer, and deleting null does nothing.
    for (const QPointer<UlvoBaseWindow>& window : host.m_opened)
        delete window.data();
}

// The panel is never shown, so neither a tile alert (true) nor an ordinary change (false) may arm
// the reload timer.
void TestAlertPanel::hiddenPanelIgnoresAlerts()
{
    AlertPanel panel(m_pHost.get());
    QTimer* reload = panel.findChild<QTimer*>(QStringLiteral("AlertPanelReloadTimer"));
    QVERIFY(reload);
    panel.SlotAlertChanged(true);
    panel.SlotAlertChanged(false);
    QVERIFY(!reload->isActive());
    QVERIFY(!panel.IsActive());
}

void TestAlertPanel::reloadThrottle()
{
    QVERIFY(
        m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", QJsonArray{PanelEvent(1, 0, 100)}}})
            .isObject());
    AlertPanel panel(m_pHost.get());
    // This clock counts seconds, while the timer intervals are in milliseconds.
    qint64 now = 1000;
    panel.SetClock([&now] { return now; });
    ShowLoaded(panel);
    QTimer* reload = panel.findChild<QTimer*>(QStringLiteral("AlertPanelReloadTimer"));
    panel.SlotAlertChanged(true);
    QVERIFY(reload->isActive());
    QCOMPARE(reload->interval(), 100);
    reload->stop(); // as if it had run
    // Ordinary changes 2, 4 and 6 s later: one reload, 10 s after the first.
    now = 1002;
    panel.SlotAlertChanged(false);
    // 2 of the 10 seconds since the first reload have passed, which leaves 8 s.
    QCOMPARE(reload->interval(), 8000);
    now = 1004;
    // A pending reload is left as it is. Had this call armed the timer again at 1004, the interval
    // would be 6000; the 8000 checked below shows it did not, so a stream of changes cannot keep
    // pushing the reload back.
    panel.SlotAlertChanged(false);
    now = 1006;
    panel.SlotAlertChanged(false);
    QVERIFY(reload->isActive());
    QCOMPARE(reload->interval(), 8000);
    // A tile alert comes within 100 ms whatever is pending.
    panel.SlotAlertChanged(true);
    QCOMPARE(reload->interval(), 100);
    // The timer's reload is an incremental one.
    QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum"))
                                  .last()
                                  .toObject()
                                  .value("params")
                                  .toObject()
                                  .contains("update"),
                              true, 5000);
    // Once hidden, even a tile alert arms nothing.
    panel.hide();
    panel.SlotAlertChanged(true);
    QVERIFY(!reload->isActive());
}

void TestAlertPanel::loadShowsRowsAndHighlightsNewestRecording()
{
    QJsonArray events{PanelEvent(1, 0, 100), PanelEvent(2, 0, 200, true), PanelEvent(3, 0, 300)};
    // Written out because PanelEvent() always adds a camera and a snapshot. Its start time of 50
    // is the earliest, so this event ends up in the last row.
    events.append(QJsonObject{
        {"id", 4}, {"hbId", 0}, {"startTime", 50}, {"stopTime", 60}, {"devType", 256}, {"reason", 0x40000}});
    QVERIFY(m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", events}}).isObject());
    AlertPanel panel(m_pHost.get());
    // Created before the first load so that it watches the rows being inserted. In Fatal mode a
    // breach of the model rules aborts the run.
    QAbstractItemModelTester tester(panel.GetModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ShowLoaded(panel);
    QStandardItemModel* model = panel.GetModel();
    QCOMPARE(model->rowCount(), 4);
    // The store holds the events as 1, 2, 3, 4, while the panel lists them by start time, newest
    // first: 3, 2, 1, 4.
    QCOMPARE(model->index(0, 0).data(AlertRole::Id).toInt(), 3);
    // The snapshot is decoded at the thumbnail's size on the pool.
    QTRY_COMPARE_WITH_TIMEOUT(model->index(0, 0).data(Qt::DecorationRole).value<QImage>().size(), QSize(160, 120),
                              20000);
    // A device event without a snapshot has no camera this list plays.
    QCOMPARE(model->index(3, 0).data(AlertRole::HasCamera).toBool(), false);
    // The newest still-recording event is highlighted, once.
    AlertListDelegate* delegate = panel.GetListView()->GetAlertDelegate();
    // Row 1 is event 2, the only one still recording; the newer event 3 in row 0 is finished and
    // is passed over.
    QCOMPARE(delegate->GetHighlightIndex().row(), 1);
    // After the highlight is cleared, a further load with event 2 still recording must not bring
    // it back.
    delegate->SlotClearHighlightIndex();
    QSignalSpy loads(panel.GetController(), &AlertController::SigEventLoad);
    panel.SlotLoad(false, false);
    QVERIFY(loads.wait(20000));
    QVERIFY(!delegate->GetHighlightIndex().isValid());
    QVERIFY(panel.GetListView()->isVisible());
}

// The server's snapshot of an event (a green picture here) is what the card shows in its
// thumbnail, not the empty grey frame.
void TestAlertPanel::servedSnapshotIsTheThumbnail()
{
    QVERIFY(
        m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", QJsonArray{PanelEvent(1, 0, 100)}}})
            .isObject());
    AlertPanel panel(m_pHost.get());
    ShowLoaded(panel);
    QCOMPARE(panel.GetModel()->rowCount(), 1);
    // The thumbnail is decoded in the background, so painting earlier would show the empty frame.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.GetModel()->index(0, 0).data(Qt::DecorationRole).value<QPixmap>().isNull(), 20000);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, AlertListDelegate::CARD_HEIGHT);
    QImage card(option.rect.size(), QImage::Format_ARGB32);
    // Starts from black, so a point the delegate leaves unpainted fails the green check.
    card.fill(Qt::black);
    {
        QPainter painter(&card);
        panel.GetListView()->GetAlertDelegate()->paint(&painter, option, panel.GetModel()->index(0, 0));
    }
    // Points of the thumbnail (19, 10, 160, 120) clear of the time strip and the icons.
    for (const QPoint& point : {QPoint(25, 15), QPoint(99, 70), QPoint(170, 100)}) {
        const QColor colour(card.pixel(point));
        // Wide limits, since JPEG and scaling shift the pure green a little; a grey frame, with
        // its three channels alike, still fails.
        QVERIFY2(colour.green() > 200 && colour.red() < 60 && colour.blue() < 60, qPrintable(colour.name()));
    }
}

void TestAlertPanel::menuRules_data()
{
    QTest::addColumn<QList<bool>>("locked");
    QTest::addColumn<QList<bool>>("recording");
    // A set bit takes a right away: 1 << 5 (32) the deleting, 1 << 4 (16) both locking and
    // unlocking.
    QTest::addColumn<qint64>("denied");
    QTest::addColumn<bool>("del");
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("unlock");
    const qint64 all = 0;
    QTest::newRow("unlocked rows") << QList<bool>{false, false} << QList<bool>{false, false} << all << true << true
                                   << false;
    QTest::newRow("only locked rows: unlock alone")
        << QList<bool>{true, true} << QList<bool>{false, false} << all << false << false << true;
    // Delete and lock need at least one unlocked row in the selection, and unlock needs a locked
    // one, so a mixed selection enables all three.
    QTest::newRow("mixed") << QList<bool>{true, false} << QList<bool>{false, false} << all << true << true << true;
    // One unlocked row that is still recording disables all three actions, although the other row
    // alone would allow delete and lock.
    QTest::newRow("an unlocked row still recording")
        << QList<bool>{false, false} << QList<bool>{true, false} << all << false << false << false;
    QTest::newRow("no delete right") << QList<bool>{true, false} << QList<bool>{false, false} << qint64(1 << 5) << false
                                     << true << true;
    QTest::newRow("no lock right") << QList<bool>{true, false} << QList<bool>{false, false} << qint64(1 << 4) << true
                                   << false << false;
}

void TestAlertPanel::menuRules()
{
    QFETCH(QList<bool>, locked);
    QFETCH(QList<bool>, recording);
    QFETCH(qint64, denied);
    QFETCH(bool, del);
    QFETCH(bool, lock);
    QFETCH(bool, unlock);
    // Replaces the rights set by init(), and does so before the panel exists.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("inaAdvancedPriv"), denied}});
    QJsonArray events;
    for (int i = 0; i < locked.size(); ++i)
        events.append(PanelEvent(i + 1, 0, 100 + i, recording[i], locked[i]));
    QVERIFY(m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", events}}).isObject());
    AlertPanel panel(m_pHost.get());
    ShowLoaded(panel);
    panel.GetListView()->selectAll();
    // Called directly, so the three states are worked out for the current selection whether or not
    // the view has already reported it.
    panel.SlotSelected();
    QCOMPARE(panel.IsDeleteEnabled(), del);
    QCOMPARE(panel.IsLockEnabled(), lock);
    QCOMPARE(panel.IsUnlockEnabled(), unlock);
    panel.GetListView()->clearSelection();
    // With nothing selected, all three must go off again, including those this row had just
    // enabled.
    panel.SlotSelected();
    QVERIFY(!panel.IsDeleteEnabled() && !panel.IsLockEnabled() && !panel.IsUnlockEnabled());
}

// All three rows are selected, but event 2 is locked and has to stay. Events 1 and 3 belong to
// different hosts, 0 and 3, which checks how the ids are grouped.
void TestAlertPanel::deleteLeavesLockedRowsOut()
{
    QVERIFY(m_Server
                .Control(QStringLiteral("alert-events"),
                         QJsonObject{{"records", QJsonArray{PanelEvent(1, 0, 100), PanelEvent(2, 0, 200, false, true),
                                                            PanelEvent(3, 3, 300)}}})
                .isObject());
    AlertPanel panel(m_pHost.get());
    ShowLoaded(panel);
    panel.GetListView()->selectAll();
    QSignalSpy loads(panel.GetController(), &AlertController::SigEventLoad);
    panel.SlotDelete();
    QVERIFY(loads.wait(20000));
    const QJsonArray calls = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("ClearSelected"));
    QCOMPARE(calls.size(), 1);
    // One request covers all hosts: idList maps each host id to a string of event ids, here "0" to
    // "1" and "3" to "3". Event 2 of host 0 does not appear.
    const QJsonObject idList = calls[0].toObject().value("params").toObject().value("idList").toObject();
    QCOMPARE(idList.value("0").toString(), QStringLiteral("1"));
    QCOMPARE(idList.value("3").toString(), QStringLiteral("3"));
    QCOMPARE(panel.GetModel()->rowCount(), 1);
    QCOMPARE(panel.GetModel()->index(0, 0).data(AlertRole::Id).toInt(), 2);
}

// Three rows are fewer than the limit of 50, so the list is known to be complete, and reaching its
// end must neither raise the limit nor ask the server again.
void TestAlertPanel::moreRowsOnlyWhenListIsFull()
{
    QJsonArray events;
    for (int i = 1; i <= 3; ++i)
        events.append(PanelEvent(i, 0, 100 * i));
    QVERIFY(m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", events}}).isObject());
    AlertPanel panel(m_pHost.get());
    ShowLoaded(panel);
    QCOMPARE(panel.GetLimit(), 50);
    // The first load has already made requests, so only the difference counts.
    const int before = m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum")).size();
    panel.SlotScrollChanged(panel.GetListView()->verticalScrollBar()->maximum());
    // Leaves time for a request to reach the server before concluding that none was sent.
    QTest::qWait(200);
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Alert"), QStringLiteral("Enum")).size(), before);
    QCOMPARE(panel.GetLimit(), 50);
}

// Closed while scrolled to its end and opened again, the panel shows its newest event whole
// at the top.
void TestAlertPanel::reopenedPanelStartsAtTheNewest()
{
    QJsonArray events;
    // Twelve cards are more than the 700 pixel high panel can hold, so there is something to
    // scroll. The range is set only when the view lays out its rows, hence the wait for it below.
    for (int i = 1; i <= 12; ++i)
        events.append(PanelEvent(i, 0, 100 * i));
    QVERIFY(m_Server.Control(QStringLiteral("alert-events"), QJsonObject{{"records", events}}).isObject());
    AlertPanel panel(m_pHost.get());
    ShowLoaded(panel);
    QScrollBar* scroll = panel.GetListView()->verticalScrollBar();
    QTRY_VERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum());
    panel.hide();
    // Made between hide() and show(), so the load it waits for is the one caused by opening the
    // panel again.
    QSignalSpy loads(panel.GetController(), &AlertController::SigEventLoad);
    panel.show();
    QVERIFY(loads.wait(20000));
    QTRY_VERIFY(panel.GetListView()->isVisible());
    QCOMPARE(scroll->value(), 0);
    // The scroll value alone does not show where the row is drawn; a top of 0 shows that the
    // newest card is not cut off.
    QCOMPARE(panel.GetListView()->visualRect(panel.GetModel()->index(0, 0)).top(), 0);
}

// Gives a runner an instance of a class that is defined in this .cpp alone; the object has no
// parent, so the caller deletes it.
QObject* NewTestAlertPanel()
{
    return new TestAlertPanel;
}

#include "TestAlertPanel.moc"
