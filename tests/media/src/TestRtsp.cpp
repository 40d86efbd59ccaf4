// The RTSP reader against GStreamer's RTSP server on 127.0.0.1.
#include "UlvoTestRunner.h"
#include "RecordingPicSink.h"
#include "RtspTestServer.h"
#include "TestAudioBackend.h"
#include "UlvoTestLog.h"
#include "UlvoTestPaths.h"
#include "UlvoTestTools.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/DemuxRtsp.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaStatus.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

namespace {
// One RTSP server process for a test, with the given switches.
struct RtspServer : RtspTestServer
{
    explicit RtspServer(const QStringList& switches = {}) : RtspTestServer(UlvoTestPaths::SourceDir(), switches) {}
};

bool Available()
{
    QProcess probe;
    probe.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import gi; gi.require_version('GstRtspServer', '1.0')")});
    return probe.waitForFinished(10000) && probe.exitCode() == 0;
}
} // namespace

class TestRtsp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void SessionUrl_data();
    void SessionUrl();
    void OpensTracks_data();
    void OpensTracks();
    void UdpOnlyServerPlaysOverUdp();
    void UnauthorisedAndMissingFail();
    void BasicAndDigestLogins_data();
    void BasicAndDigestLogins();
    void TunnelOverHttpPort();
    void SessionOutlivesServerTimeout();
    void TenSecondsWithoutVideoEnd();
    void AgentPlaysRtspWithSound();
    void NotRtspIsNotMine();
};

void TestRtsp::initTestCase()
{
    if (!Available())
        ULVO_SKIP_WITHOUT_TOOL("GStreamer's RTSP server for Python is not installed");
}

void TestRtsp::cleanup()
{
    DemuxRtsp::SetVideoSilenceLimitMs(10000);
}

void TestRtsp::SessionUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("session");
    QTest::addColumn<bool>("tunnel");
    QTest::newRow("no port takes 554") << "rtsp://10.0.0.1/live"
                                       << "rtsp://10.0.0.1:554/live" << false;
    QTest::newRow("own port") << "rtsp://cam:8554/a?b=1"
                              << "rtsp://cam:8554/a?b=1" << false;
    QTest::newRow("second port tunnels") << "rtsp://cam:554:8080/live"
                                         << "rtsp://cam:8080/live" << true;
    QTest::newRow("login kept and escaped") << "rtsp://admin:p&s s@cam/x"
                                            << "rtsp://admin:p%26s%20s@cam:554/x" << false;
}

void TestRtsp::SessionUrl()
{
    QFETCH(QString, url);
    QFETCH(QString, session);
    QFETCH(bool, tunnel);
    bool tunnelled = false;
    QCOMPARE(DemuxRtsp::SessionUrl(url, &tunnelled), session);
    QCOMPARE(tunnelled, tunnel);
}

void TestRtsp::OpensTracks_data()
{
    QTest::addColumn<QString>("mount");
    QTest::addColumn<uint32_t>("video");
    QTest::addColumn<uint32_t>("audio");
    QTest::addColumn<int>("steps");
    QTest::newRow("h264 + aac") << "h264aac" << FourCC::H264 << FourCC::MP4A << 60;
    QTest::newRow("h264 + pcmu") << "h264pcmu" << FourCC::H264 << FourCC::ULAW << 60;
    QTest::newRow("h264 + latm") << "latm" << FourCC::H264 << FourCC::MP4A << 60;
    QTest::newRow("hevc") << "hevc" << FourCC::HEVC << 0u << 60;
    // The test server's MPEG-4 encoder ends its stream at once: the description is what counts.
    QTest::newRow("mpeg-4 visual") << "mp4v" << FourCC::MP4V << 0u << 0;
    QTest::newRow("jpeg") << "jpeg" << FourCC::MJPG << 0u << 20;
}

void TestRtsp::OpensTracks()
{
    QFETCH(QString, mount);
    QFETCH(uint32_t, video);
    QFETCH(uint32_t, audio);
    QFETCH(int, steps);
    RtspServer server;
    QVERIFY(server.Port() > 0);
    GlobalInfoBase registry;
    DemuxRtsp demux(server.Url(mount), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_OK));
    QCOMPARE(demux.GetVideoFormat().codec, video);
    QCOMPARE(demux.GetAudioFormat().codec, audio);
    QVERIFY(registry.IsNetworkSource());
    for (int i = 0; i < steps; ++i)
        QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK));
    QCOMPARE(demux.Close(), int(MediaStatus::DEMUX_OK));
}

void TestRtsp::UdpOnlyServerPlaysOverUdp()
{
    RtspServer server({QStringLiteral("--udp-only")});
    GlobalInfoBase registry;
    DemuxRtsp demux(server.Url(QStringLiteral("h264pcmu")), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_OK));
    QVERIFY(demux.IsUdp());
    for (int i = 0; i < 30; ++i)
        QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK));
}

void TestRtsp::UnauthorisedAndMissingFail()
{
    RtspServer server({QStringLiteral("--auth"), QStringLiteral("basic")});
    GlobalInfoBase registry;
    QElapsedTimer timer;
    timer.start();
    DemuxRtsp noLogin(server.Url(QStringLiteral("h264aac")), &registry);
    QCOMPARE(noLogin.Open(), int(MediaStatus::DEMUX_ERROR));
    DemuxRtsp wrong(server.Url(QStringLiteral("h264aac"), QStringLiteral("user:nope@")), &registry);
    QCOMPARE(wrong.Open(), int(MediaStatus::DEMUX_ERROR));
    DemuxRtsp missing(server.Url(QStringLiteral("nothing"), QStringLiteral("user:secret@")), &registry);
    QCOMPARE(missing.Open(), int(MediaStatus::DEMUX_ERROR));
    // Refusals are final: no second transport is tried, nothing waits for a timeout.
    QVERIFY(timer.elapsed() < 8000);
}

void TestRtsp::BasicAndDigestLogins_data()
{
    QTest::addColumn<QString>("method");
    QTest::newRow("basic") << "basic";
    QTest::newRow("digest") << "digest";
}

void TestRtsp::BasicAndDigestLogins()
{
    QFETCH(QString, method);
    RtspServer server({QStringLiteral("--auth"), method});
    GlobalInfoBase registry;
    UlvoTestLog log(DebugLogger::DEMUXER, DebugLogger::LOG_DEBUG);
    DemuxRtsp demux(server.Url(QStringLiteral("h264pcmu"), QStringLiteral("user:secret@")), &registry);
    const int rc = demux.Open();
    QVERIFY2(rc == MediaStatus::DEMUX_OK, qPrintable(log.Text()));
    QCOMPARE(demux.GetVideoFormat().codec, FourCC::H264);
}

void TestRtsp::TunnelOverHttpPort()
{
    // GStreamer's server answers RTSP-over-HTTP on its RTSP port: the address names a
    // closed RTSP port first and the server's port as the tunnel port.
    RtspServer server;
    GlobalInfoBase registry;
    DemuxRtsp demux(QStringLiteral("rtsp://127.0.0.1:1:%1/h264pcmu").arg(server.Port()), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_OK));
    for (int i = 0; i < 30; ++i)
        QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK));
}

void TestRtsp::SessionOutlivesServerTimeout()
{
    RtspServer server({QStringLiteral("--session-timeout"), QStringLiteral("2")});
    GlobalInfoBase registry;
    DemuxRtsp demux(server.Url(QStringLiteral("h264pcmu")), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_OK));
    QElapsedTimer timer;
    timer.start();
    // The session library keeps the session alive while frames are read.
    while (timer.elapsed() < 6000)
        QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK));
}

void TestRtsp::TenSecondsWithoutVideoEnd()
{
    DemuxRtsp::SetVideoSilenceLimitMs(1500);
    RtspServer server({QStringLiteral("--silence-after"), QStringLiteral("1")});
    GlobalInfoBase registry;
    DemuxRtsp demux(server.Url(QStringLiteral("h264pcmu")), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_OK));
    QElapsedTimer timer;
    timer.start();
    int rc = MediaStatus::DEMUX_OK;
    while (rc == MediaStatus::DEMUX_OK && timer.elapsed() < 15000)
        rc = demux.Demux();
    QCOMPARE(rc, int(MediaStatus::DEMUX_ERROR));
    QVERIFY(timer.elapsed() < 6000);
}

void TestRtsp::AgentPlaysRtspWithSound()
{
    RtspServer server;
    TestAudioBackend* sound = TestAudioBackend::InstallOnce();
    sound->ForgetSinks();
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(server.Url(QStringLiteral("h264aac")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 10, 20000);
    QCOMPARE(sink.ShownPictures().at(0).size, QSize(160, 120));
    QTRY_VERIFY_WITH_TIMEOUT(sound->LastSink() && sound->LastSink()->Data().size() > 0, 10000);
    QCOMPARE(sound->LastSink()->format.sampleRate(), 44100);
    QCOMPARE(agent.Stop(), 0);
}

void TestRtsp::NotRtspIsNotMine()
{
    GlobalInfoBase registry;
    DemuxRtsp demux(QStringLiteral("http://127.0.0.1/x"), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_NO_MODULE));
}

int RunRtspTests(int argc, char** argv)
{
    TestRtsp test;
    return RunTestObject(&test, argc, argv);
}

#include "TestRtsp.moc"
