// Recorded box streams over HTTP from the test server.
#include "UlvoTestRunner.h"
#include "RecordingPicSink.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/src/DemuxMpegFile.h"
#include "media/src/FourCC.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MpegFileFetch.h"
#include <QJsonArray>
#include <QtTest>

class TestRecorded : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(m_Server.Start(), m_Server.ErrorText()); }
    void AvcConfigLength_data();
    void AvcConfigLength();
    void PlaysEveryBoxAndStartsOver();
    void UnknownBoxEndsTheSearch_data();
    void UnknownBoxEndsTheSearch();
    void NotHttpIsNotMine();

private:
    QString BoxUrl(const QString& query) const
    {
        return m_Server.BaseUrl() + QStringLiteral("/media/boxstream?") + query;
    }
    UlvoTestServer m_Server;
};

namespace {
QByteArray AvcC(int spsLength, int ppsLength)
{
    QByteArray r("\x01\x4D\x40\x1E\xFF\xE1", 6);
    r.append(char(spsLength >> 8)).append(char(spsLength & 0xFF)).append(QByteArray(spsLength, '\x67'));
    r.append('\x01');
    r.append(char(ppsLength >> 8)).append(char(ppsLength & 0xFF)).append(QByteArray(ppsLength, '\x68'));
    return r;
}
} // namespace

void TestRecorded::AvcConfigLength_data()
{
    QTest::addColumn<QByteArray>("moov");
    QTest::addColumn<int>("size");
    const QByteArray before("stsd....avc1....avcC", 20);
    QTest::newRow("small sets") << before + AvcC(20, 4) + QByteArray("btrt") << 6 + 2 + 20 + 1 + 2 + 4;
    QTest::newRow("SPS over 255 bytes counts whole") << before + AvcC(300, 4) << 6 + 2 + 300 + 1 + 2 + 4;
    QTest::newRow("record past the movie box") << before + AvcC(20, 4).left(25) << 0;
    QTest::newRow("no record") << QByteArray("moov without it") << 0;
}

void TestRecorded::AvcConfigLength()
{
    QFETCH(QByteArray, moov);
    QFETCH(int, size);
    QCOMPARE(MpegFileFetch::FindAvcConfig(moov).size(), size);
}

void TestRecorded::PlaysEveryBoxAndStartsOver()
{
    GlobalInfoBase registry;
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    DemuxMpegFile demux(BoxUrl(QStringLiteral("file=clip_boxstream.mp4")), &registry);
    const int rc = demux.Open();
    QVERIFY2(rc == MediaStatus::DEMUX_OK, qPrintable(log.Text()));
    QVERIFY(log.Text().contains(QLatin1String("Found avcc extra data. Size")));
    QCOMPARE(demux.GetVideoFormat().codec, FourCC::AVC1);
    QVERIFY(demux.GetVideoFormat().extra.size() > 11);
    QCOMPARE(uint8_t(demux.GetVideoFormat().extra[0]), uint8_t(1));
    QVERIFY(registry.IsNetworkSource());
    // 25 pictures: the first went out in Open; then 24 more and the end of the body.
    for (int i = 0; i < 24; ++i)
        QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK));
    QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK)); // nothing: the body ended
    const QJsonArray before = m_Server.Requests(QString(), QString(), QStringLiteral("/media/boxstream"));
    QCOMPARE(demux.Demux(), int(MediaStatus::DEMUX_OK)); // connects again
    QCOMPARE(m_Server.Requests(QString(), QString(), QStringLiteral("/media/boxstream")).size(), before.size() + 1);
}

void TestRecorded::UnknownBoxEndsTheSearch_data()
{
    QTest::addColumn<QString>("query");
    QTest::newRow("free box after the movie") << "file=clip_boxstream.mp4&junk=free";
    QTest::newRow("uuid box after the movie") << "file=clip_boxstream.mp4&junk=uuid";
    QTest::newRow("body cut inside the movie") << "file=clip_boxstream.mp4&cut=200";
    QTest::newRow("not found") << "file=nothing.mp4";
}

void TestRecorded::UnknownBoxEndsTheSearch()
{
    QFETCH(QString, query);
    GlobalInfoBase registry;
    DemuxMpegFile demux(BoxUrl(query), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_ERROR));
}

void TestRecorded::NotHttpIsNotMine()
{
    GlobalInfoBase registry;
    DemuxMpegFile demux(QStringLiteral("rtsp://127.0.0.1/x"), &registry);
    QCOMPARE(demux.Open(), int(MediaStatus::DEMUX_NO_MODULE));
}

int RunRecordedTests(int argc, char** argv)
{
    TestRecorded test;
    return RunTestObject(&test, argc, argv);
}

#include "TestRecorded.moc"
