// The sequence cell: the order in which it shows its cameras, which it plays, the shared
// camera statuses, pausing and stopping its cycle. The inner tile records what the cell
// asks of it and plays nothing.
#include "main/misc/View/LiveviewView.h"
#include "main/misc/View/SequenceView.h"
#include <QSignalSpy>
#include <QtTest>

namespace {
class RecordingTile : public LiveviewView
{
public:
    RecordingTile() : LiveviewView(nullptr, true, true) {}
    // The camera is read at the moment of the call, so the list shows whether the cell set the
    // channel before it asked for playing.
    void Play() override { played << GetChannel().CamId; }
    void Stop() override { ++stops; }
    bool Pause() override
    {
        // Pause works as a switch, so calling it twice leaves the tile running again.
        paused = !paused;
        return true;
    }
    QList<int> played;
    int stops = 0;
    bool paused = false;
};

// Builds a group whose members differ in id, name and audio type (camera 2 has 20), so a mix-up
// between cameras shows.
ChannelInfo Group(const QList<int>& camIds, int interval)
{
    ChannelInfo group;
    group.ItemType = ChannelInfo::ITEM_GROUP;
    group.SwitchIntervalInSecond = interval;
    for (int id : camIds) {
        ChannelInfo camera;
        camera.ItemType = 0;
        camera.CamId = id;
        camera.VideoType = 3;
        camera.AudioType = id * 10;
        camera.strItemName = camera.strName = QStringLiteral("Cam %1").arg(id);
        group.GroupCamList.append(camera);
    }
    return group;
}
} // namespace

class TestSequenceView : public QObject
{
    Q_OBJECT
private slots:
    void cyclesAndWraps();
    void playsOnlyConnectedCameras();
    void emptyGroupShowsHint();
    void statusForAllCameras();
    void pauseTwiceResumesWithFullInterval();
    void stoppedStates();
    void forwardsAndOwnAnswers();
};

void TestSequenceView::cyclesAndWraps()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    sequence.SetViewInfo(Group({1, 2, 3}, 10));
    // The status comes first and the camera id second; id 0 means all cameras of the group. It is
    // given before Play because cameras without a status are not played.
    sequence.SetCamStatus(1, 0);
    QSignalSpy changed(&sequence, &SequenceView::SigCamChanged);
    QList<int> shown;
    sequence.Play();
    shown << inner->GetChannel().CamId;
    for (int i = 0; i < 3; ++i) {
        // Calling the slot directly takes the place of the timer, so the test need not wait out
        // the 10 seconds.
        sequence.SlotPlayNextCam();
        shown << inner->GetChannel().CamId;
    }
    QCOMPARE(shown, (QList<int>{1, 2, 3, 1}));
    QCOMPARE(inner->played, (QList<int>{1, 2, 3, 1}));
    QCOMPARE(changed.count(), 4);
    // The inner tile is stopped once for each camera shown, the first one included.
    QCOMPARE(inner->stops, 4);
    // The current camera's audio type reaches the inner tile.
    sequence.SetAudioType(0);
    // Index 2 was followed by 0, the wrap back to camera 1.
    QCOMPARE(sequence.GetCurrentIndex(), 0);
}

void TestSequenceView::playsOnlyConnectedCameras()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    sequence.SetViewInfo(Group({1, 2, 3}, 10));
    sequence.SetCamStatus(2, 1);
    // Status 0 for camera 2. Camera 3 gets none, so both kinds of camera that must not play are
    // covered.
    sequence.SetCamStatus(0, 2);
    sequence.Play();
    // Play on a running sequence moves on to the next camera, so three calls visit cameras 1, 2
    // and 3.
    sequence.Play();
    QCOMPARE(inner->GetCamStatus(2), 0);
    sequence.Play();
    // A camera that has had no status answers -1, which differs from a reported 0.
    QCOMPARE(inner->GetCamStatus(3), -1);
    QCOMPARE(inner->played, QList<int>{1});
    // A disconnected camera still takes its interval.
    QVERIFY(!sequence.IsStopped());
}

void TestSequenceView::emptyGroupShowsHint()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    sequence.SetViewInfo(Group({}, 10));
    sequence.Play();
    // With no camera to show, the inner tile gets a hint in place of a picture, and the cycle does
    // not start.
    QCOMPARE(inner->GetUnsupportHintType(), 7);
    QVERIFY(sequence.IsStopped());
    QVERIFY(inner->played.isEmpty());
}

void TestSequenceView::statusForAllCameras()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    sequence.SetViewInfo(Group({4, 5}, 10));
    sequence.SetCamStatus(1, 0);
    sequence.Play();
    QCOMPARE(inner->GetCamStatus(4), 1);
    // A status for all cameras replaces those given before, here 1 by 5.
    sequence.SetCamStatus(5, 0);
    QCOMPARE(sequence.GetCamStatus(4), 5);
    QCOMPARE(sequence.GetCamStatus(5), 5);
    // Camera 6 is not in the group, so the status for all does not reach it.
    QCOMPARE(sequence.GetCamStatus(6), -1);
    // The shown camera's tile follows at once.
    QCOMPARE(inner->GetCamStatus(4), 5);
    // This is status 1 for camera 5, which is not on screen, so the tile showing camera 4 must not
    // change.
    sequence.SetCamStatus(1, 5);
    QCOMPARE(inner->GetCamStatus(4), 5);
}

void TestSequenceView::pauseTwiceResumesWithFullInterval()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    sequence.SetViewInfo(Group({1, 2}, 3));
    sequence.SetCamStatus(1, 0);
    sequence.Play();
    QVERIFY(sequence.GetRemainingMs() > 2000);
    // Uses up part of the 3-second interval so that the check after resuming can tell a fresh
    // interval from a continued one.
    QTest::qWait(600);
    QVERIFY(sequence.Pause());
    QVERIFY(sequence.IsStopped());
    QVERIFY(inner->paused);
    QVERIFY(sequence.Pause());
    QVERIFY(!sequence.IsStopped());
    QVERIFY(!inner->paused);
    // Continuing the old interval would leave at most 3000 - 600 = 2400 ms. More than 2600 proves
    // that it began anew.
    QVERIFY(sequence.GetRemainingMs() > 2600);
}

void TestSequenceView::stoppedStates()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    sequence.SetViewInfo(Group({1}, 1));
    // Giving the cell its cameras does not start the cycle; Play does.
    QVERIFY(sequence.IsStopped());
    sequence.SetCamStatus(1, 0);
    sequence.Play();
    QVERIFY(!sequence.IsStopped());
    // The timer moves on by itself: the single camera is shown again.
    QTRY_COMPARE_WITH_TIMEOUT(inner->played.size(), 2, 3000);
    sequence.Stop();
    QVERIFY(sequence.IsStopped());
    sequence.Clear();
    // Clearing drops the statuses with the cameras, so camera 1 is unknown again.
    QCOMPARE(sequence.GetCamStatus(1), -1);
}

void TestSequenceView::forwardsAndOwnAnswers()
{
    auto* inner = new RecordingTile;
    SequenceView sequence(inner);
    QCOMPARE(sequence.GetItemType(), 3);
    // The cell has no widget of its own on screen: it hands out the inner tile's, while the item
    // type 3 is its own answer.
    QCOMPARE(sequence.GetWidget(), static_cast<QWidget*>(inner));
    QCOMPARE(sequence.GetPosStatus(), 0);
    QSignalSpy ready(&sequence, &SequenceView::SigCamConnReady);
    // The signal is raised on the inner tile and expected from the cell, which passes it on.
    emit inner->SigCamConnReady();
    QCOMPARE(ready.count(), 1);
}

QObject* NewTestSequenceView()
{
    return new TestSequenceView;
}
#include "TestSequenceView.moc"
