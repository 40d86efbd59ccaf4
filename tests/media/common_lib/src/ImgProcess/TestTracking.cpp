// The blob tracker: overlap, blob filtering, particle ranges, dropping, splitting,
// border removal, failed predictions and the path window.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "UlvoTestLog.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/Tracking.h"
#include "media/common_lib/src/VideoPic.h"
#include <QtTest>
#include <cmath>

using SyntheticPictures::DrawFlat;

namespace {
// Feeds hand-placed blobs and flat coloured frames to a BlobTracker and checks which tracks it
// keeps, splits, moves or drops. The tracking tests share one order: Init with the frame size,
// then AddNewBlobs or AddMatchBlobs, then Update, which takes up the waiting blobs and fills the
// DetectResult. Some tests call SeedRandom so that the random particle steps repeat from run to
// run. The remaining tests check the overlap, histogram and random number helpers without any
// frame.
const QColor kTrackGround(100, 100, 100);
const QColor kTrackObject(200, 30, 30);
// Differs strongly from both the grey ground and the red object, so a frame filled with it
// resembles no track made from either.
const QColor kOther(30, 30, 200);
} // namespace

class TestTracking : public QObject
{
    Q_OBJECT

private slots:
    void Overlaps_data();
    void Overlaps();
    void TinyBlobsIgnored();
    void ParticleRanges();
    void UnmatchedTracksDropped_data();
    void UnmatchedTracksDropped();
    void TrackSplitsOnTwoBlobs();
    void TrackAtBorderRemoved();
    void FailedPredictionLogged();
    void PathWindow();
    void NormalNumbers();
    void EmptyBoxHistogram();
};

void TestTracking::Overlaps_data()
{
    QTest::addColumn<QRect>("a");
    QTest::addColumn<QRect>("b");
    QTest::addColumn<bool>("overlap");
    QTest::newRow("inside") << QRect(0, 0, 10, 10) << QRect(2, 2, 3, 3) << true;
    // A 10 wide box at 0 covers columns 0 to 9, so one starting at 10 only touches it. The next
    // row starts at 9 and shares the single pixel (9, 9), which is enough.
    QTest::newRow("touching edge") << QRect(0, 0, 10, 10) << QRect(10, 0, 5, 5) << false;
    QTest::newRow("sharing a column") << QRect(0, 0, 10, 10) << QRect(9, 9, 5, 5) << true;
    QTest::newRow("apart vertically") << QRect(0, 0, 10, 10) << QRect(0, 20, 10, 10) << false;
}

void TestTracking::Overlaps()
{
    QFETCH(QRect, a);
    QFETCH(QRect, b);
    QFETCH(bool, overlap);
    QCOMPARE(BlobTracker::Overlap(a, b), overlap);
    // The order of the two boxes must not matter.
    QCOMPARE(BlobTracker::Overlap(b, a), overlap);
}

void TestTracking::TinyBlobsIgnored()
{
    BlobTracker tracker;
    tracker.Init(640, 480, 100, true, true);
    VideoPic frame;
    DrawFlat(&frame, 640, 480, kTrackGround, QRect(100, 100, 40, 40), kTrackObject);
    DetectResult out;
    // One percent of the frame is 6.4 by 4.8, and the boxes lie on either side of it: 6 x 20 is
    // too narrow despite its height, while 7 x 5 passes in both directions.
    tracker.AddNewBlobs({QRect(100, 100, 6, 20), QRect(300, 300, 7, 5)});
    tracker.Update(&frame, &out);
    QCOMPARE(tracker.GetTracks().size(), 1);
    QCOMPARE(tracker.GetTracks()[0].box, QRect(300, 300, 7, 5));
}

void TestTracking::ParticleRanges()
{
    BlobTracker tracker;
    tracker.Init(320, 240, 100, false, false);
    VideoPic frame;
    DrawFlat(&frame, 320, 240, kTrackGround);
    DetectResult out;
    // Three blobs share 100 particles, 33 each. The ranges are inclusive and do not overlap, so
    // the last one ends at 98 and particle 99 belongs to no track.
    tracker.AddNewBlobs({QRect(20, 20, 30, 30), QRect(120, 20, 30, 30), QRect(220, 120, 30, 30)});
    tracker.Update(&frame, &out);
    QCOMPARE(tracker.GetTrackCount(), 3);
    const QList<TrackedBlob>& tracks = tracker.GetTracks();
    QCOMPARE(tracks.size(), 3);
    // First and last are packed into a QPoint merely to compare both in one check.
    QCOMPARE(QPoint(tracks[0].first, tracks[0].last), QPoint(0, 32));
    QCOMPARE(QPoint(tracks[1].first, tracks[1].last), QPoint(33, 65));
    QCOMPARE(QPoint(tracks[2].first, tracks[2].last), QPoint(66, 98));
    // Seeded at the box centres.
    QCOMPARE(tracker.GetParticle(40).x0, float(tracks[1].box.center().x()));
    QCOMPARE(tracker.GetParticle(40).width, 30);
}

void TestTracking::UnmatchedTracksDropped_data()
{
    QTest::addColumn<bool>("dropUnmatched");
    QTest::newRow("dropped after five predictions") << true;
    QTest::newRow("kept without dropping") << false;
}

void TestTracking::UnmatchedTracksDropped()
{
    QFETCH(bool, dropUnmatched);
    BlobTracker tracker;
    tracker.SeedRandom(3);
    tracker.Init(320, 240, 100, dropUnmatched, false);
    VideoPic frame;
    DrawFlat(&frame, 320, 240, kTrackGround, QRect(140, 100, 40, 40), kTrackObject);
    DetectResult out;
    tracker.AddNewBlobs({QRect(140, 100, 40, 40)});
    tracker.Update(&frame, &out);
    QCOMPARE(tracker.GetTracks().size(), 1);
    // No blobs are added here, so every update is a pure prediction and raises missed by one. The
    // object is still in the frame, so the track cannot fail for its looks, and it goes on being
    // reported.
    for (int update = 1; update <= 4; ++update) {
        // A fresh result keeps entries of earlier updates out of the size check below.
        out = DetectResult();
        tracker.Update(&frame, &out);
        QCOMPARE(tracker.GetTracks().size(), 1);
        QCOMPARE(tracker.GetTracks()[0].missed, update);
        QCOMPARE(out.m_listTracks.size(), 1);
    }
    out = DetectResult();
    // The fifth prediction in a row is where the two settings part.
    tracker.Update(&frame, &out);
    QCOMPARE(tracker.GetTracks().size(), dropUnmatched ? 0 : 1);
}

void TestTracking::TrackSplitsOnTwoBlobs()
{
    BlobTracker tracker;
    tracker.SeedRandom(5);
    tracker.Init(320, 240, 100, true, true);
    VideoPic whole, parts;
    DrawFlat(&whole, 320, 240, kTrackGround, QRect(100, 100, 80, 40), kTrackObject);
    DrawFlat(&parts, 320, 240, kTrackGround, QRect(100, 100, 80, 40), kTrackObject);
    DetectResult out;
    whole.m_Stamp = 1000;
    tracker.AddNewBlobs({QRect(100, 100, 80, 40)});
    tracker.Update(&whole, &out);
    parts.m_Stamp = 1100;
    // The boxes cover columns 100 to 134 and 145 to 179, so both overlap the one track on 100 to
    // 179 and each must get a track of its own.
    tracker.AddMatchBlobs({QRect(100, 100, 35, 40), QRect(145, 100, 35, 40)});
    tracker.Update(&parts, &out);
    QCOMPARE(tracker.GetTracks().size(), 2);
    for (const TrackedBlob& track : tracker.GetTracks()) {
        // Both halves count as created at the split, 1100, and neither keeps the 1000 of the old
        // track.
        QCOMPARE(track.created, int64_t(1100));
        QCOMPARE(track.path.size(), 2); // the old path and its own first point
        // The first point is still the centre of the undivided box, so each half carries on the
        // old path.
        QCOMPARE(track.path[0].first, QRect(100, 100, 80, 40).center());
    }
}

void TestTracking::TrackAtBorderRemoved()
{
    BlobTracker tracker;
    tracker.Init(400, 300, 100, false, false);
    VideoPic frame;
    DrawFlat(&frame, 400, 300, kTrackGround, QRect(0, 100, 14, 40), kTrackObject);
    DetectResult out;
    tracker.AddNewBlobs({QRect(0, 100, 14, 40)});
    tracker.Update(&frame, &out);
    // The first update only creates the track, even though it already lies at the border; the
    // removal comes with the next one.
    QCOMPARE(tracker.GetTracks().size(), 1);
    // 4 % of 400 is 16, and the box ends at column 13.
    tracker.Update(&frame, &out); // right edge below 4 % of 400
    QCOMPARE(tracker.GetTracks().size(), 0);
}

void TestTracking::FailedPredictionLogged()
{
    // Created before the tracker runs, so that the message is caught when Update writes it.
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    BlobTracker tracker;
    tracker.Init(320, 240, 100, false, false);
    VideoPic red, blue;
    DrawFlat(&red, 320, 240, kTrackGround, QRect(60, 60, 40, 40), kTrackObject);
    DrawFlat(&blue, 320, 240, kOther);
    DetectResult out;
    // The second box covers bare ground, so its track remembers grey where the first remembers
    // red. Neither resembles the blue frame, and dropping one must not make the same pass skip the
    // other.
    tracker.AddNewBlobs({QRect(60, 60, 40, 40), QRect(200, 60, 40, 40)});
    tracker.Update(&red, &out);
    QCOMPARE(tracker.GetTracks().size(), 2);
    // Nothing on the next frame looks like either track: both fail in one prediction.
    tracker.Update(&blue, &out);
    QCOMPARE(tracker.GetTracks().size(), 0);
    QVERIFY(log.Text().contains("Track Failed: weight lower than threshold."));
}

void TestTracking::PathWindow()
{
    BlobTracker tracker;
    tracker.SeedRandom(11);
    tracker.Init(320, 240, 100, true, false);
    VideoPic frame;
    DrawFlat(&frame, 320, 240, kTrackGround, QRect(140, 100, 40, 40), kTrackObject);
    DetectResult out;
    frame.m_Stamp = 0;
    tracker.AddNewBlobs({QRect(140, 100, 40, 40)});
    tracker.Update(&frame, &out);
    frame.m_Stamp = 50000;
    tracker.AddMatchBlobs({QRect(140, 100, 40, 40)});
    tracker.Update(&frame, &out);
    QCOMPARE(tracker.GetTracks()[0].path.size(), 2);
    // Stamps are in milliseconds. The first point is now 100500 old, over the limit of 100000,
    // while the second is 50500 old; with the new point the path has two again.
    frame.m_Stamp = 100500;
    out = DetectResult();
    tracker.AddMatchBlobs({QRect(140, 100, 40, 40)});
    tracker.Update(&frame, &out);
    QCOMPARE(tracker.GetTracks()[0].path.size(), 2); // the point at 0 is older than 100 s
    QCOMPARE(out.m_listTracks.size(), 1);
    // The reported track carries the stamp of the frame just processed.
    QCOMPARE(out.m_listTracks[0].m_nValue, int64_t(100500));
    QCOMPARE(out.m_listTracks[0].m_listPoints.size(), 2);
}

void TestTracking::NormalNumbers()
{
    BlobTracker first, second;
    first.SeedRandom(42);
    second.SeedRandom(42);
    double sum = 0, squares = 0;
    const int count = 20000;
    for (int i = 0; i < count; ++i) {
        const double v = first.NextNormal(0, 1);
        // Both generators advance once per round, so equal seeds must give the same number at
        // every step and not just at the start.
        QCOMPARE(v, second.NextNormal(0, 1));
        QVERIFY(std::isfinite(v));
        sum += v;
        squares += v * v;
    }
    const double mean = sum / count;
    QVERIFY(std::fabs(mean) < 0.05);
    // The variance is the mean of the squares minus the square of the mean. For 20000 normal
    // samples it strays by about 0.01 and the mean by about 0.007, so 0.05 is a wide margin.
    QVERIFY(std::fabs(squares / count - mean * mean - 1.0) < 0.05);
}

void TestTracking::EmptyBoxHistogram()
{
    BlobTracker tracker;
    tracker.Init(100, 80, 100, true, true);
    // The box lies wholly outside the 100 x 80 area, so no pixel is counted and every bin must
    // stay zero.
    const ColorHistogram outside = tracker.MeasureHistogram(QRect(200, 200, 10, 10));
    for (float bin : outside.bins)
        QCOMPARE(bin, 0.0f);
    // Two empty histograms are compared here. Dividing by their zero sum would give NaN, which
    // makes any later comparison with a threshold false.
    QVERIFY(std::isfinite(tracker.Likelihood(-500, -500, 10, 10, outside)));
}

// Called from main, which adds the result to its failure count.
int RunTrackingTests(int argc, char** argv)
{
    TestTracking test;
    return RunTestObject(&test, argc, argv);
}

#include "TestTracking.moc"
