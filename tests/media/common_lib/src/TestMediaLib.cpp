/*
 * Tests for the media library's threads, picture buffers, HTTP and multipart reading, repaint
 * timing and lookup tables. The network tests share one path: a ScriptedHttpServer gets canned
 * replies, a client is pointed at its port through LocalUrl, and the checks compare return codes,
 * parsed data and the requests the server recorded. Thread tests run small BaseThread subclasses
 * and pass results back through atomics. Login data, the debug window, the repaint trace and g_Now
 * outlive a single test, so tests that touch them set them up first and mostly put them back.
 */
#include "ScriptedHttpServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "media/common_lib/src/BaseThread.h"
#include "media/common_lib/src/FPSCalculator.h"
#include "media/common_lib/src/ImgProcess/FisheyeAngleTables.h"
#include "media/common_lib/src/JXLayoutSetting.h"
#include "media/common_lib/src/Mjpeg/MultipartFetch.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/common_lib/src/Utilities.h"
#include "media/common_lib/src/VideoPic.h"
#include "media/common_lib/src/VideoPicPool.h"
#include "media/common_lib/src/VideoOutController.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Tools/UlvoVideoUpdateTrace.h"
#include <QElapsedTimer>
#include <QtConcurrent>
#include <QWidget>
#include <QtTest>
#include <cmath>
#include <atomic>

namespace {
// Worker that keeps waiting until it is told to stop. Events and timeouts both lead back into
// WaitEvent, so WAIT_STOP is the one result that ends Execute. With waitMs left at -1 the wait has
// no time limit, which preDestroyWakesEndlessWait relies on.
class LoopThread : public BaseThread
{
public:
    // Counts entries into Execute, not turns of the loop. It is atomic because the test thread
    // reads it while the worker runs.
    std::atomic<int> executed{0};
    std::atomic<int> lastWait{-1};
    int waitMs = -1;

protected:
    void Execute() override
    {
        ++executed;
        // The assignment stores the result before it is compared, so after the loop ends lastWait
        // still holds the WAIT_STOP that ended it.
        while ((lastWait = WaitEvent(waitMs)) != WAIT_STOP) {
        }
    }
};

// Runs its checks on the worker thread, where WaitEvent belongs.
class ProbeThread : public BaseThread
{
public:
    // Must be set before Start: Execute calls it without a check, and calling an empty
    // std::function throws on the worker thread.
    std::function<void(ProbeThread*)> body;
    // Gives the lambda in body a way to call WaitEvent through the pointer it receives.
    int Wait(int ms) { return WaitEvent(ms); }

protected:
    void Execute() override { body(this); }
};

// Leaves user name and password unset. A path without a leading slash is fine: "stream" goes out
// as "/stream", as digestRetryAnswersFirstQop checks.
UrlInfo LocalUrl(int port, const QString& path)
{
    UrlInfo info;
    info.protocol = QStringLiteral("http");
    info.host = QStringLiteral("127.0.0.1");
    info.port = port;
    info.path = path;
    return info;
}

// Takes the whole parameter, not just its value, so a test can choose the spelling of the
// boundary. The closing blank line ends the response headers, and whatever a test appends is body,
// starting with the first "--tarn" line.
QByteArray MultipartHead(const QByteArray& boundaryParam = "boundary=tarn")
{
    return "HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; " + boundaryParam + "\r\n\r\n";
}
// The frame-rate counter's time of day in the tests, set by hand.
QTime g_Now;
// FPSCalculator takes its clock as a plain function pointer, which cannot carry state; that is why
// the time sits in a global.
QTime FakeNow()
{
    return g_Now;
}

// Registers a stand-in debug window for the life of the object.
class DebugWindowScope
{
public:
    // FPSCalculator counts frames only while a debug widget is set, so the frame-rate tests need
    // one even though it is never shown. The interval is the length of the counting window in
    // seconds.
    explicit DebugWindowScope(int intervalSeconds)
    {
        SetDebugWidget(&m_Window);
        SetDebugFpsInterval(intervalSeconds);
    }
    // Runs before m_Window is destroyed, so the library never holds a pointer to a dead widget. It
    // also restores the state fpsCounterIdleWithoutDebugWindow expects, no widget at all, and sets
    // the interval to 1 second.
    ~DebugWindowScope()
    {
        SetDebugWidget(nullptr);
        SetDebugFpsInterval(1);
    }

private:
    QWidget m_Window;
};

// A renderer page that counts its paints.
class PaintCounter : public QWidget
{
public:
    // Plain int: painting and the checks both happen on the GUI thread.
    int paints = 0;

    // Shows the page and waits until its first paint is behind it.
    bool ShowSettled()
    {
        // Returns a bool instead of using QVERIFY, because the Qt Test macros only leave the
        // function they stand in; the caller wraps this call in QVERIFY so that the test itself
        // stops.
        resize(32, 24);
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        // Handles paint events still queued after the window is exposed. Without it such a paint
        // could arrive after the reset below and be counted as one the controller caused.
        QCoreApplication::processEvents();
        paints = 0;
        return true;
    }

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};
} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row and reads its columns with
// QFETCH. Column names and types there must match those declared with addColumn.
class TestMediaLib : public QObject
{
    Q_OBJECT
private slots:
    void fpsCounter_data();
    void fpsCounter();
    void fpsCounterFollowsIntervalChange();
    void fpsCounterIdleWithoutDebugWindow();

    void refreshTickRepaintsOnce();
    void refreshUnregisterStopsTimer();
    void refreshSkipsDeletedPage();

    void layoutPresets();
    void fisheyeAngleTables_data();
    void fisheyeAngleTables();

    void waitEventWithoutTimeout();
    void eventsRaisedWhileBusyAreConsumedAtOnce();
    void eventRaisedAfterEarlierWaitsIsKept_data();
    void eventRaisedAfterEarlierWaitsIsKept();
    void preDestroyWakesEndlessWait();
    void stopBeforeRunSkipsExecute();
    void destroyNeverStarted();

    void strideRule_data();
    void strideRule();
    void setFormatRules();
    void poolGetTimesOutAndWakes();
    void poolReturnsLastReleasedFirst();
    void poolGivesBackBuffersLeftCold_data();
    void poolGivesBackBuffersLeftCold();
    void releaseBelowZeroIsClamped();
    void copyRectClipsToSource();

    void encodeQueryValues_data();
    void encodeQueryValues();

    void requestLineKeepsPath();
    void sessionOnlyForTheLoginServer_data();
    void sessionOnlyForTheLoginServer();
    void longRequestWrittenWhole();
    void sessionCookieOnlyAsToken_data();
    void sessionCookieOnlyAsToken();
    void responseCheck_data();
    void responseCheck();
    void digestRetryAnswersFirstQop();
    void headerBlockStopsAfterThirtyLines();
    void chunkedBody();

    void boundaryFromContentType_data();
    void boundaryFromContentType();
    void partsWithAndWithoutLength();
    void lastPartAtClose_data();
    void lastPartAtClose();
    void stalledPartWithoutLengthFails();
    void partWithoutTypeFailsAndReconnects();
    void extraDataHeaders();
    void hostileSizes_data();
    void hostileSizes();
    void truncatedBodyDisconnects();
};

void TestMediaLib::waitEventWithoutTimeout()
{
    // A wait of 0 ms reports WAIT_EVENT although nothing was signalled, so callers cannot read it
    // as proof of an event. Once a stop is requested, the same call reports WAIT_STOP instead.
    ProbeThread t;
    std::atomic<int> first{-1}, afterStop{-1};
    t.body = [&](ProbeThread* self) {
        first = self->Wait(0);
        // Holds the worker back until PreDestroy has changed the status, so the second Wait(0)
        // surely comes after the stop request.
        while (self->GetStatus() != BaseThread::STOP_REQUESTED)
            QThread::msleep(5);
        afterStop = self->Wait(0);
    };
    t.Start(QStringLiteral("probe"));
    // The first result must be in before PreDestroy is called, otherwise the first wait could
    // already see the stop.
    QTRY_COMPARE(first.load(), int(BaseThread::WAIT_EVENT));
    t.PreDestroy();
    t.Destroy();
    QCOMPARE(afterStop.load(), int(BaseThread::WAIT_STOP));
}

void TestMediaLib::eventsRaisedWhileBusyAreConsumedAtOnce()
{
    ProbeThread t;
    std::atomic<bool> go{false};
    std::atomic<int> r1{-1}, r2{-1};
    std::atomic<qint64> secondMs{-1};
    t.body = [&](ProbeThread* self) {
        // Keeps the worker out of its first wait until all three signals are in. If it waited
        // earlier, it could take one signal and leave another for the second wait.
        while (!go)
            QThread::msleep(2);
        // An event that is there ends the wait with WAIT_EVENT, long as the wait may be.
        r1 = self->Wait(30000);
        QElapsedTimer timer;
        timer.start();
        // Three signals count as one: the first wait uses them up together and this one finds
        // nothing, so it runs its full 300 ms. If signals were queued, it would return at once
        // with WAIT_EVENT.
        r2 = self->Wait(300);
        secondMs = timer.elapsed();
    };
    t.Start(QStringLiteral("probe"));
    t.SignalEvent();
    t.SignalEvent();
    t.SignalEvent();
    go = true;
    // No stop is needed since body returns by itself. The worker has to be finished before the
    // results are read, and before the locals it captured by reference go away.
    QVERIFY(t.wait(60000));
    QCOMPARE(r1.load(), int(BaseThread::WAIT_EVENT));
    QCOMPARE(r2.load(), int(BaseThread::WAIT_TIMEOUT));
    // Asks for 250 ms rather than 300 to leave room for timer granularity.
    QVERIFY(secondMs >= 250);
}

// A thread that already waited (a loop's look without waiting, a wait for a picture's time
// that ran out) and is busy when an event comes gets it at its next wait: a seek raised
// while the video output works is not lost behind the next picture's wait.
void TestMediaLib::eventRaisedAfterEarlierWaitsIsKept_data()
{
    QTest::addColumn<int>("earlierWaitMs");
    // The two rows end their first wait differently: 0 ms gives WAIT_EVENT without a signal, 20 ms
    // runs out with WAIT_TIMEOUT. Neither may use up a signal that comes later.
    QTest::newRow("after a look without waiting") << 0;
    QTest::newRow("after a wait that ran out") << 20;
}

void TestMediaLib::eventRaisedAfterEarlierWaitsIsKept()
{
    QFETCH(int, earlierWaitMs);
    ProbeThread t;
    std::atomic<bool> busy{false}, raised{false};
    std::atomic<int> earlier{-1}, next{-1};
    t.body = [&](ProbeThread* self) {
        earlier = self->Wait(earlierWaitMs);
        // Set after the first wait has returned, so the test signals while the worker is outside
        // any wait. The raised flag then keeps it outside until the signal has been sent.
        busy = true;
        while (!raised)
            QThread::msleep(2);
        // Kept, the event ends this wait with WAIT_EVENT; lost, the wait runs out.
        next = self->Wait(30000);
    };
    t.Start(QStringLiteral("probe"));
    QTRY_VERIFY(busy.load());
    t.SignalEvent();
    raised = true;
    QVERIFY(t.wait(60000));
    QCOMPARE(earlier.load(), int(earlierWaitMs == 0 ? BaseThread::WAIT_EVENT : BaseThread::WAIT_TIMEOUT));
    QCOMPARE(next.load(), int(BaseThread::WAIT_EVENT));
}

void TestMediaLib::preDestroyWakesEndlessWait()
{
    LoopThread t;
    t.Start(QStringLiteral("loop"));
    QTRY_COMPARE(t.executed.load(), 1);
    // The executed count goes up just before the wait begins. The pause gives the worker time to
    // get into WaitEvent, so PreDestroy has to wake a wait in progress and not merely be noticed
    // at its start.
    QThread::msleep(50);
    t.PreDestroy();
    QTRY_VERIFY(t.IsReadyDestroy());
    QCOMPARE(t.lastWait.load(), int(BaseThread::WAIT_STOP));
}

// Start and PreDestroy race: the worker may reach Execute before the stop request or not at all.
// Both 0 and 1 entries therefore pass; what must hold in either case is that Destroy returns and
// the thread is ready to be destroyed.
void TestMediaLib::stopBeforeRunSkipsExecute()
{
    LoopThread t;
    t.Start(QStringLiteral("loop"), QThread::LowestPriority);
    t.PreDestroy();
    t.Destroy();
    QVERIFY(t.IsReadyDestroy());
    QVERIFY(t.executed.load() <= 1);
}

void TestMediaLib::destroyNeverStarted()
{
    QElapsedTimer timer;
    timer.start();
    LoopThread t;
    t.Destroy();
    // A freeze detector: a wrong wait for the never-started thread would take the 30 s stop wait.
    QVERIFY2(timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    QVERIFY(t.IsReadyDestroy());
}

void TestMediaLib::strideRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("stride");
    // Depth is in bytes per pixel. A line of 10 pixels at 3 bytes needs 30 bytes and is padded to
    // the next multiple of 4, so 32; one pixel needs 3 and gets 4. At 4 bytes per pixel the line
    // is already a multiple of 4.
    QTest::newRow("3 bytes 10 wide pads to 32") << 10 << 3 << 32;
    QTest::newRow("4 bytes is 4 x width") << 10 << 4 << 40;
    QTest::newRow("3 bytes 1 wide") << 1 << 3 << 4;
}

void TestMediaLib::strideRule()
{
    QFETCH(int, width);
    QFETCH(int, depth);
    QFETCH(int, stride);
    VideoPic p;
    QCOMPARE(p.SetFormat(width, 2, depth, true, true), 0);
    QCOMPARE(p.m_Stride, stride);
    // The line's used bytes and its stride are kept apart: 30 against 32 in the first row. Code
    // that walks lines must step by the stride, while the buffer covers stride times height, here
    // 32 * 2 = 64.
    QCOMPARE(p.m_LineBytes, width * depth);
    QCOMPARE(p.m_BufferSize, stride * 2);
}

void TestMediaLib::setFormatRules()
{
    VideoPic p;
    // A zero width is refused with 1 and leaves the picture without a buffer.
    QCOMPARE(p.SetFormat(0, 480, 4, true, true), 1);
    QVERIFY(!p.m_pBuffer);
    QCOMPARE(p.SetFormat(64, 48, 4, true, true), 0);
    uint8_t* buffer = p.m_pBuffer;
    QImage* image = p.m_pImage;
    // Asking again for the format already set must keep both the buffer and the image, so pointers
    // taken earlier stay good and a stream of equal pictures does not allocate for each one.
    QCOMPARE(p.SetFormat(64, 48, 4, true, true), 0);
    QCOMPARE(p.m_pBuffer, buffer);
    QCOMPARE(p.m_pImage, image);
    QCOMPARE(p.GetQImage()->format(), QImage::Format_RGB32);
    QCOMPARE(p.SetFormat(64, 48, 4, false, true), 0);
    // Going from 4 to 3 bytes per pixel has to replace the image too, since its pixel format
    // changes from RGB32 to RGB888.
    QCOMPARE(p.SetFormat(8, 8, 3, true, true), 0);
    QCOMPARE(p.GetQImage()->format(), QImage::Format_RGB888);
}

void TestMediaLib::poolGetTimesOutAndWakes()
{
    VideoPicPool pool(4);
    QList<VideoPic*> held;
    for (int i = 0; i < 4; ++i)
        held.append(pool.Get(0));
    QElapsedTimer timer;
    timer.start();
    // With all four pictures held, Get waits for its time limit and then returns null, so callers
    // must check the result. The 90 ms below allow for timer granularity.
    QVERIFY(pool.Get(100) == nullptr);
    QVERIFY(timer.elapsed() >= 90);
    // Taken out of held because the other thread releases this one; left in the list, it would be
    // released a second time by the loop at the end.
    VideoPic* late = held.takeLast();
    QFuture<void> releaser = QtConcurrent::run([late] {
        QThread::msleep(50);
        late->Release();
    });
    VideoPic* got = pool.Get(2000);
    // Joined before the next check, because a failing QCOMPARE leaves the function and destroys
    // the pool the other thread's picture belongs to.
    releaser.waitForFinished();
    QCOMPARE(got, late);
    got->Release();
    for (VideoPic* p : held)
        p->Release();
    QCOMPARE(pool.FreeCount(), 4);
}

// The free pictures work as a stack: b is released last and handed out first. That keeps a light
// load on the same few pictures, and poolGivesBackBuffersLeftCold builds on this order.
void TestMediaLib::poolReturnsLastReleasedFirst()
{
    VideoPicPool pool(2);
    VideoPic* a = pool.Get(0);
    VideoPic* b = pool.Get(0);
    a->Release();
    b->Release();
    VideoPic* next = pool.Get(0);
    QCOMPARE(next, b);
    next->Release();
}

void TestMediaLib::poolGivesBackBuffersLeftCold_data()
{
    QTest::addColumn<int>("coldMs");
    QTest::addColumn<int>("keptAfterThreeTakes");
    // A stall gave all four their buffers; then the stream uses one picture at a time.
    QTest::newRow("left cold") << 0 << 1;
    // With a limit of 0 ms an idle picture counts as cold at once, and three takes are enough for
    // the three unused pictures to lose their buffers: 4 - 3 = 1 kept. With 600000 ms, ten
    // minutes, nothing gets old enough during the test and all 4 stay.
    QTest::newRow("still warm") << 600000 << 4;
}

void TestMediaLib::poolGivesBackBuffersLeftCold()
{
    QFETCH(int, coldMs);
    QFETCH(int, keptAfterThreeTakes);
    VideoPicPool pool(4, coldMs);
    QList<VideoPic*> stalled;
    for (int i = 0; i < 4; ++i) {
        stalled.append(pool.Get(0));
        QCOMPARE(stalled.last()->SetFormat(64, 48, 4, true, true), 0);
    }
    for (VideoPic* p : stalled)
        p->Release();
    // Released last, so it lies on top of the free stack and each take in the loop below gets it
    // again, while the other three stay idle.
    VideoPic* warm = stalled.last();
    uint8_t* warmBuffer = warm->m_pBuffer;
    for (int take = 0; take < 3; ++take) {
        VideoPic* p = pool.Get(0);
        QCOMPARE(p, warm);
        QCOMPARE(p->SetFormat(64, 48, 4, true, true), 0);
        p->Release();
    }
    // The picture in use keeps its buffer; the others, coldest first, give theirs back.
    QCOMPARE(warm->m_pBuffer, warmBuffer);
    int kept = 0;
    for (int i = 0; i < pool.Count(); ++i)
        kept += pool.At(i)->m_pBuffer ? 1 : 0;
    QCOMPARE(kept, keptAfterThreeTakes);
    // The first picture released has been idle longest. Buffer and image must go together, since
    // an image left behind would point to freed pixels.
    if (coldMs == 0)
        QVERIFY(!stalled.first()->m_pBuffer && !stalled.first()->m_pImage);
    // A picture that gave its buffer back is whole again when the next stall reaches it.
    QList<VideoPic*> again;
    for (int i = 0; i < 4; ++i) {
        again.append(pool.Get(0));
        QCOMPARE(again.last()->SetFormat(64, 48, 4, true, true), 0);
        QVERIFY(again.last()->m_pBuffer && again.last()->m_pImage);
        // 64 pixels at 4 bytes give 256. SetFormat has to notice the missing buffer even though
        // the size and depth asked for are the same as before.
        QCOMPARE(again.last()->m_Stride, 256);
        QCOMPARE(again.last()->GetQImage()->size(), QSize(64, 48));
    }
    for (VideoPic* p : again)
        p->Release();
    QCOMPARE(pool.FreeCount(), 4);
}

// A surplus Release must neither take the count below 0 nor enter the picture in the free list
// twice. With a double entry FreeCount would be 3 for a pool of 2, and two callers could get the
// same picture.
void TestMediaLib::releaseBelowZeroIsClamped()
{
    VideoPicPool pool(2);
    VideoPic* a = pool.Get(0);
    a->Release();
    QCOMPARE(pool.FreeCount(), 2);
    a->Release();
    QCOMPARE(a->GetRefCount(), 0);
    QCOMPARE(pool.FreeCount(), 2);
}

void TestMediaLib::copyRectClipsToSource()
{
    VideoPic src;
    src.SetFormat(8, 4, 4, true, true);
    // Columns 0 to 5 are blue and 6 to 7 red, as 0xAARRGGBB values. Lines are reached through the
    // stride, not through width times 4.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            reinterpret_cast<uint32_t*>(src.m_pBuffer + y * src.m_Stride)[x] = x < 6 ? 0xFF0000FFu : 0xFFFF0000u;
    VideoPic dst;
    dst.SetFormat(4, 4, 4, true, true);
    // Reaches 4 pixels past the right edge: only columns 4..7 exist and are scaled.
    dst.CopyRect(&src, QRect(4, 0, 8, 4));
    const uint32_t left = reinterpret_cast<uint32_t*>(dst.m_pBuffer)[0];
    const uint32_t right = reinterpret_cast<uint32_t*>(dst.m_pBuffer)[3];
    QCOMPARE(left & 0xFF, 0xFFu);
    QCOMPARE((right >> 16) & 0xFF, 0xFFu);
    VideoPic same;
    same.SetFormat(2, 2, 4, true, true);
    // Source and target are both 2 by 2 here, so no scaling is involved and the pixel must match
    // exactly, alpha included.
    same.CopyRect(&src, QRect(6, 2, 2, 2));
    QCOMPARE(reinterpret_cast<uint32_t*>(same.m_pBuffer)[0], 0xFFFF0000u);
}

void TestMediaLib::encodeQueryValues_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("encoded");
    QTest::newRow("no query stays") << "webapi/___entry.cgi"
                                    << "webapi/___entry.cgi";
    QTest::newRow("values only") << "webapi/___entry.cgi?api=x&a=b c"
                                 << "webapi/___entry.cgi?api=x&a=b%20c";
    // An ampersand always separates parameters. In "v=a b&c" the value ends at "b" and "c" goes
    // through as it stands, so a value with an ampersand of its own has to be encoded by the
    // caller beforehand.
    QTest::newRow("ampersand in value") << "p?v=a b&c"
                                        << "p?v=a%20b&c";
    QTest::newRow("reserved kept") << "p?v=(a)-._~"
                                   << "p?v=(a)-._~";
    QTest::newRow("non latin1 as utf-8 bytes") << QString::fromUtf8("p?v=\xe2\x82\xac") << "p?v=%e2%82%ac";
    // The character takes two UTF-16 units but must become one four-byte UTF-8 sequence; encoding
    // each half alone would give invalid bytes. The "x" after it shows that the scan goes on at
    // the right place.
    QTest::newRow("surrogate pair as one character")
        << QString::fromUtf8("p?v=\xf0\x9f\x98\x80x") << "p?v=%f0%9f%98%80x";
}

void TestMediaLib::encodeQueryValues()
{
    QFETCH(QString, path);
    QFETCH(QString, encoded);
    QCOMPARE(EncodeQueryValues(path), encoded);
}

void TestMediaLib::requestLineKeepsPath()
{
    ScriptedHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    // The path starts with two slashes and the request line must show one. The space in the query
    // is encoded as %20 on the way out, so callers pass the plain text.
    TqHttpClient client(LocalUrl(server.Port(), QStringLiteral("//webapi/___entry.cgi?api=x&a=b c")), 5, false);
    QCOMPARE(client.SendRequest(), 0);
    const QByteArray request = server.Requests().value(0);
    QVERIFY2(request.startsWith("GET /webapi/___entry.cgi?api=x&a=b%20c HTTP/1.1\r\n"), request.constData());
    QVERIFY(request.contains("Host: 127.0.0.1\r\n"));
    QVERIFY(!request.contains("Authorization"));
}

void TestMediaLib::sessionCookieOnlyAsToken_data()
{
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<QByteArray>("cookieLine");
    QTest::newRow("plain token sent") << "sid-1" << QByteArray("Cookie: id=sid-1\r\n");
    QTest::newRow("line break never sent") << "s1\r\nX-Injected: 1" << QByteArray();
    // In a Cookie header a semicolon starts another pair and a line break starts another header.
    // Such an id is dropped as a whole, not shortened to its harmless beginning, which is why the
    // expected line is empty.
    QTest::newRow("semicolon never sent") << "s1; injected=1" << QByteArray();
}

// Status streams, media and file requests to the login host carry the session: only a
// plain token ever becomes their cookie line.
void TestMediaLib::sessionCookieOnlyAsToken()
{
    QFETCH(QString, sessionId);
    QFETCH(QByteArray, cookieLine);
    const QByteArray reply("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    ScriptedHttpServer server({reply, reply});
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // The host and port must match those the requests go to, otherwise no cookie is sent for any
    // id and the row with the plain token fails.
    login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("u"), QString(), false);
    login->SetSessionId(sessionId);
    TqHttpClient client(LocalUrl(server.Port(), QStringLiteral("x")), 5, false);
    QCOMPARE(client.SendRequest(), 0);
    TqHttpClient file(LocalUrl(server.Port(), QStringLiteral("y")), 5, false);
    QCOMPARE(file.SendFileRequest(0), 0);
    // The login info is shared by the whole process. The id is cleared ahead of the checks in the
    // loop, since a failing check leaves the function.
    login->SetSessionId(QString());
    for (int i = 0; i < 2; ++i) {
        const QByteArray request = server.Requests().value(i);
        QVERIFY(request.startsWith("GET /"));
        QVERIFY(!request.contains("X-Injected"));
        QVERIFY(!request.contains("injected"));
        // Checks both directions: a cookie header is there exactly when the row expects one, so an
        // id that is refused must not leave an empty "Cookie:" line either.
        QCOMPARE(request.contains("Cookie:"), !cookieLine.isEmpty());
        if (!cookieLine.isEmpty())
            QVERIFY(request.contains(cookieLine));
    }
}

void TestMediaLib::sessionOnlyForTheLoginServer_data()
{
    QTest::addColumn<bool>("loginPort");
    QTest::addColumn<bool>("sent");
    QTest::newRow("the login server") << true << true;
    QTest::newRow("another server behind the login address") << false << false;
}

void TestMediaLib::sessionOnlyForTheLoginServer()
{
    QFETCH(bool, loginPort);
    QFETCH(bool, sent);
    ScriptedHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    // A site that reaches its central and recording servers through one address: the
    // login went to another port than the one the request goes to.
    const int port = loginPort ? server.Port() : (server.Port() == 5000 ? 5001 : 5000);
    // The address is the same in both rows, so the port alone decides. The other port is 5000, or
    // 5001 when the test server itself happens to listen on 5000; without that case the second row
    // could match by chance.
    login->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("login-sid"));
    TqHttpClient client(LocalUrl(server.Port(), QStringLiteral("x")), 5, false);
    QCOMPARE(client.SendRequest(), 0);
    // Reset before the checks so that the login does not carry over into later tests when one of
    // them fails.
    login->Reset();
    const QByteArray request = server.Requests().value(0);
    QCOMPARE(request.contains("Cookie: id=login-sid\r\n"), sent);
}

void TestMediaLib::longRequestWrittenWhole()
{
    ScriptedHttpServer server({"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"});
    QStringList ids;
    // The ids 1 to 800 have 2292 digits, and each of the 799 commas becomes the three characters
    // %2c, so the query alone is about 4700 bytes. The checks on the last ids and the closing
    // blank line show that nothing was cut off.
    for (int i = 1; i <= 800; ++i)
        ids.append(QString::number(i));
    const QString path = QStringLiteral("//webapi/entry.cgi?id_list=") + ids.join(QLatin1Char(','));
    TqHttpClient client(LocalUrl(server.Port(), path), 5, false);
    QCOMPARE(client.SendRequest(), 0);
    const QByteArray request = server.Requests().value(0);
    QVERIFY(request.size() > 3000);
    QVERIFY(request.contains("%2c799%2c800 HTTP/1.1\r\n"));
    QVERIFY(request.endsWith("\r\n\r\n"));
}

void TestMediaLib::responseCheck_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("status");
    QTest::newRow("200 ok") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n") << 0 << 200;
    QTest::newRow("http 1.0 accepted") << QByteArray("HTTP/1.0 206 Partial\r\n\r\n") << 0 << 206;
    // Results 3 and 5 differ in how far the status line could be read: 3 stands for no usable
    // status line, 5 for a readable one that is not accepted. A refused protocol version also
    // gives 5, but its status stays 0, unlike 404, which is reported.
    QTest::newRow("http 2 refused") << QByteArray("HTTP/2 200 OK\r\n\r\n") << 5 << 0;
    QTest::newRow("404 is other status") << QByteArray("HTTP/1.1 404 Not Found\r\n\r\n") << 5 << 404;
    QTest::newRow("401 is unauthorized") << QByteArray("HTTP/1.1 401 No\r\n\r\n") << 4 << 401;
    QTest::newRow("one word status line") << QByteArray("garbage\r\n\r\n") << 3 << 0;
    // The status is already known when the broken header line is met, so the call fails with 1 and
    // still reports 200. Callers must go by the result, not by the status alone.
    QTest::newRow("header without value") << QByteArray("HTTP/1.1 200 OK\r\nBroken\r\n\r\n") << 1 << 200;
    QTest::newRow("closed before status") << QByteArray() << 3 << 0;
}

void TestMediaLib::responseCheck()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, result);
    QFETCH(int, status);
    ScriptedHttpServer server({reply});
    TqHttpClient client(LocalUrl(server.Port(), QStringLiteral("x")), 2, false);
    QCOMPARE(client.SendRequestByGet(), 0);
    // Starts at -1 so that the rows expecting 0 prove the status is written on failure as well.
    int got = -1;
    QCOMPARE(client.GetResponseStatus(&got), result);
    QCOMPARE(got, status);
}

void TestMediaLib::digestRetryAnswersFirstQop()
{
    const QByteArray challenge =
        "HTTP/1.1 401 No\r\nWWW-Authenticate: Digest realm=\"cam\", nonce=\"xyz\", qop=\"auth,auth-int\"\r\n\r\n";
    // Both replies are challenges, so the Digest answer is refused too. The client must stop after
    // that second request; SendRequest still returns 0, because it tells whether the request was
    // sent, and the refusal shows up as 4 in GetResponseStatus.
    ScriptedHttpServer server({challenge, challenge});
    UrlInfo info = LocalUrl(server.Port(), QStringLiteral("stream"));
    info.username = QStringLiteral("admin");
    info.password = QStringLiteral("pw");
    TqHttpClient client(info, 2, true);
    QCOMPARE(client.SendRequest(), 0);
    const QList<QByteArray> requests = server.Requests();
    QCOMPARE(requests.size(), 2);
    // The first request goes out with Basic before any challenge has been seen; the challenge then
    // switches the client to Digest.
    QVERIFY(requests[0].contains("Authorization: Basic YWRtaW46cHc=\r\n"));
    QVERIFY2(
        requests[1].contains("Authorization: Digest username=\"admin\", realm=\"cam\", nonce=\"xyz\", uri=\"/stream\""),
        requests[1].constData());
    // The server offers "auth,auth-int" and the answer names the first entry alone, without
    // quotes. The count is 00000001 because the nonce is used for the first time.
    QVERIFY(requests[1].contains(", qop=auth, nc=00000001, cnonce=\""));
    int status = 0;
    QCOMPARE(client.GetResponseStatus(&status), 4);
}

void TestMediaLib::headerBlockStopsAfterThirtyLines()
{
    QByteArray reply = "HTTP/1.1 200 OK\r\n";
    // These lines use up the limit of 30, so the Content-Type after them is the 31st. It is not
    // taken as a header but stays in the stream, where the next read finds it as content.
    for (int i = 0; i < 30; ++i)
        reply += "X-H" + QByteArray::number(i) + ": v\r\n";
    reply += "Content-Type: late\r\n\r\n";
    ScriptedHttpServer server({reply});
    TqHttpClient client(LocalUrl(server.Port(), QStringLiteral("x")), 2, false);
    client.SendRequestByGet();
    QByteArray value;
    QCOMPARE(client.GetHeader(TqHttpClient::CONTENT_TYPE, &value), int(TqHttpClient::ABSENT));
    char line[64];
    // 18 is the length of "Content-Type: late": the line end is consumed but neither counted nor
    // stored, and the text is closed with a zero byte.
    QCOMPARE(client.ReadContentToLineEnd(line, sizeof(line)), 18);
    QCOMPARE(QByteArray(line), QByteArray("Content-Type: late"));
}

void TestMediaLib::chunkedBody()
{
    ScriptedHttpServer server(
        {"HTTP/1.1 200 OK\r\nContent-Type: a\r\nContent-Type: b\r\nTransfer-Encoding: chunked\r\n\r\n"
         "5\r\nhello\r\n0\r\n\r\n",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n5\r\nhello"});
    TqHttpClient client(LocalUrl(server.Port(), QStringLiteral("x")), 2, false);
    client.SendRequestByGet();
    QByteArray type;
    // The reply carries Content-Type twice, and the first value wins.
    QCOMPARE(client.GetHeader(TqHttpClient::CONTENT_TYPE, &type), 0);
    QCOMPARE(type, QByteArray("a"));
    char buf[5];
    // The chunk's size line and line ends are taken out: the five bytes read are the payload
    // alone.
    QCOMPARE(client.ReadContentData(buf, 5), 5);
    QCOMPARE(QByteArray(buf, 5), QByteArray("hello"));
    // The last chunk ends the body as a close would: no bytes, and no failure.
    QCOMPARE(client.ReadContentData(buf, 5), 0);
    QCOMPARE(client.ReadContentData(buf, 5), 0);
    // "Chunked" with an upper-case letter is not the chunked encoding: bytes come raw.
    client.SendRequestByGet();
    char raw[3];
    // The raw read begins with the chunk size line, "5" and its line end, which shows that no
    // decoding took place. It also shows that the client can send a second request after the first
    // body has ended.
    QCOMPARE(client.ReadContentData(raw, 3), 3);
    QCOMPARE(QByteArray(raw, 3), QByteArray("5\r\n"));
}

void TestMediaLib::boundaryFromContentType_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("boundary");
    // The result always carries two leading dashes, ready to compare with the delimiter lines in
    // the body. Dashes in the parameter are skipped first, so "abc" and "--abc" both give "--abc".
    QTest::newRow("plain word") << QByteArray("multipart/x-mixed-replace; boundary=abc") << QByteArray("--abc");
    QTest::newRow("leading dashes skipped")
        << QByteArray("multipart/x-mixed-replace;boundary=--abc") << QByteArray("--abc");
    QTest::newRow("quoted word") << QByteArray("multipart/mixed; boundary=\"frame\"") << QByteArray("--frame");
    // The word ends at its first dash, so "my-boundary" becomes "--my". That is a prefix of the
    // real delimiter line "--my-boundary", and partsWithAndWithoutLength reads a stream with just
    // this boundary.
    QTest::newRow("word with dash cut at dash")
        << QByteArray("multipart/x-mixed-replace; boundary=my-boundary") << QByteArray("--my");
    QTest::newRow("spaced mixed") << QByteArray("multipart/ mixed; boundary=zz") << QByteArray("--zz");
    QTest::newRow("not multipart") << QByteArray("image/jpeg; boundary=abc") << QByteArray();
    QTest::newRow("no boundary parameter") << QByteArray("multipart/x-mixed-replace; charset=x") << QByteArray();
    // Nothing is left once the dashes are skipped. The result is empty rather than a bare "--",
    // which would match any line starting with two dashes.
    QTest::newRow("only dashes") << QByteArray("multipart/x-mixed-replace; boundary=----") << QByteArray();
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void TestMediaLib::boundaryFromContentType()
{
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, boundary);
    QCOMPARE(MultipartFetch::GetBoundaryFrom(type), boundary);
}

void TestMediaLib::partsWithAndWithoutLength()
{
    const QByteArray body =
        MultipartHead("boundary=my-boundary") +
        "--my-boundary\r\nContent-Type: image/jpeg\r\nContent-Length: 4\r\ntimestamp: 77\r\n\r\nABCD\r\n"
        "--my-boundary\r\nContent-Type: text/plain\r\n\r\nhello world\r\n--my-boundary\r\n"
        "Content-Type: x\r\nContent-Length: 2\r\n\r\nZZ\r\n--my-boundary\r\n";
    ScriptedHttpServer server({body});
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 2);
    QCOMPARE(fetch.TestConnect(), 0);
    uint32_t length = 0;
    char type[64];
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    QCOMPARE(length, 4u);
    QCOMPARE(QByteArray(type), QByteArray("image/jpeg"));
    // Part headers are found without regard to case: the stream says "timestamp".
    QCOMPARE(fetch.GetPartHeader(QStringLiteral("TimeStamp")), QStringLiteral("77"));
    uint8_t small[3];
    // A buffer of 3 bytes is too small for the 4 byte part and gives 7. The part is not lost: the
    // next call with a larger buffer still gets all four bytes.
    QCOMPARE(fetch.FetchContent(small, 3), 7);
    uint8_t buf[16];
    QCOMPARE(fetch.FetchContent(buf, sizeof(buf)), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), 4), QByteArray("ABCD"));
    // This part has no Content-Length, so its length is found by reading up to the next boundary.
    // That is done within NextPartInfo, so the length is already known here, before the fetch.
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    QCOMPARE(length, 11u); // CR LF before the boundary is not part of the body
    QCOMPARE(fetch.FetchContent(buf, sizeof(buf)), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), 11), QByteArray("hello world"));
    // A part that was not fetched: the next call scans on to the boundary.
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    QCOMPARE(length, 2u);
    // The unread body "ZZ" is passed over first. One more boundary follows it, but the stream ends
    // there without part headers, so the call fails and drops the connection.
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 4); // stream ends: no more parts
    QVERIFY(!fetch.IsConnected());
}

void TestMediaLib::lastPartAtClose_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QByteArray>("last");
    // A complete part ahead of the last one, so that each row shows the end of the stream being
    // handled after normal reading, not at the first part.
    const QByteArray first = "--tarn\r\nContent-Type: image/jpeg\r\n\r\nfirst\r\n";
    QTest::newRow("closed right after the body")
        << (MultipartHead() + first + "--tarn\r\nContent-Type: image/jpeg\r\n\r\nlast part") << QByteArray("last part");
    QTest::newRow("closed after the line end")
        << (MultipartHead() + first + "--tarn\r\nContent-Type: image/jpeg\r\n\r\nlast part\r\n")
        << QByteArray("last part");
    // Two bytes are fewer than "--tarn" has, so the search for the boundary never has enough to
    // compare; the bytes must still be handed over at the close.
    QTest::newRow("body shorter than the boundary")
        << (MultipartHead() + first + "--tarn\r\nContent-Type: image/jpeg\r\n\r\nab") << QByteArray("ab");
    // The chunk sizes are hexadecimal: 2b is 43 bytes, the delimiter, header and blank lines with
    // 36 plus "first" and its line end with 7. 2f is 47, with 36 plus 11. They must be adapted
    // when the text changes.
    QTest::newRow("chunked, ended by the last chunk")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: multipart/x-mixed-replace; boundary=tarn\r\n"
                      "Transfer-Encoding: chunked\r\n\r\n"
                      "2b\r\n--tarn\r\nContent-Type: image/jpeg\r\n\r\nfirst\r\n\r\n"
                      "2f\r\n--tarn\r\nContent-Type: image/jpeg\r\n\r\nlast part\r\n\r\n0\r\n\r\n")
        << QByteArray("last part");
}

// A stream of parts without Content-Length ends when the server closes it: the part read
// up to the close is the last one, and the stream ends after it.
void TestMediaLib::lastPartAtClose()
{
    QFETCH(QByteArray, reply);
    QFETCH(QByteArray, last);
    ScriptedHttpServer server({reply});
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 2);
    uint32_t length = 0;
    char type[64];
    QByteArray buf(64, 0);
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    QCOMPARE(fetch.FetchContent(reinterpret_cast<uint8_t*>(buf.data()), uint32_t(buf.size())), 0);
    QCOMPARE(buf.left(int(length)), QByteArray("first"));
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    QCOMPARE(fetch.FetchContent(reinterpret_cast<uint8_t*>(buf.data()), uint32_t(buf.size())), 0);
    QCOMPARE(buf.left(int(length)), last);
    // After the last part the stream is over and the call must fail; it must not deliver the same
    // part again. The single recorded request below shows that no reconnect was made on the way.
    QVERIFY(fetch.NextPartInfo(&length, type, sizeof(type)) != 0);
    QCOMPARE(server.Requests().size(), 1);
}

// A server that goes silent inside a part without Content-Length has not ended the part:
// the bytes so far are no picture, and the read fails rather than hand them over.
void TestMediaLib::stalledPartWithoutLengthFails()
{
    // The bytes are the same kind of unfinished part as in lastPartAtClose, but here the
    // connection stays open, so the read ends by running out of time and not at a close. Just that
    // difference decides between a last part and a failure.
    ScriptedHttpServer server({MultipartHead() + "--tarn\r\nContent-Type: image/jpeg\r\n\r\nhalf a pic"}, true);
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 1);
    uint32_t length = 0;
    char type[64];
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), int(MultipartFetch::READ_FAILED));
}

void TestMediaLib::partWithoutTypeFailsAndReconnects()
{
    // The part has a length but no Content-Type, which makes it unusable.
    const QByteArray first = MultipartHead() + "--tarn\r\nContent-Length: 2\r\n\r\nAB\r\n--tarn\r\n";
    const QByteArray second = MultipartHead() + "--tarn\r\nContent-Type: image/jpeg\r\nContent-Length: 2\r\n\r\nCD\r\n";
    ScriptedHttpServer server({first, second});
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 2);
    uint32_t length = 0;
    char type[64];
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 4);
    QVERIFY(!fetch.IsConnected());
    // The caller does not reconnect: NextPartInfo does so itself when it finds the connection
    // down, which is why a simple retry loop is enough. The second request recorded at the end
    // confirms it.
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    uint8_t buf[2];
    QCOMPARE(fetch.FetchContent(buf, 2), 0);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(buf), 2), QByteArray("CD"));
    QCOMPARE(server.Requests().size(), 2);
}

void TestMediaLib::extraDataHeaders()
{
    // The four raw bytes follow the vdo-extrasize line directly and have no line end of their own;
    // "codec:" starts right behind them. The reader must take exactly the announced number of
    // bytes before it goes back to reading lines, or the following headers are misread.
    const QByteArray body = MultipartHead() + "--tarn\r\nContent-Type: image/h264\r\nvdo-extrasize: 4\r\n" +
                            QByteArray("\x01\x02\x03\x04", 4) + "codec: H264\r\nContent-Length: 1\r\n\r\nX\r\n";
    ScriptedHttpServer server({body});
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 2);
    uint32_t length = 0;
    char type[64];
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    // The raw bytes become a header of their own, vdo-extradata, as Base64 text, so binary data
    // can be kept in a string.
    QCOMPARE(fetch.GetPartHeader(QStringLiteral("vdo-extradata")), QStringLiteral("AQIDBA=="));
    QCOMPARE(fetch.GetPartHeader(QStringLiteral("codec")), QStringLiteral("H264"));
    QCOMPARE(length, 1u);
}

void TestMediaLib::hostileSizes_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("result");
    // 4294967295 is the largest 32-bit value, where adding even 1 to a size would wrap round to 0.
    // The next row has more digits than 64 bits can hold, and must be refused in the same way
    // instead of wrapping to a small length.
    QTest::newRow("content length beyond limit")
        << QByteArray("--tarn\r\nContent-Type: image/jpeg\r\nContent-Length: 4294967295\r\n\r\nAB") << 11;
    QTest::newRow("content length huge digits")
        << QByteArray("--tarn\r\nContent-Type: image/jpeg\r\nContent-Length: 99999999999999999999999\r\n\r\nAB") << 11;
    QByteArray big = "--tarn\r\nContent-Type: image/jpeg\r\nvdo-extrasize: 2000\r\n" + QByteArray(2000, 'E') +
                     "Content-Length: 1\r\n\r\nX\r\n";
    // 2000 bytes are too many to keep but can still be read past, so the part itself succeeds
    // without a vdo-extradata header. The next row announces far more than can be skipped, and the
    // part fails.
    QTest::newRow("extra data larger than its buffer is skipped") << big << 0;
    QTest::newRow("extra size beyond the part buffer")
        << QByteArray("--tarn\r\nContent-Type: image/jpeg\r\nvdo-extrasize: 99999999\r\n\r\n") << 4;
    // Without a length only the search for the boundary would end the part, so its size is
    // limited: 2097152 is 2 * 1024 * 1024, and the body goes 10 bytes beyond it, although a proper
    // boundary follows.
    QTest::newRow("body without length over 2 MiB")
        << ("--tarn\r\nContent-Type: image/jpeg\r\n\r\n" + QByteArray(2097152 + 10, 'B') + "\r\n--tarn\r\n") << 11;
}

void TestMediaLib::hostileSizes()
{
    QFETCH(QByteArray, body);
    QFETCH(int, result);
    ScriptedHttpServer server({MultipartHead() + body});
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 2);
    uint32_t length = 0;
    char type[64];
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), result);
    if (result == 0) {
        QVERIFY(fetch.GetPartHeader(QStringLiteral("vdo-extradata")).isEmpty());
        QCOMPARE(length, 1u);
    } else {
        // After a refused part the position in the stream is no longer known, so the connection is
        // dropped and a later call starts afresh.
        QVERIFY(!fetch.IsConnected());
    }
}

void TestMediaLib::truncatedBodyDisconnects()
{
    ScriptedHttpServer server(
        {MultipartHead() + "--tarn\r\nContent-Type: image/jpeg\r\nContent-Length: 100\r\n\r\nshort"});
    MultipartFetch fetch(LocalUrl(server.Port(), QStringLiteral("live")), 2);
    uint32_t length = 0;
    char type[64];
    // Succeeds although the body is incomplete: with a Content-Length, only the headers have been
    // read at this point. The missing bytes, 5 of 100 arrived, come to light in FetchContent.
    QCOMPARE(fetch.NextPartInfo(&length, type, sizeof(type)), 0);
    QByteArray buf(100, 0);
    QCOMPARE(fetch.FetchContent(reinterpret_cast<uint8_t*>(buf.data()), 100), 4);
    QVERIFY(!fetch.IsConnected());
}

void TestMediaLib::fpsCounter_data()
{
    QTest::addColumn<QList<int>>("frameMs"); // time of day of each frame, ms after 12:00
    QTest::addColumn<QList<int>>("ticks");
    QTest::addColumn<int>("intervalSeconds");
    QTest::addColumn<int>("span");
    QTest::addColumn<double>("fps");
    QTest::newRow("one frame gives no rate") << QList<int>{0} << QList<int>{1} << 1 << 0 << 0.0;
    // The rate is the number of frames kept, divided by the time between the oldest and the
    // newest: 2 frames over 10 ms give 2 / 10 * 1000 = 200. A single frame has no span, so its
    // rate is 0 and nothing is divided by zero.
    QTest::newRow("two frames 10 ms apart") << QList<int>{0, 10} << QList<int>{1, 2} << 1 << 10 << 200.0;
    // The second frame repeats tick 1 and is ignored, leaving the frames at 0 and 20 ms: 2 / 20 *
    // 1000 = 100.
    QTest::newRow("same tick counted once") << QList<int>{0, 10, 20} << QList<int>{1, 1, 2} << 1 << 20 << 100.0;
    // A frame exactly one interval old is already dropped: at 1000 ms the one at 0 goes, and 2
    // frames over 500 ms give 4.
    QTest::newRow("frame a window later drops the oldest")
        << QList<int>{0, 500, 1000} << QList<int>{1, 2, 3} << 1 << 500 << 4.0;
    QList<int> every40;
    QList<int> ticks;
    // The last frame comes at 59 * 40 = 2360 ms, so those later than 1360 ms stay: 1400 to 2360,
    // which are 25 frames over 960 ms. The rate is about 26.04 and not 25, since 25 frames enclose
    // only 24 gaps.
    for (int i = 0; i < 60; ++i) {
        every40.append(i * 40);
        ticks.append(i + 1);
    }
    QTest::newRow("25 per second over a second") << every40 << ticks << 1 << 960 << 25.0 / 960.0 * 1000.0;
}

void TestMediaLib::fpsCounter()
{
    QFETCH(QList<int>, frameMs);
    QFETCH(QList<int>, ticks);
    QFETCH(int, intervalSeconds);
    QFETCH(int, span);
    QFETCH(double, fps);
    DebugWindowScope window(intervalSeconds);
    FPSCalculator counter(&FakeNow);
    for (int i = 0; i < frameMs.size(); ++i) {
        g_Now = QTime(12, 0).addMSecs(frameMs.at(i));
        counter.AddFrame(uint64_t(ticks.at(i)));
    }
    QCOMPARE(counter.GetSpanMs(), span);
    QVERIFY2(std::fabs(counter.GetFPS() - fps) < 1e-9, qPrintable(QString::number(counter.GetFPS())));
}

void TestMediaLib::fpsCounterFollowsIntervalChange()
{
    DebugWindowScope window(60);
    FPSCalculator counter(&FakeNow);
    // Frames over 23:59:50 to 00:00:05: the span crosses midnight.
    uint64_t tick = 1;
    // 31 frames, all within the 60 second window. The time of day falls from 23:59:59.500 to 0 on
    // the way, so a plain difference would turn negative; the span must still come out as 15000.
    for (int ms = 0; ms <= 15000; ms += 500) {
        g_Now = QTime(23, 59, 50).addMSecs(ms);
        counter.AddFrame(tick++);
    }
    QCOMPARE(counter.GetSpanMs(), 15000);
    // A shorter interval takes effect at the next counted frame.
    SetDebugFpsInterval(1);
    g_Now = QTime(0, 0, 5, 500);
    counter.AddFrame(tick++);
    // The frame at 00:00:04.500 is exactly 1000 ms old and goes with all the earlier ones. Two
    // frames over 500 ms then give the rate of 4.
    QCOMPARE(counter.GetSpanMs(), 500); // 00:00:05.000 and 00:00:05.500 remain
    QCOMPARE(counter.GetFPS(), 4.0);
}

void TestMediaLib::fpsCounterIdleWithoutDebugWindow()
{
    // A widget left behind by another test would make the counter work and falsify the result, so
    // this is checked first.
    QVERIFY(!GetDebugWidget());
    FPSCalculator counter(&FakeNow);
    for (int i = 0; i < 5; ++i) {
        g_Now = QTime(8, 0).addMSecs(i * 10);
        counter.AddFrame(uint64_t(i + 1));
    }
    QCOMPARE(counter.GetSpanMs(), 0);
    QCOMPARE(counter.GetFPS(), 0.0);
}

void TestMediaLib::refreshTickRepaintsOnce()
{
    VideoOutController controller;
    PaintCounter page;
    QVERIFY(page.ShowSettled());
    // The trace is shared by the whole process; cleared here, it can only have been set by the
    // tick that this test waits for.
    UlvoVideoUpdateTrace::Clear();
    QVERIFY(!controller.IsActive());
    controller.Register(&page);
    // Registering a page that is already pending must not add it a second time, or the tick would
    // ask for its repaint twice.
    controller.Register(&page); // a second request within the tick
    QVERIFY(controller.IsActive());
    QVERIFY(controller.IsPending(&page));
    QTRY_COMPARE_WITH_TIMEOUT(page.paints, 1, 2000);
    QVERIFY(!controller.IsActive()); // idle again after its tick
    QVERIFY(!controller.IsPending(&page));
    QVERIFY(UlvoVideoUpdateTrace::IsSet());
    // Nothing asked: no further repaint.
    QTest::qWait(4 * VideoOutController::INTERVAL_MS);
    // Four intervals have passed without a new request. A controller that kept its page or its
    // timer after the tick would have painted again by now.
    QCOMPARE(page.paints, 1);
    UlvoVideoUpdateTrace::Clear();
}

void TestMediaLib::refreshUnregisterStopsTimer()
{
    VideoOutController controller;
    PaintCounter first;
    PaintCounter second;
    controller.Register(&first);
    controller.Register(&second);
    // The timer belongs to all pending pages together: it has to go on while one of them waits and
    // stop when the last one leaves.
    controller.Unregister(&first);
    QVERIFY(controller.IsActive()); // the second still waits
    controller.Unregister(&second);
    QVERIFY(!controller.IsActive());
    QVERIFY(!controller.IsPending(&second));
    // A null page is ignored. It must not start the timer either, since there would be nothing to
    // repaint.
    controller.Register(nullptr);
    QVERIFY(!controller.IsActive());
}

void TestMediaLib::refreshSkipsDeletedPage()
{
    VideoOutController controller;
    PaintCounter kept;
    QVERIFY(kept.ShowSettled());
    // Created on the heap so that it can be deleted while the controller still has it pending. It
    // is registered ahead of kept, so the tick meets the deleted page first and has to go on to
    // the other one.
    auto* gone = new PaintCounter;
    controller.Register(gone);
    controller.Register(&kept);
    delete gone; // deleted while pending, without unregistering
    // Runs the tick directly, without waiting for the timer, so the deleted page is handled at a
    // known moment.
    controller.SlotUpdateView();
    QTRY_COMPARE_WITH_TIMEOUT(kept.paints, 1, 2000);
    QVERIFY(!controller.IsActive());
    QVERIFY(VideoOutController::Instance());
    QCOMPARE(VideoOutController::Instance(), VideoOutController::Instance());
}

void TestMediaLib::layoutPresets()
{
    const QList<const JXLayoutSetting*>& presets = GetVideoLayoutPresets();
    QCOMPARE(presets.size(), 4);
    QVERIFY(dynamic_cast<const JXOnlyAnimation*>(presets.at(0)));
    // The first preset has no size of its own, even for a usable height; callers have to check
    // isValid before they use the result.
    QVERIFY(!presets.at(0)->GetSize(480).isValid());
    QVERIFY(dynamic_cast<const JXHideBtnLayout*>(presets.at(1)));
    QCOMPARE(presets.at(1)->GetSize(136), QSize(180, 136));
    QCOMPARE(presets.at(2)->GetKind(), 0);
    // Size depends on the height passed in, while the margins are read without one. The kinds 0
    // and 1 set the two last presets apart, so the order of the list matters to callers that pick
    // by position.
    QCOMPARE(presets.at(2)->GetSize(480), QSize(90, 68));
    QCOMPARE(presets.at(2)->GetMarginX(), 4);
    QCOMPARE(presets.at(2)->GetMarginY(), 4);
    QCOMPARE(presets.at(3)->GetKind(), 1);
    QCOMPARE(presets.at(3)->GetSize(480), QSize(157, 121));
    QCOMPARE(presets.at(3)->GetMarginX(), 8);
    QCOMPARE(presets.at(3)->GetMarginY(), 8);
}

void TestMediaLib::fisheyeAngleTables_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("degrees");
    QTest::newRow("zero") << 0 << 0.0;
    // The index counts tenths of a degree: 45 degrees are at 450 and 135.7 at 1357.
    QTest::newRow("a tenth of a degree") << 1 << 0.1;
    QTest::newRow("45 degrees") << 450 << 45.0;
    QTest::newRow("right angle") << 900 << 90.0;
    QTest::newRow("135.7 degrees") << 1357 << 135.7;
    QTest::newRow("270 degrees") << 2700 << 270.0;
    QTest::newRow("200.5 degrees") << 2005 << 200.5;
    QTest::newRow("full turn") << 3600 << 360.0;
}

void TestMediaLib::fisheyeAngleTables()
{
    QFETCH(int, index);
    QFETCH(double, degrees);
    // 3601 entries, because 0 and 360.0 degrees are both included; index 3600 is valid and needs
    // no wrapping.
    QCOMPARE(int(FisheyeAngleTables::Cos().size()), 3601);
    QCOMPARE(int(FisheyeAngleTables::Sin().size()), 3601);
    QCOMPARE(int(FisheyeAngleTables::Tan().size()), 3601);
    // True for 900 and 2700, which are 90 and 270 degrees. The tangent has no finite value to
    // compare with there, so the test only asks for a very large one and leaves its sign open.
    if (index % 1800 == 900) {
        // Right angles in single precision lie just beside the pole of the tangent.
        QVERIFY(std::fabs(FisheyeAngleTables::Cos()[index]) < 1e-6);
        QVERIFY(std::fabs(std::fabs(FisheyeAngleTables::Sin()[index]) - 1.0) < 1e-6);
        QVERIFY(std::fabs(FisheyeAngleTables::Tan()[index]) > 1e6);
        return;
    }
    const double rad = degrees * M_PI / 180.0;
    QVERIFY(std::fabs(FisheyeAngleTables::Cos()[index] - std::cos(rad)) < 1e-6);
    QVERIFY(std::fabs(FisheyeAngleTables::Sin()[index] - std::sin(rad)) < 1e-6);
    // The tolerance grows with the tangent itself, because single precision keeps a number of
    // digits and not a fixed distance: the larger the value, the larger its rounding error.
    QVERIFY(std::fabs(FisheyeAngleTables::Tan()[index] - std::tan(rad)) < 1e-5 * (1.0 + std::fabs(std::tan(rad))));
}

// Lets a test runner create the object without seeing the class, which is declared in this source
// file. The object has no parent, so the caller owns it.
QObject* NewTestMediaLib()
{
    return new TestMediaLib;
}
#include "TestMediaLib.moc"
