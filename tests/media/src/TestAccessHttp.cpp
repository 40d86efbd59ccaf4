// The HTTP byte source and the file request under it, against the test server's
// /media/file route (byte i of a body is i % 251).
#include "UlvoTestServer.h"
#include "media/common_lib/src/TqHttpClient.h"
#include "media/src/AccessHttp.h"
#include "media/src/GlobalInfoBase.h"
#include "media/src/MediaStatus.h"
#include "media/src/MediaUtils.h"
#include "media/src/UrlInfo.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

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

private:
    QString FileUrl(const QString& query) const { return m_Server.BaseUrl() + QStringLiteral("/media/file?") + query; }
    QJsonArray FileRequests() { return m_Server.Requests(QString(), QString(), QStringLiteral("/media/file")); }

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
        QCOMPARE(requests.at(i).toObject().value(QStringLiteral("cookies")).toObject().value(QStringLiteral("id")).toString(),
                 QStringLiteral("media-sid"));
        QVERIFY(!requests.at(i).toObject().value(QStringLiteral("query")).toString().contains(QLatin1String("_sid")));
    }
}

void TestAccessHttp::fileRequestAsksFromOffset_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<qulonglong>("offset");
    QTest::addColumn<int>("result");     // GetResponseStatus
    QTest::addColumn<int>("httpStatus");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("from the start") << "size=600" << qulonglong(0) << int(TqHttpClient::OK) << 206 << Served(0, 600);
    QTest::newRow("last byte") << "size=600" << qulonglong(599) << int(TqHttpClient::OK) << 206 << Served(599, 1);
    QTest::newRow("beyond 4 GiB") << "size=600" << qulonglong(5000000000ULL) << int(TqHttpClient::BAD_STATUS) << 416
                                  << QByteArray();
    QTest::newRow("server ignores ranges") << "size=600&ranges=0" << qulonglong(300) << int(TqHttpClient::OK) << 200
                                           << Served(0, 600);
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

int RunAccessHttpTests(int argc, char** argv)
{
    TestAccessHttp test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestAccessHttp.moc"
