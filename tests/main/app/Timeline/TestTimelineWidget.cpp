// The timeline window: its cells after a layout change, and seeks, pushes and layout
// changes held back while a seek job runs.
#include "TimelineTestDay.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/LayoutItemComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/Text/TextLookup.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoLayoutInfo.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/UlvoRequestLimits.h"
#include "lib/WebSocket/WebSocketNotifier.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/misc/View/Channels/ChannelRecordReader.h"
#include "main/misc/View/Fetcher/ViewLayoutFetcher.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QScopeGuard>
#include <QSemaphore>
#include <QtTest>
#include <memory>

namespace {
using namespace TimelineTestDay;

// The outcome of Parse is not looked at, so the literals passed in have to be valid JSON; a typo
// in one shows up later as a missing layout or id, not here.
Json::Value WidgetJson(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

// The two layouts share no cell: layout 5 fills cells 0 and 1 with cameras 10 and 11, layout 6
// fills cell 2 with camera 12. A change from 5 to 6 must therefore empty cell 0 and fill cell 2,
// which makes a cell left on its old camera visible. Layout 5 is the default one, and Dock alone
// has a region. Many tests below rely on these ids.
const char* kLayouts = R"([
  {"id": 5, "type": 4, "isDefault": true, "Channels": [
    {"location": 0, "id": 10, "itemType": 0, "name": "Gate"},
    {"location": 1, "id": 11, "itemType": 0, "name": "Dock", "regionId": 2, "regionName": "North"}]},
  {"id": 6, "type": 4, "Channels": [{"location": 2, "id": 12, "itemType": 0, "name": "Yard"}]}])";
// A seek job of cell 0 whose opening waits until the test lets it go. The opening notes
// what it finds of the cell, on the job's own thread: the recordings of its list and its
// camera.
struct HeldSeek
{
    // Starts without permits, so an opening blocks until the test releases one; each opening uses
    // up one permit.
    QSemaphore release;
    // Guards the two fields below, which the job's thread writes and the test reads.
    QMutex mutex;
    // Grows with every opening, so when further seeks follow, the ids of the first opening stand
    // in front.
    QList<int> recordingIds;
    // Holds what the latest opening found, unlike the list above; 0 until an opening got past the
    // semaphore.
    int cameraId = 0;

    // Needs a layout with camera 10 in cell 0, so the tests change to layout 5 first. It returns
    // while the job is still held. The opening keeps a pointer to this object and a reference to
    // the window, so both have to outlive the job.
    void Start(TimelineWidget& window, int dayStart)
    {
        window.SetDay(dayStart, dayStart + 86400);
        TimelineSeekState& state = window.GetSeekState();
        // The mode and both hooks have to be in place before SeekViews, since the job it starts
        // calls them from its own thread. The hooks also replace the real stopping and opening, so
        // no stream is needed.
        state.syncMode = false;
        state.stopView = [](int) {};
        state.openSection = [this, &window](int cell, int) {
            // Waiting comes before looking: what is noted below is the cell's state after the
            // release, including anything that got through while the job was held. The mutex is
            // taken after the wait as well, or the test could not lock it while the job is
            // blocked.
            release.acquire();
            TimelineViewController* controller = window.GetController(cell);
            QMutexLocker lock(&mutex);
            for (const RecordingSection& section : controller->GetSections())
                recordingIds.append(section.recordingId);
            cameraId = controller->GetChannel().id;
            return true;
        };
        RecordingSection section;
        section.cameraId = 10;
        // Differs from recording 57, which the push test's refreshed day lists, so the id tells
        // whether a cell has the old list or the new one.
        section.recordingId = 11;
        section.startTime = dayStart + 100;
        section.stopTime = dayStart + 200;
        window.GetController(0)->SetSections({section});
        // The target lies 10 s inside the section from 100 to 200 set above, so the job has
        // something to open and reaches the semaphore.
        window.SeekViews({{0, SeekTarget{dayStart + 110, false}}}, 0);
    }
};

// Reads the list on the test's own thread, to compare with what HeldSeek noted on the job's
// thread.
QList<int> RecordingIds(const TimelineViewController* controller)
{
    QList<int> ids;
    for (const RecordingSection& section : controller->GetSections())
        ids.append(section.recordingId);
    return ids;
}
} // namespace

// Runs a fresh TimelineWidget per test against a local test server, while the login, the layout
// store and the desktop host are shared. A test that changes something shared has to put it back,
// even when a check fails and returns early. Background work is observed through signals, the
// requests the server recorded and, for seeks, hooks that replace the opening of a section.
class TestTimelineWidget : public QObject
{
    Q_OBJECT
    UlvoTestServer m_Server;
    // Made by the first test row that needs the demo server and then kept until cleanupTestCase;
    // null before that.
    std::unique_ptr<UlvoTestServer> m_pDemo;
    // Message boxes may hang below its main widget instead of the timeline window, so the tests
    // that look for boxes search both.
    std::unique_ptr<TestDesktopHost> m_pHost;

private slots:
    // A failed check here makes QtTest skip all tests, so none runs without a server, a login or a
    // host.
    void initTestCase()
    {
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
        // Has to follow Start, which is when the server has a port to log in to.
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(),
                                                  QStringLiteral("tester"), QString(), false);
        m_pHost.reset(new TestDesktopHost(QSize(1600, 900)));
    }
    void cleanupTestCase()
    {
        m_pHost.reset();
        m_pDemo.reset();
    }
    // QtTest calls this before each data row too, so fixtures and recorded requests do not carry
    // over. The checks for exactly one request depend on that.
    void init() { QVERIFY(m_Server.Reset()); }

    // The column "shown" is the layout expected in the end: 6 if the check lets it through,
    // otherwise 5, the default of kLayouts. An empty message means that no box may appear.
    void ShortcutLayoutIsChecked_data()
    {
        QTest::addColumn<bool>("success");
        QTest::addColumn<int>("itemStatus");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("valid") << true << 0 << 6 << "";
        QTest::newRow("deleted") << true << 1 << 5 << "no longer exists";
        QTest::newRow("no right") << true << 2 << 5 << "insufficient privileges";
        // This row's status of 0 is never sent, because a failed reply carries an error instead of
        // data. The user gets the same text as for a deleted layout.
        QTest::newRow("failed request") << false << 0 << 5 << "no longer exists";
    }
    // Launches the window with layout 6 and lets the server's answer decide whether it is shown or
    // the default takes its place.
    void ShortcutLayoutIsChecked()
    {
        QFETCH(bool, success);
        QFETCH(int, itemStatus);
        QFETCH(int, shown);
        QFETCH(QString, message);
        QJsonObject reply{{"success", success}};
        if (success)
            reply.insert("data", QJsonObject{{"itemStatus", itemStatus}});
        else
            reply.insert("error", QJsonObject{{"code", 117}});
        QVERIFY(
            m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Layout"}, {"method", "CheckLayoutValid"}, {"reply", reply}}));
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        // Set up before the launch, so that the signal cannot be missed.
        QSignalSpy unmasked(&window, &UlvoBaseWindow::SigUnmask);
        window.HandleLaunchParam(WidgetJson(R"({"param": {"itemId": 6}})"));
        // The unmasking marks the end of the check; before it, neither the layout nor the boxes
        // are final.
        QTRY_COMPARE_WITH_TIMEOUT(unmasked.count(), 1, 10000);
        QCOMPARE(window.GetCurrentLayoutId(), shown);
        QStringList texts;
        QList<UlvoMsgWidget*> boxes = m_pHost->m_pMain->findChildren<UlvoMsgWidget*>();
        boxes += window.findChildren<UlvoMsgWidget*>();
        for (UlvoMsgWidget* box : boxes)
            texts << box->GetTextLabel()->text();
        // The texts are copied and the boxes deleted before the next checks. A failing check
        // returns at once, and boxes left in the shared host would be counted by the next row.
        qDeleteAll(boxes);
        if (message.isEmpty())
            QVERIFY(texts.isEmpty());
        else
            QVERIFY2(texts.size() == 1 && texts.first().contains(message), qPrintable(texts.join('|')));
        const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.Layout", "CheckLayoutValid");
        QCOMPARE(calls.size(), 1);
        // The request has to name the launched layout 6, also in the rows that end on layout 5.
        QCOMPARE(calls.first().toObject().value("params").toObject().value("layoutId").toVariant().toInt(), 6);
    }

    // The expected number of reads depends on the groups and not on their members: two groups of
    // thirty give 3 reads, one group of one gives 2.
    void GroupCellsReadNoMember_data()
    {
        QTest::addColumn<int>("groups");
        QTest::addColumn<int>("members");
        QTest::newRow("two groups of thirty cameras") << 2 << 30;
        QTest::newRow("a group of one camera") << 1 << 1;
    }
    // A layout of camera groups costs the timeline its channels only: a group's cell says that
    // it is no camera, and none of its members is read on the GUI thread.
    void GroupCellsReadNoMember()
    {
        QFETCH(int, groups);
        QFETCH(int, members);
        QJsonArray channels;
        for (int g = 0; g < groups; ++g) {
            QJsonArray list;
            // The ids run on from group to group: with thirty members, group 0 has 1 to 30 and
            // group 1 has 31 to 60.
            for (int m = 1; m <= members; ++m)
                list.append(QJsonObject{{"itemType", 0}, {"id", g * members + m}, {"hbId", 0}, {"videoType", 3}});
            channels.append(QJsonObject{{"location", g}, {"id", 50 + g}, {"itemType", 3}, {"grpCamList", list}});
        }
        // A plain camera in the cell behind the groups shows that channels after a group are still
        // read.
        channels.append(QJsonObject{{"location", groups}, {"id", 10}, {"itemType", 0}, {"name", "Gate"}});
        const QJsonArray layouts{QJsonObject{{"id", 7}, {"type", 4}, {"Channels", channels}}};
        TimelineWidget window{Json::Value()};
        // The window takes a Json::Value, so the Qt array goes through text. The temporary byte
        // array lives until the end of this statement, which keeps its pointer valid for the call.
        window.SetLayoutList(WidgetJson(QJsonDocument(layouts).toJson(QJsonDocument::Compact).constData()));
        // Stands after SetLayoutList so that only the reads of the layout change are counted.
        ResetChannelRecordReads();
        window.ChangeLayout(7);
        QCOMPARE(window.GetCurrentLayoutId(), 7);
        // One read per channel: two groups and the camera make 3, where reading the members as
        // well would add 60. The cast gives both sides of QCOMPARE the same type.
        QCOMPARE(GetChannelRecordReads().guiThread, qint64(groups + 1));
        QCOMPARE(window.GetController(groups)->GetChannel().id, 10);
        for (int g = 0; g < groups; ++g)
            QCOMPARE(window.GetView(g)->GetItemType(), 3);
    }

    void ListRefusedForItsLengthSaysSo_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("bodyLimit"); // bytes a reply may hold; 0 for the client's own
        QTest::newRow("a list past its bound") << int(kDefaultReplyListBound) + 1 << qint64(0);
        // A mark takes at least 24 bytes as JSON, so 2000 of them exceed 48,000 bytes, well past
        // the limit of 16,384.
        QTest::newRow("a body past the bytes a reply may hold") << 2000 << qint64(16 * 1024);
    }
    // The month's marks refused for their length say so in the timeline's box, which shows a
    // failed reply as the error text gives it and knows nothing of the bounds: a list counted
    // past its bound or a body ended at its limit of bytes, not "The operation failed.".
    void ListRefusedForItsLengthSaysSo()
    {
        QFETCH(int, rows);
        QFETCH(qint64, bodyLimit);
        const UlvoRequestLimits limits = GetRequestLimits();
        // The limits apply beyond this test, so they are restored even when a check returns early.
        // The window is declared later and is destroyed first, so it never sees the limits change
        // back.
        const auto restore = qScopeGuard([limits] { SetRequestLimits(limits); });
        if (bodyLimit > 0) {
            UlvoRequestLimits smaller = limits;
            smaller.BodyLimitBytes = bodyLimit;
            SetRequestLimits(smaller);
        }
        // Only the length of the list matters here; the dates are plain counters.
        QJsonArray marks;
        for (int i = 0; i < rows; ++i)
            marks.append(QJsonObject{{"date", i}, {"marked", true}});
        QVERIFY(
            m_Server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                                 {"method", "SearchAvaiDate"},
                                 {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"marks", marks}}}}}}));
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.ChangeLayout(5);
        window.GetMonthLoader()->SlotLoadMonth();
        QStringList texts;
        QVERIFY(QTest::qWaitFor(
            [&] {
                QList<UlvoMsgWidget*> boxes = m_pHost->m_pMain->findChildren<UlvoMsgWidget*>();
                boxes += window.findChildren<UlvoMsgWidget*>();
                // The lambda runs again until a box is found, so each try starts from an empty
                // list and counts no box twice.
                texts.clear();
                for (UlvoMsgWidget* box : boxes)
                    texts << box->GetTextLabel()->text();
                return !texts.isEmpty();
            },
            20000));
        qDeleteAll(m_pHost->m_pMain->findChildren<UlvoMsgWidget*>() + window.findChildren<UlvoMsgWidget*>());
        // By the time the box shows, the refused load has not been sent a second time.
        QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate").size(), 1);
        QVERIFY2(texts.size() == 1 && texts.first().contains(GetText(3419)), qPrintable(texts.join('|')));
        // A single box holding both texts would pass the check above; this one rules it out.
        QVERIFY(!texts.first().contains(GetText(3499)));
    }

    // All of this happens within the calls themselves: the list is given directly, so nothing has
    // to be awaited.
    void LayoutChangeRetargetsTheCells()
    {
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        // Watches from before the flags are set, so a button that signals while it is merely
        // brought up to date is caught.
        QSignalSpy infoToggled(window.GetInfoButton(), &QPushButton::toggled);
        // Set while no layout is shown yet; the layout change has to carry the flags over to the
        // cells.
        window.SetDisplayFlags(true, false);
        window.ChangeLayout(5);
        QCOMPARE(window.GetCurrentLayoutId(), 5);
        // The list covers all cells of the window, not just the two that layout 5 fills.
        QCOMPARE(window.GetCellIndices().size(), TimelineWidget::CELL_COUNT);
        QCOMPARE(window.GetController(0)->GetChannel().id, 10);
        QCOMPARE(window.GetView(0)->GetCamName(), QStringLiteral("Gate"));
        // The region name is appended to the camera's name; Gate has no region and keeps its bare
        // name.
        QCOMPARE(window.GetView(1)->GetCamName(), QStringLiteral("Dock - North"));
        QCOMPARE(window.GetView(0)->GetTimeText(), QStringLiteral("--:--:--"));
        QVERIFY(!window.GetController(2)->HasCamera());
        // The buttons show the window's flags without telling anyone.
        QVERIFY(window.GetInfoButton()->isChecked());
        QCOMPARE(infoToggled.count(), 0);
        QVERIFY(window.GetInfoButton()->isEnabled());
        QVERIFY(window.GetView(0)->IsShowInfo());

        // The flags survive the next layout.
        window.ChangeLayout(6);
        QCOMPARE(window.GetController(2)->GetChannel().id, 12);
        QVERIFY(!window.GetController(0)->HasCamera());
        QVERIFY(window.GetInfoButton()->isChecked());
    }

    // Shows layout 5 first, so that there are cameras to clear when an id that is not in the list
    // is asked for.
    void UnlistedLayoutEmptiesTheCells()
    {
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.ChangeLayout(5);
        window.ChangeLayout(99);
        // The id falls back to 0; it neither stays at 5 nor takes on the 99 asked for.
        QCOMPARE(window.GetCurrentLayoutId(), 0);
        QCOMPARE(window.GetLayout().GetLayoutType(), 2552);
        QVERIFY(!window.GetController(0)->HasCamera());
        QVERIFY(!window.GetInfoButton()->isEnabled());
    }

    // Deactivating an inactive window does nothing, and one Deactivate ends any number of
    // activations. With a count starting at 0, two activations and one deactivation would leave 1
    // and the window active.
    void ActivationIsCountedOnce()
    {
        TimelineWidget window{Json::Value()};
        window.Deactivate();
        QVERIFY(!window.IsActive());
        window.Activate();
        window.Activate();
        QVERIFY(window.IsActive());
        window.Deactivate();
        QVERIFY(!window.IsActive());
        // The state of a window in which nothing was played; after the seeks in the next test it
        // reads 0.
        QCOMPARE(window.GetPlayState(), 2);
    }

    // While a job runs, later seeks are kept per cell, a newer target replacing an older one, and
    // then go out together as one job.
    void SeeksWaitForTheRunningOne()
    {
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.ChangeLayout(5);
        window.SetDay(kDay, kDay + 86400);
        TimelineSeekState& state = window.GetSeekState();
        state.syncMode = false;
        QSemaphore release;
        QMutex mutex;
        QList<QPair<int, int>> opened; // (cell, offset ms)
        state.stopView = [](int) {};
        state.openSection = [&](int cell, int offsetMs) {
            release.acquire();
            QMutexLocker lock(&mutex);
            opened.append({cell, offsetMs});
            return true;
        };
        window.GetController(0)->SetSections({Section(100, 200)});
        window.GetController(1)->SetSections({Section(300, 400)});
        QSignalSpy posted(&window, &TimelineWidget::SigSeekPosted);

        // Posts the first job, which blocks in openSection. The seeks that follow are made while
        // it is certain to be running.
        window.SeekViews({{0, SeekTarget{kDay + 110, false}}}, 0);
        QVERIFY(window.IsSeekRunning());
        QVERIFY(window.IsBusy());
        window.SeekViews({{0, SeekTarget{kDay + 120, false}}}, 0);
        window.SeekViews({{0, SeekTarget{kDay + 130, false}}, {1, SeekTarget{kDay + 250, true}}}, 0);
        QCOMPARE(posted.count(), 1);
        // Counted by cell, not by call: the target 130 replaced 120 for cell 0, and cell 1 waits
        // with 250.
        QCOMPARE(window.GetPendingSeeks().size(), 2);
        QCOMPARE(window.GetPendingSeeks().value(0).time, kDay + 130);

        // Exactly enough permits: one for the first job and two for the second. If the dropped
        // target 120 were opened too, it would need a fourth, and the wait below would run out.
        release.release(3);
        // No running seek could also mean the gap between the two jobs, so the second post has to
        // be seen as well.
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsSeekRunning() && posted.count() == 2 && !window.IsBusy(), 10000);
        QVERIFY(window.GetPendingSeeks().isEmpty());
        QMutexLocker lock(&mutex);
        // The first job, then one job with the latest target of each cell; cell 1 snapped
        // to its section's start.
        QCOMPARE(opened.size(), 3);
        // The target 110 is 10 s into the section that starts at 100, hence 10000 ms.
        QCOMPARE(opened.at(0), qMakePair(0, 10000));
        // The order of the cells within the second job is not fixed, so the list is searched
        // instead of indexed.
        QVERIFY(opened.contains(qMakePair(0, 30000)));
        // Cell 1's target 250 lies before its section at 300, and the start of a section is given
        // as 1 ms, not 0.
        QVERIFY(opened.contains(qMakePair(1, 1)));
        QCOMPARE(window.GetPlayState(), 0);
    }

    // A push that reports new recordings reloads the day. During a seek the reload has to wait, or
    // the job would find its cell's list exchanged while it works with it.
    void PushDuringASeekWaitsForIt()
    {
        // Declared before the window so that it is destroyed after it. On leaving, letGo frees the
        // job first, then the window goes, and last the object that the job's hook points to.
        HeldSeek held;
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.ChangeLayout(5);
        // A failing check must not leave the job waiting while the window goes away.
        const std::unique_ptr<QSemaphore, void (*)(QSemaphore*)> letGo(&held.release,
                                                                       [](QSemaphore* s) { s->release(100); });
        // The reload is for the window's selected date, so the held section and the server's
        // answer are both placed on that day.
        const int dayStart = TimelineDayLoader::DayStartOf(window.GetSelectedDate());
        // The refreshed day lists another recording of cell 0's camera.
        QJsonArray eventMap;
        // Appending an array adds it as a single element, so this gives a list of pairs, [[17280,
        // 0]]. The list of cameras below is nested in the same way.
        eventMap.append(QJsonArray{17280, 0});
        const QJsonObject camera{
            {"hbId", 0},
            {"camera_id", 10},
            {"archId", 0},
            {"total", 1},
            {"event",
             QJsonArray{QJsonObject{
                 {"id", 57}, {"startTime", dayStart + 1000}, {"stopTime", dayStart + 2000}, {"video_type", 3}}}},
            {"event_map", eventMap}};
        QJsonArray cameras;
        cameras.append(QJsonArray{camera});
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"},
             {"method", "EnumInterval"},
             {"version", 1},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", cameras}}}}}}));
        // The month's reply subscribes the window to the recording pushes.
        window.GetMonthLoader()->SlotLoadMonth();
        // Without the subscription the push would reach nobody, and the check that the list is
        // unchanged would pass for the wrong reason.
        QTRY_VERIFY_WITH_TIMEOUT(window.GetMonthLoader()->IsPushSubscribed(), 10000);
        held.Start(window, dayStart);
        QVERIFY(window.IsSeekRunning());

        Json::Value frame(Json::objectValue);
        frame["recordingUpdate"] = WidgetJson(R"({"event": [{"refresh": 1}]})");
        // Handed straight to the notifier, so the test needs no push from the server.
        WebSocketNotifier::Instance()->DispatchMessage(frame);
        // Time enough for a load that did not wait to be answered and applied.
        QTest::qWait(1500);
        // The job is still held, so the cell must have the list it was started with.
        QCOMPARE(RecordingIds(window.GetController(0)), QList<int>{11});

        // Far more permits than the held opening needs, because the new recordings may lead to
        // further openings.
        held.release.release(100);
        QTRY_VERIFY_WITH_TIMEOUT(RecordingIds(window.GetController(0)) == QList<int>{57}, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsSeekRunning() && !window.IsBusy(), 10000);
        // The push was put off, not dropped or doubled: it led to a single load of the day.
        QCOMPARE(m_Server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval").size(), 1);
        QMutexLocker lock(&held.mutex);
        // Only the first opening is compared, since later ones may append the ids of the new list
        // behind it.
        QCOMPARE(held.recordingIds.mid(0, 1), QList<int>{11});
    }

    // The same rule for a layout change: it is remembered during the job and carried out when the
    // job ends, so a cell does not lose its camera while its section is being opened.
    void LayoutChangeDuringASeekWaitsForIt()
    {
        HeldSeek held;
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.ChangeLayout(5);
        // A failing check must not leave the job waiting while the window goes away.
        const std::unique_ptr<QSemaphore, void (*)(QSemaphore*)> letGo(&held.release,
                                                                       [](QSemaphore* s) { s->release(100); });
        held.Start(window, TimelineDayLoader::DayStartOf(window.GetSelectedDate()));
        QVERIFY(window.IsSeekRunning());

        // Returns without changing anything yet; the checks right after it still see layout 5 and
        // its camera.
        window.ChangeLayout(6);
        QCOMPARE(window.GetCurrentLayoutId(), 5);
        QCOMPARE(window.GetController(0)->GetChannel().id, 10);

        held.release.release(100);
        QTRY_COMPARE_WITH_TIMEOUT(window.GetCurrentLayoutId(), 6, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!window.IsSeekRunning() && !window.IsBusy(), 10000);
        QVERIFY(!window.GetController(0)->HasCamera());
        QCOMPARE(window.GetController(2)->GetChannel().id, 12);
        QMutexLocker lock(&held.mutex);
        // Layout 6 leaves cell 0 without a camera, so finding 10 proves that the opening came
        // before the change.
        QCOMPARE(held.cameraId, 10);
    }

    // No settings were loaded here; SetDisplayFlags gives the window both values, which is enough
    // for a toggle to be saved.
    void InfoToggleSavesTheSettings()
    {
        TimelineWidget window{Json::Value()};
        // Information starts off and the fixed ratio on. The toggle makes both true, so a save
        // that sent false for the untouched flag would be noticed.
        window.SetDisplayFlags(false, true);
        window.GetInfoButton()->toggle();
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting").size(), 1,
                                  10000);
        const QJsonObject params = m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting")
                                       .at(0)
                                       .toObject()
                                       .value("params")
                                       .toObject();
        QCOMPARE(params.value("showInfo").toBool(), true);
        QCOMPARE(params.value("fixedRatio").toBool(), true);
        QCOMPARE(params.value("appType").toInt(), 1);
    }

    // The two flags in the reply differ, so a window that mixed them up would fail.
    void ActivationLoadsSettingsThenTheDefaultLayout()
    {
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
             {"method", "LoadSetting"},
             {"reply", QJsonObject{{"success", true},
                                   {"data", QJsonObject{{"timeline_info", false}, {"timeline_fixed_ratio", true}}}}}}));
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.Activate();
        // The layout comes last in the activation, so once it is shown the loaded settings have to
        // be in the buttons and cells.
        QTRY_COMPARE_WITH_TIMEOUT(window.GetCurrentLayoutId(), 5, 10000);
        QVERIFY(!window.GetInfoButton()->isChecked());
        QVERIFY(window.GetFixedRatioButton()->isChecked());
        QVERIFY(!window.GetView(0)->IsShowInfo());
        window.Deactivate();
    }

    // Each save sends both settings: after a load that failed or could not be read, a toggle
    // must not send the other one as its default.
    void UnreadSettingsAreNotSaved_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        // A text in place of a boolean counts as unread, and one such flag is enough to hold back
        // the save of both.
        QTest::newRow("flag as text") << QJsonObject{
            {"success", true}, {"data", QJsonObject{{"timeline_info", false}, {"timeline_fixed_ratio", "true"}}}};
        QTest::newRow("load refused") << QJsonObject{{"success", false}, {"error", QJsonObject{{"code", 105}}}};
    }
    void UnreadSettingsAreNotSaved()
    {
        QFETCH(QJsonObject, reply);
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"}, {"method", "LoadSetting"}, {"reply", reply}}));
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(kLayouts));
        window.Activate();
        // The default layout is shown although the settings could not be read. Waiting for it also
        // makes sure that the load's answer is in before the buttons are toggled.
        QTRY_COMPARE_WITH_TIMEOUT(window.GetCurrentLayoutId(), 5, 10000);
        window.GetInfoButton()->toggle();
        window.GetFixedRatioButton()->toggle();
        // There is nothing to wait for when no request is expected, so a wrong save gets time to
        // arrive.
        QTest::qWait(300);
        QVERIFY(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting").isEmpty());
        window.Deactivate();
    }

    // Two ids are tried so that a window that closes for any deleted task fails at 8, and one that
    // ignores them all fails at 7.
    void ArchiveDeletionClosesOnlyItsWindow()
    {
        TimelineWidget window{Json::Value()};
        window.SetInitParam(WidgetJson(R"({"archId": 7})"));
        QCOMPARE(window.GetArchId(), 7);
        QSignalSpy closing(&window, &UlvoBaseWindow::SigCloseClicked);
        window.SlotArchivingDeleted(8);
        QCOMPARE(closing.count(), 0);
        window.SlotArchivingDeleted(7);
        QCOMPARE(closing.count(), 1);
    }

    // A window of an archive task that goes back to the pool opens next from the main menu:
    // the plain title, and its layout choice no longer asks for the task's layouts.
    void ResetLeavesTheArchiveTask()
    {
        TimelineWidget window{Json::Value()};
        window.SetInitParam(WidgetJson(R"({"archId": 7})"));
        QVERIFY(window.GetHeader()->GetTitle().endsWith(QStringLiteral(" - ")));
        window.ResetState();
        QCOMPARE(window.GetArchId(), 0);
        QCOMPARE(window.GetHeader()->GetTitle(), GetTextByKey(QStringLiteral("event_event_timeline")));
        // Counted before the activation, so that requests made earlier in the test do not matter.
        const int before = m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").size();
        window.SetLayoutList(WidgetJson(kLayouts));
        window.Activate();
        QTRY_COMPARE(m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").size(), before + 1);
        const QJsonObject sort =
            m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").last().toObject()["params"].toObject();
        // A missing id also converts to 0, so leaving it out of the request is accepted too.
        QCOMPARE(sort["archId"].toVariant().toInt(), 0);
        window.Deactivate();
    }

    // The layout choice is the timeline's among the layouts' apps: it asks for the timeline's
    // sort order, and leaves out a layout of type 0, which the timeline does not play.
    void LayoutChoiceIsTheTimelines()
    {
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(R"([
          {"id": 5, "type": 4, "name": "Gates", "isDefault": true, "Channels": []},
          {"id": 7, "type": 0, "name": "Patrol", "Channels": []},
          {"id": 6, "type": 1, "name": "Dock", "Channels": []}])"));
        window.Activate();
        QTRY_COMPARE(m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").size(), 1);
        const QJsonObject sort =
            m_Server.Requests("ULVO.Tarnwatch.Layout", "LayoutLoadDefault").last().toObject()["params"].toObject();
        QCOMPARE(sort.value("appType").toVariant(), QVariant(1));
        LayoutItemComboBox* combo = window.GetLayoutCombo();
        // The rows are awaited separately, since the request above may be seen before its answer
        // has filled the list.
        QTRY_VERIFY(combo->Count() > 0);
        QStringList rows;
        for (int row = 0; row < combo->Count(); ++row)
            rows.append(combo->ItemText(row));
        // The filter matches parts of a row, so the check holds whatever else a row shows beside
        // the name. Finding Dock below proves that the list was really filled.
        QCOMPARE(rows.filter(QStringLiteral("Patrol")), QStringList());
        QCOMPARE(rows.filter(QStringLiteral("Dock")).size(), 1);
        window.Deactivate();
    }

    // A hint is for a cell with an item the timeline cannot show. A camera and an empty cell both
    // give 0, while the item of type 4 in cell 1 gives 2.
    void HintsForCellsThatShowNoCamera()
    {
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(WidgetJson(R"([{"id": 3, "type": 4, "Channels": [
            {"location": 0, "id": 10, "itemType": 0, "name": "Gate"},
            {"location": 1, "id": 2, "itemType": 4, "name": "Map"}]}])"));
        window.ChangeLayout(3);
        QCOMPARE(window.GetView(0)->GetUnsupportHintType(), 0);
        QCOMPARE(window.GetView(1)->GetUnsupportHintType(), 2);
        QCOMPARE(window.GetView(2)->GetUnsupportHintType(), 0);
        window.ChangeLayout(99);
        // With a layout that is not in the list, the first tile gets hint 5, the one
        // LayoutListRefusedSaysSo expects when there is no layout to see.
        QCOMPARE(window.GetView(0)->GetUnsupportHintType(), 5);
    }

    // The row count applies to the main test server only; the demo brings its own list. A hint of
    // 0 means that no tile may explain a missing layout.
    void LayoutListRefusedSaysSo_data()
    {
        QTest::addColumn<bool>("demo");
        QTest::addColumn<int>("layouts");
        QTest::addColumn<int>("hint");
        QTest::newRow("the demo's layouts") << true << 0 << 0;
        QTest::newRow("no layout to see") << false << 0 << 5;
        QTest::newRow("a layout list past its bound") << false << ViewLayoutFetcher::kMaxLayouts + 1 << 10;
    }
    // Without a layout to show, the first tile says why: the user sees none of the site's
    // layouts, or the site's list was refused for its length, which is not a lack of rights.
    // The demo's own list shows its layout and neither text.
    void LayoutListRefusedSaysSo()
    {
        QFETCH(bool, demo);
        QFETCH(int, layouts);
        QFETCH(int, hint);
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        if (demo) {
            if (!m_pDemo) {
                m_pDemo.reset(new UlvoTestServer);
                // The arguments have to be set before Start, which launches the server with them.
                m_pDemo->SetExtraArguments({"--demo", "--demo-no-clips", "--demo-push-seconds", "0"});
                QVERIFY2(m_pDemo->Start(), m_pDemo->ErrorText());
            }
            QVERIFY(m_pDemo->Reset());
            login->SetLoginData(QStringLiteral("127.0.0.1"), m_pDemo->Port(), QStringLiteral("admin"), QString(),
                                false);
        } else {
            const QJsonObject layout{
                {"id", 1}, {"type", 4}, {"appType", 1}, {"name", "Gate"}, {"Channels", QJsonArray{}}};
            QVERIFY(m_Server.AddFixture(
                {{"api", "ULVO.Tarnwatch.Layout"},
                 {"method", "List"},
                 {"reply",
                  QJsonObject{{"success", true},
                              {"data", QJsonObject{{"layout", layouts > 0 ? QJsonArray{layout} : QJsonArray{}}}}}}}));
            // The fixture holds one layout as a pattern, and the server repeats it to the wanted
            // number of rows, so the test need not build the long list itself.
            if (layouts > 0)
                QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Layout"},
                                         {"method", "List"},
                                         {"grow", QJsonObject{{"member", "layout"}, {"rows", layouts}}}}));
        }
        // The login and the layout store are global, and the tests that follow expect the main
        // server and no leftover layouts. Declared before the window, the guard runs after the
        // window is gone.
        auto restore = qScopeGuard([&] {
            GlobalStore::GetLayoutInfo()->Clear();
            login->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"), QString(),
                                false);
        });
        UlvoLayoutInfo* store = GlobalStore::GetLayoutInfo();
        store->Clear();
        QSignalSpy fetched(store, &UlvoLayoutInfo::SigLoadLayoutFinished);
        store->FetchLayoutList({1}, FETCH_REASON_LOGIN, {}, 0);
        // The end of the fetch is signalled for a refused list as well; the last row depends on
        // that.
        QVERIFY(fetched.wait(20000));
        // Made after the fetch, so the window finds the outcome already in the store.
        TimelineWidget window{Json::Value()};
        window.PreloadData();
        TimelineView* first = window.GetView(0);
        if (demo) {
            QTRY_VERIFY_WITH_TIMEOUT(window.GetLayoutCombo()->Count() > 0, 10000);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(first->GetUnsupportHintType(), hint, 10000);
            // The window is never shown, so isVisible would be false for everything; isVisibleTo
            // asks whether the label would show along with its tile.
            QVERIFY(first->GetUnsupportHint()->isVisibleTo(first));
            QCOMPARE(first->GetUnsupportHint()->text(), UlvoUnsupportLabel::TypeText(hint));
        }
        // No tile says the list is too long, nor that the user sees no layout, unless it is so.
        for (int cell = 0; cell < TimelineWidget::CELL_COUNT; ++cell) {
            const UlvoUnsupportLabel* label = window.GetView(cell)->GetUnsupportHint();
            // The first tile is left out only where it is meant to carry the hint. In the demo row
            // all tiles are checked.
            if (cell == 0 && hint != 0)
                continue;
            QVERIFY(!label->isVisibleTo(window.GetView(cell)) || (label->text() != UlvoUnsupportLabel::TypeText(10) &&
                                                                  label->text() != UlvoUnsupportLabel::TypeText(5)));
        }
    }

    // A window without a layout has no sections to seek in, so the request must end without a job
    // and without leaving the window busy.
    void NothingPlayableStartsNoJob()
    {
        TimelineWidget window{Json::Value()};
        window.SetDay(kDay, kDay + 86400);
        QSignalSpy posted(&window, &TimelineWidget::SigSeekPosted);
        window.SeekAllViews(kDay + 100, 0);
        // Needs no waiting: a seek posts its job within the call, as SeeksWaitForTheRunningOne
        // shows.
        QCOMPARE(posted.count(), 0);
        QVERIFY(!window.IsSeekRunning());
        QVERIFY(!window.IsBusy());
    }
};

// The class is defined in this source file, so other code gets its instance through this function.
// The object has no parent and belongs to the caller.
QObject* NewTestTimelineWidget()
{
    return new TestTimelineWidget;
}
#include "TestTimelineWidget.moc"
