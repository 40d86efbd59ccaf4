// The relay request sender against the local test server: redirects, the client
// address header, time-outs, errors, certificates and the proxy it installs.
#include "UlvoTestRunner.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "lib/Network/Base/WanHttpRequestSender.h"
#include "lib/Utils/ClientSettings.h"
#include "main/misc/Debug/DebugLogger.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTimer>
#include <QtTest>

namespace {
// Starts from default-constructed settings, not from the saved ones, so the other fields are saved
// with their defaults as well.
void SetProxySettings(int type, const QString& ip, int port)
{
    ClientSettings settings;
    settings.ProxyType = type;
    settings.ProxyIP = ip;
    settings.ProxyPort = port;
    SaveClientSettings(settings);
}
}

// Qt Test runs each private slot as a test, apart from initTestCase() and cleanup(), and a slot
// named X_data() fills the table for X(). Q_OBJECT in a .cpp file is why the .moc file has to be
// included at the end.
class TestWanHttpRequestSender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void Redirects_data();
    void Redirects();
    void RedirectKeepsBodyAndTimeout();
    void RedirectToSameUrlIsFinal();
    void SchemeChangeRefused_data();
    void SchemeChangeRefused();
    void ClientIpHeader_data();
    void ClientIpHeader();
    void Failures_data();
    void Failures();
    void AbortEndsRequest();
    void CertificateCheckedUnlessProbe();
    void ProxyInstalled_data();
    void ProxyInstalled();

private:
    // Both servers live for the whole run, so scripts and logged requests carry over from one test
    // or data row to the next unless they are reset.
    UlvoTestServer m_server;
    UlvoTestServer m_tls{UlvoTestServer::Scheme::Https};
};

void TestWanHttpRequestSender::initTestCase()
{
    // A failure here makes Qt Test skip all the test functions, so none of them has to check that
    // the servers are up.
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    QVERIFY2(m_tls.Start(), m_tls.ErrorText());
}

void TestWanHttpRequestSender::cleanup()
{
    m_server.Reset();
    // The application proxy is process-wide. ProxyInstalled() leaves one set in some rows, and
    // later requests to the local servers would otherwise be sent through it.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void TestWanHttpRequestSender::Redirects_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<bool>("ok");
    QTest::newRow("no redirect") << 0 << true;
    QTest::newRow("three relative redirects") << 3 << true;
    // The limit lies between this row and the next: 11 redirects mean 12 requests, from /hop/11
    // down to /hop/0, and the twelfth gets the final answer.
    QTest::newRow("eleven redirects are followed") << 11 << true;
    QTest::newRow("twelve redirects fail") << 12 << false;
}

void TestWanHttpRequestSender::Redirects()
{
    QFETCH(int, hops);
    QFETCH(bool, ok);
    UlvoTestLog log(DebugLogger::LOGIN, DebugLogger::LOG_DEBUG);
    WanHttpRequestSender sender;
    // A marker value, not an empty string, shows that a failed call leaves the caller's reply
    // alone.
    QString reply = "untouched";
    QCOMPARE(sender.SendHttpReqWithBlock(m_server.BaseUrl() + "/hop/" + QString::number(hops), "the body", reply), ok);
    if (ok) {
        const QJsonObject final = QJsonDocument::fromJson(reply.toUtf8()).object();
        QCOMPARE(final.value("body").toString(), QStringLiteral("the body"));
        QCOMPARE(final.value("method").toString(), QStringLiteral("POST"));
    } else {
        QCOMPARE(reply, QStringLiteral("untouched"));
        QVERIFY(log.Text().contains("Max redirection hit."));
    }
    // Every hop got the same body.
    const QJsonArray requests = m_server.Requests();
    // With 12 hops the twelfth request goes to /hop/1, and its redirect is no longer followed, so
    // 12 requests are logged and /hop/0 is not among them.
    QCOMPARE(requests.size(), ok ? hops + 1 : 12);
    for (const QJsonValue& request : requests)
        QCOMPARE(request.toObject().value("raw_body").toString(), QStringLiteral("the body"));
}

void TestWanHttpRequestSender::RedirectKeepsBodyAndTimeout()
{
    // Each hop takes most of the time-out; a fresh time-out per hop lets the chain finish.
    QVERIFY(m_server.Script(QJsonObject{{"path", "/hop/1"}, {"delay_ms", 1200}}));
    QVERIFY(m_server.Script(QJsonObject{{"path", "/hop/0"}, {"delay_ms", 1200}}));
    WanHttpRequestSender sender;
    sender.SetTimeout(2500);
    QString reply;
    QVERIFY(sender.SendHttpReqWithBlock(m_server.BaseUrl() + "/hop/2", "x=1", reply));
}

// A redirect that points back at its own URL ends the chain as a success, with that answer's body
// as the reply. The single logged request shows that the sender did not loop until it hit the
// redirect limit.
void TestWanHttpRequestSender::RedirectToSameUrlIsFinal()
{
    WanHttpRequestSender sender;
    QString reply;
    QVERIFY(sender.SendHttpReqWithBlock(m_server.BaseUrl() + "/same", QString(), reply));
    QCOMPARE(reply, QStringLiteral("same body"));
    QCOMPARE(m_server.Requests().size(), 1);
}

void TestWanHttpRequestSender::SchemeChangeRefused_data()
{
    QTest::addColumn<bool>("fromTls");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("ok");
    QTest::newRow("https to http refused") << true << "http" << false;
    QTest::newRow("http to https followed") << false << "https" << true;
    QTest::newRow("other scheme refused") << false << "ftp" << false;
}

void TestWanHttpRequestSender::SchemeChangeRefused()
{
    QFETCH(bool, fromTls);
    QFETCH(QString, target);
    QFETCH(bool, ok);
    QString targetUrl = target == "https" ? m_tls.BaseUrl() + "/hop/0" : m_server.BaseUrl() + "/hop/0";
    if (target == "ftp")
        targetUrl = "ftp://127.0.0.1/file";
    // Percent-encoding keeps the target's own colon and slashes inside the url parameter.
    const QString start = (fromTls ? m_tls.BaseUrl() : m_server.BaseUrl()) +
                          "/to?url=" + QString::fromUtf8(QUrl::toPercentEncoding(targetUrl));
    WanHttpRequestSender sender;
    // Needed because m_tls has a self-signed certificate. Without this the https-to-http row would
    // already fail at the certificate and say nothing about the redirect.
    sender.SetAcceptAnyCertificate(true);
    QString reply;
    QCOMPARE(sender.SendHttpReqWithBlock(start, "secret=1", reply), ok);
    // A refused redirect never carries the body on.
    if (!ok)
        QCOMPARE(m_server.Requests(QString(), QString(), "/hop/0").size(), 0);
    // cleanup() resets only m_server, so the TLS server is reset here.
    m_tls.Reset();
}

void TestWanHttpRequestSender::ClientIpHeader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("header as the relay sends it") << "X-HOP-CLIENT-IP"
                                                  << "203.0.113.7";
    // HTTP itself ignores case in header names, but GetClientIp() is held to the exact spelling
    // and stays empty here.
    QTest::newRow("lower case is another header") << "x-hop-client-ip"
                                                  << "";
}

void TestWanHttpRequestSender::ClientIpHeader()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    WanHttpRequestSender sender;
    QString reply;
    // The query sets both the name and the value of the header the server sends back.
    QVERIFY(sender.SendHttpReqWithBlock(m_server.BaseUrl() + "/client-ip?value=203.0.113.7&name=" + name, QString(),
                                        reply));
    QCOMPARE(sender.GetClientIp(), expected);
}

void TestWanHttpRequestSender::Failures_data()
{
    QTest::addColumn<QJsonObject>("script");
    QTest::addColumn<int>("timeoutMs");
    QTest::newRow("HTTP 500 with a body") << QJsonObject{{"path", "/hop/0"}, {"http_status", 500}} << 30000;
    QTest::newRow("404") << QJsonObject{{"path", "/hop/0"}, {"http_status", 404}} << 30000;
    QTest::newRow("no answer within the time-out") << QJsonObject{{"path", "/hop/0"}, {"delay_ms", 20000}} << 1000;
}

void TestWanHttpRequestSender::Failures()
{
    QFETCH(QJsonObject, script);
    QFETCH(int, timeoutMs);
    QVERIFY(m_server.Script(script));
    WanHttpRequestSender sender;
    sender.SetTimeout(timeoutMs);
    QString reply = "untouched";
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!sender.SendHttpReqWithBlock(m_server.BaseUrl() + "/hop/0", "a=1", reply));
    QCOMPARE(reply, QStringLiteral("untouched"));
    // Below the scripted 20000 ms delay and the 30000 ms time-out, so passing means the sender
    // neither waited for the late answer nor sat out the time-out after an HTTP error.
    QVERIFY(timer.elapsed() < 15000);
    // Only the 1000 ms row gets here. It must take at least 900 ms, which tells a real time-out
    // from an immediate error; the 100 ms allow for timer inaccuracy.
    if (timeoutMs < 30000)
        QVERIFY(timer.elapsed() >= timeoutMs - 100);
}

void TestWanHttpRequestSender::AbortEndsRequest()
{
    QVERIFY(m_server.Script(QJsonObject{{"path", "/hop/0"}, {"delay_ms", 20000}}));
    WanHttpRequestSender sender;
    // Fires while SendHttpReqWithBlock() is still waiting, which works only because that call
    // keeps processing events.
    QTimer::singleShot(300, &sender, &WanHttpRequestSender::SigAbortRequest);
    QElapsedTimer timer;
    timer.start();
    QString reply;
    QVERIFY(!sender.SendHttpReqWithBlock(m_server.BaseUrl() + "/hop/0", QString(), reply));
    // Half of the scripted delay, so the call cannot have ended by receiving the answer.
    QVERIFY(timer.elapsed() < 10000);
}

void TestWanHttpRequestSender::CertificateCheckedUnlessProbe()
{
    // The test server's certificate is self-signed: trusted by no authority.
    WanHttpRequestSender relay;
    QString reply;
    QVERIFY(!relay.SendHttpReqWithBlock(m_tls.BaseUrl() + "/hop/0", QString(), reply));
    // A second sender, so the refusal above is tested with the default setting and acceptance has
    // to be asked for per object.
    WanHttpRequestSender probe;
    probe.SetAcceptAnyCertificate(true);
    QVERIFY(probe.SendHttpReqWithBlock(m_tls.BaseUrl() + "/webman/pingpong.cgi", QString(), reply));
}

void TestWanHttpRequestSender::ProxyInstalled_data()
{
    // The value saved as ProxyType: 0 for none, 1 for the system proxy, 2 for a manual one.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("proxyType");
    QTest::addColumn<QString>("host");
    QTest::newRow("no proxy") << 0 << int(QNetworkProxy::NoProxy) << "";
    QTest::newRow("manual proxy") << 2 << int(QNetworkProxy::HttpProxy) << "127.0.0.6";
    // Without a system proxy nothing is installed: what was there stays.
    QTest::newRow("system proxy when there is none") << 1 << int(QNetworkProxy::Socks5Proxy) << "127.0.0.8";
}

void TestWanHttpRequestSender::ProxyInstalled()
{
    QFETCH(int, type);
    QFETCH(int, proxyType);
    QFETCH(QString, host);
    // A proxy set in the environment of whoever runs the tests could count as a system proxy and
    // break the row that expects none.
    qunsetenv("http_proxy");
    qunsetenv("HTTP_PROXY");
    // Differs from every proxy the sender could install, so a row can tell a replaced proxy from
    // an untouched one.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, "127.0.0.8", 1080));
    SetProxySettings(type, "127.0.0.6", 3128);
    // Must exist before the sender, because the constructor is what reads the settings, installs
    // the proxy and logs the warning.
    UlvoTestLog log(DebugLogger::LOGIN, DebugLogger::LOG_WARN);
    WanHttpRequestSender sender;
    // Put back before the checks, since a failing QCOMPARE returns at once and would leave the
    // proxy settings saved for later senders.
    SetProxySettings(0, "0.0.0.0", 0);
    const QNetworkProxy installed = QNetworkProxy::applicationProxy();
    QCOMPARE(int(installed.type()), proxyType);
    QCOMPARE(installed.hostName(), host);
    if (type == 1)
        QVERIFY(log.Text().contains("The system has no HTTP proxy; no proxy installed."));
}

int RunWanHttpRequestSenderTests(int argc, char** argv)
{
    TestWanHttpRequestSender test;
    return RunTestObject(&test, argc, argv);
}

#include "TestWanHttpRequestSender.moc"
