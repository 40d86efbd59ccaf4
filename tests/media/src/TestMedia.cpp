#include "UlvoTestRunner.h"
#include "RecordingPicSink.h"
#include "UlvoTestLog.h"
#include "UlvoTestPaths.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Network/UlvoSslChangeWatch.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/AccessFile.h"
#include "media/src/AudioBufferPool.h"
#include "media/src/AudioOutBase.h"
#include "media/src/Block.h"
#include "media/src/Clock.h"
#include "media/src/DecoderVideoFFMpeg.h"
#include "media/src/DemuxMF.h"
#include "media/src/DemuxThread.h"
#include "media/src/ES.h"
#include "media/src/FfmpegCodecMap.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaAgent.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/ModuleFactory.h"
#include "media/src/PictureTimes.h"
#include "media/src/PipelineOwnerIF.h"
#include "media/src/Stream.h"
#include "media/src/VideoOutMem.h"
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>
#include <atomic>
#include <cstring>
#include <memory>

Q_DECLARE_METATYPE(UrlInfo)

namespace {
// Records what the registry reports to the owner of a pipeline.
class FakeOwner : public PipelineOwnerIF
{
public:
    void ModuleReady(int id) override { ready.append(id); }
    void ModuleUnReg(int id, int) override { unreg.append(id); }
    void ThreadChg(int count) override { threadCounts.append(count); }
    void CheckCreateModuleSts(int rc) override { created.append(rc); }
    VideoSourceInfo GetVideoSourceInfo() override { return VideoSourceInfo(); }
    QList<int> ready, unreg, threadCounts, created;
};

class DummyModule : public ModuleBase
{
public:
    DummyModule(MODULE_ID id, GlobalInfoBase* r) : ModuleBase(QStringLiteral("Dummy"), r)
    {
        SetTypeMask(id);
        RegisterModule();
    }
    ~DummyModule() override { UnregModule(); }
};

Block* MakeBlock(const QByteArray& bytes)
{
    return new Block(bytes.size(), bytes.constData());
}

QByteArray AnnexB(std::initializer_list<int> types, int startCodeLength = 4)
{
    const QByteArray startCode =
        startCodeLength == 3 ? QByteArray("\x00\x00\x01", 3) : QByteArray("\x00\x00\x00\x01", 4);
    QByteArray out;
    for (int t : types)
        out += startCode + char(t) + QByteArray("\x88\x99", 2);
    return out;
}

// NAL units each behind a 4-byte big-endian length prefix.
QByteArray LengthPrefixed(std::initializer_list<int> types)
{
    QByteArray out;
    for (int t : types)
        out += QByteArray("\x00\x00\x00\x03", 4) + char(t) + QByteArray("\x88\x99", 2);
    return out;
}

QByteArray Fixture(const QString& name)
{
    QFile f(UlvoTestPaths::Fixture(QStringLiteral("media/") + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Cuts a fixture into the units a reader would send: access units (each opening with a
// delimiter), JPEG images, or MPEG-4 pictures.
QList<QByteArray> SplitUnits(const QByteArray& data, const QString& kind)
{
    QList<QByteArray> units;
    QList<int> starts;
    if (kind == QLatin1String("mjpeg")) {
        int i = data.indexOf("\xff\xd8");
        while (i >= 0) {
            const int e = data.indexOf("\xff\xd9", i + 2);
            if (e < 0)
                break;
            units.append(data.mid(i, e + 2 - i));
            i = data.indexOf("\xff\xd8", e + 2);
        }
        return units;
    }
    for (int i = 0; i + 4 < data.size(); ++i) {
        if (kind == QLatin1String("m4v")) {
            if (data.mid(i, 4) == QByteArray("\x00\x00\x01\xb6", 4))
                starts.append(i);
        } else if (data.mid(i, 4) == QByteArray("\x00\x00\x00\x01", 4)) {
            const uint8_t h = uint8_t(data.at(i + 4));
            const bool aud = kind == QLatin1String("hevc") ? ((h >> 1) & 0x3F) == 35 : (h & 0x1F) == 9;
            if (aud)
                starts.append(i);
        }
    }
    if (kind == QLatin1String("m4v") && !starts.isEmpty())
        starts[0] = 0; // the configuration travels with the first picture
    for (int k = 0; k < starts.size(); ++k)
        units.append(data.mid(starts[k], (k + 1 < starts.size() ? starts[k + 1] : data.size()) - starts[k]));
    return units;
}

bool IsRedish(QRgb c)
{
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}
bool IsBlueish(QRgb c)
{
    return qBlue(c) > 180 && qRed(c) < 80 && qGreen(c) < 80;
}
} // namespace

class TestMedia : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void parseUrl_data();
    void parseUrl();
    void ensureUtf8_data();
    void ensureUtf8();
    void decodeUrlPart_data();
    void decodeUrlPart();
    void splitAddress_data();
    void splitAddress();
    void maskUrlSecrets();

    void codecMap_data();
    void codecMap();

    void clockFirstBlockRebases();
    void clockJumpUsesAverageStep();
    void clockAudioBeforeVideo();
    void clockRateRange();
    void clockSeekDiscardsAndCaps();

    void fileQueueWaitsAndAbortReleases();
    void fileQueueLetsOneWaitingWriterIn();
    void fullQueueResumesWriter_data();
    void fullQueueResumesWriter();
    void networkQueueDropRules_data();
    void networkQueueDropRules();
    void keyPictureTests_data();
    void keyPictureTests();
    void convertToStartCodes_data();
    void convertToStartCodes();
    void setBufferSizeSameLength();

    void registryTable();
    void registryLastThreadStopsOwner();
    void registrySourceEndTellsOwnerOnce();

    void factoryChoices();
    void streamReadsAndSeeks();
    void streamReadsSequentially_data();
    void streamReadsSequentially();

    void videoOutPoolAndQueue();
    void videoOutLateRule();
    void videoOutFollowsAMovedAnchor();
    void videoOutSeekEndsTheWaitForAnOldPicture();
    void videoOutPauseOutlastsASeek();
    void videoOutShowsAllWhenAskedWhileRunning();
    void videoOutNetworkPauseDrops();

    void decodeFixture_data();
    void decodeFixture();
    void pictureTimes_data();
    void pictureTimes();
    void decoderOpenFailures();

    void multipartCodecHeader_data();
    void multipartCodecHeader();
    void multipartAudioConfig_data();
    void multipartAudioConfig();

    void agentPlaysLiveStream();
    void agentRecoversTruncatedBody();
    void agentStopsOnDroppedConnection();
    void agentStopsWhenNothingAccepts_data();
    void agentStopsWhenNothingAccepts();
    void agentHostileStream_data();
    void agentHostileStream();
    void liveG711AudioDecodes_data();
    void liveG711AudioDecodes();
    void loginHostCertificateAndCookie();
    void fullLiveQueueDropsWholePictures();

    void audioBufferPoolHandsOutEightBuffers();
    void audioBufferPoolNinthTakerWaits();
    void audioBufferPoolRefusesForeignAndDoubleReturn();

private:
    QString LiveUrl(const QString& query) const { return m_Server.BaseUrl() + QStringLiteral("/media/live?") + query; }

    UlvoTestServer m_Server;
};

void TestMedia::initTestCase()
{
    InitMediaEngine();
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestMedia::parseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("sid");
    QTest::addColumn<QStringList>("parts"); // protocol, user, password, host, path, cookie
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("secondPort");
    QTest::newRow("rtsp with encoded at-sign in password")
        << "rtsp://admin:p%40ss@192.168.1.10:554/live/ch0?x=1&y=2" << false
        << QStringList{"rtsp", "admin", "p@ss", "192.168.1.10", "/live/ch0?x=1&y=2", ""} << 554 << 0;
    QTest::newRow("bracketed ipv6 with port")
        << "http://[fe80::1]:8080/a" << false << QStringList{"http", "", "", "[fe80::1]", "/a", ""} << 8080 << 0;
    QTest::newRow("bracketed ipv6 default port")
        << "http://[fe80::1]/a" << false << QStringList{"http", "", "", "[fe80::1]", "/a", ""} << 80 << 0;
    QTest::newRow("leading slash no host")
        << "/var/media/a.mp4" << false << QStringList{"", "", "", "", "/var/media/a.mp4", ""} << 80 << 0;
    QTest::newRow("drive letter is the protocol")
        << "C:/videos/a.mp4" << false << QStringList{"C", "", "", "", "/videos/a.mp4", ""} << 80 << 0;
    QTest::newRow("session parameter extracted")
        << "https://srv:5001/webapi/entry.cgi?_sid=\"abc\"&cam=3" << true
        << QStringList{"https", "", "", "srv", "/webapi/entry.cgi?cam=3", "id=abc"} << 5001 << 0;
    QTest::newRow("second port") << "rtsp://h:554:8080/x" << false << QStringList{"rtsp", "", "", "h", "/x", ""} << 554
                                 << 8080;
    QTest::newRow("no number port") << "http://h:abc/x" << false << QStringList{"http", "", "", "h", "/x", ""} << 80
                                    << 0;
    QTest::newRow("empty") << "" << false << QStringList{"", "", "", "", "", ""} << 80 << 0;
}

void TestMedia::parseUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, sid);
    QFETCH(QStringList, parts);
    QFETCH(int, port);
    QFETCH(int, secondPort);
    UrlInfo info;
    ParseUrl(&info, url, sid);
    QCOMPARE(QStringList({info.protocol, info.username, info.password, info.host, info.path, info.cookie}), parts);
    QCOMPARE(info.port, port);
    QCOMPARE(info.secondPort, secondPort);
    QCOMPARE(info.secure, info.protocol == QLatin1String("https"));
}

void TestMedia::ensureUtf8_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::newRow("valid three bytes kept") << QByteArray("a\xe2\x82\xac") << QByteArray("a\xe2\x82\xac");
    QTest::newRow("overlong zero replaced") << QByteArray("\xc0\x80") << QByteArray("??");
    QTest::newRow("lone continuation") << QByteArray("a\x80z") << QByteArray("a?z");
    QTest::newRow("cut sequence at end") << QByteArray("ab\xe2\x82") << QByteArray("ab??");
    QTest::newRow("seven leading ones") << QByteArray("\xfe") << QByteArray("?");
}

void TestMedia::ensureUtf8()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QByteArray text = in;
    QVERIFY(EnsureUTF8(&text, '?'));
    QCOMPARE(text, out);
    QByteArray strict = in;
    QCOMPARE(EnsureUTF8(&strict, 0), in == out);
}

void TestMedia::decodeUrlPart_data()
{
    QTest::addColumn<QByteArray>("in");
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<bool>("ok");
    QTest::newRow("percent and plus") << QByteArray("%41+b") << QByteArray("A b") << true;
    QTest::newRow("dangling percent") << QByteArray("ab%4") << QByteArray("ab%4") << false;
    QTest::newRow("control byte") << QByteArray("a\x01") << QByteArray("a?") << true;
    QTest::newRow("encoded utf8 kept") << QByteArray("%E2%82%AC") << QByteArray("\xe2\x82\xac") << true;
}

void TestMedia::decodeUrlPart()
{
    QFETCH(QByteArray, in);
    QFETCH(QByteArray, out);
    QFETCH(bool, ok);
    QByteArray text = in;
    QCOMPARE(DecodeUrlPart(&text), ok);
    QCOMPARE(text, out);
}

void TestMedia::splitAddress_data()
{
    QTest::addColumn<QByteArray>("url");
    QTest::addColumn<QByteArray>("access");
    QTest::addColumn<QByteArray>("demux");
    QTest::addColumn<QByteArray>("path");
    QTest::newRow("drive letter path") << QByteArray("C:\\v\\a.mp4") << QByteArray() << QByteArray()
                                       << QByteArray("C:\\v\\a.mp4");
    QTest::newRow("http scheme") << QByteArray("http://h/x") << QByteArray("http") << QByteArray() << QByteArray("h/x");
    QTest::newRow("dollar names") << QByteArray("$file/$mp4://p") << QByteArray("file") << QByteArray("mp4")
                                  << QByteArray("p");
}

void TestMedia::splitAddress()
{
    QFETCH(QByteArray, url);
    QFETCH(QByteArray, access);
    QFETCH(QByteArray, demux);
    QFETCH(QByteArray, path);
    QByteArray a, d, p;
    DemuxThread::SplitAddress(url, &a, &d, &p);
    QCOMPARE(a, access);
    QCOMPARE(d, demux);
    QCOMPARE(p, path);
}

void TestMedia::maskUrlSecrets()
{
    QCOMPARE(MaskUrlSecrets(QStringLiteral("http://u:secret@h/p?_sid=abc&x=1")),
             QStringLiteral("http://u:****@h/p?_sid=****&x=1"));
}

void TestMedia::codecMap_data()
{
    QTest::addColumn<QByteArray>("fourcc");
    QTest::addColumn<int>("codec");
    QTest::newRow("avc1 lower") << QByteArray("avc1") << int(AV_CODEC_ID_H264);
    QTest::newRow("AVC1 upper") << QByteArray("AVC1") << int(AV_CODEC_ID_H264);
    QTest::newRow("mixed case refused") << QByteArray("AvC1") << -1;
    QTest::newRow("hvc1") << QByteArray("hvc1") << int(AV_CODEC_ID_HEVC);
    QTest::newRow("MJPG") << QByteArray("MJPG") << int(AV_CODEC_ID_MJPEG);
    QTest::newRow("mp4v") << QByteArray("mp4v") << int(AV_CODEC_ID_MPEG4);
    QTest::newRow("twos is s16 big endian") << QByteArray("twos") << int(AV_CODEC_ID_PCM_S16BE);
    QTest::newRow("aac needs its blank") << QByteArray("aac ") << int(AV_CODEC_ID_AAC);
    QTest::newRow("ulaw") << QByteArray("ulaw") << int(AV_CODEC_ID_PCM_MULAW);
}

void TestMedia::codecMap()
{
    QFETCH(QByteArray, fourcc);
    QFETCH(int, codec);
    const FfmpegCodecEntry* e = GetFfmpegCodec(MakeFourCC(fourcc[0], fourcc[1], fourcc[2], fourcc[3]));
    QCOMPARE(e ? int(e->codec) : -1, codec);
    QCOMPARE(FfmpegCodecTableSize(), 92);
}

void TestMedia::clockFirstBlockRebases()
{
    Clock clock;
    Block b;
    b.m_Pts = 5000000;
    clock.CorrectTime(&b, Clock::VIDEO);
    QCOMPARE(b.m_Session, 1);
    // Due now: the 0..99 ms push moves it to twice that distance at most.
    QVERIFY(b.m_Pts >= 5000000 && b.m_Pts <= 5000000 + 200000);
    const int64_t wait = clock.GetPTSDiff(Clock::VIDEO, 1, b.m_Pts);
    QVERIFY2(wait >= 0 && wait <= 260, qPrintable(QString::number(wait)));
}

void TestMedia::clockJumpUsesAverageStep()
{
    Clock clock;
    Block b;
    int64_t last = 0;
    for (int i = 0; i < 4; ++i) {
        b.m_Pts = int64_t(1000 + i * 40) * 1000;
        clock.CorrectTime(&b, Clock::VIDEO);
        last = b.m_Pts / 1000;
    }
    b.m_Pts = int64_t(1000 + 3 * 40 + 60000) * 1000; // a 60 s jump
    clock.CorrectTime(&b, Clock::VIDEO);
    const int64_t step = b.m_Pts / 1000 - last;
    QVERIFY2(step >= 40 && step < 400, qPrintable(QString::number(step)));
}

void TestMedia::clockAudioBeforeVideo()
{
    Clock clock;
    Block a;
    a.m_Pts = 7000000;
    clock.CorrectTime(&a, Clock::AUDIO);
    QCOMPARE(a.m_Pts, int64_t(1000));
    QCOMPARE(a.m_Dts, int64_t(1000));
    Block wrong;
    wrong.m_Pts = 123;
    clock.CorrectTime(&wrong, 3);
    QCOMPARE(wrong.m_Pts, int64_t(123));
}

void TestMedia::clockRateRange()
{
    Clock clock;
    clock.SetRate(5);
    QCOMPARE(clock.GetRate(), 1000);
    clock.SetRate(200000);
    QCOMPARE(clock.GetRate(), 1000);
    Block b;
    b.m_Pts = 1000000;
    clock.CorrectTimeFile(&b, Clock::VIDEO);
    clock.SetRate(2000);
    QCOMPARE(clock.GetRate(), 2000);
    // 2 s of stream ahead of the anchor at double speed wait about 1 s (plus the delay).
    const int64_t wait = clock.GetPTSDiff(Clock::VIDEO, 1, 3000000);
    QVERIFY2(wait > 900 && wait <= 1060, qPrintable(QString::number(wait)));
}

void TestMedia::clockSeekDiscardsAndCaps()
{
    Clock clock;
    Block b;
    b.m_Pts = 1000000;
    clock.CorrectTimeFile(&b, Clock::VIDEO);
    QCOMPARE(clock.GetPTSDiff(Clock::VIDEO, 1, 0), int64_t(50));
    QCOMPARE(clock.GetPTSDiff(Clock::VIDEO, 1, 60000000), int64_t(5000));
    QCOMPARE(clock.GetPTSDiff(Clock::VIDEO, 7, 2000000), Clock::DISCARD);
    clock.SeekTimeMS(30000);
    QCOMPARE(clock.GetDisplayTime(), int64_t(30000));
    QCOMPARE(clock.GetPTSDiff(Clock::VIDEO, clock.GetSession(), 2000000), Clock::DISCARD);
    clock.NextSession();
    Block after;
    after.m_Pts = 30000000;
    clock.CorrectTimeFile(&after, Clock::VIDEO);
    QCOMPARE(after.m_Session, clock.GetSession());
    // The first picture of the new session re-anchors and is due at once.
    QCOMPARE(clock.GetPTSDiff(Clock::VIDEO, after.m_Session, after.m_Pts), int64_t(0));
}

void TestMedia::fileQueueWaitsAndAbortReleases()
{
    BlockFifo q;
    q.SetLimits(0, 2);
    q.Put(MakeBlock("a"), true);
    q.Put(MakeBlock("b"), true);
    std::atomic<bool> done{false};
    QFuture<void> writer = QtConcurrent::run([&] {
        q.Put(MakeBlock("c"), true);
        done = true;
    });
    QTest::qWait(100);
    QVERIFY(!done);
    delete q.Get();
    writer.waitForFinished();
    QVERIFY(done);
    QCOMPARE(q.GetCount(), 2);
    // An aborted queue still takes the chain of a blocked writer.
    done = false;
    QFuture<void> second = QtConcurrent::run([&] {
        q.Put(MakeBlock("d"), true);
        done = true;
    });
    QTest::qWait(50);
    q.Abort(BlockFifo::INTERRUPTED);
    second.waitForFinished();
    QCOMPARE(q.GetCount(), 3);
    QCOMPARE(q.WaitFill(), int(MediaStatus::BLOCK_OK));
    q.Flush();
    QCOMPARE(q.GetCount(), 0);
    q.Abort(BlockFifo::CLOSING);
    QCOMPARE(q.WaitFill(), int(MediaStatus::BLOCK_ABORTED));
    QVERIFY(q.Get() == nullptr);
}

void TestMedia::fileQueueLetsOneWaitingWriterIn()
{
    BlockFifo q;
    q.SetLimits(0, 2);
    q.Put(MakeBlock("a"), true);
    q.Put(MakeBlock("b"), true);
    std::atomic<int> put{0};
    QFuture<void> writer = QtConcurrent::run([&] {
        q.Put(MakeBlock("c"), true);
        ++put;
        q.Put(MakeBlock("d"), true);
        ++put;
    });
    const auto release = qScopeGuard([&] {
        q.Abort(BlockFifo::CLOSING);
        writer.waitForFinished();
    });
    QTest::qWait(50);
    QCOMPARE(put.load(), 0);
    q.ReleaseWaitingPut();
    QTRY_COMPARE_WITH_TIMEOUT(put.load(), 1, 5000);
    // Only the one writer goes over the limit; the next waits for room as before.
    QTest::qWait(50);
    QCOMPARE(put.load(), 1);
    QCOMPARE(q.GetCount(), 3);
    // Nothing was dropped and the queue is no stop: readers get every block in order.
    for (const char* expected : {"a", "b", "c"}) {
        std::unique_ptr<Block> b(q.Get());
        QVERIFY(b);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(b->m_pData), b->m_Length), QByteArray(expected));
    }
    QTRY_COMPARE_WITH_TIMEOUT(put.load(), 2, 5000);
    QCOMPARE(q.GetFlags() & BlockFifo::ANY_STOP, 0u);
}

void TestMedia::fullQueueResumesWriter_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<int>("reads"); // blocks read before the writer gets in
    // A demuxer that refills a queue of 8 from 5 wakes once per three pictures.
    QTest::newRow("file writer waits for a quarter read") << true << 3;
    // A live writer sees each incoming picture against a full queue, to drop at a key picture.
    QTest::newRow("network writer resumes at each read") << false << 1;
}

void TestMedia::fullQueueResumesWriter()
{
    QFETCH(bool, file);
    QFETCH(int, reads);
    BlockFifo q;
    q.SetLimits(0, 8);
    q.SetCodec(MakeFourCC('h', '2', '6', '4'));
    for (int i = 0; i < 8; ++i)
        q.Put(MakeBlock(AnnexB({0x41})), file);
    std::atomic<bool> done{false};
    QFuture<void> writer = QtConcurrent::run([&] {
        q.Put(MakeBlock(AnnexB({0x41})), file);
        done = true;
    });
    const auto release = qScopeGuard([&] {
        q.Abort(BlockFifo::CLOSING);
        writer.waitForFinished();
    });
    QTest::qWait(50);
    QVERIFY(!done);
    for (int read = 1; read < reads; ++read) {
        delete q.Get();
        QTest::qWait(50);
        QVERIFY2(!done, qPrintable(QStringLiteral("the writer got in after %1 of %2 reads").arg(read).arg(reads)));
    }
    delete q.Get();
    QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
    QCOMPARE(q.GetCount(), 8 - reads + 1);
}

void TestMedia::networkQueueDropRules_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("incoming");
    QTest::addColumn<int>("countAfter"); // -1: the writer waits for room
    QTest::newRow("mp4v drops the oldest") << QByteArray("mp4v") << QByteArray("x") << 3;
    QTest::newRow("h264 idr empties the queue") << QByteArray("h264") << AnnexB({0x67, 0x68, 0x65}) << 1;
    QTest::newRow("h264 p slice waits") << QByteArray("h264") << AnnexB({0x41}) << -1;
    QTest::newRow("avc1 idr after sei") << QByteArray("avc1") << AnnexB({0x06, 0x65}) << 1;
    QTest::newRow("hevc irap empties") << QByteArray("hevc") << AnnexB({0x40, 0x42, 0x44, 0x26}) << 1;
    QTest::newRow("hevc trail waits") << QByteArray("hevc") << AnnexB({0x02}) << -1;
    QTest::newRow("h264 idr behind three-byte start codes empties")
        << QByteArray("h264") << (AnnexB({0x67, 0x68}) + AnnexB({0x06, 0x65}, 3)) << 1;
    QTest::newRow("h264 three-byte p slice waits") << QByteArray("h264") << AnnexB({0x41}, 3) << -1;
    QTest::newRow("hevc three-byte irap empties") << QByteArray("hevc") << AnnexB({0x26}, 3) << 1;
}

void TestMedia::networkQueueDropRules()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, incoming);
    QFETCH(int, countAfter);
    BlockFifo q;
    q.SetLimits(0, 3);
    q.SetCodec(MakeFourCC(codec[0], codec[1], codec[2], codec[3]));
    for (int i = 0; i < 3; ++i)
        q.Put(MakeBlock(AnnexB({0x41})), false);
    std::atomic<bool> done{false};
    QFuture<void> writer = QtConcurrent::run([&] {
        q.Put(MakeBlock(incoming), false);
        done = true;
    });
    // A writer still waiting when a check fails is let go before the queue goes.
    const auto release = qScopeGuard([&] {
        q.Abort(BlockFifo::CLOSING);
        writer.waitForFinished();
    });
    if (countAfter < 0) {
        QTest::qWait(100);
        QVERIFY(!done);
        delete q.Get();
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(q.GetCount(), 3);
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(done, 5000);
        QCOMPARE(q.GetCount(), countAfter);
    }
    // The incoming block, last in the queue, reaches the decoder exactly as it came.
    for (int left = q.GetCount(); left > 0; --left) {
        std::unique_ptr<Block> b(q.Get());
        if (left == 1)
            QCOMPARE(QByteArray(reinterpret_cast<char*>(b->m_pData), b->m_Length), incoming);
    }
}

void TestMedia::keyPictureTests_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("h264Idr");
    QTest::addColumn<bool>("hevcIrap");
    QTest::newRow("four-byte sps pps idr") << AnnexB({0x67, 0x68, 0x65}) << true << false;
    QTest::newRow("three-byte sps pps idr") << AnnexB({0x67, 0x68, 0x65}, 3) << true << false;
    QTest::newRow("four-byte sps then three-byte idr")
        << (AnnexB({0x67}) + AnnexB({0x68, 0x06, 0x65}, 3)) << true << false;
    QTest::newRow("three-byte p slice") << AnnexB({0x41}, 3) << false << false;
    QTest::newRow("p slice before idr decides") << AnnexB({0x41, 0x65}, 3) << false << false;
    QTest::newRow("length-prefixed idr") << LengthPrefixed({0x67, 0x68, 0x65}) << true << false;
    QTest::newRow("length-prefixed p slice") << LengthPrefixed({0x41}) << false << false;
    QTest::newRow("prefix beyond the block") << QByteArray("\x00\x10\x00\x00\x65\x00\x00", 7) << true << false;
    QTest::newRow("three-byte hevc idr") << AnnexB({0x40, 0x42, 0x44, 0x26}, 3) << false << true;
    QTest::newRow("length-prefixed hevc cra") << LengthPrefixed({0x2a}) << false << true;
    QTest::newRow("three-byte hevc trail") << AnnexB({0x02}, 3) << false << false;
    QTest::newRow("two bytes") << QByteArray("\x00\x00", 2) << false << false;
}

// The tests read a block in whatever form it came and never change it.
void TestMedia::keyPictureTests()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, h264Idr);
    QFETCH(bool, hevcIrap);
    Block* b = MakeBlock(data);
    QCOMPARE(BlockHasH264Idr(b), h264Idr);
    QCOMPARE(BlockHasHevcIrap(b), hevcIrap);
    QCOMPARE(b->m_Length, data.size());
    QCOMPARE(QByteArray(reinterpret_cast<char*>(b->m_pData), b->m_Length), data);
    delete b;
}

void TestMedia::convertToStartCodes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("converted");
    QTest::newRow("length prefixes rewritten") << LengthPrefixed({0x67, 0x65}) << AnnexB({0x67, 0x65});
    QTest::newRow("three-byte start codes kept") << AnnexB({0x41, 0x41}, 3) << AnnexB({0x41, 0x41}, 3);
    QTest::newRow("four-byte start codes kept") << AnnexB({0x65}) << AnnexB({0x65});
    QTest::newRow("prefix beyond the block")
        << QByteArray("\x00\x10\x00\x00\x65\x00\x00", 7) << QByteArray("\x00\x00\x00\x01\x65\x00\x00", 7);
}

void TestMedia::convertToStartCodes()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, converted);
    Block* b = MakeBlock(data);
    ConvertToStartCodes(b);
    QCOMPARE(QByteArray(reinterpret_cast<char*>(b->m_pData), b->m_Length), converted);
    delete b;
}

void TestMedia::setBufferSizeSameLength()
{
    Block b(16);
    uint8_t* before = b.m_pData;
    QCOMPARE(b.SetBufferSize(16), int(MediaStatus::BLOCK_OK));
    QCOMPARE(b.m_pData, before);
    QCOMPARE(b.SetBufferSize(4), int(MediaStatus::BLOCK_OK));
    QCOMPARE(b.m_Length, 4);
    uint8_t foreign[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    Block w;
    w.SetForeignData(foreign, 8);
    QCOMPARE(w.SetBufferSize(4), int(MediaStatus::BLOCK_OK));
    QVERIFY(w.m_pData != foreign);
    QCOMPARE(int(w.m_pData[3]), 4);
}

void TestMedia::registryTable()
{
    GlobalInfoBase reg;
    FakeOwner owner;
    reg.SetAgent(&owner);
    reg.SetActive(true);
    {
        DummyModule first(MOD_STREAM, &reg);
        {
            DummyModule second(MOD_STREAM, &reg);
            QCOMPARE(reg.GetModuleCount(), 1);
            QCOMPARE(reg.GetModule(MOD_STREAM), static_cast<ModuleBase*>(&first));
        }
        // The second never got the slot: its end leaves the first registered.
        QCOMPARE(reg.GetModuleCount(), 1);
        QCOMPARE(reg.GetModule(MOD_STREAM), static_cast<ModuleBase*>(&first));
        QVERIFY(owner.unreg.isEmpty());
        first.SetModReady();
        first.SetModReady();
        QCOMPARE(owner.ready, QList<int>{MOD_STREAM});
    }
    QCOMPARE(reg.GetModuleCount(), 0);
    QCOMPARE(owner.unreg, QList<int>{MOD_STREAM});
    QVERIFY(reg.GetModule(MOD_STREAM) == nullptr);
    QVERIFY(reg.GetModule(8) == nullptr);
    QVERIFY(reg.GetModule(-1) == nullptr);
    reg.AddModule(0x3, nullptr); // two bits match no id
    QCOMPARE(reg.GetModuleCount(), 0);

    TimeSourceRecord record;
    record.active = true;
    reg.SetTimeSource(&record, nullptr);
    QCOMPARE(reg.GetTimeSourceAnchor(), (QPair<int64_t, int64_t>(-1, -1)));
    class Player : public TimeSourcePlayerIF
    {
        int64_t GetStartTimeSec() const override { return 10; }
    } player;
    record.anchorPosMs = 50000;
    record.anchorWallMs = 123;
    reg.SetTimeSource(&record, &player);
    QCOMPARE(reg.GetTimeSourceAnchor(), (QPair<int64_t, int64_t>(123, 40000)));
    // A module without registry works without any registry call.
    DummyModule loner(MOD_ACCESS, nullptr);
    loner.SetModReady();
    QVERIFY(loner.IsReady());
}

void TestMedia::registryLastThreadStopsOwner()
{
    GlobalInfoBase reg;
    FakeOwner owner;
    reg.SetAgent(&owner);
    reg.ThreadStarted(1u << MOD_DECODER_VIDEO);
    reg.ThreadStarted(1u << MOD_VIDEO_OUT);
    reg.ThreadStarted(1u << MOD_VIDEO_OUT);
    QCOMPARE(reg.GetThreadCount(), 2);
    reg.ThreadExited(1u << MOD_VIDEO_OUT); // inactive: counts only
    QVERIFY(owner.threadCounts.isEmpty());
    reg.SetActive(true);
    reg.ThreadExited(1u << MOD_DECODER_VIDEO);
    QCOMPARE(owner.threadCounts, QList<int>{0});
    reg.ThreadExited(1u << MOD_DECODER_VIDEO);
    QCOMPARE(owner.threadCounts.size(), 1);
}

// The demux thread is not counted among the module threads, yet its end ends a
// pipeline whose decoders never started; either way the owner hears of the end once.
void TestMedia::registrySourceEndTellsOwnerOnce()
{
    GlobalInfoBase reg;
    FakeOwner owner;
    reg.SetAgent(&owner);
    reg.SetActive(true);
    reg.ThreadExited(1u << MOD_DEMUX);
    QCOMPARE(owner.threadCounts, QList<int>{0});

    reg.Reset();
    owner.threadCounts.clear();
    reg.ThreadStarted(1u << MOD_DECODER_VIDEO);
    reg.ThreadExited(1u << MOD_DEMUX); // the decoder still drains
    QVERIFY(owner.threadCounts.isEmpty());
    reg.ThreadExited(1u << MOD_DECODER_VIDEO);
    QCOMPARE(owner.threadCounts, QList<int>{0});

    reg.Reset();
    owner.threadCounts.clear();
    reg.ThreadStarted(1u << MOD_DECODER_VIDEO);
    reg.ThreadExited(1u << MOD_DECODER_VIDEO);
    reg.ThreadExited(1u << MOD_DEMUX);
    QCOMPARE(owner.threadCounts, QList<int>{0});
}

void TestMedia::factoryChoices()
{
    GlobalInfoBase reg;
    QVERIFY(GetAccessModule(QStringLiteral("rtsp"), QStringLiteral("rtsp://h/x"), &reg) == nullptr);
    QCOMPARE(reg.GetModuleCount(), 0);
    QVERIFY(GetAccessModule(QString(), QStringLiteral("/no/such/file"), &reg) == nullptr);
    QTemporaryDir dir;
    QVERIFY(GetAccessModule(QString(), dir.path(), &reg) == nullptr);
    QVERIFY(GetDemuxModule(nullptr, &reg) == nullptr);
    Stream notReady(&reg);
    QVERIFY(GetDemuxModule(&notReady, &reg) == nullptr);
    OpenGuard guard;
    guard.Abort();
    QVERIFY(GetAccessDemuxModule(QStringLiteral("http://127.0.0.1:1/x"), &reg, &guard) == nullptr);
    QCOMPARE(reg.GetModuleCount(), 1); // only the stream above
    QVERIFY(GetAccessModule(QStringLiteral("http"), QStringLiteral("http://127.0.0.1:1/x"), &reg, &guard) == nullptr);
    QCOMPARE(reg.GetModuleCount(), 1);
    // A scheme neither http nor https is no multipart stream.
    guard.Reset();
    QVERIFY(GetAccessDemuxModule(QStringLiteral("ftp://h/x"), &reg, &guard) == nullptr);
    EsFormat spu;
    spu.Init(SPU_ES);
    QVERIFY(GetDecoderModule(spu, nullptr, &reg) == nullptr);
}

void TestMedia::streamReadsAndSeeks()
{
    QTemporaryDir dir;
    const QString small = dir.filePath(QStringLiteral("small.bin"));
    {
        QFile f(small);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(100, 'x'));
    }
    GlobalInfoBase reg;
    AccessBase* access = GetAccessModule(QString(), small, &reg);
    QVERIFY(access);
    StreamBase* stream = GetStreamModule(access, &reg);
    QVERIFY(stream);
    uint8_t buf[200];
    QCOMPARE(stream->Read(buf, 200), 100);
    delete stream;
    delete access;

    const QString big = dir.filePath(QStringLiteral("big.bin"));
    QByteArray content(6 * 1024 * 1024, 0);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 + (i >> 12));
    {
        QFile f(big);
        f.open(QIODevice::WriteOnly);
        f.write(content);
    }
    AccessBase* a2 = GetAccessModule(QString(), big, &reg);
    Stream* s2 = dynamic_cast<Stream*>(GetStreamModule(a2, &reg));
    QVERIFY(s2);
    QByteArray mib(1024 * 1024, 0);
    QCOMPARE(s2->Read(reinterpret_cast<uint8_t*>(mib.data()), mib.size()), mib.size());
    QCOMPARE(mib, content.left(mib.size()));
    // Just past the cached end on a cheaply seeking file: read the gap away.
    QCOMPARE(s2->Seek(s2->GetPos() + 100), int(MediaStatus::ACCESS_OK));
    QCOMPARE(s2->LastReuse(), QStringLiteral("skip"));
    uint8_t one = 0;
    QCOMPARE(s2->Read(&one, 1), 1);
    QCOMPARE(char(one), content.at(1024 * 1024 + 100));
    QCOMPARE(s2->Seek(s2->GetPos() - 100), int(MediaStatus::ACCESS_OK));
    QCOMPARE(s2->LastReuse(), QStringLiteral("noseek"));
    QCOMPARE(s2->Read(&one, 1), 1);
    QCOMPARE(char(one), content.at(1024 * 1024 + 1));
    const uint8_t* peek = nullptr;
    const int peeked = s2->Peek(&peek, 3 * 1024 * 1024);
    QVERIFY(peeked > 0 && peeked <= 2 * 1024 * 1024);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(peek), 64), content.mid(int(s2->GetPos()), 64));
    QCOMPARE(s2->Seek(5 * 1024 * 1024 + 1000), int(MediaStatus::ACCESS_OK));
    QCOMPARE(s2->LastReuse(), QStringLiteral("hard"));
    QCOMPARE(s2->Read(&one, 1), 1);
    QCOMPARE(char(one), content.at(5 * 1024 * 1024 + 1000));
    QCOMPARE(s2->Seek(10), int(MediaStatus::ACCESS_OK));
    QCOMPARE(s2->Read(&one, 1), 1);
    QCOMPARE(char(one), content.at(10));
    delete s2;
    delete a2;
}

void TestMedia::streamReadsSequentially_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("chunks of the pre-buffered size") << int(Stream::READ_SIZE);
    QTest::newRow("half the pre-buffered size") << int(Stream::READ_SIZE / 2);
    QTest::newRow("odd chunks") << 100003;
    QTest::newRow("a track at a time") << int(Stream::TRACK_SIZE);
}

// Each read ends where a later one starts: a read that begins exactly at the end of the
// cached bytes must fetch more, not report the end of the file.
void TestMedia::streamReadsSequentially()
{
    QFETCH(int, chunk);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seq.bin"));
    QByteArray content(9 * 1024 * 1024 + 123, 0);
    for (int i = 0; i < content.size(); ++i)
        content[i] = char((i * 13) ^ (i >> 16));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    GlobalInfoBase reg;
    AccessBase* access = GetAccessModule(QString(), path, &reg);
    QVERIFY(access);
    StreamBase* stream = GetStreamModule(access, &reg);
    QVERIFY(stream);
    QByteArray read;
    QByteArray buffer(chunk, 0);
    for (int guard = 0; guard < 1000; ++guard) {
        const int n = stream->Read(reinterpret_cast<uint8_t*>(buffer.data()), chunk);
        if (n <= 0)
            break;
        read.append(buffer.constData(), n);
    }
    QCOMPARE(read.size(), content.size());
    QVERIFY(read == content);
    delete stream;
    delete access;
}

void TestMedia::videoOutPoolAndQueue()
{
    VideoOutMem noClock(nullptr);
    QCOMPARE(noClock.Open(), int(MediaStatus::VOUT_NO_CLOCK));
    // Never opened: no thread is started; stopping a thread that never ran is fine.
    QCOMPARE(noClock.ThreadStart(), int(MediaStatus::THREAD_NO_OBJECT));
    QVERIFY(!noClock.GetThread()->isRunning());
    QCOMPARE(noClock.ThreadStop(), int(MediaStatus::THREAD_OK));
    // A demuxer without its thread refuses the transport commands.
    DemuxMF loose(QStringLiteral("http://127.0.0.1:1/x"), nullptr);
    QCOMPARE(loose.Pause(), int(MediaStatus::DEMUX_NO_THREAD));
    QCOMPARE(loose.SetCurTimeMS(10), int(MediaStatus::DEMUX_NO_THREAD));

    GlobalInfoBase reg;
    VideoOutMem out(&reg);
    QCOMPARE(out.Open(), int(MediaStatus::VOUT_OK));
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    OutPicture* p[3];
    for (auto& pic : p) {
        pic = out.GetEmptyPicture();
        QVERIFY(pic);
    }
    QCOMPARE(out.FreeCount(), 0);
    // A fourth request blocks until the output is interrupted.
    QFuture<OutPicture*> fourth = QtConcurrent::run([&] { return out.GetEmptyPicture(); });
    QTest::qWait(50);
    QVERIFY(!fourth.isFinished());
    out.InterruptThread();
    QVERIFY(fourth.result() == nullptr);
    for (auto& pic : p)
        out.Ready4Display(pic);
    out.Ready4Display(p[0]); // already queued: refused
    QVERIFY(!out.IsQueueEmpty());
    out.FlushBuffer();
    QVERIFY(out.IsQueueEmpty());
    QCOMPARE(out.FreeCount(), 3);
}

void TestMedia::videoOutLateRule()
{
    GlobalInfoBase reg;
    Clock* clock = reg.GetClock();
    Block anchor;
    anchor.m_Pts = 100000000; // 100 s
    clock->CorrectTimeFile(&anchor, Clock::VIDEO);
    VideoOutMem out(&reg);
    out.Open();
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    QCOMPARE(out.ThreadStart(), int(MediaStatus::THREAD_OK));
    // Six pictures each 3 s late, then one of an old session: the fifth late one is shown,
    // the others and the old-session one are dropped.
    for (int i = 0; i < 7; ++i) {
        OutPicture* pic = out.GetEmptyPicture();
        QVERIFY(pic);
        pic->m_Time = i;
        int w = 16, h = 8;
        QVERIFY(out.LockPicture(pic, &w, &h, 0, 0));
        out.UnlockPicture(pic);
        pic->m_Pts = (100000 - 3000 + i) * int64_t(1000);
        pic->m_Session = i == 6 ? 0 : clock->GetSession();
        out.Ready4Display(pic);
    }
    QTRY_COMPARE(sink.ShownCount() + sink.DroppedCount(), 7);
    QCOMPARE(sink.ShownCount(), 1);
    QCOMPARE(sink.ShownPictures().at(0).time, int64_t(4));
    out.Close();
}

// Cells sought one after another get the shared anchor of the new place only once all are
// sought: a picture that comes before it, due seconds ahead by the old anchor, is shown
// when the anchor moves, not after the wait the old anchor asked for.
void TestMedia::videoOutFollowsAMovedAnchor()
{
    TimeSourceRecord record;
    class Player : public TimeSourcePlayerIF
    {
        int64_t GetStartTimeSec() const override { return 0; }
    } player;
    {
        QMutexLocker lock(&record.mutex);
        record.active = true;
        record.anchorWallMs = GetCurrentMSecs();
        record.anchorPosMs = 100000 - 4500; // the picture at 100 s is due in 4.5 s
    }
    GlobalInfoBase reg;
    reg.SetTimeSource(&record, &player);
    Clock* clock = reg.GetClock();
    Block anchor;
    anchor.m_Pts = 100000000; // 100 s
    clock->CorrectTimeFile(&anchor, Clock::VIDEO);
    VideoOutMem out(&reg);
    out.Open();
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    QCOMPARE(out.ThreadStart(), int(MediaStatus::THREAD_OK));
    OutPicture* pic = out.GetEmptyPicture();
    QVERIFY(pic);
    pic->m_Time = 1;
    int w = 16, h = 8;
    QVERIFY(out.LockPicture(pic, &w, &h, 0, 0));
    out.UnlockPicture(pic);
    pic->m_Pts = 100000 * int64_t(1000);
    pic->m_Session = clock->GetSession();
    out.Ready4Display(pic);
    QTest::qWait(300);
    QCOMPARE(sink.ShownCount(), 0);
    {
        QMutexLocker lock(&record.mutex);
        record.anchorWallMs = GetCurrentMSecs();
        record.anchorPosMs = 100000;
    }
    QTRY_COMPARE_WITH_TIMEOUT(sink.ShownCount(), 1, 2000);
    out.Close();
}

namespace {
// Hands the output a 16x8 picture of the clock's current session, due at ptsMs.
bool PushPicture(VideoOutMem& out, Clock* clock, int64_t time, int64_t ptsMs)
{
    OutPicture* pic = out.GetEmptyPicture();
    if (!pic)
        return false;
    pic->m_Time = time;
    int w = 16, h = 8;
    if (!out.LockPicture(pic, &w, &h, 0, 0))
        return false;
    out.UnlockPicture(pic);
    pic->m_Pts = ptsMs * 1000;
    pic->m_Session = clock->GetSession();
    out.Ready4Display(pic);
    return true;
}
} // namespace

// A seek while the output waits for the due time of a picture of the old place flushes
// the output: that picture is dropped at once and the new place's first is shown without
// waiting for the old one's time.
void TestMedia::videoOutSeekEndsTheWaitForAnOldPicture()
{
    GlobalInfoBase reg;
    Clock* clock = reg.GetClock();
    Block anchor;
    anchor.m_Pts = 100000000; // 100 s
    clock->CorrectTimeFile(&anchor, Clock::VIDEO);
    VideoOutMem out(&reg);
    out.Open();
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    QCOMPARE(out.ThreadStart(), int(MediaStatus::THREAD_OK));
    QVERIFY(PushPicture(out, clock, 1, 100000 + 4000)); // due in 4 s
    QTest::qWait(200);
    QCOMPARE(sink.ShownCount() + sink.DroppedCount(), 0);
    // The seek as the player and the demuxer make it: a new session, the output flushed,
    // the first block of the new place read.
    clock->SeekTimeMS(50000);
    out.FlushBuffer();
    clock->NextSession();
    Block first;
    first.m_Pts = 50000000;
    clock->CorrectTimeFile(&first, Clock::VIDEO);
    QVERIFY(PushPicture(out, clock, 2, 50000));
    QTRY_COMPARE_WITH_TIMEOUT(sink.ShownCount(), 1, 1500);
    QCOMPARE(sink.ShownPictures().at(0).time, int64_t(2));
    out.Close();
}

// A seek of a paused player flushes the output, which wakes its thread: the pause holds
// on, and the new place's picture waits for the step the player asks for.
void TestMedia::videoOutPauseOutlastsASeek()
{
    GlobalInfoBase reg;
    Clock* clock = reg.GetClock();
    Block anchor;
    anchor.m_Pts = 100000000; // 100 s
    clock->CorrectTimeFile(&anchor, Clock::VIDEO);
    VideoOutMem out(&reg);
    out.Open();
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    QCOMPARE(out.ThreadStart(), int(MediaStatus::THREAD_OK));
    out.Pause();
    QVERIFY(PushPicture(out, clock, 1, 100000));
    QTRY_COMPARE(sink.ShownCount(), 1);
    out.FlushBuffer();
    QVERIFY(PushPicture(out, clock, 2, 100040));
    QTest::qWait(300);
    QCOMPARE(sink.ShownCount(), 1);
    out.Step();
    QTRY_COMPARE_WITH_TIMEOUT(sink.ShownCount(), 2, 2000);
    QCOMPARE(sink.ShownPictures().at(1).time, int64_t(2));
    out.Close();
}

// The smart search asks for every picture after its first seek has shown a frame, while the
// output thread already runs: from then on late pictures are shown, not dropped.
void TestMedia::videoOutShowsAllWhenAskedWhileRunning()
{
    GlobalInfoBase reg;
    Clock* clock = reg.GetClock();
    Block anchor;
    anchor.m_Pts = 100000000; // 100 s
    clock->CorrectTimeFile(&anchor, Clock::VIDEO);
    VideoOutMem out(&reg);
    out.Open();
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    QCOMPARE(out.ThreadStart(), int(MediaStatus::THREAD_OK));
    auto pushLate = [&](int64_t t) {
        OutPicture* pic = out.GetEmptyPicture();
        QVERIFY(pic);
        pic->m_Time = t;
        int w = 16, h = 8;
        QVERIFY(out.LockPicture(pic, &w, &h, 0, 0));
        out.UnlockPicture(pic);
        pic->m_Pts = (100000 - 3000 + t) * int64_t(1000);
        pic->m_Session = clock->GetSession();
        out.Ready4Display(pic);
    };
    pushLate(0);
    QTRY_COMPARE(sink.DroppedCount(), 1);
    reg.SetDisplayAll(1);
    for (int i = 1; i <= 5; ++i)
        pushLate(i);
    QTRY_COMPARE(sink.ShownCount() + sink.DroppedCount(), 6);
    QCOMPARE(sink.DroppedCount(), 1);
    QCOMPARE(sink.ShownCount(), 5);
    out.Close();
}

void TestMedia::videoOutNetworkPauseDrops()
{
    GlobalInfoBase reg;
    reg.SetNetworkSource(true);
    VideoOutMem out(&reg);
    out.Open();
    RecordingPicSink sink;
    out.SetPicCtrl(&sink);
    out.ThreadStart();
    auto push = [&](int64_t t) {
        OutPicture* pic = out.GetEmptyPicture();
        pic->m_Time = t;
        int w = 8, h = 8;
        out.LockPicture(pic, &w, &h, 0, 0);
        out.UnlockPicture(pic);
        pic->m_Session = 1;
        out.Ready4Display(pic);
    };
    push(1);
    QTRY_COMPARE(sink.ShownCount(), 1);
    out.Pause();
    push(2);
    push(3);
    QTRY_COMPARE(sink.DroppedCount(), 2);
    out.Resume();
    push(4);
    QTRY_COMPARE(sink.ShownCount(), 2);
    out.Close();
}

using TimeList = QList<qint64>;

void TestMedia::pictureTimes_data()
{
    QTest::addColumn<bool>("decodeOrder");
    QTest::addColumn<TimeList>("sent");     // block times in the order handed to the codec
    QTest::addColumn<TimeList>("returned"); // the times pictures come back with, in display order
    QTest::addColumn<TimeList>("shown");
    QTest::newRow("presentation times with B-pictures")
        << false << TimeList{0, 120, 40, 80} << TimeList{0, 40, 80, 120} << TimeList{0, 40, 80, 120};
    // I P B B P B B: the file gives each picture the next slot in decoding order.
    QTest::newRow("decoding times put in display order")
        << true << TimeList{40, 80, 120, 160, 200, 240, 280} << TimeList{40, 120, 160, 80, 240, 280, 200}
        << TimeList{40, 80, 120, 160, 200, 240, 280};
    QTest::newRow("a time the codec never answered goes")
        << false << TimeList{0, 40, 80, 120} << TimeList{0, 80, 120} << TimeList{0, 80, 120};
    QTest::newRow("a picture without its own time takes the earliest")
        << false << TimeList{0, 40} << TimeList{-1, -1} << TimeList{0, 40};
}

void TestMedia::pictureTimes()
{
    QFETCH(bool, decodeOrder);
    QFETCH(TimeList, sent);
    QFETCH(TimeList, returned);
    QFETCH(TimeList, shown);
    PictureTimes times;
    for (qint64 t : sent)
        times.Sent(t, t * 1000 + 1, decodeOrder);
    TimeList got;
    for (qint64 t : returned) {
        PictureTimes::Entry e;
        QVERIFY(times.Take(t, &e));
        QCOMPARE(e.pts, e.time * 1000 + 1);
        got.append(e.time);
    }
    QCOMPARE(got, shown);
    QCOMPARE(times.Waiting(), 0);
}

void TestMedia::decodeFixture_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("fourcc");
    QTest::newRow("h264") << "clip_h264.h264"
                          << "h264" << QByteArray("h264");
    QTest::newRow("hevc") << "clip_hevc.hevc"
                          << "hevc" << QByteArray("hvc1");
    QTest::newRow("mjpeg") << "clip_mjpeg.mjpeg"
                           << "mjpeg" << QByteArray("MJPG");
    QTest::newRow("mpeg4") << "clip_mpeg4.m4v"
                           << "m4v" << QByteArray("mp4v");
}

void TestMedia::decodeFixture()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QByteArray, fourcc);
    const QList<QByteArray> units = SplitUnits(Fixture(file), kind);
    QCOMPARE(units.size(), 12);
    GlobalInfoBase reg;
    reg.SetNetworkSource(true);
    RecordingPicSink sink;
    {
        ES es(&reg);
        EsFormat format;
        format.Init(VIDEO_ES);
        format.codec = MakeFourCC(fourcc[0], fourcc[1], fourcc[2], fourcc[3]);
        QCOMPARE(es.CreateDecoder(format), 0);
        auto* decoder = dynamic_cast<DecoderVideoFFMpeg*>(es.GetDecoder());
        QVERIFY(decoder && !decoder->IsUsingHardware());
        decoder->GetVideoOut()->SetPicCtrl(&sink);
        QCOMPARE(decoder->GetVideoOut()->ThreadStart(), int(MediaStatus::THREAD_OK));
        for (int i = 0; i < units.size(); ++i) {
            Block* b = MakeBlock(units[i]);
            b->m_Pts = int64_t(i + 1) * 100000;
            b->m_Time = (i + 1) * 100;
            reg.GetClock()->CorrectTimeFile(b, Clock::VIDEO);
            QCOMPARE(es.SendData(b), 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(sink.ShownCount(), 12, 10000);
    }
    const QList<RecordingPicSink::Shown> shown = sink.ShownPictures();
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].size, QSize(64, 48));
        QCOMPARE(shown[i].time, int64_t(i + 1) * 100);
        QVERIFY2(IsRedish(shown[i].left), qPrintable(QString::number(shown[i].left, 16)));
        QVERIFY2(IsBlueish(shown[i].right), qPrintable(QString::number(shown[i].right, 16)));
    }
}

void TestMedia::decoderOpenFailures()
{
    GlobalInfoBase reg;
    BlockFifo queue;
    EsFormat audio;
    audio.Init(AUDIO_ES);
    audio.codec = FourCC::H264;
    DecoderVideoFFMpeg wrongCategory(&reg);
    QCOMPARE(wrongCategory.Open(audio, &queue), int(MediaStatus::DECODER_BAD_FORMAT));
    EsFormat odd;
    odd.Init(VIDEO_ES);
    odd.codec = MakeFourCC('A', 'v', 'C', '1');
    DecoderVideoFFMpeg unsupported(&reg);
    QCOMPARE(unsupported.Open(odd, &queue), int(MediaStatus::DECODER_BAD_FORMAT));
    DecoderVideoFFMpeg noClock(nullptr);
    odd.codec = FourCC::H264;
    QCOMPARE(noClock.Open(odd, &queue), int(MediaStatus::DECODER_NO_OBJECT));
    // Oversized or garbage extra data opens or fails cleanly, never overruns.
    EsFormat garbage;
    garbage.Init(VIDEO_ES);
    garbage.codec = FourCC::H264;
    garbage.extra = QByteArray(5000, '\xff');
    DecoderVideoFFMpeg withGarbage(&reg);
    const int rc = withGarbage.Open(garbage, &queue);
    QVERIFY(rc == MediaStatus::DECODER_OK || rc == MediaStatus::DECODER_FAILED);
    garbage.extra = QByteArray(2 * 1024 * 1024, 0);
    DecoderVideoFFMpeg huge(&reg);
    QCOMPARE(huge.Open(garbage, &queue), int(MediaStatus::DECODER_BAD_FORMAT));
}

void TestMedia::multipartCodecHeader_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("video");
    QTest::addColumn<int>("packetized");
    QTest::addColumn<QByteArray>("audio");
    QTest::newRow("h264 with ulaw") << "H264;PCMU" << QByteArray("h264") << 0 << QByteArray("ulaw");
    QTest::newRow("leading semicolon is all video") << ";PCMU" << QByteArray() << 1 << QByteArray();
    QTest::newRow("lower case h265") << "h265" << QByteArray("hevc") << 0 << QByteArray();
    QTest::newRow("amr wide band") << "JPEG;AMR-WB" << QByteArray("MJPG") << 1 << QByteArray("sawb");
    QTest::newRow("amr narrow band") << "JPEG;AMR" << QByteArray("MJPG") << 1 << QByteArray("samr");
    QTest::newRow("h263 1998") << "H263-1998;L16" << QByteArray("H263") << 1 << QByteArray("twos");
    QTest::newRow("mpeg4 part 2") << "MP4V-ES;PCMA" << QByteArray("mp4v") << 1 << QByteArray("alaw");
    QTest::newRow("unknown audio") << "H264;OPUS" << QByteArray("h264") << 0 << QByteArray();
}

void TestMedia::multipartCodecHeader()
{
    QFETCH(QString, header);
    QFETCH(QByteArray, video);
    QFETCH(int, packetized);
    QFETCH(QByteArray, audio);
    QString v, a;
    DemuxMF::SplitCodecHeader(header, &v, &a);
    EsFormat vf;
    const bool hasVideo = DemuxMF::VideoFormatFromToken(v, QByteArray("\x01\x02\x03", 3), 2, &vf);
    QCOMPARE(hasVideo, !video.isEmpty());
    if (hasVideo) {
        QCOMPARE(vf.codec, MakeFourCC(video[0], video[1], video[2], video[3]));
        QCOMPARE(vf.packetized, packetized);
        QCOMPARE(vf.extra.size(), (packetized == 0 || video == "mp4v") ? 2 : 0);
    }
    EsFormat af;
    const bool hasAudio = !a.isEmpty() && DemuxMF::AudioFormatFromToken(a, QByteArray(), 0, vf.codec, &af);
    QCOMPARE(hasAudio, !audio.isEmpty());
    if (hasAudio)
        QCOMPARE(af.codec, MakeFourCC(audio[0], audio[1], audio[2], audio[3]));
}

void TestMedia::multipartAudioConfig_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("extra");
    QTest::newRow("aac config after the text")
        << "MPEG4-GENERIC" << QByteArray("1|16000|\x12\x08\x56\xe5", 12) << 12 << 1 << 16000 << 4;
    QTest::newRow("declared size beyond the data")
        << "MPEG4-GENERIC" << QByteArray("2|8000|\x11", 8) << 500 << 2 << 8000 << 1;
    // G.711 that names no layout is telephone audio: mono at 8000 Hz.
    QTest::newRow("mu-law with sample rate 0") << "PCMU" << QByteArray("1|0|") << 4 << 1 << 8000 << 0;
    QTest::newRow("g726 at 32k") << "G726" << QByteArray("1|8000|32") << 9 << 1 << 8000 << 0;
    QTest::newRow("a-law without separators") << "PCMA" << QByteArray("garbage") << 7 << 1 << 8000 << 0;
    QTest::newRow("mu-law naming its layout") << "PCMU" << QByteArray("2|16000|") << 8 << 2 << 16000 << 0;
    QTest::newRow("speex without configuration") << "SPEEX" << QByteArray() << 0 << 0 << 0 << 0;
}

void TestMedia::multipartAudioConfig()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, config);
    QFETCH(int, size);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(int, extra);
    EsFormat f;
    QVERIFY(DemuxMF::AudioFormatFromToken(token, config, size, 0, &f));
    QCOMPARE(f.audio.channels, channels);
    QCOMPARE(f.audio.sampleRate, rate);
    QCOMPARE(f.extra.size(), extra);
    if (token == QLatin1String("G726"))
        QCOMPARE(f.audio.bitsPerSample, 4);
}

void TestMedia::agentPlaysLiveStream()
{
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=30&_sid=abc")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QCOMPARE(status.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_PLAYING), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 20, 15000);
    const RecordingPicSink::Shown first = sink.ShownPictures().at(0);
    QCOMPARE(first.size, QSize(64, 48));
    QVERIFY(IsRedish(first.left));
    QVERIFY(IsBlueish(first.right));
    QVERIFY(agent.GetRegistry()->IsNetworkSource());
    QCOMPARE(agent.SetCurTimeMS(1000), int(AgentResult::FAILED)); // a live stream has no length
    // The stream's mu-law parts open an audio output once their decoder runs.
    QTRY_COMPARE_WITH_TIMEOUT(agent.SetVolume(50), int(AgentResult::OK), 10000);
    QCOMPARE(agent.Play(0, 0), 0); // already playing: nothing changes
    QCOMPARE(agent.Pause(), 0);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PAUSED));
    QCOMPARE(agent.Play(0, 0), 0);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    QCOMPARE(agent.CheckStsDone(), 0);
    QCOMPARE(agent.Stop(), 0);
    QTRY_COMPARE(agent.GetStatus(), int(MAGENT_STOPPED));
    QList<int> seen;
    for (const QList<QVariant>& args : status)
        seen.append(int(args.at(0).value<MAGENT_STS>()));
    QCOMPARE(seen.first(), int(MAGENT_PLAYING));
    QVERIFY(seen.contains(int(MAGENT_PAUSED)));
    QCOMPARE(seen.last(), int(MAGENT_STOPPED));
    QVERIFY(!seen.contains(int(MAGENT_STOPPING)));
}

void TestMedia::agentRecoversTruncatedBody()
{
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&pace=1&fps=50&truncate=8&once=trunc1")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    // The cut part is lost, the reader connects again and pictures keep coming.
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 20, 15000);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    agent.Stop();
}

void TestMedia::agentStopsOnDroppedConnection()
{
    RecordingPicSink sink;
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=50&drop=10&once=drop1")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 15000);
    QVERIFY(sink.ShownCount() > 0);
    // A new play connects again and plays on.
    const int before = sink.ShownCount();
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= before + 10, 15000);
    agent.Stop();
}

void TestMedia::agentStopsWhenNothingAccepts_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("http error status") << "status=404";
    QTest::newRow("unmatched video codec") << "codec=;PCMU";
    QTest::newRow("parts without content type") << "notype=1";
    QTest::newRow("unknown fixture") << "file=none.h264";
}

void TestMedia::agentStopsWhenNothingAccepts()
{
    QFETCH(QString, query);
    MediaAgent agent;
    QSignalSpy status(&agent, &MediaAgent::StatusChanged);
    agent.SetMediaURL(LiveUrl(query), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 15000);
    QCOMPARE(status.last().at(0).value<MAGENT_STS>(), MAGENT_STOPPED);
}

void TestMedia::agentHostileStream_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("plays");
    QTest::newRow("extra size beyond its buffer") << "extrasize=5000" << true;
    QTest::newRow("content length beyond limit") << "length=4000000000" << false;
    QTest::newRow("content length larger than body") << "length=100000&loops=1" << false;
    QTest::newRow("parts without length") << "nolength=1" << true;
    QTest::newRow("chunked transfer") << "chunked=1" << true;
    QTest::newRow("boundary word with dashes") << "boundary=tarn-media-x" << true;
}

void TestMedia::agentHostileStream()
{
    QFETCH(QString, query);
    QFETCH(bool, plays);
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=50&") + query), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    if (plays) {
        QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 10, 15000);
        agent.Stop();
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 20000);
    }
}

void TestMedia::liveG711AudioDecodes_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QByteArray>("audioCodec");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("rate");
    QTest::newRow("mu-law without configuration") << "codec=H264;PCMU" << QByteArray("ulaw") << 1 << 8000;
    QTest::newRow("a-law without configuration") << "codec=H264;PCMA" << QByteArray("alaw") << 1 << 8000;
    QTest::newRow("mu-law naming its layout")
        << "codec=H264;PCMU&adoconfig=2|16000|" << QByteArray("ulaw") << 2 << 16000;
    QTest::newRow("a-law naming its channels only")
        << "codec=H264;PCMA&adoconfig=2|" << QByteArray("alaw") << 2 << 8000;
}

// The live stream interleaves 160-byte G.711 parts with its pictures, most often with no
// audio configuration: the audio is then mono at 8000 Hz, its decoder opens, decoded
// samples reach the audio output in that layout, and the pictures play on.
void TestMedia::liveG711AudioDecodes()
{
    QFETCH(QString, query);
    QFETCH(QByteArray, audioCodec);
    QFETCH(int, channels);
    QFETCH(int, rate);
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264.h264&fps=50&audio=1&") + query), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 15, 15000);
    QCOMPARE(agent.GetStatus(), int(MAGENT_PLAYING));
    auto* demux = dynamic_cast<DemuxMF*>(agent.GetRegistry()->GetModule(MOD_DEMUX));
    QVERIFY(demux);
    QCOMPARE(demux->GetAudioFormat().category, AUDIO_ES);
    QCOMPARE(demux->GetAudioFormat().codec, MakeFourCC(audioCodec[0], audioCodec[1], audioCodec[2], audioCodec[3]));
    QCOMPARE(demux->GetAudioFormat().audio.channels, channels);
    QCOMPARE(demux->GetAudioFormat().audio.sampleRate, rate);
    QVERIFY(demux->GetAudioES());
    QVERIFY(demux->GetVideoES());
    QVERIFY(agent.GetRegistry()->GetModule(MOD_DECODER_AUDIO));
    QVERIFY(!log.Text().contains(QStringLiteral("Failed to create Audio Decoder object")));
    auto* out = dynamic_cast<AudioOutBase*>(agent.GetRegistry()->GetModule(MOD_AUDIO_OUT));
    QVERIFY(out);
    QTRY_COMPARE_WITH_TIMEOUT(out->GetFormat().channelCount(), channels, 10000);
    QCOMPARE(out->GetFormat().sampleRate(), rate);
    agent.Stop();
}

namespace {
// An HTTPS test server whose self-signed certificate the operator accepted at login:
// the login record names it as the login host, with a session and that certificate
// (cleared again at the end), and the forced logouts asked for meanwhile are counted.
class HttpsLoginFixture
{
public:
    explicit HttpsLoginFixture(const QString& sessionId) : server(UlvoTestServer::Scheme::Https), m_SessionId(sessionId)
    {
        QObject::connect(UlvoSslChangeWatch::Instance(), &UlvoSslChangeWatch::SigLogoutRequired, &m_Context,
                         [this] { ++logouts; });
    }
    ~HttpsLoginFixture() { GlobalStore::GetLoginInfo()->Reset(); }

    bool Start()
    {
        if (!server.Start())
            return false;
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        login->SetLoginData(QStringLiteral("127.0.0.1"), server.Port(), QStringLiteral("admin"), QString(), true);
        login->SetSessionId(m_SessionId);
        login->SetSslCert(QSslCertificate(server.CertificatePem()));
        login->SetUserLoggedIn(true);
        return true;
    }
    QString LiveUrl() const { return server.BaseUrl() + QStringLiteral("/media/live?file=clip_h264.h264&fps=50"); }
    int LiveRequests() { return server.Requests(QString(), QString(), QStringLiteral("/media/live")).size(); }

    UlvoTestServer server;
    int logouts = 0;

private:
    QString m_SessionId;
    QObject m_Context;
};
} // namespace

// The login host presents the self-signed certificate accepted at login: the stream
// plays and every request carries the session cookie. Then the server's certificate
// changes while the stream plays: the stream ends, and the next connections refuse the
// new certificate and ask for the logout, once however many players try.
void TestMedia::loginHostCertificateAndCookie()
{
    HttpsLoginFixture https(QStringLiteral("media-sid-1"));
    QVERIFY2(https.Start(), https.server.ErrorText());
    RecordingPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    agent.SetMediaURL(https.LiveUrl(), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 10, 15000);
    const QJsonArray requests = https.server.Requests(QString(), QString(), QStringLiteral("/media/live"));
    QVERIFY(!requests.isEmpty());
    for (const QJsonValue& r : requests)
        QCOMPARE(r.toObject().value(QStringLiteral("cookies")).toObject().value(QStringLiteral("id")).toString(),
                 QStringLiteral("media-sid-1"));
    QCoreApplication::processEvents();
    QCOMPARE(https.logouts, 0);

    QVERIFY(https.server.SwapCertificate());
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 20000);
    MediaAgent second;
    second.SetMediaURL(https.LiveUrl(), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QCOMPARE(second.Play(0, 0), 0);
    QTRY_COMPARE_WITH_TIMEOUT(agent.GetStatus(), int(MAGENT_STOPPED), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(second.GetStatus(), int(MAGENT_STOPPED), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(https.logouts, 1, 5000);
    QTest::qWait(200);
    QCOMPARE(https.logouts, 1);
    // The refused handshakes never reached the request.
    QCOMPARE(https.LiveRequests(), requests.size());
}

namespace {
// A picture sink on a slow decoder thread: each lock takes a few milliseconds, so a
// stream served as fast as the socket goes fills the live queue.
class SlowPicSink : public RecordingPicSink
{
public:
    int PicLock(uint8_t** data, int* stride, int width, int height, int waitMs, double rx, double ry,
                int64_t timeMs) override
    {
        QThread::msleep(8);
        return RecordingPicSink::PicLock(data, stride, width, height, waitMs, rx, ry, timeMs);
    }
};
} // namespace

// x264 without access unit delimiters: the parameter sets open the key pictures with
// four-byte start codes, everything else has three-byte ones. Served faster than the
// decoder goes, the full queue drops to the next key picture; every picture that is
// shown decodes cleanly, and the only gaps end at key pictures.
void TestMedia::fullLiveQueueDropsWholePictures()
{
    UlvoTestLog log(DebugLogger::DECODER, DebugLogger::LOG_ERROR);
    DebugLogger::Instance()->SetLevel(DebugLogger::PERFORMANCE, DebugLogger::LOG_DEBUG2);
    SlowPicSink sink;
    MediaAgent agent;
    agent.SetPicCtrl(&sink);
    // 50 pictures per second of stream time: picture n carries the time 1000 + 20 n ms.
    agent.SetMediaURL(LiveUrl(QStringLiteral("file=clip_h264_noaud.h264&fps=50&pace=0&audio=0")), 0);
    QCOMPARE(agent.Play(0, 0), 0);
    QTRY_VERIFY_WITH_TIMEOUT(sink.ShownCount() >= 60 && log.Text().contains(QStringLiteral("Demux DropImage")), 30000);
    agent.Stop();
    DebugLogger::Instance()->SetLevel(DebugLogger::PERFORMANCE, DebugLogger::LOG_NOTICE);
    QVERIFY2(!log.Text().contains(QStringLiteral("decode error")), qPrintable(log.Text()));
    const QList<RecordingPicSink::Shown> shown = sink.ShownPictures();
    int64_t previous = -1;
    int gaps = 0;
    for (const RecordingPicSink::Shown& pic : shown) {
        QVERIFY(IsRedish(pic.left) && IsBlueish(pic.right));
        const int64_t n = (pic.time - 1000) / 20;
        QVERIFY2(n > previous, qPrintable(QStringLiteral("picture %1 after %2").arg(n).arg(previous)));
        if (previous >= 0 && n != previous + 1) {
            ++gaps;
            // A key picture every 6 pictures.
            QVERIFY2(n % 6 == 0, qPrintable(QStringLiteral("gap from %1 to %2").arg(previous).arg(n)));
        }
        previous = n;
    }
    QVERIFY(gaps > 0);
}

void TestMedia::audioBufferPoolHandsOutEightBuffers()
{
    AudioBufferPool pool;
    QVERIFY(pool.GetBlock());
    QCOMPARE(pool.FreeCount(), 8);
    QList<uint8_t*> taken;
    for (int i = 0; i < AudioBufferPool::BUFFER_COUNT; ++i)
        taken.append(pool.Take());
    for (int i = 0; i < taken.size(); ++i)
        QCOMPARE(taken.at(i) - pool.GetBlock(), ptrdiff_t(i) * 192000);
    QCOMPARE(pool.FreeCount(), 0);
    // The whole buffer is writable: the last one ends exactly at the block's end.
    std::memset(taken.last(), 0x5a, AudioBufferPool::BUFFER_SIZE);
    for (uint8_t* b : taken)
        QVERIFY(pool.Return(b));
    QCOMPARE(pool.FreeCount(), 8);
    QVERIFY(AudioBufferPool::Instance() && AudioBufferPool::Instance()->GetBlock());
}

void TestMedia::audioBufferPoolNinthTakerWaits()
{
    AudioBufferPool pool;
    QList<uint8_t*> taken;
    for (int i = 0; i < AudioBufferPool::BUFFER_COUNT; ++i)
        taken.append(pool.Take());
    std::atomic<uint8_t*> ninth{nullptr};
    QFuture<void> waiter = QtConcurrent::run([&] { ninth = pool.Take(); });
    QTest::qWait(100);
    QVERIFY(!waiter.isFinished());
    QVERIFY(pool.Return(taken.at(3)));
    QTRY_VERIFY_WITH_TIMEOUT(waiter.isFinished(), 5000);
    QCOMPARE(ninth.load(), taken.at(3));
    QCOMPARE(pool.FreeCount(), 0);
    for (int i = 0; i < taken.size(); ++i)
        pool.Return(i == 3 ? ninth.load() : taken.at(i));
    QCOMPARE(pool.FreeCount(), 8);
}

void TestMedia::audioBufferPoolRefusesForeignAndDoubleReturn()
{
    AudioBufferPool pool;
    uint8_t* b = pool.Take();
    QVERIFY(pool.Return(b));
    QVERIFY(!pool.Return(b));     // already free: two decoders would share it
    QVERIFY(!pool.Return(b + 1)); // inside a buffer, not its start
    uint8_t foreign[16];
    QVERIFY(!pool.Return(foreign));
    QVERIFY(!pool.Return(nullptr));
    QCOMPARE(pool.FreeCount(), 8);
}

int RunMediaCoreTests(int argc, char** argv)
{
    TestMedia test;
    return RunTestObject(&test, argc, argv);
}

#include "TestMedia.moc"
