// One play section: its time texts, rate speeds, stream parameters, geometry, and the
// ordering of a stop or a deletion against a slow opening.
#include "UlvoTestServer.h"
#include "UlvoTestWait.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/MediaInfo/MediaInfoBuilder.h"
#include "main/misc/RecordingPlayer/RecPlayerHwAdmission.h"
#include "main/misc/RecordingPlayer/SectionView.h"
#include "gui/Widget/UlvoTileWidgets.h"
#include "lib/Text/TextLookup.h"

#include <QJsonObject>
#include <QPointer>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

namespace {
// The row lasts 600 seconds, which is where the 00:10:00 duration in the time texts comes from.
// EventId 12 is the base that the index test counts from, so changing either value changes
// expected results further down.
MediaInfo Row(int videoType = 3)
{
    MediaInfo info;
    info.VideoType = videoType;
    info.StartTime = 1700000000;
    info.StopTime = info.StartTime + 600;
    info.strName = QStringLiteral("Gate");
    info.EventId = 12;
    return info;
}
} // namespace

// QtTest runs the private slots in the order they are declared, with initTestCase before the rest,
// and calls a test once per row of the slot of the same name ending in _data. A new test must be
// declared here as a slot or it will not run.
class TestSectionView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void timeText_data();
    void timeText();
    void speedOfLevel_data();
    void speedOfLevel();
    void regionGetsDefaultZoom();
    void indexTellsSectionsApart();
    void emptyRectHides();
    void unknownTypeHintGoesAway();
    void withoutPlayer();
    void hwBudget_data();
    void hwBudget();
    void hwAllowed_data();
    void hwAllowed();
    void stopDuringSlowOpenDoesNotWait();
    void deletedWhileOpening();
    void deletedWithItsStartQueued();
    void failedPlayIsShown();

private:
    // One server serves the whole class. The tests that read its request list call Reset first, so
    // that entry 0 is a request of their own and not one left by an earlier test.
    UlvoTestServer m_Server;
};

void TestSectionView::initTestCase()
{
    // The server has to be started before its port is read for the login data below. The streaming
    // tests build their path from ids alone and give no address themselves, so they rely on this
    // login data being set.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestSectionView::timeText_data()
{
    QTest::addColumn<int>("videoType");
    QTest::addColumn<int>("ms");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<QString>("text");
    // 65000 ms is 65 seconds, hence 00:01:05, set against the row's 600 seconds.
    QTest::newRow("position and duration") << 3 << 65000 << false << "00:01:05 / 00:10:00";
    // A position equal to the duration is shown one second earlier: 600000 ms would be 00:10:00
    // but reads 00:09:59. The duration half of the text is not reduced.
    QTest::newRow("the end shows the second before") << 3 << 600000 << false << "00:09:59 / 00:10:00";
    QTest::newRow("start") << 3 << 0 << false << "00:00:00 / 00:10:00";
    // A negative position gives dashes alone, without the duration part, and here also with the
    // absolute form asked for.
    QTest::newRow("no position") << 3 << -1 << true << "--:--:--";
    // With type 0 in both the section and the row, the text is empty even though the position is
    // valid.
    QTest::newRow("unknown video type") << 0 << 65000 << false << "";
}

void TestSectionView::timeText()
{
    QFETCH(int, videoType);
    QFETCH(int, ms);
    QFETCH(bool, absolute);
    QFETCH(QString, text);
    SectionView section;
    section.SetSectionInfo(0, QRect(), 0, videoType);
    section.SetMediaInfo(Row(videoType), SectionParam());
    QCOMPARE(section.TimeText(ms, absolute), text);
}

// A level is a power of two and its sign gives the direction: level 3 is speed 8, level -3 is
// speed -8, which stands for 1/8 and not for playing backwards. Level 0 is speed 1, so a speed of
// 0 is not expected for any of these levels.
void TestSectionView::speedOfLevel_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("speed");
    QTest::newRow("normal") << 0 << 1;
    QTest::newRow("2x") << 1 << 2;
    QTest::newRow("4x") << 2 << 4;
    QTest::newRow("8x") << 3 << 8;
    QTest::newRow("1/2") << -1 << -2;
    QTest::newRow("1/4") << -2 << -4;
    QTest::newRow("1/8") << -3 << -8;
}

void TestSectionView::speedOfLevel()
{
    QFETCH(int, level);
    QFETCH(int, speed);
    QCOMPARE(SectionView::SpeedOfLevel(level), speed);
}

void TestSectionView::regionGetsDefaultZoom()
{
    SectionView section;
    section.SetSectionInfo(1, QRect(), 0, 3);
    SectionParam region;
    // Region 0 is a real region, so "no region" needs another value; the hardware table below uses
    // -1 for it.
    region.RegionId = 0;
    section.SetMediaInfo(Row(), region);
    QCOMPARE(section.GetSectionParam().Zoom, 40.0);
    // Setting media info again replaces the earlier parameters. The default zoom of 40 was filled
    // in for the region only, so it must not survive into a section without one.
    section.SetMediaInfo(Row(), SectionParam());
    QCOMPARE(section.GetSectionParam().Zoom, 0.0);
}

// The section's index is added to the row's event id: index 0 keeps 12 and index 2 gives 14. Two
// sections playing the same row therefore carry different ids, while the start offset reaches both
// unchanged as the seek position.
void TestSectionView::indexTellsSectionsApart()
{
    SectionView first;
    SectionView third;
    first.SetSectionInfo(0, QRect(), 0, 3);
    third.SetSectionInfo(2, QRect(), 0, 3);
    SectionParam param;
    param.StartOffsetMs = 5000;
    first.SetMediaInfo(Row(), param);
    third.SetMediaInfo(Row(), param);
    QCOMPARE(first.GetSectionMediaInfo().EventId, 12);
    QCOMPARE(third.GetSectionMediaInfo().EventId, 14);
    QCOMPARE(third.GetSectionMediaInfo().SeekPosMs, qint64(5000));
}

void TestSectionView::emptyRectHides()
{
    QWidget parent;
    parent.resize(800, 600);
    auto* section = new SectionView(&parent);
    section->SetSectionInfo(0, QRect(), 0, 3);
    // A child widget counts as visible only while its parent is shown, so the visibility checks
    // below depend on this call.
    parent.show();
    section->SetSectionRect(QRect(2, 38, 400, 300));
    QVERIFY(section->isVisible());
    // The video rect is in the section's own coordinates, so the 2, 38 offset is gone. The top 21
    // pixels are kept out of it, leaving 300 - 21 = 279 in height.
    QCOMPARE(section->GetVideoRect(), QRect(0, 21, 400, 279));
    // A zero height is enough to make the rect empty, although the width is still 400. A later
    // rect with a real size must bring the section back.
    section->SetSectionRect(QRect(0, 0, 400, 0));
    QVERIFY(!section->isVisible());
    section->SetSectionRect(QRect(2, 38, 400, 300));
    QVERIFY(section->isVisible());
    // Points are given in the parent's coordinates: 2, 38 is the section's top left corner and
    // counts as inside. The section spans x from 2 to 401, so 500 is outside.
    QVERIFY(section->ContainsPoint(QPoint(2, 38)));
    QVERIFY(!section->ContainsPoint(QPoint(500, 38)));
}

void TestSectionView::unknownTypeHintGoesAway()
{
    QWidget parent;
    parent.resize(800, 600);
    auto* section = new SectionView(&parent);
    // The section begins with type 0 while the row set later has type 3. The row's type must win:
    // the hint type is back to 0, and the time text is filled where an unknown type would give an
    // empty one.
    section->SetSectionInfo(0, QRect(), 0, 0);
    parent.show();
    section->SetSectionRect(QRect(2, 38, 400, 300));
    MediaInfo row = Row(3);
    row.strCamPath = m_Server.BaseUrl() + QStringLiteral("/media/recording?file=missing.mp4");
    section->SetMediaInfo(row, SectionParam());
    section->StartPlay();
    QCOMPARE(section->GetUnsupportHintType(), 0);
    QCOMPARE(section->TimeText(65000, false), QStringLiteral("00:01:05 / 00:10:00"));
    section->Stop();
}

// Each call here comes before any StartPlay, so all of them must cope with there being no player.
// SetRate reports success yet leaves the level at 0, while Seek reports failure. IsPlaying and
// IsStopped are both false, so one cannot be used as the opposite of the other.
void TestSectionView::withoutPlayer()
{
    SectionView section;
    section.SetSectionInfo(0, QRect(), 0, 3);
    section.SetMediaInfo(Row(), SectionParam());
    QVERIFY(section.SetRate(2));
    QCOMPARE(section.GetRateLevel(), 0);
    QVERIFY(!section.Seek(1000));
    QVERIFY(!section.IsPlaying());
    QVERIFY(!section.IsStopped());
    QCOMPARE(section.UpdateTime(), 0);
    section.Pause();
    section.Resume();
    section.NextFrame();
    QVERIFY(section.GetLastFrame().isNull());
}

void TestSectionView::hwBudget_data()
{
    QTest::addColumn<bool>("autoBalance");
    QTest::addColumn<qint64>("maxLoad");
    QTest::addColumn<qint64>("curLoad");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<int>("curCount");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<bool>("fits");
    // The load of one 1920x1080 section comes to 41,472,000. The cast keeps the product 64-bit, as
    // the qint64 columns require: QtTest checks the type of each value against its column, which
    // is also why the zeros below are cast.
    const qint64 load1080 = qint64(1920) * 1080 * 20;
    // The limit is inclusive: 41,472,000 in use plus the same again equals the maximum of
    // 82,944,000 and fits. With a maximum lower by one, the next row must be refused.
    QTest::newRow("balance: exactly fits") << true << load1080 * 2 << load1080 << 0 << 0 << 0 << true;
    QTest::newRow("balance: one pixel short") << true << load1080 * 2 - 1 << load1080 << 0 << 0 << 0 << false;
    QTest::newRow("count: one more allowed") << false << qint64(0) << qint64(0) << 4 << 3 << 0 << true;
    QTest::newRow("count: limit reached") << false << qint64(0) << qint64(0) << 4 << 4 << 0 << false;
    // No decoder is in use here, so the count alone would let the section in. It is refused
    // because its 2,073,600 pixels are under the lowest resolution of 2,075,520.
    QTest::newRow("count: below the lowest resolution")
        << false << qint64(0) << qint64(0) << 4 << 0 << 1920 * 1081 << false;
}

void TestSectionView::hwBudget()
{
    QFETCH(bool, autoBalance);
    QFETCH(qint64, maxLoad);
    QFETCH(qint64, curLoad);
    QFETCH(int, maxCount);
    QFETCH(int, curCount);
    QFETCH(int, lowest);
    QFETCH(bool, fits);
    HwDecoderBudget budget;
    budget.autoBalance = autoBalance;
    budget.maxLoad = maxLoad;
    budget.curLoad = curLoad;
    budget.maxDecoderNum = maxCount;
    budget.curCount = curCount;
    budget.lowestResolution = lowest;
    QCOMPARE(RecSectionFitsHwBudget(budget, 1920, 1080), fits);
}

void TestSectionView::hwAllowed_data()
{
    QTest::addColumn<bool>("originalView");
    QTest::addColumn<int>("regionId");
    QTest::addColumn<int>("viewIdx");
    QTest::addColumn<int>("videoType");
    QTest::addColumn<bool>("allowed");
    // This row is the allowed base case. Each row after it changes one input, so a failing row
    // points at the condition that broke.
    QTest::newRow("plain H.264") << false << -1 << 0 << 3 << true;
    QTest::newRow("H.264+") << false << -1 << 0 << 7 << true;
    QTest::newRow("MJPEG") << false << -1 << 0 << 1 << false;
    QTest::newRow("fisheye original view") << true << -1 << 0 << 3 << false;
    QTest::newRow("dewarped region") << false << 0 << 0 << 3 << false;
    QTest::newRow("second view") << false << -1 << 1 << 3 << false;
}

void TestSectionView::hwAllowed()
{
    QFETCH(bool, originalView);
    QFETCH(int, regionId);
    QFETCH(int, viewIdx);
    QFETCH(int, videoType);
    QFETCH(bool, allowed);
    QCOMPARE(RecSectionAllowsHw(originalView, regionId, viewIdx, videoType), allowed);
}

void TestSectionView::stopDuringSlowOpenDoesNotWait()
{
    m_Server.Reset();
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                         {"method", "EventStream"},
                         {"handler", "recording_event_stream"},
                         {"file", "clip_boxstream.mp4"}});
    // The server holds its answer under the name "open" until Release is called with the same
    // name, which keeps the opening unfinished for as long as the test needs.
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Stream"}, {"hold", "open"}}));
    QWidget parent;
    parent.resize(800, 600);
    auto* section = new SectionView(&parent);
    section->SetSectionInfo(0, QRect(), 0, 3);
    parent.show();
    section->SetSectionRect(QRect(2, 38, 400, 300));
    MediaInfo row = Row();
    row.strCamPath = MakeRecordingPath(0, 12, 0, 0);
    section->SetMediaInfo(row, SectionParam());
    section->StartPlay();
    // The pool task is inside the opening once its request is held by the server.
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream")).isEmpty(), 10000);
    section->Stop();
    // The second start is made while the first opening is still held, so the last stop has to
    // cancel a start that follows an unfinished one.
    section->StartPlay();
    section->Stop();
    // The GUI thread never waits for the opening: both stops returned while the server still
    // holds its answer.
    QVERIFY(!m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream")).at(0).toObject().value("answered").toBool());
    QVERIFY(!section->IsPlaying());
    // Let the aborted openings and their stops finish before the server goes away.
    QVERIFY(m_Server.Release(QStringLiteral("open")));
    QVERIFY(UlvoTestWait::ForPoolIdle(QThreadPool::globalInstance()));
}

void TestSectionView::deletedWhileOpening()
{
    m_Server.Reset();
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                         {"method", "EventStream"},
                         {"handler", "recording_event_stream"},
                         {"file", "clip_boxstream.mp4"}});
    QVERIFY(m_Server.Script({{"api", "ULVO.Tarnwatch.Stream"}, {"hold", "open"}}));
    // The parent is on the heap so that the test can delete it, and the section with it, in the
    // middle of the opening.
    auto* parent = new QWidget;
    parent->resize(800, 600);
    auto* section = new SectionView(parent);
    section->SetSectionInfo(0, QRect(), 0, 3);
    parent->show();
    section->SetSectionRect(QRect(2, 38, 400, 300));
    MediaInfo row = Row();
    row.strCamPath = MakeRecordingPath(0, 12, 0, 0);
    section->SetMediaInfo(row, SectionParam());
    section->StartPlay();
    QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream")).isEmpty(), 10000);
    // QPointer turns null when its object is destroyed, which proves that deleting the parent
    // really took the section along.
    QPointer<SectionView> guard(section);
    delete parent;
    QVERIFY(!guard);
    // The delete did not wait for the opening: the server still holds its answer.
    QVERIFY(!m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream")).at(0).toObject().value("answered").toBool());
    QVERIFY(m_Server.Release(QStringLiteral("open")));
    // The opening finishes on the pool against the job, not the freed section (the
    // sanitizers watch this).
    QVERIFY(UlvoTestWait::ForPoolIdle(QThreadPool::globalInstance()));
}

void TestSectionView::deletedWithItsStartQueued()
{
    m_Server.Reset();
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                         {"method", "EventStream"},
                         {"handler", "recording_event_stream"},
                         {"file", "clip_boxstream.mp4"}});
    // Every pool thread is taken, so the section's start waits in the pool's queue.
    QThreadPool* pool = QThreadPool::globalInstance();
    // The tasks below hold references to these two semaphores on the stack, so the test must not
    // return normally before the pool is idle.
    QSemaphore busy;
    QSemaphore running;
    const int threads = pool->maxThreadCount();
    for (int i = 0; i < threads; ++i)
        pool->start([&busy, &running] {
            running.release();
            busy.acquire();
        });
    // Waiting for one release per thread proves that the blocking tasks are running and not just
    // queued. With 8 threads, 8 tasks must have reported in before the section's start becomes the
    // ninth and has to queue.
    QVERIFY(running.tryAcquire(threads, 10000));
    auto* parent = new QWidget;
    parent->resize(800, 600);
    auto* section = new SectionView(parent);
    section->SetSectionInfo(0, QRect(), 0, 3);
    parent->show();
    section->SetSectionRect(QRect(2, 38, 400, 300));
    MediaInfo row = Row();
    row.strCamPath = MakeRecordingPath(0, 12, 0, 0);
    section->SetMediaInfo(row, SectionParam());
    section->StartPlay();
    delete parent;
    // This frees every blocked task at once. It comes after the delete, so the queued start can
    // only run once the section is gone.
    busy.release(threads);
    // The player is deleted on this thread after its stop on the pool.
    QVERIFY(UlvoTestWait::ForPoolIdle(pool));
    // The queued start ran after the section was gone: it gave up instead of opening.
    QCOMPARE(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream")).size(), 0);
}

// A recording the engine cannot play (every stream of the file without a rate) stops
// by itself; the section says it failed over its video rather than sitting silent.
void TestSectionView::failedPlayIsShown()
{
    m_Server.Reset();
    QWidget parent;
    parent.resize(800, 600);
    auto* section = new SectionView(&parent);
    section->SetSectionInfo(0, QRect(), 0, 3);
    parent.show();
    section->SetSectionRect(QRect(2, 38, 400, 300));
    MediaInfo row = Row();
    row.strCamPath = m_Server.BaseUrl() + QStringLiteral("/media/hostile?file=clip_mjpeg_pcm.avi&patch=avi_rate0");
    section->SetMediaInfo(row, SectionParam());
    section->StartPlay();
    // The failure is reported some time after StartPlay returns, so the hint type is polled while
    // events keep being processed.
    QTRY_COMPARE_WITH_TIMEOUT(section->GetUnsupportHintType(), int(UlvoOsdPanelContainer::PLAY_FAILED_HINT), 20000);
    QVERIFY(section->GetUnsupportHint()->isVisible());
    QVERIFY(!section->GetUnsupportHint()->text().isEmpty());
    QCOMPARE(section->GetUnsupportHint()->text(), GetTextByKey(QStringLiteral("tq_common_error_system")));
    section->Stop();
    // Deleting the section by hand also takes it off its parent's child list, so the parent on the
    // stack does not delete it a second time.
    delete section;
    // The player stops and goes on the pool.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
}

// The class is defined in this source file only, so this function is how other code gets an
// instance. The object has no parent, and the caller owns it.
QObject* NewTestSectionView()
{
    return new TestSectionView;
}

#include "TestSectionView.moc"
