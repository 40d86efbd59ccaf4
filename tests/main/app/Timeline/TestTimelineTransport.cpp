// The timeline window's transport on fake players: rates, play and pause, section steps,
// sync mode and the play tick across section ends.
#include "FakeTimelinePlayer.h"
#include "TimelineTestDay.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"

#include <QThread>
#include <QtTest>
#include <memory>

namespace {
using namespace TimelineTestDay;

// A window whose first four cells play on fake players.
struct WindowFixture
{
    WindowFixture() : window(new TimelineWidget(Json::Value()))
    {
        window->SetDay(kDay, kDayEnd);
        for (int i = 0; i < 4; ++i) {
            players.emplace_back(std::make_unique<FakeTimelinePlayer>());
            window->GetView(i)->SetPlayer(players.back().get());
            window->GetView(i)->SetItemType(0);
            SrcItemInfo camera;
            camera.id = 10 + i;
            window->GetController(i)->SetChannel(camera, ChannelInfo());
        }
    }
    ~WindowFixture()
    {
        // The tiles go back to their own players before the window frees those.
        for (int i = 0; i < 4; ++i)
            window->GetView(i)->SetPlayer(window->GetPlayer(i));
        window.reset();
    }
    bool WaitIdle()
    {
        return QTest::qWaitFor([this] { return !window->IsBusy(); }, 10000);
    }

    std::unique_ptr<TimelineWidget> window;
    std::vector<std::unique_ptr<FakeTimelinePlayer>> players;
};
} // namespace

class TestTimelineTransport : public QObject
{
    Q_OBJECT
private slots:
    void RatesStopAtBothEnds()
    {
        WindowFixture f;
        f.players[0]->SetState(1);
        for (int i = 0; i < 6; ++i)
            f.window->SlotBtnFastRateClicked();
        QCOMPARE(f.window->GetRateLevel(), 6);
        QCOMPARE(f.players[0]->GetRate(), 8);
        f.window->GetController(0)->SetSections({Section(100, 200)}, 0, -1);
        f.window->GetController(0)->SetCurrentTime(kDay + 150);
        f.window->UpdateTimeTexts();
        QVERIFY2(f.window->GetView(0)->GetTimeText().endsWith(QStringLiteral(" x8")),
                 qPrintable(f.window->GetView(0)->GetTimeText()));
        for (int i = 0; i < 10; ++i)
            f.window->SlotBtnSlowRateClicked();
        QCOMPARE(f.window->GetRateLevel(), 0);
        QCOMPARE(f.players[0]->GetRate(), -8);
    }

    void PlayStartsAllCellsAtTheDayStart()
    {
        WindowFixture f;
        f.window->GetController(0)->SetSections({Section(100, 200)});
        f.window->GetController(1)->SetSections({Section(150, 300)});
        f.window->SlotBtnPlayClicked();
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.window->GetPlayState(), 0);
        // Sync mode: every cell at the first playable instant of any cell.
        QCOMPARE(f.players[0]->PlayCalls.load(), 1);
        QCOMPARE(f.players[0]->Source.SeekPosMs, qint64(1));
        QCOMPARE(f.players[1]->GetState(), 0);
        QCOMPARE(f.window->GetController(1)->GetNextIndex(), 0);

        f.window->SlotBtnPauseClicked();
        QCOMPARE(f.window->GetPlayState(), 1);
        QCOMPARE(f.players[0]->GetState(), 2);
        // Paused: play resumes without a seek and re-anchors the shared clock.
        f.window->GetController(0)->SetCurrentTime(kDay + 120);
        f.window->SlotBtnPlayClicked();
        QCOMPARE(f.window->GetPlayState(), 0);
        QCOMPARE(f.players[0]->GetState(), 1);
        QCOMPARE(f.players[0]->PlayCalls.load(), 1);
        QCOMPARE(f.window->GetPlayClock().anchorPosMs, qint64(kDay + 120) * 1000);
    }

    void SectionSteps()
    {
        WindowFixture f;
        f.window->SlotBtnSyncChecked(false);
        f.window->GetController(0)->SetSections({Section(100, 200), Section(300, 400)});
        f.window->SeekViews({{0, SeekTarget{kDay + 350, false}}}, 0);
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.window->GetController(0)->GetCurrentIndex(), 1);
        // Past the last section the cell stays stopped.
        f.window->SlotBtnNextEventClicked();
        QVERIFY(!f.window->GetController(0)->HasCurrentSection());
        QCOMPARE(f.players[0]->GetState(), 0);
        // Back from the first section replays it from its start.
        f.window->SeekViews({{0, SeekTarget{kDay + 150, false}}}, 0);
        QVERIFY(f.WaitIdle());
        f.window->SlotBtnPrevEventClicked();
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.window->GetController(0)->GetCurrentIndex(), 0);
        QCOMPARE(f.players[0]->Source.SeekPosMs, qint64(1));
        // Sync mode: no section steps.
        f.window->SlotBtnSyncChecked(true);
        QVERIFY(f.WaitIdle());
        const int opened = f.players[0]->PlayCalls.load();
        f.window->SlotBtnNextEventClicked();
        QCOMPARE(f.players[0]->PlayCalls.load(), opened);
    }

    void TickMovesAStoppedCellToItsNextSection()
    {
        WindowFixture f;
        f.window->SlotBtnSyncChecked(false);
        f.window->GetController(0)->SetSections({Section(100, 200), Section(300, 400)});
        f.window->SeekViews({{0, SeekTarget{kDay + 190, false}}}, 0);
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.window->GetPlayState(), 0);
        // The player reached the section's end.
        f.players[0]->PlayTimeMs = 100 * 1000;
        f.window->OnPlayTick();
        QCOMPARE(f.players[0]->StopCalls.load() > 0, true);
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.window->GetController(0)->GetCurrentIndex(), 1);
        QCOMPARE(f.players[0]->GetState(), 1);
        QCOMPARE(f.players[0]->Source.SeekPosMs, qint64(1));
    }

    void TickInSyncJumpsTogetherAfterAGap()
    {
        WindowFixture f;
        f.window->GetController(0)->SetSections({Section(100, 200), Section(500, 600)});
        f.window->GetController(1)->SetSections({Section(100, 150), Section(400, 450)});
        f.window->SeekAllViews(kDay + 140, 0);
        QVERIFY(f.WaitIdle());
        // Cell 1 ends first and waits stopped while cell 0 plays on.
        f.players[1]->PlayTimeMs = 50 * 1000;
        f.players[0]->PlayTimeMs = 50 * 1000;
        f.window->OnPlayTick();
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.players[1]->GetState(), 0);
        QCOMPARE(f.players[0]->GetState(), 1);
        // Cell 0 ends too: both jump to the earliest later section (cell 1's, at 400).
        f.players[0]->PlayTimeMs = 100 * 1000;
        f.players[1]->PlayTimeMs = 0;
        f.window->OnPlayTick();
        QVERIFY(f.WaitIdle());
        QCOMPARE(f.players[1]->GetState(), 1);
        QCOMPARE(f.window->GetController(1)->GetCurrentIndex(), 1);
        QCOMPARE(f.window->GetController(0)->GetNextIndex(), 1);
        QCOMPARE(f.players[0]->GetState(), 0);
    }

    void TickStopsTheWindowWhenNothingIsLeft()
    {
        WindowFixture f;
        f.window->SlotBtnSyncChecked(false);
        f.window->GetController(0)->SetSections({Section(100, 200)});
        f.window->SeekViews({{0, SeekTarget{kDay + 150, false}}}, 0);
        QVERIFY(f.WaitIdle());
        f.players[0]->PlayTimeMs = 100 * 1000;
        f.window->OnPlayTick();
        QVERIFY(f.WaitIdle());
        f.window->OnPlayTick();
        QCOMPARE(f.window->GetPlayState(), 2);
        QVERIFY(!f.window->GetController(0)->HasCurrentSection());
        QCOMPARE(f.window->GetView(0)->GetTimeText(), QStringLiteral("--:--:--"));
    }

    // A stop on the GUI thread masks the tile before it returns (the tick relies on it);
    // one from the seek job's thread leaves the widget alone and masks it through the
    // tile's event queue.
    void StopViewMasksOnTheTilesThread_data()
    {
        QTest::addColumn<bool>("fromWorker");
        QTest::newRow("GUI thread") << false;
        QTest::newRow("worker thread") << true;
    }

    void StopViewMasksOnTheTilesThread()
    {
        QFETCH(bool, fromWorker);
        WindowFixture f;
        TimelineView* view = f.window->GetView(0);
        f.players[0]->SetState(1);
        view->SlotSetVideoMask(false);
        QVERIFY(!view->IsMasked());
        if (fromWorker) {
            std::unique_ptr<QThread> worker(QThread::create([&f] { f.window->StopView(0); }));
            worker->start();
            QVERIFY(worker->wait(5000));
            QCOMPARE(f.players[0]->StopCalls.load(), 1);
            QVERIFY(!view->IsMasked());
            QTRY_VERIFY(view->IsMasked());
        } else {
            f.window->StopView(0);
            QCOMPARE(f.players[0]->StopCalls.load(), 1);
            QVERIFY(view->IsMasked());
        }
    }
};

QObject* NewTestTimelineTransport()
{
    return new TestTimelineTransport;
}
#include "TestTimelineTransport.moc"
