// The players: digital-zoom arithmetic, rate and pause controls, the player count, the
// asynchronous stop, and a player playing the test server's live stream into a view.
#include "UlvoTestServer.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/Qt/FrameExtractorQt.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Text/TextKeyTable.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/QWidgetView.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/src/MediaAgent.h"
#include "media/src/VideoOutBase.h"
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThreadPool>
#include <QtConcurrent>
#include <QtTest>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace {
// The limits are wide because lossy coding and colour conversion do not bring back pure red or
// blue.
bool IsRedish(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}
bool IsBlueish(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80;
}

// Counts the pictures it sees and lets them all be shown.
class CountingHook : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic* picture) override
    {
        // Only a picture with a width counts, so a call without a usable picture cannot satisfy a
        // test waiting for frames.
        if (picture && picture->m_Width > 0)
            ++seen;
        return 1;
    }
    void OnPictureShown(VideoPic*) override { ++shown; }
    // The counters are atomic because the playing threads raise them while the test thread polls.
    std::atomic<int> seen{0};
    std::atomic<int> shown{0};
};

// Notes every call that comes after its owner let the player go.
class LetGoHook : public CMediaDataProcess
{
public:
    int ProcessPicture(VideoPic*) override
    {
        Note();
        return 1;
    }
    void OnPictureShown(VideoPic*) override { Note(); }
    void Note()
    {
        // The total is raised on each call, so a test can first prove that the hook is in use.
        // Zero late calls would mean nothing for a hook that was never called.
        ++calls;
        if (letGo)
            ++late;
    }
    std::atomic<bool> letGo{false};
    std::atomic<int> calls{0};
    std::atomic<int> late{0};
};

// A player whose video size is known, without a stream.
struct ZoomPlayer
{
    UlvoMpeg4Player player;
    ZoomPlayer(int w, int h, QRect display = QRect(0, 0, 1920, 1080))
    {
        // Zooming and panning need both the display and the video size. With both set, the shown
        // part starts as the whole video.
        player.SetDisplayRect(display);
        player.SetVideoSize(w, h);
    }
};

// The software extractor, except that once armed it holds the picture it has just filled
// (still locked) until released, then writes all of it again: a decoder that is slow to
// finish its picture while the player is freed.
struct HeldPicture
{
    // Guards the three flags below. The condition variable serves both directions: the extractor
    // reports that it holds a picture, and the test reports that it may go on.
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    bool holding = false;
    bool released = false;
};
// The factory function has no parameter for test state, so the extractor finds it here. Null means
// plain extraction. The object lives on a test's stack, so the pointer must be cleared before that
// test returns.
std::atomic<HeldPicture*> g_pHeld{nullptr};

class HoldingExtractor : public FrameExtractorQt
{
public:
    bool ExtractFrame(OutPicture* picture, const VideoDecoderState& state) override
    {
        // The picture is filled the normal way first, so all the early returns below behave like
        // the base class.
        if (!FrameExtractorQt::ExtractFrame(picture, state))
            return false;
        HeldPicture* held = g_pHeld;
        if (!held)
            return true;
        std::unique_lock<std::mutex> lock(held->mutex);
        if (!held->armed)
            return true;
        // Disarmed at once, so only one picture is held and those after it pass.
        held->armed = false;
        held->holding = true;
        held->changed.notify_all();
        // The wait gives up the mutex, which lets the test set the flag. Checking the flag also
        // covers a release that came before the wait and wake-ups without cause.
        held->changed.wait(lock, [held] { return held->released; });
        // Writes each row of the buffer including its padding. This touches freed memory if the
        // player gave the pixels back too early.
        std::memset(picture->GetPixelBuffer(), 0x40, static_cast<size_t>(picture->GetStride()) * picture->m_Height);
        return true;
    }
};

FrameExtractorBase* MakeHoldingExtractor(int)
{
    return new HoldingExtractor;
}
} // namespace

class TestPlayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void zoomLevels_data();
    void zoomLevels();
    void dragZoom_data();
    void dragZoom();
    void zoomBeforeSizesKnown();
    void panAccumulates();
    void invalidShowRectIgnored();
    void rateToAgent_data();
    void rateToAgent();
    void audioSettingClamps();
    void playsLiveStreamIntoView();
    void micFailureShowsOneBox();
    void stopAndDeleteNeverBlocks();
    void handedOffPlayerCallsNoHook();
    void freeOffMainThreadRefused();
    void freeWaitsForThePictureBeingFilled();

private:
    QString LiveUrl() const { return m_Server.BaseUrl() + QStringLiteral("/media/live?file=clip_h264.h264&fps=30"); }
    UlvoTestServer m_Server;
};

void TestPlayer::initTestCase()
{
    // Runs once before the other tests. If the server does not start, Qt Test runs none of them.
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestPlayer::zoomLevels_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QRect>("show");
    QTest::newRow("level 1 keeps the whole video") << 1 << QRect(0, 0, 1920, 1080);
    // Each level adds 0.25 to the factor, starting from 1. For level 2, 1920 / 1.25 = 1536 and
    // 1080 / 1.25 = 864, centred with (1920 - 1536) / 2 = 192 on the left and 108 on top.
    QTest::newRow("level 2 is factor 1.25") << 2 << QRect(192, 108, 1536, 864);
    QTest::newRow("level 3 is factor 1.5") << 3 << QRect(320, 180, 1280, 720);
}

void TestPlayer::zoomLevels()
{
    QFETCH(int, level);
    QFETCH(QRect, show);
    ZoomPlayer z(1920, 1080);
    QVERIFY(z.player.SetZoomLevel(level));
    QCOMPARE(z.player.GetShowRect(), show);
}

void TestPlayer::dragZoom_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("factor");
    // A drag 4 pixels wide would ask for a far larger factor, but 15 is the limit: 1920 / 15 = 128
    // and 1080 / 15 = 72. The level is 57 because 1 + 56 * 0.25 = 15.
    QTest::newRow("narrow drag is a fifteenth") << QPoint(900, 500) << QPoint(904, 520) << QSize(128, 72) << 57 << 15.0;
    // Both end points count, so the drag measures 481 x 271 and is raised to 482 x 272. The factor
    // reported is that of level 13, 1 + 12 * 0.25 = 4, and not 1920 / 482.
    QTest::newRow("odd sizes made even") << QPoint(100, 100) << QPoint(580, 370) << QSize(482, 272) << 13 << 4.0;
}

void TestPlayer::dragZoom()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QSize, size);
    QFETCH(int, level);
    QFETCH(double, factor);
    ZoomPlayer z(1920, 1080);
    QCOMPARE(z.player.DragZoom(from, to), level);
    QCOMPARE(z.player.GetShowRect().size(), size);
    QCOMPARE(z.player.GetZoomFactor(), factor);
}

void TestPlayer::zoomBeforeSizesKnown()
{
    UlvoMpeg4Player player;
    // The level is accepted before any size is known, but there is no rectangle to derive from it
    // yet, so the calls below succeed and leave the shown part empty.
    QVERIFY(player.SetZoomLevel(3));
    QCOMPARE(player.DragZoom(QPoint(1, 1), QPoint(50, 50)), 3); // the level stays
    QVERIFY(player.MoveShowRect(5, 5));
    QCOMPARE(player.GetShowRect(), QRect(0, 0, 0, 0));
}

void TestPlayer::panAccumulates()
{
    ZoomPlayer z(1920, 1080);
    z.player.SetShowRect(QRect(100, 100, 960, 540));
    // Half the video's width fills the display, so one display pixel is half a video pixel. The
    // first move changes nothing visible, and its remainder joins the second to make one whole
    // pixel. Rounding each move alone would lose slow drags.
    z.player.MoveShowRect(1, 0);
    QCOMPARE(z.player.GetShowRect().left(), 100);
    z.player.MoveShowRect(1, 0);
    QCOMPARE(z.player.GetShowRect().left(), 99);
}

void TestPlayer::invalidShowRectIgnored()
{
    ZoomPlayer z(1920, 1080);
    // A default QRect is invalid, and the shown part must stay the whole video.
    z.player.SetShowRect(QRect());
    QCOMPARE(z.player.GetShowRect(), QRect(0, 0, 1920, 1080));
}

void TestPlayer::rateToAgent_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("stored");
    // The stored rate is in thousandths. A positive rate multiplies 1000, a negative one divides
    // it, so -3 gives 1000 / 3 = 333 with the rest dropped, and 0 counts as 1.
    QTest::newRow("double speed") << 2 << 2000;
    QTest::newRow("half speed") << -2 << 500;
    QTest::newRow("third speed") << -3 << 333;
    QTest::newRow("zero is normal speed") << 0 << 1000;
}

void TestPlayer::rateToAgent()
{
    QFETCH(int, rate);
    QFETCH(int, stored);
    UlvoMpeg4Player player;
    QCOMPARE(player.SetRate(rate), 1);
    QCOMPARE(player.GetRate(), stored);
}

void TestPlayer::audioSettingClamps()
{
    PlayerAudioSetting s;
    QCOMPARE(s.GetVolume(), 50);
    QVERIFY(!s.IsMuted());
    // Values outside 0 to 100 are moved to the nearer end and not refused.
    s.SetVolume(150);
    QCOMPARE(s.GetVolume(), 100);
    s.SetVolume(-5);
    QCOMPARE(s.GetVolume(), 0);
}

namespace {
// The player does not hand out the boxes it opens, so they are searched among all widgets of the
// application, hidden ones included.
QList<UlvoMsgWidget*> OpenMsgBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            boxes << box;
    }
    return boxes;
}
} // namespace

void TestPlayer::micFailureShowsOneBox()
{
    // The box texts are looked up by number, so the table must be filled before the player or the
    // test asks for one.
    InitTextKeyTable();
    QWidget tile;
    tile.resize(320, 240);
    auto* osd = new QWidget(&tile);
    osd->resize(320, 240);
    tile.show();
    MediaInfo info;
    info.CamId = 9;
    info.strCamPath = LiveUrl();
    UlvoMpeg4Player player;
    QVERIFY(player.Init(&tile, QRect(0, 0, 320, 240), QString(), info, 0, osd, 1, nullptr, true));
    UlvoBaseAudioOut* out = player.GetAudioOut();
    QVERIFY(out);

    // The test emits the microphone states itself, so no device and no playing stream is needed.
    // Talking is not a failure and opens nothing.
    emit out->SigMicStateChanged(UlvoBaseAudioOut::MIC_TALKING);
    QVERIFY(OpenMsgBoxes().isEmpty());

    emit out->SigMicStateChanged(UlvoBaseAudioOut::MIC_OCCUPIED);
    QCOMPARE(OpenMsgBoxes().size(), 1);
    QVERIFY(OpenMsgBoxes().first()->GetTextLabel()->text().contains(GetText(284)));
    // A second failure while the first box is open opens no other one.
    emit out->SigMicStateChanged(UlvoBaseAudioOut::MIC_FAILED);
    QCOMPARE(OpenMsgBoxes().size(), 1);

    // Deleting removes the box from the widget list at once. The player must notice that it is
    // gone, or the next failure would open no box.
    delete OpenMsgBoxes().first();
    emit out->SigMicStateChanged(UlvoBaseAudioOut::MIC_FAILED);
    QCOMPARE(OpenMsgBoxes().size(), 1);
    QVERIFY(OpenMsgBoxes().first()->GetTextLabel()->text().contains(GetText(279)));
    delete OpenMsgBoxes().first();
    player.Free();
}

void TestPlayer::playsLiveStreamIntoView()
{
    QWidget tile;
    tile.resize(128, 96);
    tile.show();
    MediaInfo info;
    info.CamId = 7;
    info.strCamPath = LiveUrl();
    UlvoMpeg4Player player;
    // Without a parent widget Init refuses, and the player must still accept the proper call that
    // follows.
    QVERIFY(!player.Init(nullptr, QRect(0, 0, 128, 96), QString(), info, 0, nullptr, 1, nullptr, true));
    QVERIFY(player.Init(&tile, QRect(0, 0, 128, 96), QString(), info, 0, nullptr, 1, nullptr, true));
    CountingHook hook;
    player.SetMediaDataProcess(&hook);
    QSignalSpy count(AppSignaler::Instance(), &AppSignaler::SigPlayerCountChanged);
    // The count covers the whole process, so the checks compare with the value found here and not
    // with fixed numbers.
    const int before = GetPlayingPlayerCount();
    QCOMPARE(player.Play(), 1);
    QCOMPARE(GetPlayingPlayerCount(), before + 1);
    QCOMPARE(count.count(), 1);
    // The QTRY macros keep the event loop running while they wait, so work queued for the main
    // thread gets done.
    QTRY_VERIFY_WITH_TIMEOUT(hook.seen >= 10, 15000);
    QTRY_COMPARE_WITH_TIMEOUT(player.GetVideoSize(), QSize(64, 48), 5000);
    QVERIFY(hook.shown > 0); // software pictures carry a Qt image
    auto* view = static_cast<WidgetView*>(player.GetVideoView());
    QVERIFY(view);
    // The 64 x 48 video and the 128 x 96 tile have the same ratio, so the view fills the tile
    // without borders.
    QTRY_COMPARE_WITH_TIMEOUT(view->GetWidget()->size(), QSize(128, 96), 5000);
    QImage frame = view->CurrentPage()->grab().toImage();
    // The clip is red on the left and blue on the right. The samples keep well away from the
    // middle at 64, where scaling mixes the colours.
    QVERIFY2(IsRedish(frame.pixel(10, 48)), qPrintable(QString::number(frame.pixel(10, 48), 16)));
    QVERIFY2(IsBlueish(frame.pixel(117, 48)), qPrintable(QString::number(frame.pixel(117, 48), 16)));
    // Zoomed into the right half, the whole tile is blue.
    player.DragZoom(QPoint(72, 10), QPoint(124, 86));
    // This pixel lay in the red half before. The drag from x = 72 to 124 stays right of the
    // middle, so even the left edge is blue once the view has been repainted.
    QTRY_VERIFY_WITH_TIMEOUT(IsBlueish(view->CurrentPage()->grab().toImage().pixel(5, 48)), 5000);
    // Pause toggles.
    QVERIFY(player.Pause());
    // State 2 is paused and 1 is playing.
    QCOMPARE(player.GetState(), 2);
    QVERIFY(player.Pause());
    QCOMPARE(player.GetState(), 1);
    QVERIFY(player.Stop());
    // Stopping a stopped player succeeds and changes nothing: the count is lowered once, and the
    // signal has come twice in all, for the start and for the first stop.
    QVERIFY(player.Stop());
    QCOMPARE(GetPlayingPlayerCount(), before);
    QCOMPARE(count.count(), 2);
    QCOMPARE(count.last().at(0).toInt(), before);
    // Stopped: the view shows nothing.
    QCOMPARE(view->GetPicForPaint(), static_cast<VideoPic*>(nullptr));
    // The hook is declared after the player and is destroyed before it, so the player has to let
    // go of it here.
    player.SetMediaDataProcess(nullptr);
}

void TestPlayer::stopAndDeleteNeverBlocks()
{
    // Without a player the call must simply return, even when there is no pool.
    StopAndDeletePlayerAsync(nullptr, nullptr);
    QWidget tile;
    MediaInfo info;
    info.strCamPath = LiveUrl();
    auto* player = new UlvoMpeg4Player;
    // Becomes null when the player is deleted, which is how the test sees the deletion without
    // touching the object.
    QPointer<UlvoMpeg4Player> alive(player);
    QVERIFY(player->Init(&tile, QRect(0, 0, 64, 48), QString(), info, 0, nullptr, 1, nullptr, true));
    QCOMPARE(player->Play(), 1);
    // The stop goes to the pool: with the pool's one thread held, the call still returns, the
    // player not yet stopped; once the thread is free the player is stopped and deleted.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore gate;
    pool.start([&gate] { gate.acquire(); });
    StopAndDeletePlayerAsync(player, &pool);
    QVERIFY(!alive.isNull());
    gate.release();
    // The event loop has to run during this wait, since a deletion queued for the main thread
    // would not happen in a blocking one.
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 35000);
    pool.waitForDone();
}

void TestPlayer::handedOffPlayerCallsNoHook()
{
    QWidget tile;
    tile.resize(128, 96);
    MediaInfo info;
    info.CamId = 9;
    info.strCamPath = LiveUrl();
    LetGoHook hook;
    auto* player = new UlvoMpeg4Player;
    QPointer<UlvoMpeg4Player> alive(player);
    QVERIFY(player->Init(&tile, QRect(0, 0, 128, 96), QString(), info, 0, nullptr, 1, nullptr, true));
    player->SetMediaDataProcess(&hook);
    QCOMPARE(player->Play(), 1);
    // Some pictures must pass through the hook first, or the absence of late calls would prove
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(hook.calls >= 3, 15000);
    // A busy pool holds the stop back, as load does: the video-out thread goes on showing
    // pictures after the hand-off. The hook outlives the player whatever the outcome.
    QThreadPool pool;
    pool.setMaxThreadCount(1);
    QSemaphore busy;
    pool.start([&busy] { busy.acquire(); });
    // A failed check returns from the test at once. The guard then frees the pool thread, whose
    // pool would otherwise wait without end in its destructor, and waits for the player to go
    // while the hook and the tile still exist.
    auto finish = qScopeGuard([&] {
        busy.release();
        pool.waitForDone();
        QTest::qWaitFor([&] { return alive.isNull(); }, 35000);
    });
    StopAndDeletePlayerAsync(player, &pool);
    // Set only after the call has returned, so pictures passing through during the hand-off itself
    // do not count as late.
    hook.letGo = true;
    const long long handedOff = alive->GetDecodedPictureCount();
    // The stop is still held back, so ten more decoded pictures show that the pipeline went on
    // working and had the chance to call the hook.
    QTRY_VERIFY_WITH_TIMEOUT(alive->GetDecodedPictureCount() >= handedOff + 10, 15000);
    QCOMPARE(hook.late.load(), 0);
    // The normal path does the same steps itself, because the last check must come after the
    // player is gone to cover its stop and deletion too.
    finish.dismiss();
    busy.release();
    pool.waitForDone();
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 35000);
    QCOMPARE(hook.late.load(), 0);
}

void TestPlayer::freeOffMainThreadRefused()
{
    UlvoMpeg4Player player;
    // Starts as true, so the check fails unless Free really returned false. The join makes reading
    // the plain bool free of a race.
    bool freed = true;
    std::thread other([&] { freed = player.Free(); });
    other.join();
    QVERIFY(!freed);
    // The refused call must leave the player in a state that the main thread can still free.
    QVERIFY(player.Free());
}

void TestPlayer::freeWaitsForThePictureBeingFilled()
{
    HeldPicture held;
    g_pHeld = &held;
    // Set before Init and Play so that the pipeline built for this player gets the holding
    // extractor.
    SetFrameExtractorFactory(&MakeHoldingExtractor);
    QWidget tile;
    tile.resize(128, 96);
    MediaInfo info;
    info.CamId = 8;
    info.strCamPath = LiveUrl();
    UlvoMpeg4Player player;
    QVERIFY(player.Init(&tile, QRect(0, 0, 128, 96), QString(), info, 0, nullptr, 1, nullptr, true));
    {
        std::lock_guard<std::mutex> lock(held.mutex);
        // Armed before Play, so the first picture extracted is the one held.
        held.armed = true;
    }
    QCOMPARE(player.Play(), 1);
    bool holding = false;
    {
        std::unique_lock<std::mutex> lock(held.mutex);
        // The result is only kept here and checked at the end. Leaving now would destroy the mutex
        // and flags while the decoder may still be waiting on them.
        holding = held.changed.wait_for(lock, std::chrono::seconds(15), [&] { return held.holding; });
    }
    // The stop releases the pipeline on a worker thread while its decoder still fills
    // the held picture; the free must not give that picture's pixels back under it.
    QVERIFY(player.Stop());
    std::thread releaser([&] {
        // The delay lets Free begin while the picture is still held.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::lock_guard<std::mutex> lock(held.mutex);
        held.released = true;
        held.changed.notify_all();
    });
    QElapsedTimer waited;
    waited.start();
    const bool freed = player.Free();
    const qint64 ms = waited.elapsed();
    // The thread must be joined before the first check, since a failing check returns, and
    // destroying a joinable std::thread ends the program.
    releaser.join();
    // The normal extractors are put back before the checks, so a failure here does not pass the
    // holding ones on to later tests.
    InstallFrameExtractorFactory();
    g_pHeld = nullptr;
    QVERIFY(holding);
    QVERIFY(freed);
    // Free must have lasted until the release. The limit is below the 300 ms of the delay because
    // the other thread starts to sleep before the timer starts.
    QVERIFY2(ms >= 250, qPrintable(QString::number(ms)));
    // Freed and attached again by Init, the player plays once more.
    QVERIFY(player.Init(&tile, QRect(0, 0, 128, 96), QString(), info, 0, nullptr, 1, nullptr, true));
    CountingHook hook;
    player.SetMediaDataProcess(&hook);
    QCOMPARE(player.Play(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(hook.seen >= 3, 15000);
    player.SetMediaDataProcess(nullptr);
    QVERIFY(player.Stop());
}

QObject* NewTestPlayer()
{
    return new TestPlayer;
}
#include "TestPlayer.moc"
