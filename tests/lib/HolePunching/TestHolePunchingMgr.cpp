// The hole-punching manager against a real punch on loopback: the test server as relay
// service and echo site, a udt_peer process as the server's end of the tunnel.
#include "UlvoTestRunner.h"
#include "UlvoTestWait.h"
#include "lib/HolePunching/HolePunchingMgr.h"
#include "lib/Network/Base/RelayServiceHost.h"
#include "PunchRig.h"
#include "platform/UdtStartup.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSemaphore>
#include <QThreadPool>
#include <QtTest>

namespace {
const int kPunchMs = 30000;
// A freeze detector for the stops: a stop that went unseen would wait out the setup's deadline
// (about 30 s); any loaded run ends far sooner.
const int kStopFrozenMs = 15000;

// Polls like the connection finder until the status is no longer 1.
int WaitSettled(int& port, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    int status = 1;
    while (!deadline.hasExpired()) {
        HolePunchingMgr::Instance()->GetStatus(status, port);
        if (status != 1)
            break;
        QTest::qWait(100);
    }
    return status;
}

QByteArray HttpGet(int port, const QString& path)
{
    QNetworkAccessManager manager;
    manager.setProxy(QNetworkProxy::NoProxy);
    QScopedPointer<QNetworkReply> reply(
        manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)))));
    UlvoTestWait::ForReply(reply.data(), 30000);
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray("error");
}
}

class TestHolePunchingMgr : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void StatusUntouchedWithoutAttempt();
    void TunnelCarriesHttpUntilDisconnect();
    void FailedPunchReportsZero();
    void DisconnectBeforeRunStarts();
    void BackgroundDisconnectReturnsAtOnce();
};

void TestHolePunchingMgr::cleanup()
{
    HolePunchingMgr::Instance()->Disconnect();
    SetRelayGlobalHost(QString());
}

void TestHolePunchingMgr::StatusUntouchedWithoutAttempt()
{
    int status = 7;
    int port = 8;
    HolePunchingMgr::Instance()->GetStatus(status, port);
    QCOMPARE(status, 7);
    QCOMPARE(port, 8);
    // Idle: a disconnect has nothing to do.
    HolePunchingMgr::Instance()->Disconnect();
}

void TestHolePunchingMgr::TunnelCarriesHttpUntilDisconnect()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    QVERIFY(rig.Server().AddFixture(
        QJsonObject{{"path", "/through"}, {"http_method", "GET"}, {"reply", QJsonObject{{"via", "tunnel"}}}}));
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(rig.Server().Port()));
    HolePunchingMgr* mgr = HolePunchingMgr::Instance();
    mgr->Connect(false, QStringLiteral("tarn-test-server"), QString(), 0);
    // Punching from the start: a poll before the thread runs must not read as failure.
    int status = -1;
    int port = -2;
    mgr->GetStatus(status, port);
    QCOMPARE(status, 1);
    QCOMPARE(port, -1);

    QVERIFY(rig.ConnectPeer(true));
    QCOMPARE(WaitSettled(port, kPunchMs), 2);
    QVERIFY(port > 0);
    const QByteArray body = HttpGet(port, QStringLiteral("/through"));
    QCOMPARE(QJsonDocument::fromJson(body).object().value("via").toString(), QStringLiteral("tunnel"));
    int again = 0;
    int againPort = 0;
    mgr->GetStatus(again, againPort);
    QCOMPARE(again, 2);
    QCOMPARE(againPort, port);

    QElapsedTimer timer;
    timer.start();
    mgr->Disconnect();
    QVERIFY2(timer.elapsed() < kStopFrozenMs, qPrintable(QString::number(timer.elapsed())));
    again = 5;
    againPort = 6;
    mgr->GetStatus(again, againPort);
    QCOMPARE(again, 5);
    QCOMPARE(againPort, 6);
}

void TestHolePunchingMgr::FailedPunchReportsZero()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    // No relay host configured: the echo-site query cannot be sent.
    HolePunchingMgr::Instance()->Connect(true, QStringLiteral("tarn-test-server"), QStringLiteral("127.0.0.3"), 4000);
    int port = 0;
    QCOMPARE(WaitSettled(port, kPunchMs), 0);
    QCOMPARE(port, -1);
}

void TestHolePunchingMgr::DisconnectBeforeRunStarts()
{
    PunchRig rig;
    QVERIFY2(rig.Start(), rig.ErrorText());
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(rig.Server().Port()));
    HolePunchingMgr* mgr = HolePunchingMgr::Instance();
    QElapsedTimer timer;
    timer.start();
    mgr->Connect(false, QStringLiteral("tarn-test-server"), QString(), 0);
    mgr->Disconnect();
    QVERIFY2(timer.elapsed() < kStopFrozenMs, qPrintable(QString::number(timer.elapsed())));
    // A new attempt after the stop works as ever (a fresh echo site, so the ports it
    // reports are the new attempt's).
    PunchRig fresh;
    QVERIFY2(fresh.Start(), fresh.ErrorText());
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(fresh.Server().Port()));
    mgr->Connect(false, QStringLiteral("tarn-test-server"), QString(), 0);
    QVERIFY(fresh.ConnectPeer(true));
    int port = 0;
    QCOMPARE(WaitSettled(port, kPunchMs), 2);
}

void TestHolePunchingMgr::BackgroundDisconnectReturnsAtOnce()
{
    PunchRig rig;
    // The echo site stays silent: the setup waits on the network until its deadline.
    QVERIFY2(rig.Start(false), rig.ErrorText());
    SetRelayGlobalHost(QStringLiteral("127.0.0.1:%1").arg(rig.Server().Port()));
    HolePunchingMgr* mgr = HolePunchingMgr::Instance();
    mgr->Connect(false, QStringLiteral("tarn-test-server"), QString(), 0);
    rig.WaitSeenPorts(1, 10000);
    // Every thread of the pool held: the call still returns, and the attempt goes on, since
    // the disconnect waits behind them for a thread.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    QSemaphore gate;
    for (int i = 0; i < threads; ++i)
        pool->start([&gate] { gate.acquire(); });
    QElapsedTimer timer;
    timer.start();
    mgr->DisconnectInBackground();
    int punching = 0;
    int punchingPort = 0;
    mgr->GetStatus(punching, punchingPort);
    QCOMPARE(punching, 1);
    gate.release(threads);
    // Exit waits for it; the setup sees the stop within about a second.
    HolePunchingMgr::Shutdown();
    QVERIFY2(timer.elapsed() < kStopFrozenMs, qPrintable(QString::number(timer.elapsed())));
    int status = 9;
    int port = 9;
    mgr->GetStatus(status, port);
    QCOMPARE(status, 9);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    UdtStartup::Start();
    TestHolePunchingMgr test;
    const int failed = RunTestObject(&test, argc, argv);
    HolePunchingMgr::Shutdown();
    UdtStartup::Stop();
    return failed;
}

#include "TestHolePunchingMgr.moc"
