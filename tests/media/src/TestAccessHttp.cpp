// The HTTP byte source and the file request under it, against the test server's
// /media/file route (byte i of a body is i % 251).
#include "UlvoTestRunner.h"
#include "MediaFixtures.h"
#include "UlvoTestServer.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/src/AccessHttp.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/Stream.h"
#include "media/common_lib/src/UrlInfo.h"
#include <QJsonArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QtTest>
#include <thread>

namespace {
// The bytes the route serves from offset on.
QByteArray Served(int from, int count)
{
    QByteArray out;
    for (int i = from; i < from + count; ++i)
        out.append(char(i % 251));
    return out;
}

QString Header(const QJsonValue& request, const QString& name)
{
    return request.toObject().value(QStringLiteral("headers")).toObject().value(name).toString();
}
// The hostile route holds its connection 20 s: a wait that ends well before that ended by the
// client's own time-out, however loaded the machine. The figure is a freeze detector, far above
// the 2 s time-out and any loaded run, far under the hold.
constexpr qint64 kEndedBeforeTheHoldMs = 12000;
} // namespace

class TestAccessHttp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void openNeedsLength_data();
    void openNeedsLength();
    void readsAndSeeksByRange();
    void fileRequestAsksFromOffset_data();
    void fileRequestAsksFromOffset();
    void seekTakesOnlyItsRange_data();
    void seekTakesOnlyItsRange();
    void contentRangeStart_data();
    void contentRangeStart();
    void slowServerMeetsTheTimeOut_data();
    void slowServerMeetsTheTimeOut();
    void abortHoldsForLaterConnections();
    void readsPastWhatItReadsAhead();
    void arrivedReadTakesWhatCame_data();
    void arrivedReadTakesWhatCame();
    void arrivedReadEnds_data();
    void arrivedReadEnds();
    void streamGetsEveryByteAcrossRefills_data();
    void streamGetsEveryByteAcrossRefills();
    void streamSeekWaitsOnlyForItsBytes();
    void abortEndsAWaitingRefill();

private:
    QString FileUrl(const QString& query) const { return m_Server.BaseUrl() + QStringLiteral("/media/file?") + query; }
    QString HostileUrl(const QString& query) const
    {
        return m_Server.BaseUrl() + QStringLiteral("/media/hostile?file=clip_bframes.mp4&") + query;
    }
    QJsonArray FileRequests() { return FileRequestsOn(QStringLiteral("/media/file")); }
    QJsonArray FileRequestsOn(const QString& path) { return m_Server.Requests(QString(), QString(), path); }

    UlvoTestServer m_Server;
};

void TestAccessHttp::initTestCase()
{
    InitMediaEngine();
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
}

void TestAccessHttp::init()
{
    QVERIFY(m_Server.Reset());
}

void TestAccessHttp::openNeedsLength_data()
{
    QTest::addColumn<QString>("url"); // query of /media/file, or a whole address
    QTest::addColumn<int>("result");
    QTest::addColumn<qint64>("size");
    QTest::newRow("length given") << "size=1000" << int(MediaStatus::ACCESS_OK) << qint64(1000);
    QTest::newRow("empty file") << "size=0" << int(MediaStatus::ACCESS_OK) << qint64(0);
    QTest::newRow("chunked without length") << "nolength=1" << int(MediaStatus::ACCESS_FAILED) << qint64(0);
    QTest::newRow("error status") << "status=404" << int(MediaStatus::ACCESS_FAILED) << qint64(0);
    QTest::newRow("not http") << "rtsp://127.0.0.1:1/media/file" << int(MediaStatus::ACCESS_NOT_HTTP) << qint64(0);
}

// The size comes from Content-Length and nothing else; the source can seek, not cheaply.
void TestAccessHttp::openNeedsLength()
{
    QFETCH(QString, url);
    QFETCH(int, result);
    QFETCH(qint64, size);
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(url.contains(QLatin1String("://")) ? url : FileUrl(url)), result);
    QCOMPARE(access.HasState(AccessBase::STATE_OPENED), result == MediaStatus::ACCESS_OK);
    if (result != MediaStatus::ACCESS_OK)
        return;
    QCOMPARE(access.GetSize(), size);
    QVERIFY(access.HasCapability(AccessBase::CAN_SEEK));
    QVERIFY(!access.HasCapability(AccessBase::CAN_FASTSEEK));
    QVERIFY(access.IsReady());
}

// Reads go on from where the last one ended, each seek asks for a new range, the
// session of the address travels as a cookie, and a seek the server refuses (past the
// end) fails instead of handing its error page on as file bytes.
void TestAccessHttp::readsAndSeeksByRange()
{
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(FileUrl(QStringLiteral("size=1000&_sid=media-sid"))), int(MediaStatus::ACCESS_OK));
    QByteArray buffer(400, '\0');
    auto read = [&](int length) {
        const int64_t n = access.Read(reinterpret_cast<uint8_t*>(buffer.data()), length);
        return buffer.left(int(n));
    };
    QCOMPARE(read(400), Served(0, 400));
    QCOMPARE(read(100), Served(400, 100));
    QCOMPARE(access.GetPos(), qint64(500));

    QCOMPARE(access.Seek(700), int(MediaStatus::ACCESS_OK));
    QVERIFY(access.HasCapability(AccessBase::CAN_FASTSEEK));
    QCOMPARE(read(400), Served(700, 300)); // the body ends at the file's end
    QCOMPARE(access.GetPos(), qint64(1000));
    QCOMPARE(read(10), QByteArray());
    QVERIFY(access.HasState(AccessBase::STATE_EOF));

    QCOMPARE(access.Seek(100), int(MediaStatus::ACCESS_OK));
    QVERIFY(!access.HasState(AccessBase::STATE_EOF));
    QCOMPARE(read(50), Served(100, 50));

    QCOMPARE(access.Seek(1000), int(MediaStatus::ACCESS_SEEK_FAILED));
    QCOMPARE(read(50), QByteArray());

    const QJsonArray requests = FileRequests();
    QCOMPARE(requests.size(), 4);
    const QStringList ranges{"bytes=0-", "bytes=700-", "bytes=100-", "bytes=1000-"};
    for (int i = 0; i < requests.size(); ++i) {
        QCOMPARE(Header(requests.at(i), QStringLiteral("Range")), ranges.at(i));
        QCOMPARE(requests.at(i)
                     .toObject()
                     .value(QStringLiteral("cookies"))
                     .toObject()
                     .value(QStringLiteral("id"))
                     .toString(),
                 QStringLiteral("media-sid"));
        QVERIFY(!requests.at(i).toObject().value(QStringLiteral("query")).toString().contains(QLatin1String("_sid")));
    }
}

void TestAccessHttp::fileRequestAsksFromOffset_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<qulonglong>("offset");
    QTest::addColumn<int>("result"); // GetResponseStatus
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("from the start") << "size=600" << qulonglong(0) << int(TqHttpClient::OK) << 206 << Served(0, 600);
    QTest::newRow("last byte") << "size=600" << qulonglong(599) << int(TqHttpClient::OK) << 206 << Served(599, 1);
    QTest::newRow("beyond 4 GiB") << "size=600" << qulonglong(5000000000ULL) << int(TqHttpClient::BAD_STATUS) << 416
                                  << QByteArray();
    QTest::newRow("server ignores ranges")
        << "size=600&ranges=0" << qulonglong(300) << int(TqHttpClient::OK) << 200 << Served(0, 600);
    QTest::newRow("missing file") << "status=404" << qulonglong(0) << int(TqHttpClient::BAD_STATUS) << 404
                                  << QByteArray();
}

// One GET per request: a fresh connection, the range from the offset on, the host and
// "Connection: close"; the status line and head are read before it returns.
void TestAccessHttp::fileRequestAsksFromOffset()
{
    QFETCH(QString, query);
    QFETCH(qulonglong, offset);
    QFETCH(int, result);
    QFETCH(int, httpStatus);
    QFETCH(QByteArray, body);
    UrlInfo info;
    ParseUrl(&info, FileUrl(query), true);
    TqHttpClient client(info, 5, false);
    QCOMPARE(client.SendFileRequest(offset), int(TqHttpClient::OK));
    int status = 0;
    QCOMPARE(client.GetResponseStatus(&status), result);
    QCOMPARE(status, httpStatus);
    if (!body.isEmpty()) {
        QByteArray got(body.size() + 16, '\0');
        QCOMPARE(client.ReadContentData(got.data(), got.size()), body.size());
        QCOMPARE(got.left(body.size()), body);
    }
    const QJsonArray requests = FileRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(Header(requests.at(0), QStringLiteral("Range")), QStringLiteral("bytes=%1-").arg(offset));
    QCOMPARE(Header(requests.at(0), QStringLiteral("Connection")), QStringLiteral("close"));
    QCOMPARE(Header(requests.at(0), QStringLiteral("Host")), QStringLiteral("127.0.0.1"));
}

void TestAccessHttp::seekTakesOnlyItsRange_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("result");
    QTest::newRow("correct 206") << "plain" << int(MediaStatus::ACCESS_OK);
    QTest::newRow("200 with the whole file skips to the position") << "ignore_range" << int(MediaStatus::ACCESS_OK);
    QTest::newRow("206 for another start fails") << "wrong_range" << int(MediaStatus::ACCESS_SEEK_FAILED);
    QTest::newRow("206 without Content-Range fails") << "no_range" << int(MediaStatus::ACCESS_SEEK_FAILED);
    QTest::newRow("206 whose body starts at byte 0 fails") << "range_from_0" << int(MediaStatus::ACCESS_SEEK_FAILED);
    QTest::newRow("206 whose body starts 4 KiB late fails")
        << "range_late&late=1000" << int(MediaStatus::ACCESS_SEEK_FAILED);
}

// A seek hands on bytes only from the asked position: a 206 must say it starts there, a
// whole-file 200 is read up to it. Anything else fails the seek, marks the source as
// broken off, and nothing of that answer is ever read as file data.
void TestAccessHttp::seekTakesOnlyItsRange()
{
    QFETCH(QString, caseName);
    QFETCH(int, result);
    const QByteArray file = MediaFixture(QStringLiteral("clip_bframes.mp4"));
    QVERIFY(file.size() > 4000);
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(HostileUrl(QStringLiteral("case=") + caseName)), int(MediaStatus::ACCESS_OK));
    QCOMPARE(access.GetSize(), qint64(file.size()));
    QCOMPARE(access.Seek(3000), result);
    QByteArray buffer(200, '\0');
    const int64_t n = access.Read(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size());
    if (result == MediaStatus::ACCESS_OK) {
        QCOMPARE(buffer.left(int(n)), file.mid(3000, 200));
        QCOMPARE(access.GetPos(), qint64(3200));
        QVERIFY(!access.HasState(AccessBase::STATE_FAILED));
    } else {
        QCOMPARE(n, int64_t(0));
        QVERIFY(access.HasState(AccessBase::STATE_FAILED));
    }
}

void TestAccessHttp::contentRangeStart_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("length");
    QTest::newRow("range") << QByteArray("bytes 100-999/1000") << qint64(100) << qint64(900);
    QTest::newRow("from 0, length unknown") << QByteArray("bytes 0-99/*") << qint64(0) << qint64(100);
    QTest::newRow("beyond 4 GiB") << QByteArray("bytes 5000000000-5000000009/5000000010") << qint64(5000000000LL)
                                  << qint64(10);
    QTest::newRow("one byte") << QByteArray("bytes 7-7/8") << qint64(7) << qint64(1);
    QTest::newRow("last before first") << QByteArray("bytes 9-5/10") << qint64(9) << qint64(-1);
    QTest::newRow("no last byte") << QByteArray("bytes 5-/10") << qint64(5) << qint64(-1);
    QTest::newRow("unsatisfied") << QByteArray("bytes */1000") << qint64(-1) << qint64(-1);
    QTest::newRow("another unit") << QByteArray("items 1-2/3") << qint64(-1) << qint64(-1);
    QTest::newRow("negative") << QByteArray("bytes -5-9/10") << qint64(-1) << qint64(-1);
    QTest::newRow("empty") << QByteArray() << qint64(-1) << qint64(-1);
}

// A 206's Content-Range gives where its body starts and how many bytes it must hold.
void TestAccessHttp::contentRangeStart()
{
    QFETCH(QByteArray, value);
    QFETCH(qint64, start);
    QFETCH(qint64, length);
    QCOMPARE(TqHttpClient::RangeStart(value), start);
    QCOMPARE(TqHttpClient::RangeLength(value), length);
}

void TestAccessHttp::slowServerMeetsTheTimeOut_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<bool>("sent");    // the request and its head came through
    QTest::addColumn<int>("maxBytes"); // what a read of the body may return at most
    QTest::newRow("head one byte a second") << "trickle_head" << false << 0;
    QTest::newRow("body one byte a second") << "trickle" << true << 8;
    QTest::newRow("silent after the head") << "silent" << true << 0;
}

// Every request and every read ends within its time-out in all, also while the server
// keeps sending a byte now and then: the wait is not started over by each byte.
void TestAccessHttp::slowServerMeetsTheTimeOut()
{
    QFETCH(QString, caseName);
    QFETCH(bool, sent);
    QFETCH(int, maxBytes);
    UrlInfo info;
    ParseUrl(&info, HostileUrl(QStringLiteral("hold=20&case=") + caseName), true);
    TqHttpClient client(info, 2, false);
    QElapsedTimer clock;
    clock.start();
    client.SendFileRequest(0);
    int status = 0;
    QCOMPARE(client.GetResponseStatus(&status) == TqHttpClient::OK, sent);
    QVERIFY2(clock.elapsed() < kEndedBeforeTheHoldMs, qPrintable(QString::number(clock.elapsed())));
    if (!sent)
        return;
    clock.restart();
    QByteArray body(1000, '\0');
    const int n = client.ReadContentData(body.data(), body.size());
    // At least the time-out; the bytes that came meanwhile (one a second) say it was not
    // started over by each of them.
    QVERIFY2(clock.elapsed() >= 1500 && clock.elapsed() < kEndedBeforeTheHoldMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(n <= maxBytes, qPrintable(QString::number(n)));
}

// An abort that comes while no connection is open (between the requests of an open)
// still holds: the next request gives up at once instead of connecting.
void TestAccessHttp::abortHoldsForLaterConnections()
{
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    access.Abort();
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(access.Open(HostileUrl(QStringLiteral("case=silent&hold=20"))), int(MediaStatus::ACCESS_FAILED));
    // Gave up without asking the server, so without waiting for its silence.
    QVERIFY(FileRequestsOn(QStringLiteral("/media/hostile")).isEmpty());
    QVERIFY2(clock.elapsed() < kEndedBeforeTheHoldMs, qPrintable(QString::number(clock.elapsed())));
}

// The connection reads only a bounded piece ahead of the reader. A read of many times
// that piece still gets every byte in order once the events of the reading thread have
// run (the demux thread runs its own between steps), and a seek afterwards reads its range.
void TestAccessHttp::readsPastWhatItReadsAhead()
{
    const int ahead = int(AccessHttp::READ_AHEAD_BYTES);
    const int size = 3 * ahead + 1000;
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(FileUrl(QStringLiteral("size=%1").arg(size))), int(MediaStatus::ACCESS_OK));
    QByteArray buffer(size, '\0');
    QCOMPARE(access.Read(reinterpret_cast<uint8_t*>(buffer.data()), 1000), int64_t(1000));
    QCOMPARE(buffer.left(1000), Served(0, 1000));
    QElapsedTimer spin;
    spin.start();
    while (spin.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

    const int rest = size - 1000;
    QCOMPARE(access.Read(reinterpret_cast<uint8_t*>(buffer.data()), rest), int64_t(rest));
    QVERIFY(buffer.left(rest) == Served(1000, rest));
    QCOMPARE(access.GetPos(), qint64(size));

    QCOMPARE(access.Seek(ahead + 7), int(MediaStatus::ACCESS_OK));
    QCOMPARE(access.Read(reinterpret_cast<uint8_t*>(buffer.data()), 2 * ahead), int64_t(2 * ahead));
    QVERIFY(buffer.left(2 * ahead) == Served(ahead + 7, 2 * ahead));
}

void TestAccessHttp::arrivedReadTakesWhatCame_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("firstMin"); // what the first read returns at least and at most
    QTest::addColumn<int>("firstMax");
    QTest::newRow("one byte asked, one piece there") << "size=20000&piece=4000&pause=400" << 1 << 1 << 4000;
    QTest::newRow("more than a piece asked waits for the next")
        << "size=20000&piece=4000&pause=400" << 6000 << 6000 << 8000;
    QTest::newRow("chunked body") << "size=20000&piece=4000&pause=400&nolength=1" << 1 << 1 << 4000;
    QTest::newRow("chunked, more than a chunk asked")
        << "size=20000&piece=4000&pause=400&nolength=1" << 6000 << 6000 << 8000;
}

// The server sends its body in pieces with pauses between them: a read returns once the
// bytes it needs have come, with what else has arrived, not waiting for the pause; later
// reads get the rest, every byte in order.
void TestAccessHttp::arrivedReadTakesWhatCame()
{
    QFETCH(QString, query);
    QFETCH(int, least);
    QFETCH(int, firstMin);
    QFETCH(int, firstMax);
    UrlInfo info;
    ParseUrl(&info, FileUrl(query), true);
    TqHttpClient client(info, 10, false);
    QCOMPARE(client.SendFileRequest(0), int(TqHttpClient::OK));
    int status = 0;
    QCOMPARE(client.GetResponseStatus(&status), int(TqHttpClient::OK));
    QByteArray body(20000, '\0');
    const int first = client.ReadContentArrived(body.data(), least, body.size());
    QVERIFY2(first >= firstMin && first <= firstMax, qPrintable(QString::number(first)));
    int got = first;
    int reads = 1;
    while (got < body.size() && reads < 100) {
        const int n = client.ReadContentArrived(body.data() + got, 1, body.size() - got);
        QVERIFY2(n > 0, qPrintable(QStringLiteral("read %1 after %2 bytes").arg(n).arg(got)));
        got += n;
        ++reads;
    }
    QVERIFY(body == Served(0, 20000));
    QVERIFY2(reads >= 3, qPrintable(QString::number(reads)));
}

void TestAccessHttp::arrivedReadEnds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("bytes"); // what comes before the end
    QTest::addColumn<bool>("failed");
    QTest::newRow("end of the body") << "size=5000&piece=2000&pause=100" << 5000 << false;
    QTest::newRow("body cut short") << "size=5000&piece=2000&pause=100&cut=3000" << 3000 << true;
    QTest::newRow("cut before anything came") << "size=5000&cut=0" << 0 << true;
}

// The last bytes come as a short read; then the read gives 0 and the source tells its
// end from a body that broke off. Nothing that came before the break is lost.
void TestAccessHttp::arrivedReadEnds()
{
    QFETCH(QString, query);
    QFETCH(int, bytes);
    QFETCH(bool, failed);
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(FileUrl(query)), int(MediaStatus::ACCESS_OK));
    QByteArray buffer(8000, '\0');
    int got = 0;
    int64_t n = 0;
    for (int reads = 0; reads < 100; ++reads) {
        n = access.ReadArrived(reinterpret_cast<uint8_t*>(buffer.data()) + got, 1, buffer.size() - got);
        if (n <= 0)
            break;
        got += int(n);
    }
    QCOMPARE(n, int64_t(0));
    QCOMPARE(got, bytes);
    QVERIFY(buffer.left(got) == Served(0, bytes));
    QCOMPARE(access.GetPos(), qint64(bytes));
    QVERIFY(access.HasState(AccessBase::STATE_EOF));
    QCOMPARE(access.HasState(AccessBase::STATE_FAILED), failed);
}

void TestAccessHttp::streamGetsEveryByteAcrossRefills_data()
{
    QTest::addColumn<QString>("pacing");
    QTest::newRow("body at once") << QString();
    QTest::newRow("small pieces with pauses") << "&piece=65536&pause=3";
    QTest::newRow("odd pieces with pauses") << "&piece=30001&pause=1";
}

// Refills that end with what has arrived still hand on every byte in order: to reads
// and peeks of any size, after a hard seek and a seek back to the other track, across
// the ring's end and the track's eviction of its oldest bytes, up to the end of the file.
void TestAccessHttp::streamGetsEveryByteAcrossRefills()
{
    QFETCH(QString, pacing);
    const int size = Stream::TRACK_SIZE + Stream::TRACK_SIZE / 8 + 12345;
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(FileUrl(QStringLiteral("size=%1").arg(size) + pacing)), int(MediaStatus::ACCESS_OK));
    Stream stream(&registry);
    QCOMPARE(stream.Open(&access), int(MediaStatus::ACCESS_OK));
    QByteArray buffer(size, '\0');
    auto read = [&](int length) {
        const int64_t at = stream.GetPos();
        const int n = stream.Read(reinterpret_cast<uint8_t*>(buffer.data()), length);
        return n == length && buffer.left(n) == Served(int(at), n);
    };
    QCOMPARE(stream.Seek(3 * 1024 * 1024), int(MediaStatus::ACCESS_OK));
    QCOMPARE(stream.LastReuse(), QStringLiteral("hard"));
    QVERIFY(read(1000));
    QVERIFY(read(100003));
    const uint8_t* peek = nullptr;
    const int peeked = stream.Peek(&peek, 300000);
    QCOMPARE(peeked, 300000);
    QVERIFY(QByteArray(reinterpret_cast<const char*>(peek), peeked) == Served(int(stream.GetPos()), peeked));
    QVERIFY(read(Stream::READ_SIZE + 17));
    // The pre-buffered bytes at the start are still in the other track.
    QCOMPARE(stream.Seek(100), int(MediaStatus::ACCESS_OK));
    QCOMPARE(stream.LastReuse(), QStringLiteral("seek"));
    while (stream.GetPos() + 100003 < size)
        QVERIFY2(read(100003), qPrintable(QString::number(stream.GetPos())));
    const int rest = size - int(stream.GetPos());
    const int64_t at = stream.GetPos();
    QCOMPARE(stream.Read(reinterpret_cast<uint8_t*>(buffer.data()), rest + 500), rest);
    QVERIFY(buffer.left(rest) == Served(int(at), rest));
    QCOMPARE(stream.Read(reinterpret_cast<uint8_t*>(buffer.data()), 10), 0);
    QVERIFY(access.HasState(AccessBase::STATE_EOF));
    QVERIFY(!stream.HasFailed());
}

// After a hard seek the first bytes are handed on as soon as they come: a sample read
// there does not wait for the read-ahead the server sends only after its pauses.
void TestAccessHttp::streamSeekWaitsOnlyForItsBytes()
{
    // Long beside any loaded run, so that a read that waited for a pause is told from one
    // that did not by a margin of seconds.
    const int pauseMs = 10000;
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(FileUrl(QStringLiteral("size=3000000&piece=8192&pause=%1").arg(pauseMs))),
             int(MediaStatus::ACCESS_OK));
    Stream stream(&registry);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(stream.Open(&access), int(MediaStatus::ACCESS_OK));
    QByteArray sample(6000, '\0');
    QCOMPARE(stream.Read(reinterpret_cast<uint8_t*>(sample.data()), sample.size()), sample.size());
    QVERIFY(sample == Served(0, sample.size()));
    QCOMPARE(stream.Seek(1000000), int(MediaStatus::ACCESS_OK));
    QCOMPARE(stream.LastReuse(), QStringLiteral("hard"));
    QCOMPARE(stream.Read(reinterpret_cast<uint8_t*>(sample.data()), sample.size()), sample.size());
    QVERIFY(sample == Served(1000000, sample.size()));
    QVERIFY2(clock.elapsed() < pauseMs / 2, qPrintable(QString::number(clock.elapsed())));
    // Beyond the first piece the read waits for the next one.
    QByteArray more(10000, '\0');
    QCOMPARE(stream.Read(reinterpret_cast<uint8_t*>(more.data()), more.size()), more.size());
    QVERIFY(more == Served(1006000, more.size()));
}

// An abort while a refill waits for bytes that the server holds back ends the read
// within its 200 ms checks: the read hands on what had come and the source reports
// the break.
void TestAccessHttp::abortEndsAWaitingRefill()
{
    GlobalInfoBase registry;
    AccessHttp access(&registry);
    QCOMPARE(access.Open(FileUrl(QStringLiteral("size=10000&piece=1000&pause=20000"))), int(MediaStatus::ACCESS_OK));
    Stream stream(&registry);
    QCOMPARE(stream.Open(&access), int(MediaStatus::ACCESS_OK));
    QByteArray buffer(5000, '\0');
    QElapsedTimer clock;
    clock.start();
    std::thread aborter([&stream] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        stream.Abort();
    });
    const int n = stream.Read(reinterpret_cast<uint8_t*>(buffer.data()), buffer.size());
    aborter.join();
    // Ended by the abort, not by the server's 20 s pause.
    QVERIFY2(clock.elapsed() < kEndedBeforeTheHoldMs, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(n, 1000);
    QVERIFY(buffer.left(n) == Served(0, n));
    QVERIFY(stream.HasFailed());
}

int RunAccessHttpTests(int argc, char** argv)
{
    TestAccessHttp test;
    return RunTestObject(&test, argc, argv);
}

#include "TestAccessHttp.moc"
