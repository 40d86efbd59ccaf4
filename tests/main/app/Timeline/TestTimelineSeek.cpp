// Seeking the timeline cells: where a time falls, the playable time, the refresh targets,
// the next play time, and the seek itself with its stop and open tasks on the pool.
#include "FakeTimelinePlayer.h"
#include "TimelineTestDay.h"
#include "gui/Window/UlvoBaseWindow.h"
#include "main/app/Timeline/TimelineSeek.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "media/src/GlobalInfoBase.h"

#include <QMutex>
#include <QtTest>
#include <memory>

namespace {
using namespace TimelineTestDay;

// Four cells with tiles and fake players; the hooks record what the seek asked for.
struct CellsFixture
{
    static constexpr int kCells = 4;

    // The hooks capture this, so they are valid only while the fixture stays where it was built.
    // Views, players and controllers are linked by index: cell i uses players[i], views[i] and
    // controllers[i], and state.controllers holds raw pointers into the owning vector.
    CellsFixture() : owner(new UlvoBaseWindow(Json::Value()))
    {
        for (int i = 0; i < kCells; ++i) {
            players.emplace_back(std::make_unique<FakeTimelinePlayer>());
            views.append(new TimelineView(owner.get()));
            views.last()->SetPlayer(players.back().get());
            controllers.emplace_back(std::make_unique<TimelineViewController>());
            controllers.back()->SetView(views.last());
            state.controllers.append(controllers.back().get());
        }
        state.dayStart = kDay;
        state.dayEnd = kDayEnd;
        state.clock = &clock;
        // A fixed wall time makes the clock's new anchor predictable: a seek that sets the clock
        // must leave anchorWallMs at 5000.
        state.nowMs = [] { return qint64(5000); };
        // Stop and open hooks can run on several pool threads at once, so both take the mutex
        // before touching the shared records.
        state.stopView = [this](int cell) {
            QMutexLocker lock(&mutex);
            stopped.append(cell);
        };
        state.openSection = [this](int cell, int offset) {
            QMutexLocker lock(&mutex);
            // The insert replaces an earlier entry, so opened holds the last offset in ms asked
            // for per cell. A missing key means the cell was never opened.
            opened.insert(cell, offset);
            // Opening succeeds unless a test put the cell into failOpen beforehand. The attempt is
            // recorded either way.
            return !failOpen.contains(cell);
        };
    }
    // Views are raw pointers and hold the players set on them, so they are deleted in the body,
    // before the members they are linked with are destroyed. The owner goes after them because
    // each view was built on it.
    ~CellsFixture()
    {
        qDeleteAll(views);
        owner.reset();
    }
    QList<int> Stopped()
    {
        QMutexLocker lock(&mutex);
        // Pool tasks may finish in any order, so the list is sorted to compare equal on every run.
        // It still shows duplicates if a cell was stopped twice.
        std::sort(stopped.begin(), stopped.end());
        return stopped;
    }

    std::unique_ptr<UlvoBaseWindow> owner;
    std::vector<std::unique_ptr<FakeTimelinePlayer>> players;
    QList<TimelineView*> views;
    std::vector<std::unique_ptr<TimelineViewController>> controllers;
    TimelineSeekState state;
    TimeSourceRecord clock;
    QMutex mutex;
    QList<int> stopped;
    QMap<int, int> opened;
    QSet<int> failOpen;
};
} // namespace

// Qt Test runs a slot that has a _data partner once per row, and each run builds its own
// CellsFixture where it needs one, so no cell state passes from row to row.
class TestTimelineSeek : public QObject
{
    Q_OBJECT
private slots:
    // The index depends on the kind: the containing section for INSIDE, the section that follows
    // for GAP, and -1 for NONE. The offset is in ms and stays 0 outside a section.
    void LocateSection_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("offset");
        QTest::newRow("before all") << 50 << int(SectionSpot::GAP) << 0 << 0;
        // The plain offset here would be 0, but a start is expected to give 1 ms instead.
        QTest::newRow("at a start seeks 1 ms") << 100 << int(SectionSpot::INSIDE) << 0 << 1;
        // 130 - 100 = 30 s into the section, which is 30000 ms.
        QTest::newRow("inside") << 130 << int(SectionSpot::INSIDE) << 0 << 30000;
        // A section includes its start but not its stop: 200 no longer belongs to 100-200, so the
        // answer is the gap before index 1.
        QTest::newRow("at an end falls in the gap after") << 200 << int(SectionSpot::GAP) << 1 << 0;
        // 400 is both the stop of index 1 and the start of index 2. The start wins, again with the
        // 1 ms offset.
        QTest::newRow("at an end next to a start") << 400 << int(SectionSpot::INSIDE) << 2 << 1;
        QTest::newRow("after all") << 900 << int(SectionSpot::NONE) << -1 << 0;
    }
    void LocateSection()
    {
        QFETCH(int, time);
        QFETCH(int, kind);
        QFETCH(int, index);
        QFETCH(int, offset);
        const RecordingSectionList sections{Section(100, 200), Section(300, 400), Section(400, 500)};
        // The :: is needed because the test slot of the same name hides the free function inside
        // the class.
        const SectionSpot spot = ::LocateSection(sections, kDay + time);
        QCOMPARE(int(spot.kind), kind);
        QCOMPARE(spot.index, index);
        QCOMPARE(spot.offsetMs, offset);
    }

    void FindPlayableTime_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("snap");
        // -1 asks for all cells together, any other value for that one cell.
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("nextOnly");
        QTest::addColumn<int>("expected"); // seconds into the day; -1 the day end
        QTest::newRow("inside cell 0") << 150 << false << 0 << false << 150;
        // 250 lies between cell 0's sections 100-200 and 300-400. Without snap a gap has no
        // playable time, which is reported as the day end.
        QTest::newRow("gap without snap") << 250 << false << 0 << false << -1;
        QTest::newRow("gap with snap") << 250 << true << 0 << false << 300;
        // Cell 1 records from 240 to 600 and so can play at 250 itself. That is earlier than
        // anything cell 0 offers, so the time stays unchanged.
        QTest::newRow("all cells take the earliest") << 250 << false << -1 << false << 250;
        QTest::newRow("next start skips the containing one") << 150 << false << 0 << true << 300;
        // The next starts after 150 are 300 in cell 0 and 240 in cell 1, and the smaller one is
        // the answer.
        QTest::newRow("next start over all cells") << 150 << false << -1 << true << 240;
        QTest::newRow("nothing after") << 700 << true << 0 << false << -1;
    }
    void FindPlayableTime()
    {
        QFETCH(int, time);
        QFETCH(bool, snap);
        QFETCH(int, cell);
        QFETCH(bool, nextOnly);
        QFETCH(int, expected);
        CellsFixture f;
        f.controllers[0]->SetSections({Section(100, 200), Section(300, 400)});
        f.controllers[1]->SetSections({Section(240, 600)});
        const int found = ::FindPlayableTime(f.state, SeekTarget{kDay + time, snap}, cell, nextOnly);
        QCOMPARE(found, expected < 0 ? kDayEnd : kDay + expected);
    }

    // Lists in time order are searched by halves, others walked: both give the walk's answer.
    void PlayableTimeWhateverTheOrder_data()
    {
        QTest::addColumn<QString>("sections"); // start-stop, seconds into the day
        QTest::addColumn<int>("time");
        QTest::addColumn<bool>("snap");
        QTest::addColumn<bool>("nextOnly");
        QTest::addColumn<int>("expected"); // -1 the day end
        // 200 is outside the first section but is the start of the second, so it is playable
        // without snap.
        QTest::newRow("at an end, the next one starting there") << "100-200,200-300" << 200 << false << false << 200;
        QTest::newRow("at an end before a gap") << "100-200,250-300" << 200 << false << false << -1;
        QTest::newRow("at an end before a gap, with snap") << "100-200,250-300" << 200 << true << false << 250;
        QTest::newRow("before the first, with snap") << "100-200,250-300" << 50 << true << false << 100;
        QTest::newRow("at the last end") << "100-200,250-300" << 300 << true << false << -1;
        // The next start must be later than the given time: the section starting at 100 itself
        // does not count, so 250 follows.
        QTest::newRow("next start at a start") << "100-200,250-300" << 100 << false << true << 250;
        QTest::newRow("a long one holding later short ones")
            << "100-500,200-300,310-320" << 350 << false << false << 350;
        // At 250 two sections are running, 100-500 and 200-300. Neither start lies ahead, so the
        // answer is 310.
        QTest::newRow("a long one, next start") << "100-500,200-300,310-320" << 250 << false << true << 310;
        // A section with equal start and stop contains no time. It also breaks the start order
        // here, and must not hide 100-200, which holds 120.
        QTest::newRow("an empty one first") << "150-150,100-200" << 120 << false << false << 120;
        // Looking by halves in this list could miss the second entry, which is the one that
        // contains 150.
        QTest::newRow("out of start order") << "300-400,100-200" << 150 << false << false << 150;
    }
    void PlayableTimeWhateverTheOrder()
    {
        QFETCH(QString, sections);
        QFETCH(int, time);
        QFETCH(bool, snap);
        QFETCH(bool, nextOnly);
        QFETCH(int, expected);
        RecordingSectionList list;
        // Each span such as "100-500" is cut at the dash into start and stop. The list keeps the
        // written order, since that order is what the rows vary.
        for (const QString& span : sections.split(QLatin1Char(',')))
            list.append(
                Section(span.section(QLatin1Char('-'), 0, 0).toInt(), span.section(QLatin1Char('-'), 1).toInt()));
        CellsFixture f;
        f.controllers[0]->SetSections(list);
        const int found = ::FindPlayableTime(f.state, SeekTarget{kDay + time, snap}, 0, nextOnly);
        QCOMPARE(found, expected < 0 ? kDayEnd : kDay + expected);
    }

    void NextPlayTime_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("now");
        QTest::addColumn<int>("expected");
        // At 150 the current section 100-200 is still running, so the next event is its stop at
        // 200.
        QTest::newRow("end of the current section") << false << 0 << 1 << 150 << 200;
        // At 200 the current section is over, so the start of the next one at 300 is due.
        QTest::newRow("after it the next start") << false << 0 << 1 << 200 << 300;
        QTest::newRow("sync waits for the others") << true << 0 << 1 << 200 << -1;
        // The stored next index 1 points at 300-400, which already ended at 420. The search has to
        // move on to the section starting at 450.
        QTest::newRow("passed sections are skipped") << false << -1 << 1 << 420 << 450;
        // The current section stops at 600, yet without a next section the expected answer is the
        // day end.
        QTest::newRow("no next section") << false << 2 << -1 << 450 << -1;
    }
    void NextPlayTime()
    {
        QFETCH(bool, sync);
        QFETCH(int, current);
        QFETCH(int, next);
        QFETCH(int, now);
        QFETCH(int, expected);
        CellsFixture f;
        f.state.syncMode = sync;
        f.controllers[0]->SetSections({Section(100, 200), Section(300, 400), Section(450, 600)}, current, next);
        f.controllers[0]->SetCurrentTime(kDay + now);
        QCOMPARE(GetNextPlayTime(f.state, 0), expected < 0 ? kDayEnd : kDay + expected);
    }

    void SeekOpensStopsAndSetsTheClock()
    {
        CellsFixture f;
        f.controllers[0]->SetSections({Section(100, 200), Section(300, 400)});
        // Cell 1 starts out on index 1, the section 300-400. Together with the playing state set
        // below, this lets a seek to 310 stay in the open recording.
        f.controllers[1]->SetSections({Section(100, 200), Section(300, 400)}, 1, -1);
        f.players[1]->SetState(1);
        f.controllers[2]->SetSections({Section(500, 600)}, 0, -1);
        // Cell 3 has no sections.
        const CellSeekTimes times{{0, kDay + 150}, {1, kDay + 310}, {2, kDay + 300}, {3, kDay + 300}};
        // The checks below read the opened map without the mutex, which relies on the seek having
        // finished its tasks when it returns.
        QVERIFY(SeekViewsInThread(f.state, times));
        // Cell 0 reopened at 50 s into its first section.
        QCOMPARE(f.opened.value(0, -1), 50000);
        QCOMPARE(f.controllers[0]->GetCurrentIndex(), 0);
        QCOMPARE(f.controllers[0]->GetNextIndex(), 1);
        // Cell 1 already played that section: a seek in place, no reopening.
        QVERIFY(!f.opened.contains(1));
        // 310 - 300 = 10 s, so the player gets exactly one seek to 10000 ms.
        QCOMPARE(f.players[1]->Seeks, QList<int>{10000});
        // Cell 2 waits in the gap before its section; cell 3 has nothing.
        QVERIFY(!f.controllers[2]->HasCurrentSection());
        QCOMPARE(f.controllers[2]->GetNextIndex(), 0);
        QVERIFY(!f.controllers[3]->HasCurrentSection());
        QVERIFY(!f.controllers[3]->HasNextSection());
        // Cell 0 is stopped before it reopens, and cells 2 and 3 because they have nothing to play
        // at 300. Cell 1 is absent because its seek happens in place.
        QCOMPARE(f.Stopped(), (QList<int>{0, 2, 3}));
        // The clock takes the time of the lowest cell.
        QCOMPARE(f.clock.anchorPosMs, qint64(kDay + 150) * 1000);
        QCOMPARE(f.clock.anchorWallMs, qint64(5000));
        // A stopped cell on its current section opens it again instead of seeking in place.
        f.players[1]->SetState(0);
        // Cell 1 is still on the section starting at 300, so 320 reopens it at 20 s, or 20000 ms.
        // The player state alone makes the difference from the first seek.
        QVERIFY(SeekViewsInThread(f.state, {{1, kDay + 320}}));
        QCOMPARE(f.opened.value(1, -1), 20000);
    }

    // In sync mode a cell that comes out of a gap while another cell plays on joins it where
    // it plays and keeps the clock it follows; a seek of every active cell sets the clock.
    void JoiningCellKeepsTheClock_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<int>("otherState");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sync, another cell playing") << true << 1 << true;
        // State 2 counts as active as well: a paused cell also holds the clock for the others.
        QTest::newRow("sync, another cell paused") << true << 2 << true;
        QTest::newRow("sync, no other cell active") << true << 0 << false;
        QTest::newRow("cells on their own") << false << 1 << false;
    }
    void JoiningCellKeepsTheClock()
    {
        QFETCH(bool, sync);
        QFETCH(int, otherState);
        QFETCH(bool, kept);
        CellsFixture f;
        f.state.syncMode = sync;
        // The anchor is 130.7 s at wall time 4300. With the fixed now of 5000, 700 ms have passed,
        // so this clock reads 131.4 s.
        f.clock.anchorPosMs = qint64(kDay + 130) * 1000 + 700;
        f.clock.anchorWallMs = 4300;
        f.controllers[0]->SetSections({Section(100, 200)}, 0, -1);
        f.players[0]->SetState(otherState);
        // The other cell plays at 100 + 31.7 = 131.7 s, deliberately different from both the
        // clock's 131.4 s and the requested 131 s. A join at 131.7 - 120 = 11700 ms therefore
        // proves that the position comes from the player.
        f.players[0]->PlayTimeMs = 31700;
        // Cell 2 has no current section and index 0 as its next, which is how a cell waiting in a
        // gap looks.
        f.controllers[2]->SetSections({Section(120, 180)}, -1, 0);
        QVERIFY(SeekViewsInThread(f.state, {{2, kDay + 131}}));
        // It opens where the other cell plays, not at the start of the second.
        QCOMPARE(f.opened.value(2, -1), kept ? 11700 : 11000);
        // A kept clock must match to the millisecond, including the 700 that a value rebuilt from
        // whole seconds would lose.
        QCOMPARE(f.clock.anchorPosMs, kept ? qint64(kDay + 130) * 1000 + 700 : qint64(kDay + 131) * 1000);
        QCOMPARE(f.clock.anchorWallMs, kept ? qint64(4300) : qint64(5000));
    }

    void FailedOpenLeavesTheClock()
    {
        CellsFixture f;
        // 42 is an arbitrary mark that no seek to this day could produce, so any write to the
        // anchor shows.
        f.clock.anchorPosMs = 42;
        f.failOpen.insert(0);
        f.controllers[0]->SetSections({Section(100, 200)});
        // The task is built and executed directly here, which gives access to its own result: 0
        // when the open fails.
        FuncSeekVideo seek(&f.state, {{0, kDay + 120}});
        seek.Execute();
        QCOMPARE(seek.GetResult(), 0);
        QCOMPARE(f.clock.anchorPosMs, qint64(42));
        // The cell keeps the section it tried.
        QVERIFY(f.controllers[0]->HasCurrentSection());
    }

    void RefreshTargets_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::addColumn<bool>("cell0Plays");
        QTest::addColumn<QString>("expected"); // "cell:time:snap ..." in seconds into the day, E = day end
        // Cell 1's own time is 130, but it gets the focused cell's 150.
        QTest::newRow("sync, nothing plays: all snap to the focus") << true << false << "0:150:1 1:150:1";
        // Cell 0 already plays its section and needs no target. Cell 1 is active without a current
        // section, so it is sent to the shared 150, without snap.
        QTest::newRow("sync, cell 0 plays: the pending join") << true << true << "1:150:0";
        // 86400 is the day end in seconds after the day's start. Cell 1 goes there even though its
        // section 120-300 contains its own time of 130.
        QTest::newRow("no sync: an active cell without section goes to the day end") << false << true << "1:86400:0";
    }
    void RefreshTargets()
    {
        QFETCH(bool, sync);
        QFETCH(bool, cell0Plays);
        QFETCH(QString, expected);
        CellsFixture f;
        f.state.syncMode = sync;
        f.state.focusedCell = 0;
        f.controllers[0]->SetSections({Section(100, 200)}, cell0Plays ? 0 : -1, -1);
        f.controllers[0]->SetCurrentTime(kDay + 150);
        f.controllers[1]->SetSections({Section(120, 300)});
        // The two cells have different times so that the result shows whose time was used.
        f.controllers[1]->SetCurrentTime(kDay + 130);
        if (cell0Plays)
            f.players[0]->SetState(1);
        f.players[1]->SetState(cell0Plays ? 1 : 0);
        QStringList got;
        // The joined text is compared as a whole, so the test relies on the map being walked in
        // ascending cell order.
        const SeekTargetMap targets = GetRefreshSeekTargets(f.state, {0, 1});
        for (auto it = targets.begin(); it != targets.end(); ++it)
            got << QStringLiteral("%1:%2:%3").arg(it.key()).arg(it->time - kDay).arg(it->snap ? 1 : 0);
        QCOMPARE(got.join(' '), expected);
    }

    void RefreshWithoutSyncMovesWaitingCells()
    {
        CellsFixture f;
        f.controllers[0]->SetSections({Section(300, 400)}, 0, -1);
        // Cell 0 has a current section but its time of 250 is still before that section's start,
        // so the refresh is expected to move it forward to 300.
        f.controllers[0]->SetCurrentTime(kDay + 250);
        f.players[0]->SetState(1);
        f.players[1]->SetState(1);
        const SeekTargetMap targets = GetRefreshSeekTargets(f.state, {0, 1, 2});
        QCOMPARE(targets.value(0), (SeekTarget{kDay + 300, true}));
        QCOMPARE(targets.value(1), (SeekTarget{kDayEnd, false}));
        // Cell 2 was never set playing, and a stopped cell gets no target when cells run on their
        // own.
        QVERIFY(!targets.contains(2));
    }

    void PlayTimeAddsTheSectionStart()
    {
        CellsFixture f;
        f.controllers[0]->SetSections({Section(100, 200)}, 0, -1);
        QCOMPARE(GetPlayTimeMs(f.state, 0), qint64(0)); // stopped
        f.players[0]->SetState(1);
        f.players[0]->PlayTimeMs = 2500;
        // The player counts from the start of its section: 100 s plus 2500 ms gives 102.5 s into
        // the day, in epoch ms.
        QCOMPARE(GetPlayTimeMs(f.state, 0), qint64(kDay + 100) * 1000 + 2500);
        QVERIFY(!NoViewActive(f.state));
        f.players[0]->SetState(0);
        QVERIFY(NoViewActive(f.state));
    }

    void PlayAndSmartSearchNeedACamera()
    {
        CellsFixture f;
        QVERIFY(!CanPlay(f.state, -1));
        f.controllers[2]->SetSections({Section(100, 200)});
        // Sections alone are not enough while no cell has a camera.
        QVERIFY(!CanPlay(f.state, -1));
        SrcItemInfo camera;
        camera.id = 5;
        ChannelInfo channel;
        f.controllers[0]->SetChannel(camera, channel);
        QVERIFY(CanPlay(f.state, -1));
        // The camera sits in cell 0 and the sections in cell 2, yet cell 2 can play: the camera
        // may come from another cell, the sections must be the cell's own.
        QVERIFY(CanPlay(f.state, 2));
        // Cell 0 is the reverse case, a camera without sections, and cannot play.
        QVERIFY(!CanPlay(f.state, 0));
        f.state.focusedCell = 0;
        QVERIFY(CanSmartSearch(f.state));
        // Changing the ArchId alone turns smart search off for the same camera.
        channel.ArchId = 3;
        f.controllers[0]->SetChannel(camera, channel);
        QVERIFY(!CanSmartSearch(f.state));
        // Index 100 is beyond the four cells, so the call has to answer false rather than look up
        // a controller.
        f.state.focusedCell = 100;
        QVERIFY(!CanSmartSearch(f.state));
    }

    void SyncPairsFisheyeTiles()
    {
        CellsFixture f;
        f.state.syncMode = true;
        MediaInfo dewarped;
        dewarped.CamId = 9;
        dewarped.FisheyeParam.m_bValid = true;
        dewarped.FisheyeRegionType = 1;
        dewarped.RegionId = 1;
        // The copy keeps camera 9 and the valid fisheye parameters, so the two tiles differ in
        // region type and region id alone.
        MediaInfo original = dewarped;
        original.FisheyeRegionType = -1;
        original.RegionId = 0;
        f.views[0]->SetMediaInfo(dewarped);
        f.views[2]->SetMediaInfo(original);
        f.controllers[0]->SetSections({Section(100, 200)});
        // Cell 2 has no sections and is not part of this seek, yet the sync seek of cell 0 still
        // pairs the two views.
        QVERIFY(SeekViewsInThread(f.state, {{0, kDay + 150}}));
        QCOMPARE(GetPairedOsd(f.state, f.views[0]), f.views[2]);
        // Pairing goes one way: the dewarped tile finds the original, while the original finds
        // nothing.
        QCOMPARE(GetPairedOsd(f.state, f.views[2]), nullptr);
        UnpairFisheyeViews(f.state);
        QCOMPARE(GetPairedOsd(f.state, f.views[0]), nullptr);
    }
};

// The test class is defined in this source file, so code elsewhere gets an instance through this
// function. The object has no parent, so the caller has to delete it.
QObject* NewTestTimelineSeek()
{
    return new TestTimelineSeek;
}
#include "TestTimelineSeek.moc"
