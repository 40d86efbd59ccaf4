// The analytics controller bound to a player and a test tile frame: binding, live
// pacing, smart-search stepping and alarms, the alert icon, the live restart, zone
// editing with the mouse and the overlay it hands to the view, kept over repaints until
// what it is drawn from changes. The live tests play a
// clip ffmpeg makes at run time through the test server.
#include "UlvoTestRunner.h"
#include "SyntheticPictures.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "UlvoTestTools.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/ImgProcess/AnalyticsOverlay.h"
#include "media/common_lib/src/ImgProcess/Analytics/AnalyticsTile.h"
#include "media/common_lib/src/ImgProcess/BlockAverages.h"
#include "media/common_lib/src/ImgProcess/Detection.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/ImgProcess/MotionDetection.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <cstring>
#include <memory>

namespace {
// What a scripted detector did, in order: "R" reset, "P" processed a picture.
struct Probe
{
    // Counters and flag are atomic because in the live test pictures are analysed while the test
    // thread reads them.
    std::atomic<int> runs{0};
    std::atomic<int> resets{0};
    std::atomic<bool> alarm{false};
    // The type that gets the scripted detector.
    int scriptedType = 1;
    // Guards the trace while detectors add to it. The test that reads the trace feeds its pictures
    // from its own thread, so nothing is being added while it looks.
    QMutex mutex;
    QStringList trace;
    void Note(const QString& step)
    {
        QMutexLocker lock(&mutex);
        trace << step;
    }
};

// Ignores the picture and reports what the probe asks for, which lets a test decide when there is
// an alarm. The probe is not owned and has to outlive the detector.
class ScriptedDetector : public Detection
{
public:
    explicit ScriptedDetector(Probe* probe) : m_pProbe(probe) {}
    bool Reset() override
    {
        ++m_pProbe->resets;
        m_pProbe->Note(QStringLiteral("R"));
        return true;
    }
    bool ProcessFrame(VideoPic*, DetectResult* result) override
    {
        ++m_pProbe->runs;
        m_pProbe->Note(QStringLiteral("P"));
        // The result still holds what the previous run put there. Without clearing, an alarm that
        // is over would go on showing its box and track.
        result->m_listAlarmRects.clear();
        result->m_listTracks.clear();
        if (m_pProbe->alarm) {
            result->m_listAlarmRects << QRect(2, 2, 8, 8);
            // A track whose end moves with every run.
            TrackPath track;
            track.m_Colour[0] = 255;
            // The track ends at y = 50 after the first run and at y = 80 after the second, while
            // the box stays put. Drawings of two results thus differ if, and only if, they contain
            // the track.
            track.m_listPoints << QPoint(10, 10) << QPoint(200, 20 + 30 * m_pProbe->runs);
            result->m_listTracks << track;
        }
        return true;
    }

private:
    Probe* m_pProbe;
};

// What the checking detectors saw, over every detector the controller made.
struct AverageChecks
{
    // Counts analyses, then those that came with a complete working picture, then those whose
    // working picture differed from one made afresh. Atomic, since the analysis goes on while the
    // test polls them.
    std::atomic<int> runs{0};
    std::atomic<int> handed{0};
    std::atomic<int> mismatched{0};
};

// Motion detection that checks, for every picture it analyses, the working picture the
// decoder handed over with it against one made from the picture's own pixels.
class AverageCheckingMotion : public MotionDetection
{
public:
    explicit AverageCheckingMotion(AverageChecks* checks) : m_pChecks(checks) {}
    bool ProcessFrame(VideoPic* frame, DetectResult* result) override
    {
        ++m_pChecks->runs;
        // A picture may come without averages, or with averages that are not complete. Those are
        // counted as runs but not compared.
        const BlockAverager* made = frame ? frame->m_pBlockAverages.get() : nullptr;
        if (made && made->IsComplete()) {
            ++m_pChecks->handed;
            // Repeats the averaging over the same grid in a single pass over all rows. The decoder
            // may have added its rows in slices, and the result must not depend on how they were
            // cut.
            BlockAverager own(made->Grid(), frame->m_BytesPerPixel);
            own.AddRows(frame->m_pBuffer, frame->m_Stride, 0, frame->m_Height);
            const VideoPic* a = made->Picture();
            const VideoPic* b = own.Picture();
            // The sizes are compared first, so that memcmp does not read past the end of the
            // shorter buffer.
            if (!b || a->m_BufferSize != b->m_BufferSize ||
                std::memcmp(a->m_pBuffer, b->m_pBuffer, a->m_BufferSize) != 0)
                ++m_pChecks->mismatched;
        }
        // The real detection still runs, so the controller gets ordinary results and goes on as it
        // would without the check.
        return MotionDetection::ProcessFrame(frame, result);
    }

private:
    AverageChecks* m_pChecks;
};

class AverageCheckingAnalytics : public ImgAnalytics
{
public:
    AverageChecks checks;

protected:
    Detection* CreateDetector(int type) override
    {
        // Motion is type 1 here; the other types get the detector the controller would make by
        // itself.
        return type == 1 ? new AverageCheckingMotion(&checks) : ImgAnalytics::CreateDetector(type);
    }
};

// Motion (type 1, or the probe's scripted type) gets the scripted detector; the other
// types their own.
class ProbedAnalytics : public ImgAnalytics
{
public:
    explicit ProbedAnalytics(Probe* probe) : m_pProbe(probe) {}
    void OnPictureShown(VideoPic* picture) override
    {
        // Counted before the controller sees the picture, so the number includes pictures that its
        // pacing or stepping then passes over.
        ++shown;
        ImgAnalytics::OnPictureShown(picture);
    }
    std::atomic<int> shown{0};

protected:
    Detection* CreateDetector(int type) override
    {
        return type == m_pProbe->scriptedType ? new ScriptedDetector(m_pProbe) : ImgAnalytics::CreateDetector(type);
    }

private:
    Probe* m_pProbe;
};

// An engine player whose state and play time the test sets.
class StubPlayer : public UlvoMpeg4Player
{
public:
    // In these tests state 1 is playing, 2 is paused and 0 is stopped. IsPlaying follows from the
    // state, so the two answers cannot contradict each other.
    int GetState() override { return state; }
    bool IsPlaying() override { return state == 1; }
    // Milliseconds, whatever the argument. The alarm tests move this value by hand instead of
    // playing a clip.
    int64_t GetPlayTime(int) override { return playMs; }
    int state = 1;
    int64_t playMs = 0;
};

// The tile frame: hands out its player and configures the controller from its setting.
class TestTile : public QWidget, public AnalyticsTile
{
public:
    CMediaPlayer* GetPlayer() override { return player; }
    MediaInfo GetMediaInfo() override { return info; }
    int GetAnalyticsEnabledFlag() override { return enabled; }
    int GetAnalyticsSettingType() override { return type; }
    // The zone string goes last. Choosing an edit mode for a new type places default handles,
    // which would overwrite a zone applied before it.
    void ReapplyAnalyticsSetting() override
    {
        ++reapplied;
        analytics->ClearZones();
        analytics->SetAnalyticsType(type);
        analytics->SetEditMode(ImgAnalytics::EDIT_GRID);
        analytics->SetRegionString(zone);
    }
    int GetAnalyticsMode() override { return mode; }
    void SetAnalyticsMode(int m) override
    {
        mode = m;
        analytics->SetMode(m);
    }
    // The controller is hooked into the player before it starts, so that it is already in place
    // for the first picture after the start.
    bool StartAnalytics() override
    {
        player->SetMediaDataProcess(analytics);
        return analytics->Start();
    }
    // A region type of -1 means a picture that is not dewarped; LiveStopsWhenDisabled sets another
    // value to stop the analysis.
    bool IsFisheyeDewarpView() override { return info.FisheyeRegionType != -1; }
    int GetDigitalZoomLevel() override { return 1; }
    bool IsAnalyticsSettingsPlayer() override { return settingsPlayer; }
    // Keeps the calls in order, so a test can see when the buttons were switched and how often,
    // not just their last state.
    void EnableAllButtons(bool on) override { buttons << on; }

    // Neither pointer is owned. Both must be set before the controller calls back, as reapplying
    // the setting and starting the analysis use them unchecked.
    CMediaPlayer* player = nullptr;
    ImgAnalytics* analytics = nullptr;
    MediaInfo info;
    int enabled = 1;
    int type = 1;
    int mode = ImgAnalytics::SHOW_BOXES;
    // One character for each cell of a grid of 40 x 30, row after row. All ones selects the whole
    // picture.
    QString zone = QString(1200, QLatin1Char('1'));
    int reapplied = 0;
    bool settingsPlayer = false;
    QList<bool> buttons;
};

// Chosen so that the numbers in the tests come out even: a grid of 40 x 30 cells makes each cell
// 10 x 10 pixels, and quarter points fall on 100, 200, 300 and 75, 150, 225.
constexpr QSize VIEW_SIZE(400, 300);

// A tile with a stub player and its view, and a controller bound to both.
struct Bench
{
    // The order matters. The player gets its view first, then the tile learns of player and
    // controller, and only then does the controller start up, because its Init asks the tile for
    // the player and the player for its view.
    explicit Bench(int usage, int type = 1)
    {
        tile.resize(VIEW_SIZE);
        tile.show();
        // Camera, event and clip bounds that the tests count on: event 9 comes back in the alarm
        // signals, and the clip is 160 - 100 = 60 seconds long.
        info.CamId = 5;
        info.EventId = 9;
        info.StartTime = 100;
        info.StopTime = 160;
        player.Init(&tile, QRect(QPoint(0, 0), VIEW_SIZE), QString(), info, 0, nullptr, 1, nullptr, true);
        view()->DoSetGeometry(QRect(QPoint(0, 0), VIEW_SIZE));
        tile.player = &player;
        tile.analytics = &analytics;
        tile.info = info;
        tile.type = type;
        // Kept for the test to check. A QVERIFY in here would only leave the constructor, and the
        // test would go on with a half-made bench.
        ok = analytics.Init(&tile, usage);
        analytics.SetAnalyticsType(type);
    }
    WidgetView* view() { return static_cast<WidgetView*>(player.GetVideoView()); }
    // A picture fed to the controller as the player's display path does.
    void Feed(int count, QSize size = QSize(320, 240))
    {
        // The same picture is passed again and again from the calling thread, and the analysis is
        // done when this returns. The picture ends with the function, so a test that needs one
        // shown in the view makes its own.
        VideoPic picture;
        SyntheticPictures::DrawFlat(&picture, size.width(), size.height(), Qt::darkGray);
        for (int i = 0; i < count; ++i)
            analytics.OnPictureShown(&picture);
    }

    // Members are destroyed in reverse order: the controller goes before the player and tile it is
    // bound to, and the probe, which its detectors write to, goes last. Keep that order when
    // adding members.
    Probe probe;
    TestTile tile;
    StubPlayer player;
    MediaInfo info;
    ProbedAnalytics analytics{&probe};
    bool ok = false;
};

QMouseEvent Mouse(QEvent::Type type, QPoint at)
{
    // No button is held any more when a release arrives, whereas press and move report the left
    // button as down.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    return QMouseEvent(type, at, Qt::LeftButton, held, Qt::NoModifier);
}

// A 160 x 120 clip at 25 pictures a second: a white square crossing a black picture.
bool MakeMovingSquareClip(const QString& path, const QSize& size = QSize(160, 120))
{
    QProcess ffmpeg;
    // The square moves 7 pixels a picture and starts again before it would leave the frame. At 160
    // wide the range is 160 - 24 = 136: picture 19 has it at 133, picture 20 at 140 - 136 = 4. The
    // 50 pictures last two seconds, with a key picture every 25 and no B pictures.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-loglevel"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("color=c=black:s=%1x%2:r=25").arg(size.width()).arg(size.height()),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("color=c=white:s=24x24:r=25"),
                  QStringLiteral("-filter_complex"),
                  QStringLiteral("[0][1]overlay=x='mod(n*7,%1)':y=48").arg(size.width() - 24),
                  QStringLiteral("-frames:v"),
                  QStringLiteral("50"),
                  QStringLiteral("-pix_fmt"),
                  QStringLiteral("yuv420p"),
                  QStringLiteral("-c:v"),
                  QStringLiteral("libx264"),
                  QStringLiteral("-bf"),
                  QStringLiteral("0"),
                  QStringLiteral("-g"),
                  QStringLiteral("25"),
                  QStringLiteral("-x264-params"),
                  QStringLiteral("aud=1:keyint=25:min-keyint=25:scenecut=0"),
                  QStringLiteral("-f"),
                  QStringLiteral("h264"),
                  path});
    // A missing ffmpeg, a run of over a minute, a crash and an error code all come out as false,
    // which makes the live tests skip instead of fail.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}
} // namespace

class TestImgAnalytics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void InitFailures_data();
    void InitFailures();
    void NoDetectorIgnoresPictures();
    void LivePacing();
    void LiveMotionRaisesAlert();
    void LiveAnalysisTakesTheDecodersAverages();
    void SmartSearchStep_data();
    void SmartSearchStep();
    void NewEventResetsFirst();
    void SmartSearchAlarms_data();
    void SmartSearchAlarms();
    void StopEndsAlarm();
    void AlertIconBlinks();
    void LiveRestartsOnce();
    void LiveStopsWhenDisabled();
    void GridDrag();
    void EditModePerController();
    void ObjectSize_data();
    void ObjectSize();
    void OverlayHandedToView();
    void OverlayKeptUntilItsInputsChange_data();
    void OverlayKeptUntilItsInputsChange();
    void OverlayFollowsTheResultItShows_data();
    void OverlayFollowsTheResultItShows();
    void LineHandleDrags();
    void DoubleClickFlipsLine();
    void QuadrilateralMask();
    void ResizeRestartsAnalysis();
    void SettingsWindowUsage();

private:
    QString LiveUrl() const
    {
        return m_Server.BaseUrl() + QStringLiteral("/media/live?file=moving_square.h264&fps=25&audio=0");
    }
    // The folder is removed with this object. The server is declared after it and is therefore
    // destroyed first, while the clips are still there.
    QTemporaryDir m_Clips;
    // Set once at the start. The live tests look at it and skip when there is no clip, while the
    // tests with a stub player do not need it.
    bool m_HaveClip = false;
    // Blocks of 3 x 3 pixels for the working picture; slices of the conversion end
    // inside a block row.
    bool m_HaveLargeClip = false;
    UlvoTestServer m_Server;
};

void TestImgAnalytics::initTestCase()
{
    QVERIFY(m_Clips.isValid());
    m_HaveClip = MakeMovingSquareClip(m_Clips.filePath(QStringLiteral("moving_square.h264")));
    // The width 962 is 320 x 3 + 2, so blocks three pixels wide do not divide it evenly and the
    // right edge is covered by the comparison as well.
    m_HaveLargeClip =
        MakeMovingSquareClip(m_Clips.filePath(QStringLiteral("moving_square_large.h264")), QSize(962, 726));
    // Tells the server where the clips are. It has to be set before the server starts, or the
    // start would not pick it up.
    qputenv("ULVO_MEDIA_DIRS", m_Clips.path().toLocal8Bit());
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestImgAnalytics::InitFailures_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("log");
    QTest::newRow("no container") << 0 << "Init ImgAnalytics with null UlvoOsdPanelContainer";
    QTest::newRow("no engine player") << 1 << "Init ImgAnalytics with null UlvoMpeg4Player";
    QTest::newRow("player without a view") << 2 << "Init ImgAnalytics with null WidgetView";
}

// Init walks from tile to player to view, and each case breaks that chain one link further on. The
// message says which link was missing, and the controller must stay idle after all three.
void TestImgAnalytics::InitFailures()
{
    QFETCH(int, setup);
    QFETCH(QString, log);
    UlvoTestLog capture(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    TestTile tile;
    StubPlayer player; // never initialised: no view
    // For cases 0 and 1 there is no player. Case 2 has one that was not initialised, so it exists
    // but has no view.
    tile.player = setup == 2 ? &player : nullptr;
    ImgAnalytics analytics;
    tile.analytics = &analytics;
    QVERIFY(!analytics.Init(setup == 0 ? nullptr : &tile, ImgAnalytics::USAGE_LIVE));
    QCOMPARE(analytics.GetState(), int(ImgAnalytics::STATE_IDLE));
    QVERIFY2(capture.Text().contains(log), qPrintable(capture.Text()));
}

void TestImgAnalytics::NoDetectorIgnoresPictures()
{
    Bench b(ImgAnalytics::USAGE_LIVE);
    QVERIFY(b.ok);
    // Type 0 switches detection off. The return value tells whether there is a detector now, so it
    // is false here and true for type 8 below.
    QVERIFY(!b.analytics.SetAnalyticsType(0));
    QVERIFY(!b.analytics.HasDetector());
    // Starting without a detector succeeds and the pictures are passed over. A caller cannot take
    // a successful start as proof that anything is analysed.
    QVERIFY(b.analytics.Start());
    b.Feed(3);
    QCOMPARE(b.analytics.GetRegionCell(0, 0), 0);
    QVERIFY(!b.analytics.SetSensitivity(2));
    QVERIFY(b.analytics.SetAnalyticsType(8));
}

void TestImgAnalytics::LivePacing()
{
    if (!m_HaveClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clip");
    TestTile tile;
    tile.resize(VIEW_SIZE);
    tile.show();
    MediaInfo info;
    info.CamId = 3;
    info.strCamPath = LiveUrl();
    UlvoMpeg4Player player;
    QVERIFY(player.Init(&tile, QRect(QPoint(0, 0), VIEW_SIZE), QString(), info, 0, nullptr, 1, nullptr, true));
    Probe probe;
    ProbedAnalytics analytics(&probe);
    tile.player = &player;
    tile.analytics = &analytics;
    QVERIFY(analytics.Init(&tile, ImgAnalytics::USAGE_LIVE));
    QVERIFY(analytics.SetAnalyticsType(1));
    QVERIFY(tile.StartAnalytics());
    QCOMPARE(player.Play(), 1);
    // Waiting for the first picture keeps the time for connecting and decoding out of the
    // measurement.
    QTRY_VERIFY_WITH_TIMEOUT(analytics.shown >= 1, 15000);
    QElapsedTimer clock;
    clock.start();
    // Counts from here on are differences, since pictures have already arrived and may have been
    // analysed.
    const int runsBefore = probe.runs;
    const int shownBefore = analytics.shown;
    QTRY_VERIFY_WITH_TIMEOUT(analytics.shown - shownBefore >= 40, 20000);
    // Forty pictures at 25 a second take about 1600 ms, which allows 1600 / 100 + 2 = 18 runs. The
    // 2 extra cover a run at either end of the period.
    const qint64 elapsed = clock.elapsed();
    const int runs = probe.runs - runsBefore;
    const int shown = analytics.shown - shownBefore;
    // The hook is taken out before the player stops. The controller is declared after the player
    // and so destroyed before it; left in place, the player would keep a pointer to it.
    player.SetMediaDataProcess(nullptr);
    player.Stop();
    // At most one run per 100 ms, whatever the picture rate; every picture reached the hook.
    QVERIFY2(runs >= 2, qPrintable(QString::number(runs)));
    QVERIFY2(runs <= elapsed / 100 + 2, qPrintable(QStringLiteral("%1 runs in %2 ms").arg(runs).arg(elapsed)));
    QVERIFY2(shown > runs, qPrintable(QStringLiteral("%1 shown, %2 runs").arg(shown).arg(runs)));
    // Taking the controller out of the player does not end its analysis: the state changes through
    // the controller's own calls.
    QCOMPARE(analytics.GetState(), int(ImgAnalytics::STATE_ANALYSING));
}

// Unlike LivePacing, this test neither picks a type nor starts the analysis. The real motion
// detector is set up from the tile's setting when the view is painted, just as in a live tile.
void TestImgAnalytics::LiveMotionRaisesAlert()
{
    if (!m_HaveClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clip");
    TestTile tile;
    tile.resize(VIEW_SIZE);
    tile.show();
    MediaInfo info;
    info.CamId = 4;
    info.strCamPath = LiveUrl();
    UlvoMpeg4Player player;
    QVERIFY(player.Init(&tile, QRect(QPoint(0, 0), VIEW_SIZE), QString(), info, 0, nullptr, 1, nullptr, true));
    auto* view = static_cast<WidgetView*>(player.GetVideoView());
    view->DoSetGeometry(QRect(QPoint(0, 0), VIEW_SIZE));
    ImgAnalytics analytics;
    tile.player = &player;
    tile.analytics = &analytics;
    tile.info = info;
    QVERIFY(analytics.Init(&tile, ImgAnalytics::USAGE_LIVE));
    // Connected before playback so that an early alert is not missed.
    QSignalSpy alerts(&analytics, &ImgAnalytics::SigShowAlertIcon);
    QCOMPARE(player.Play(), 1);
    // Painting sets the analysis going for a player that is playing, so the repaints have to wait
    // for that.
    QTRY_VERIFY_WITH_TIMEOUT(player.IsPlaying(), 15000);
    // Each paint of the view drives the controller: the first one installs the hook and
    // starts the analysis from the tile's setting.
    QWidget* widget = view->GetWidget();
    // Repaints and then looks through all alerts so far. The icon blinks, so the last signal may
    // well be the hidden phase of an alert that was raised. QTRY_VERIFY calls this over and over,
    // which supplies the paints the controller needs.
    auto alerted = [&] {
        widget->repaint();
        for (const QList<QVariant>& call : qAsConst(alerts))
            if (call.at(0).toInt() == ImgAnalytics::ALERT_SHOWN)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(alerted(), 20000);
    // Once for the start, once more for the restart after the first quiet paints.
    QVERIFY2(tile.reapplied >= 1 && tile.reapplied <= 2, qPrintable(QString::number(tile.reapplied)));
    // Nothing in the test installed the hook, so finding it there proves that painting did.
    QCOMPARE(player.GetMediaDataProcess(), static_cast<CMediaDataProcess*>(&analytics));
    QVERIFY(!analytics.GetResult().m_listAlarmRects.isEmpty() || alerts.count() > 0);
    player.SetMediaDataProcess(nullptr);
    player.Stop();
}

void TestImgAnalytics::LiveAnalysisTakesTheDecodersAverages()
{
    if (!m_HaveLargeClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the clip");
    TestTile tile;
    tile.resize(VIEW_SIZE);
    tile.show();
    MediaInfo info;
    info.CamId = 6;
    // The larger clip, because its working picture is really averaged from blocks and the slices
    // of the conversion do not end on block borders.
    info.strCamPath = m_Server.BaseUrl() + QStringLiteral("/media/live?file=moving_square_large.h264&fps=25&audio=0");
    UlvoMpeg4Player player;
    QVERIFY(player.Init(&tile, QRect(QPoint(0, 0), VIEW_SIZE), QString(), info, 0, nullptr, 1, nullptr, true));
    AverageCheckingAnalytics analytics;
    tile.player = &player;
    tile.analytics = &analytics;
    QVERIFY(analytics.Init(&tile, ImgAnalytics::USAGE_LIVE));
    QVERIFY(analytics.SetAnalyticsType(1));
    QVERIFY(tile.StartAnalytics());
    QCOMPARE(player.Play(), 1);
    AverageChecks* motion = &analytics.checks;
    // With at most one analysis in 100 ms, twelve of them take over a second, long enough for the
    // decoder to have been asked for averages and to deliver them.
    QTRY_VERIFY_WITH_TIMEOUT(motion->runs >= 12, 20000);
    player.SetMediaDataProcess(nullptr);
    player.Stop();
    // After the first analysis asked for them, the pictures analysed come with the
    // decoder's working picture (a late picture now and then does not), made from the
    // very pixels analysed.
    QCOMPARE(motion->mismatched.load(), 0);
    // At least half, for example 6 of 12. The first analysis cannot have them, and some later ones
    // may go without, but a decoder that handed over nothing would leave the comparison above
    // empty and must fail here.
    QVERIFY2(motion->handed >= motion->runs / 2,
             qPrintable(QStringLiteral("%1 of %2 analyses").arg(motion->handed).arg(motion->runs)));
}

void TestImgAnalytics::SmartSearchStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("analysed");
    // One picture in step x 10 is analysed, starting with the first: for step 2 that is one in 20,
    // so 60 pictures give 0, 20 and 40.
    QTest::newRow("step 2: pictures 0, 20 and 40") << 2 << 3;
    // Step 0 analyses all 60, although they arrive with no time between them. The live limit of
    // one run in 100 ms thus does not apply to a smart search.
    QTest::newRow("step 0: every picture") << 0 << 60;
}

void TestImgAnalytics::SmartSearchStep()
{
    QFETCH(int, step);
    QFETCH(int, analysed);
    Bench b(ImgAnalytics::USAGE_SMART_SEARCH);
    QVERIFY(b.ok);
    b.analytics.SetParam(step);
    // The step is kept in the controller's own copy of the media info, where the picture count is
    // compared with it.
    QCOMPARE(b.analytics.GetOwnMediaInfo().FrameStep, step);
    QVERIFY(b.analytics.Start());
    b.Feed(60);
    QCOMPARE(int(b.probe.runs), analysed);
}

void TestImgAnalytics::NewEventResetsFirst()
{
    Bench b(ImgAnalytics::USAGE_SMART_SEARCH);
    QVERIFY(b.ok);
    QVERIFY(b.analytics.Start());
    b.Feed(2);
    MediaInfo next = b.analytics.GetOwnMediaInfo();
    // The bench starts with event 9, so this is another recording. Its first picture must not be
    // compared with the last one of the recording before.
    next.EventId = 10;
    b.analytics.SetMediaInfo(next);
    // Cleared after the new event is set, not before. The reset must come with the next picture;
    // one done at once by SetMediaInfo would be wiped here and the test would fail.
    b.probe.trace.clear();
    b.Feed(1);
    QCOMPARE(b.probe.trace, QStringList({"R", "P"}));
    b.probe.trace.clear();
    // The second picture of the same event is processed without another reset, or the detector
    // would lose what it had learned from the first.
    b.Feed(1);
    QCOMPARE(b.probe.trace, QStringList({"P"}));
    // A stopped player gets no analysis.
    b.player.state = 0;
    b.Feed(1);
    QCOMPARE(b.probe.trace, QStringList({"P"}));
}

// An alarm starts a margin before the first detection and ends a margin after the last one, held
// within the clip. The end is signalled by the first quiet picture past that time, so the time
// reported is earlier than the picture that triggers it.
void TestImgAnalytics::SmartSearchAlarms_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("clipSeconds");
    QTest::addColumn<QList<int>>("times"); // play time of each picture, ms
    QTest::addColumn<QList<int>>("detected");
    QTest::addColumn<QStringList>("alarms");
    // Motion has a margin of 10 seconds: 30000 - 10000 = 20000 for the start. The detection at
    // 35000 moves the end to 45000 without a second start. A picture at exactly 45000 is not past
    // it yet; the one at 45001 is.
    QTest::newRow("motion at 30 s and 35 s") << 1 << 60 << QList<int>{30000, 35000, 45000, 45001}
                                             << QList<int>{1, 1, 0, 0} << QStringList{"start 20000", "end 45000"};
    // With 15 seconds the start is 30000 - 15000 = 15000 and the end 35000 + 15000 = 50000, again
    // signalled one millisecond later.
    QTest::newRow("foreign object margins of 15 s")
        << 3 << 60 << QList<int>{30000, 35000, 50000, 50001} << QList<int>{1, 1, 0, 0}
        << QStringList{"start 15000", "end 50000"};
    // 1000 - 10000 would lie before the clip, so the start is 0. The end is not shortened in
    // return: 1000 + 10000 = 11000.
    QTest::newRow("no negative start") << 1 << 60 << QList<int>{1000, 12000} << QList<int>{1, 0}
                                       << QStringList{"start 0", "end 11000"};
    // 35000 + 10000 = 45000 lies beyond a clip of 40 seconds, so 40000 is reported. The moment of
    // the signal still follows the full margin.
    QTest::newRow("end within the clip") << 1 << 40 << QList<int>{35000, 45001} << QList<int>{1, 0}
                                         << QStringList{"start 25000", "end 40000"};
    // A length of 0 takes the margins away, so start and end are the detection's own time, and a
    // picture at the same millisecond does not end the alarm.
    QTest::newRow("no clip length, no margin")
        << 1 << 0 << QList<int>{5000, 5000, 5001} << QList<int>{1, 0, 0} << QStringList{"start 5000", "end 5000"};
}

void TestImgAnalytics::SmartSearchAlarms()
{
    QFETCH(int, type);
    QFETCH(int, clipSeconds);
    QFETCH(QList<int>, times);
    QFETCH(QList<int>, detected);
    QFETCH(QStringList, alarms);
    Bench b(ImgAnalytics::USAGE_SMART_SEARCH, type);
    QVERIFY(b.ok);
    MediaInfo info = b.analytics.GetOwnMediaInfo();
    // The clip length comes from the difference of the two times, in seconds, while play times and
    // alarm times are in milliseconds.
    info.StopTime = info.StartTime + clipSeconds;
    b.analytics.SetMediaInfo(info);
    QVERIFY(b.analytics.Start());
    QSignalSpy spy(&b.analytics, &ImgAnalytics::SigProcessAlarm);
    DetectResult withBox;
    withBox.m_listAlarmRects << QRect(1, 1, 5, 5);
    const DetectResult quiet;
    for (int i = 0; i < times.size(); ++i) {
        b.player.playMs = times[i];
        // Goes straight to the alarm logic with a result made by hand. The picture path would
        // bring in the stepping and the detector, which have tests of their own.
        b.analytics.ProcessSmartSearchAlarm(detected[i] ? &withBox : &quiet);
    }
    QStringList seen;
    for (const QList<QVariant>& call : qAsConst(spy)) {
        QCOMPARE(call.at(1).toInt(), 9);
        // Writes each signal as start or end with its time, so a missing, doubled or misplaced
        // signal shows up in one comparison of lists.
        seen << QStringLiteral("%1 %2").arg(call.at(0).toBool() ? "start" : "end").arg(call.at(2).toInt());
    }
    QCOMPARE(seen, alarms);
}

void TestImgAnalytics::StopEndsAlarm()
{
    Bench b(ImgAnalytics::USAGE_SMART_SEARCH);
    QVERIFY(b.ok);
    QVERIFY(b.analytics.Start());
    QSignalSpy spy(&b.analytics, &ImgAnalytics::SigProcessAlarm);
    b.probe.alarm = true;
    // Play time is set before the picture is fed, because the alarm takes its time from the player
    // while the picture is processed.
    b.player.playMs = 30000;
    b.Feed(1);
    QCOMPARE(spy.count(), 1);
    b.player.playMs = 31000;
    QVERIFY(b.analytics.Stop());
    QCOMPARE(spy.count(), 2);
    // Stopping ends an alarm under way instead of leaving it open. The end is the last detection
    // plus the margin, 30000 + 10000 = 40000, and not the 31000 at which it was stopped.
    QCOMPARE(spy.at(1), QList<QVariant>({false, 9, 40000}));
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_IDLE));
}

// The phases on the test's clock: shown at 0, hidden at 1000, still hidden at 1300, hidden phase
// over at 1301. Nothing runs on a timer, so a phase changes when the method is called and not by
// itself.
void TestImgAnalytics::AlertIconBlinks()
{
    Bench b(ImgAnalytics::USAGE_LIVE);
    // Static because the clock handed over is a lambda without captures, which cannot reach a
    // plain local variable.
    static qint64 clockMs = 0;
    b.analytics.SetAlertClock([] { return clockMs; });
    QSignalSpy spy(&b.analytics, &ImgAnalytics::SigShowAlertIcon);
    // Gives 0 when there has been no signal yet, a value none of the expected ones uses.
    auto last = [&] { return spy.isEmpty() ? 0 : spy.last().at(0).toInt(); };
    b.analytics.UpdateAlertIcon(true);
    QCOMPARE(last(), 1);
    b.analytics.UpdateAlertIcon(true);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(last(), 1);
    clockMs += 1000;
    b.analytics.UpdateAlertIcon(true);
    QCOMPARE(last(), -1);
    // After exactly 300 ms the icon is still hidden; the phase ends once the time is exceeded, one
    // millisecond later.
    clockMs += 300;
    b.analytics.UpdateAlertIcon(true);
    QCOMPARE(last(), -1);
    clockMs += 1;
    const int before = spy.count();
    b.analytics.UpdateAlertIcon(true); // the hidden phase ends without a signal
    QCOMPARE(spy.count(), before);
    // The call that ended the hidden phase was silent, so it takes this second one at the same
    // time to show the icon again.
    b.analytics.UpdateAlertIcon(true);
    QCOMPARE(last(), 1);
    // The end of the alarm has a value of its own, 2, which differs from the hidden phase of the
    // blinking, -1.
    b.analytics.UpdateAlertIcon(false);
    QCOMPARE(last(), 2);
    // With no detector there is nothing to alert about, so even an alarm passed in gives no
    // signal.
    b.analytics.SetAnalyticsType(0);
    const int quiet = spy.count();
    b.analytics.UpdateAlertIcon(true);
    QCOMPARE(spy.count(), quiet);
}

void TestImgAnalytics::LiveRestartsOnce()
{
    Bench b(ImgAnalytics::USAGE_LIVE);
    QVERIFY(b.ok);
    QWidget* widget = b.view()->GetWidget();
    // The slot is called directly, so a call stands for exactly one paint. Repaints through the
    // widget could be joined or repeated and upset the counts below.
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.tile.reapplied, 1);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_ANALYSING));
    QCOMPARE(b.player.GetMediaDataProcess(), static_cast<CMediaDataProcess*>(&b.analytics));
    // One paint above and 19 here make 20, the last count at which the analysis is left alone. The
    // next paint applies the tile's setting again, which is why the numbers have to be exact.
    for (int i = 0; i < 19; ++i)
        b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.analytics.GetQuietPaints(), 20);
    QCOMPARE(b.tile.reapplied, 1);
    b.analytics.SlotDraw(widget, nullptr); // the 21st paint restarts the analysis
    QCOMPARE(b.tile.reapplied, 2);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_ANALYSING));
    // Forty more paints would be enough for another restart if the count simply began again. The
    // restart happens once.
    for (int i = 0; i < 40; ++i)
        b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.tile.reapplied, 2);
}

void TestImgAnalytics::LiveStopsWhenDisabled()
{
    Bench b(ImgAnalytics::USAGE_LIVE);
    QVERIFY(b.ok);
    QWidget* widget = b.view()->GetWidget();
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_ANALYSING));
    // The changes are made on the tile, which the controller asks at each paint. Nothing has to
    // tell it to stop.
    b.tile.info.FisheyeRegionType = 5; // a dewarped region view gets no analysis
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_IDLE));
    // Stopping this way also takes the controller out of the player, so no further pictures reach
    // it.
    QVERIFY(!b.player.GetMediaDataProcess());
    // Put back first, so that the next two checks fail to start for their own reason and not
    // because of the dewarped view.
    b.tile.info.FisheyeRegionType = -1;
    b.tile.enabled = 2; // on, but not to be started from here
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_IDLE));
    b.tile.enabled = 1;
    b.player.state = 2; // paused
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_IDLE));
}

void TestImgAnalytics::GridDrag()
{
    Bench b(ImgAnalytics::USAGE_SETTINGS);
    QVERIFY(b.ok);
    QCOMPARE(b.analytics.GetViewRect(), QRect(QPoint(0, 0), VIEW_SIZE));
    // The size of the video is made known before editing begins, as the other editing tests do
    // too.
    b.analytics.UpdateVideoSize(QSize(320, 240));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_GRID);
    QWidget* widget = b.view()->GetWidget();
    // Cells are 10 x 10 pixels, so a drag from (10, 10) to (30, 20) covers columns 1 and 2 of row
    // 1. Column 3 and row 2 begin exactly at the end point and are not taken.
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(10, 10));
    QMouseEvent move = Mouse(QEvent::MouseMove, QPoint(30, 20));
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, QPoint(30, 20));
    // Through the view widget's own events.
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &move);
    QCOMPARE(b.analytics.GetSelectRect(), QRect(QPoint(10, 10), QPoint(30, 20)));
    QApplication::sendEvent(widget, &release);
    for (int column = 0; column < 4; ++column)
        QCOMPARE(b.analytics.GetRegionCell(column, 1), column == 1 || column == 2 ? 1 : 0);
    // The rows above and below stay empty, which catches a selection that is one cell too large.
    QCOMPARE(b.analytics.GetRegionCell(1, 0), 0);
    QCOMPARE(b.analytics.GetRegionCell(1, 2), 0);
    QVERIFY(b.analytics.HasRegion());
    // Erase mode takes the same cells out again.
    b.analytics.SetDrawType(1);
    b.analytics.SlotHandleMousePress(widget, &press);
    b.analytics.SlotHandleMouseRelease(widget, &release);
    QCOMPARE(b.analytics.GetRegionCell(1, 1), 0);
    // While analysing the grid no longer reacts.
    b.analytics.SetDrawType(0);
    QVERIFY(b.analytics.Start());
    b.analytics.SlotHandleMousePress(widget, &press);
    b.analytics.SlotHandleMouseRelease(widget, &release);
    QCOMPARE(b.analytics.GetRegionCell(1, 1), 0);
}

void TestImgAnalytics::EditModePerController()
{
    Bench a(ImgAnalytics::USAGE_SETTINGS, 7);
    Bench b(ImgAnalytics::USAGE_SETTINGS, 8);
    QVERIFY(a.ok && b.ok);
    // The line tools of types 7 and 8 are set up in two controllers that exist at the same time,
    // which would expose any editing state shared between them.
    a.analytics.SetEditMode(ImgAnalytics::EDIT_LINE);
    b.analytics.SetEditMode(ImgAnalytics::EDIT_LINE);
    // Each controller places its own fresh line, whatever the other did before.
    for (Bench* x : {&a, &b}) {
        // The fresh line runs from a quarter to three quarters of the width at half the height:
        // 400 / 4 = 100, 400 x 3 / 4 = 300 and 300 / 2 = 150. A line uses handles 0 and 1, so
        // handle 2 stays hidden.
        QCOMPARE(x->analytics.GetHandleCenter(0), QPoint(100, 150));
        QCOMPARE(x->analytics.GetHandleCenter(1), QPoint(300, 150));
        QVERIFY(x->analytics.GetHandle(0)->IsVisible());
        QVERIFY(!x->analytics.GetHandle(2)->IsVisible());
    }
    a.analytics.UpdateVideoSize(QSize(320, 240));
    // Zone points are ten-thousandths of the picture, which keeps them valid for any view size:
    // 5000 of 400 is 200, 7500 of 400 is 300, and 5000 of 300 is 150.
    a.analytics.SetRegionString(QStringLiteral("5000,5000,7500,5000"));
    QCOMPARE(a.analytics.GetHandleCenter(0), QPoint(200, 150));
    QCOMPARE(a.analytics.GetHandleCenter(1), QPoint(300, 150));
    // The same type again keeps the handles where the zone put them.
    a.analytics.SetEditMode(ImgAnalytics::EDIT_LINE);
    QCOMPARE(a.analytics.GetHandleCenter(0), QPoint(200, 150));
    a.analytics.RememberHandlePositions();
    // The way back from view to zone: the second handle at 300 of 400 pixels is stored as 7500.
    QCOMPARE(a.analytics.GetPointParam(12), 7500);
    // A new type places the default line again.
    a.analytics.SetAnalyticsType(8);
    a.analytics.SetEditMode(ImgAnalytics::EDIT_LINE);
    QCOMPARE(a.analytics.GetHandleCenter(0), QPoint(100, 150));
}

void TestImgAnalytics::ObjectSize_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSize>("box");
    // The percentage is one of area, so a side takes its square root. For 4 percent that is 0.2,
    // giving 400 x 0.2 = 80 and 300 x 0.2 = 60.
    QTest::newRow("4 percent") << 4 << QSize(80, 60);
    QTest::newRow("whole view") << 100 << VIEW_SIZE;
    // Zero is not a size and leaves the box as it was. That box comes from 2 percent: the root is
    // 0.1414, giving 56.6 and 42.4, cut to 56 and 42.
    QTest::newRow("0 keeps the 2 percent box") << 0 << QSize(56, 42);
}

void TestImgAnalytics::ObjectSize()
{
    QFETCH(int, percent);
    QFETCH(QSize, box);
    Bench b(ImgAnalytics::USAGE_SETTINGS, 3);
    QVERIFY(b.ok);
    b.analytics.SetObjectSize(50); // before the frame size is known: only stored
    QVERIFY(!b.analytics.HasObjectSize());
    QCOMPARE(b.analytics.GetObjectSizePercent(), 50);
    // Set while the frame size is still missing, then used once size and edit mode are known. The
    // box of 56 x 42 below shows that the stored value was not lost.
    b.analytics.SetObjectSize(2);
    b.analytics.UpdateVideoSize(QSize(640, 480));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_GRID | ImgAnalytics::EDIT_OBJECT_BOX);
    QCOMPARE(b.analytics.GetObjectRect().size(), QSize(56, 42));
    b.analytics.SetObjectSize(percent);
    QCOMPARE(b.analytics.GetObjectRect().size(), box);
    // The box must stay inside the view at any size; at 100 percent it fits in one position only.
    QVERIFY(QRect(QPoint(0, 0), VIEW_SIZE).contains(b.analytics.GetObjectRect()));
}

void TestImgAnalytics::OverlayHandedToView()
{
    VideoPic shown; // outlives the view that shows it
    Bench b(ImgAnalytics::USAGE_SETTINGS);
    QVERIFY(b.ok);
    b.analytics.UpdateVideoSize(QSize(400, 300));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_GRID);
    QString zone(1200, QLatin1Char('0'));
    // Selects the top left cell alone, pixels 0 to 9 each way, so that (4, 4) is inside the zone
    // and (55, 4), in the middle of column 5, is outside it.
    zone[0] = QLatin1Char('1');
    b.analytics.SetRegionString(zone);
    SyntheticPictures::DrawFlat(&shown, 400, 300, Qt::black);
    // The view needs a picture and the rectangle it is shown in before the overlay is drawn, so
    // that the two have the same size.
    b.view()->ShowPicture(&shown);
    b.view()->SetShowRect(QRect(QPoint(0, 0), VIEW_SIZE));
    b.analytics.Draw();
    QImage overlay = b.view()->GetOverlayImage();
    QCOMPARE(overlay.size(), VIEW_SIZE);
    QCOMPARE(overlay.pixelColor(4, 4), AnalyticsOverlay::ZoneColour());   // the zone cell
    QCOMPARE(overlay.pixelColor(55, 4).alpha(), 0);                       // outside, off the grid lines
    QCOMPARE(overlay.pixelColor(10, 50), AnalyticsOverlay::ZoneColour()); // a grid line
    // Without a camera the picture is not handed over.
    b.view()->SetOverlayPicture(nullptr, false);
    MediaInfo none = b.analytics.GetOwnMediaInfo();
    none.CamId = -1;
    b.analytics.SetMediaInfo(none);
    b.analytics.Draw();
    QVERIFY(b.view()->GetOverlayImage().isNull());
    b.view()->ClearCurrent();
}

namespace {
// Goes through the data table as a plain int, which spares registering the type with Qt's meta
// type system.
enum OverlayChange { NO_CHANGE, CELL_ADDED, CELLS_ERASED, DRAG_UNDER_WAY, VIEW_RESIZED, SIMULATION_STARTED };
}

void TestImgAnalytics::OverlayKeptUntilItsInputsChange_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("nothing changes") << int(NO_CHANGE);
    QTest::newRow("a cell added") << int(CELL_ADDED);
    QTest::newRow("cells erased with the mouse") << int(CELLS_ERASED);
    QTest::newRow("a drag under way") << int(DRAG_UNDER_WAY);
    QTest::newRow("the view resized") << int(VIEW_RESIZED);
    QTest::newRow("a simulation started") << int(SIMULATION_STARTED);
}

// A repaint hands the view the overlay again only when what it is drawn from changed, and
// what the view shows then is what a fresh drawing gives.
void TestImgAnalytics::OverlayKeptUntilItsInputsChange()
{
    QFETCH(int, change);
    VideoPic shown; // outlives the view that shows it
    Bench b(ImgAnalytics::USAGE_SETTINGS);
    QVERIFY(b.ok);
    b.analytics.UpdateVideoSize(QSize(400, 300));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_GRID);
    QString zone(1200, QLatin1Char('0'));
    zone[0] = QLatin1Char('1');
    b.analytics.SetRegionString(zone);
    SyntheticPictures::DrawFlat(&shown, 400, 300, Qt::black);
    b.view()->ShowPicture(&shown);
    b.view()->SetShowRect(QRect(QPoint(0, 0), VIEW_SIZE));
    b.analytics.Draw();
    // A deep copy, because the view's own image may be replaced later and these pixels are needed
    // for the comparison.
    const QImage first = b.view()->GetOverlayImage().copy();
    // The address of the pixels tells whether the view still holds the same image. Equal pixels
    // alone would not do: an overlay drawn again without need looks the same.
    const uchar* firstBits = b.view()->GetOverlayImage().constBits();
    QCOMPARE(first.pixelColor(4, 4), AnalyticsOverlay::ZoneColour());

    switch (change) {
    case CELL_ADDED:
        // The cell next to the one already selected, so the new overlay differs from the old in a
        // single cell.
        zone[1] = QLatin1Char('1');
        b.analytics.SetRegionString(zone);
        break;
    case CELLS_ERASED:
        b.analytics.SetDrawType(1);
        // From (1, 1) to (8, 8) lies within the one selected cell, and true marks the drag as
        // finished, so the zone ends up empty.
        b.analytics.AreaSelection(QPoint(1, 1), QPoint(8, 8), true);
        break;
    case DRAG_UNDER_WAY:
        // False means that the mouse is still down. No cell has changed yet, but the selection
        // rectangle has to appear in the overlay.
        b.analytics.AreaSelection(QPoint(100, 100), QPoint(160, 140), false);
        break;
    case VIEW_RESIZED:
        // Half the view each way, so the overlay must change size and not just content.
        b.analytics.ApplyViewRect(QRect(0, 0, 200, 150));
        break;
    case SIMULATION_STARTED:
        // Starting the analysis ends the editing, so the overlay has to change although zone and
        // view stay the same.
        QVERIFY(b.analytics.Start());
        break;
    default:
        break;
    }
    b.analytics.Draw();
    const QImage kept = b.view()->GetOverlayImage().copy();
    if (change == NO_CHANGE) {
        // Same address, so the view was not handed a second image by the repaint.
        QCOMPARE(b.view()->GetOverlayImage().constBits(), firstBits);
        QCOMPARE(kept, first);
    } else {
        QVERIFY(kept != first);
    }
    // Once the view lets go of it, the next repaint draws afresh: the same pixels.
    b.view()->SetOverlayPicture(nullptr, false);
    b.analytics.Draw();
    QCOMPARE(b.view()->GetOverlayImage().copy(), kept);
    b.view()->ClearCurrent();
}

void TestImgAnalytics::OverlayFollowsTheResultItShows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("alarmAfter");
    QTest::addColumn<bool>("redrawn");
    const int boxes = ImgAnalytics::SHOW_BOXES;
    const int tracks = ImgAnalytics::SHOW_TRACKS;
    // The boxes are drawn on the paint area above the view and not into the overlay picture, so a
    // new result leaves the overlay as it is, with or without an alarm.
    QTest::newRow("motion boxes on the paint area") << 1 << boxes << true << false;
    QTest::newRow("motion boxes, the alarm over") << 1 << boxes << false << false;
    // The track is part of the overlay picture. Its end moves from (200, 50) to (200, 80) between
    // the two runs, so the picture has to be drawn again.
    QTest::newRow("motion tracks in the picture") << 1 << (boxes | tracks) << true << true;
    QTest::newRow("motion tracks, the alarm over") << 1 << tracks << false << true;
    // For occlusion the frame is drawn into the overlay when boxes are shown. It goes with the
    // alarm, so the overlay changes; with tracks alone there is no frame and nothing to change.
    QTest::newRow("occlusion frame, the alarm over") << 4 << boxes << false << true;
    QTest::newRow("occlusion without its frame") << 4 << tracks << false << false;
}

// While analysing, a new result hands the view a new overlay only when the overlay's
// pixels are drawn from it; whichever way, the view shows what a fresh drawing gives.
void TestImgAnalytics::OverlayFollowsTheResultItShows()
{
    QFETCH(int, type);
    QFETCH(int, mode);
    QFETCH(bool, alarmAfter);
    QFETCH(bool, redrawn);
    VideoPic shown; // outlives the view that shows it
    Bench b(ImgAnalytics::USAGE_SETTINGS, type);
    QVERIFY(b.ok);
    // The bench has already chosen the type, with the probe still set to motion. The type is set
    // again after this line so that the detector is created anew, this time the scripted one.
    b.probe.scriptedType = type;
    QVERIFY(b.analytics.SetAnalyticsType(type));
    b.analytics.UpdateVideoSize(QSize(320, 240));
    b.analytics.SetRegionString(QString(1200, QLatin1Char('1')));
    b.analytics.SetMode(mode);
    SyntheticPictures::DrawFlat(&shown, 320, 240, Qt::black);
    b.view()->ShowPicture(&shown);
    b.view()->SetShowRect(QRect(QPoint(0, 0), VIEW_SIZE));
    QVERIFY(b.analytics.Start());
    b.probe.alarm = true;
    b.Feed(1);
    // Makes sure that the picture was analysed; otherwise the overlay below would be drawn from no
    // result.
    QCOMPARE(b.probe.runs.load(), 1);
    b.analytics.Draw();
    const QImage first = b.view()->GetOverlayImage().copy();
    const uchar* firstBits = b.view()->GetOverlayImage().constBits();
    QVERIFY(!first.isNull());

    b.probe.alarm = alarmAfter;
    // Waits out the live interval, with 20 ms to spare, because a picture arriving sooner is not
    // analysed and the second result would be missing.
    QTest::qWait(ImgAnalytics::LIVE_INTERVAL_MS + 20);
    b.Feed(1);
    QCOMPARE(b.probe.runs.load(), 2);
    b.analytics.Draw();
    const QImage after = b.view()->GetOverlayImage().copy();
    // Compares addresses, not pixels: this asks whether a new image was handed over at all. Where
    // it was not, the pixels must be the old ones as well.
    QCOMPARE(b.view()->GetOverlayImage().constBits() != firstBits, redrawn);
    if (!redrawn)
        QCOMPARE(after, first);
    // A fresh drawing of the same result gives the same pixels.
    b.view()->SetOverlayPicture(nullptr, false);
    b.analytics.Draw();
    QCOMPARE(b.view()->GetOverlayImage().copy(), after);
    b.analytics.Stop();
    b.view()->ClearCurrent();
}

void TestImgAnalytics::LineHandleDrags()
{
    Bench b(ImgAnalytics::USAGE_SETTINGS, 7);
    QVERIFY(b.ok);
    b.analytics.UpdateVideoSize(QSize(320, 240));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_LINE);
    QWidget* widget = b.view()->GetWidget();
    QCOMPARE(b.analytics.GetHandleCenter(1), QPoint(300, 150));
    // The handle needs an area to be grabbed by; with an empty one the press below would miss it.
    QVERIFY(b.analytics.GetHandle(1)->GetRect().width() > 0);
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(300, 150));
    // The other end is at x = 100. At 140 the ends would be 40 pixels apart, under the minimum of
    // 50, so the move is dropped and the handle stays at 300 instead of stopping at the limit. At
    // 160 they are 60 apart and the move counts.
    QMouseEvent tooClose = Mouse(QEvent::MouseMove, QPoint(140, 150));
    QMouseEvent farEnough = Mouse(QEvent::MouseMove, QPoint(160, 150));
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, QPoint(160, 150));
    b.analytics.SlotHandleMousePress(widget, &press);
    b.analytics.SlotHandleMouseMove(widget, &tooClose);
    // The end stops before coming within 50 pixels of the other end.
    QCOMPARE(b.analytics.GetHandleCenter(1), QPoint(300, 150));
    b.analytics.SlotHandleMouseMove(widget, &farEnough);
    QCOMPARE(b.analytics.GetHandleCenter(1), QPoint(160, 150));
    b.analytics.SlotHandleMouseRelease(widget, &release);
    // The release has to let go of the handle, or the next press and move would still drag it
    // instead of the line.
    QVERIFY(!b.analytics.GetHandle(1)->IsDragging());
    // The whole line follows a drag on its body.
    QMouseEvent grab = Mouse(QEvent::MouseButtonPress, QPoint(130, 152));
    QMouseEvent drag = Mouse(QEvent::MouseMove, QPoint(130, 182));
    QMouseEvent drop = Mouse(QEvent::MouseButtonRelease, QPoint(130, 182));
    b.analytics.SlotHandleMousePress(widget, &grab);
    b.analytics.SlotHandleMouseMove(widget, &drag);
    // The highlight lasts for the length of the drag and is gone after the release.
    QCOMPARE(b.analytics.GetLineHighlight(), 1);
    b.analytics.SlotHandleMouseRelease(widget, &drop);
    QCOMPARE(b.analytics.GetHandleCenter(0), QPoint(100, 180));
    QCOMPARE(b.analytics.GetHandleCenter(1), QPoint(160, 180));
    QCOMPARE(b.analytics.GetLineHighlight(), 0);
}

void TestImgAnalytics::DoubleClickFlipsLine()
{
    Bench b(ImgAnalytics::USAGE_SETTINGS, 8);
    QVERIFY(b.ok);
    b.analytics.UpdateVideoSize(QSize(320, 240));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_LINE);
    QWidget* widget = b.view()->GetWidget();
    // The midpoint arrow of a fence counting one direction; a click off the handles.
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(200, 140));
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, QPoint(200, 140));
    b.analytics.SlotHandleMousePress(widget, &press);
    b.analytics.SlotHandleMouseRelease(widget, &release);
    // One click changes nothing. The second swaps the two ends, which turns the direction round
    // while the line stays where it is.
    QCOMPARE(b.analytics.GetHandleCenter(0), QPoint(100, 150));
    b.analytics.SlotHandleMousePress(widget, &press);
    b.analytics.SlotHandleMouseRelease(widget, &release);
    QCOMPARE(b.analytics.GetHandleCenter(0), QPoint(300, 150));
    QCOMPARE(b.analytics.GetHandleCenter(1), QPoint(100, 150));
}

void TestImgAnalytics::QuadrilateralMask()
{
    Bench b(ImgAnalytics::USAGE_SETTINGS, 6);
    QVERIFY(b.ok);
    b.analytics.UpdateVideoSize(QSize(320, 240));
    b.analytics.SetEditMode(ImgAnalytics::EDIT_QUADRILATERAL);
    // Default corners at the quarter points: the middle is inside, the corners are not.
    QCOMPARE(b.analytics.GetRegionCell(20, 15), 1);
    QCOMPARE(b.analytics.GetRegionCell(3, 3), 0);
    QWidget* widget = b.view()->GetWidget();
    // The first corner is at a quarter of the view, 400 / 4 = 100 and 300 / 4 = 75. It is dragged
    // almost into the view's corner.
    QMouseEvent press = Mouse(QEvent::MouseButtonPress, QPoint(100, 75));
    QMouseEvent move = Mouse(QEvent::MouseMove, QPoint(12, 12));
    QMouseEvent release = Mouse(QEvent::MouseButtonRelease, QPoint(12, 12));
    b.analytics.SlotHandleMousePress(widget, &press);
    b.analytics.SlotHandleMouseMove(widget, &move);
    b.analytics.SlotHandleMouseRelease(widget, &release);
    // Kept inside the view by the handle's margin (half its image and 5 pixels).
    const int margin = b.analytics.GetHandle(0)->GetMarginX();
    QCOMPARE(b.analytics.GetHandleCenter(0), QPoint(margin, margin));
    // The mask is worked out again from the moved corner, so a cell that was outside before now
    // belongs to the zone.
    QCOMPARE(b.analytics.GetRegionCell(3, 3), 1);
}
void TestImgAnalytics::ResizeRestartsAnalysis()
{
    Bench b(ImgAnalytics::USAGE_LIVE);
    QVERIFY(b.ok);
    QWidget* widget = b.view()->GetWidget();
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_ANALYSING));
    QCOMPARE(b.tile.reapplied, 1);
    // Through the view widget's own resize event.
    widget->resize(200, 150);
    QCOMPARE(b.analytics.GetViewRect(), QRect(0, 0, 200, 150));
    // The running analysis is stopped and started again with the tile's setting, since zone and
    // handles depend on the view size. The count of 2 shows that the setting was applied again.
    QCOMPARE(b.tile.reapplied, 2);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_ANALYSING));
    QCOMPARE(b.player.GetMediaDataProcess(), static_cast<CMediaDataProcess*>(&b.analytics));
    // The area the boxes are drawn on has to follow the view, or they would be placed by the old
    // size.
    QCOMPARE(b.analytics.GetPaintArea()->geometry(), QRect(0, 0, 200, 150));
    // A resize while the player does not play only stops the analysis.
    b.player.state = 0;
    widget->resize(300, 200);
    QCOMPARE(b.analytics.GetState(), int(ImgAnalytics::STATE_IDLE));
    QCOMPARE(b.tile.reapplied, 2);
}

void TestImgAnalytics::SettingsWindowUsage()
{
    Bench b(ImgAnalytics::USAGE_SETTINGS);
    QVERIFY(b.ok);
    // The settings usage works only for a tile that says it is the settings window's player; the
    // second bench below leaves the flag off.
    b.tile.settingsPlayer = true;
    QWidget* widget = b.view()->GetWidget();
    b.analytics.SlotDraw(widget, nullptr);
    // The first paint of a playing player hooks the controller in and applies the setting.
    QCOMPARE(b.tile.reapplied, 1);
    QCOMPARE(b.player.GetMediaDataProcess(), static_cast<CMediaDataProcess*>(&b.analytics));
    // The first paint does the set-up alone. The buttons are enabled from the second paint on,
    // when the controller is already in the player.
    QVERIFY(b.tile.buttons.isEmpty());
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.tile.buttons, QList<bool>({true}));
    QCOMPARE(b.tile.reapplied, 1);
    // Pausing disables the buttons at the next paint. The list keeps both calls, so the order
    // enabled, then disabled is checked as well.
    b.player.state = 2;
    b.analytics.SlotDraw(widget, nullptr);
    QCOMPARE(b.tile.buttons, QList<bool>({true, false}));
    // A tile that is not the settings window's player is refused.
    Bench other(ImgAnalytics::USAGE_SETTINGS);
    // Captured after the second bench has been made, so that the log holds what the paint reports
    // and nothing from the set-up.
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    other.analytics.SlotDraw(other.view()->GetWidget(), nullptr);
    QVERIFY2(log.Text().contains(QStringLiteral("AnalyticsAppPlayer is null")), qPrintable(log.Text()));
    // A refused paint must leave the tile alone: its setting is not applied.
    QCOMPARE(other.tile.reapplied, 0);
}

int RunImgAnalyticsTests(int argc, char** argv)
{
    // The object owns the clip folder and the test server, so both are gone when this function
    // returns.
    TestImgAnalytics test;
    return RunTestObject(&test, argc, argv);
}

#include "TestImgAnalytics.moc"
