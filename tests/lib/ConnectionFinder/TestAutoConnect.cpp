// The parallel reachability test: the completion rule with fake workers, aborts, and
// the probe itself against the test server.
#include "UlvoTestRunner.h"
#include "lib/ConnectionFinder/AutoConnect.h"
#include "UlvoTestServer.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtTest>

#include <atomic>

namespace {

// Counts DoTask() calls over all fake workers. It is atomic because the tasks run on pool threads
// while the test reads it.
std::atomic<int> tasksRun{0};

// Waits delayMs (cut short by an abort), then succeeds or not.
class FakeWorker : public AutoConnectWorker
{
public:
    // The ip is only a label: it comes back in the result and tells which worker won. A lower
    // priority number is preferred.
    FakeWorker(const char* ip, int priority, int delayMs, bool succeed)
        : m_ip(ip), m_delayMs(delayMs), m_succeed(succeed)
    {
        SetPriority(priority);
    }

    // Sleeps in steps of 10 ms so that an abort is noticed quickly. Returning without SetResult()
    // is how a worker reports failure, so an aborted worker counts as failed even if succeed is
    // true.
    void DoTask() override
    {
        ++tasksRun;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < m_delayMs) {
            if (IsAbortRequested())
                return;
            QThread::msleep(10);
        }
        if (m_succeed)
            SetResult(FoundConnection{m_ip, 1, CONN_METHOD_LAN_IP});
    }

private:
    const std::string m_ip;
    const int m_delayMs;
    const bool m_succeed;
};

struct Spec
{
    const char* ip;
    int priority;
    int delayMs;
    bool succeed;
};

}

// The macro specialises a template of the global namespace, so it has to stand outside the unnamed
// one. It makes the list usable as a test data column.
Q_DECLARE_METATYPE(QList<Spec>)

class TestAutoConnect : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void CompletionRule_data();
    void CompletionRule();
    void NoWorkersFails();
    void AbortEndsWaitAndSkipsUnstartedTasks();
    void AbortKeepsEarlierSuccess();
    void Probe_data();
    void Probe();
    void ProbeAbortedInFlight();

private:
    // Started once for the suite and shared by the probe tests, which call Reset() first to drop
    // rules and records of earlier ones.
    UlvoTestServer m_server;
};

void TestAutoConnect::initTestCase()
{
    QVERIFY2(m_server.Start(), m_server.ErrorText());
    QVERIFY(!m_server.Control("listen", QJsonObject{{"hosts", QJsonArray{"127.0.0.2"}}}).isNull());
}

void TestAutoConnect::CompletionRule_data()
{
    QTest::addColumn<QList<Spec>>("workers");
    QTest::addColumn<QString>("winner"); // empty: -1
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");

    // The least time says what was waited for; the most is a freeze detector, under the time of
    // a slower worker that must not be waited for where there is one.
    QTest::newRow("preferred slow success waits")
        << QList<Spec>{{"lan", 1, 1500, true}, {"wan", 2, 0, true}} << "lan" << 1400 << 15000;
    // wan has its success at 0 ms but may win only after lan has failed at 1500 ms. The floor of
    // 1400 leaves 100 ms for timer tolerance.
    QTest::newRow("preferred failure lets the next win")
        << QList<Spec>{{"lan", 1, 1500, false}, {"wan", 2, 0, true}} << "wan" << 1400 << 15000;
    // The slow worker would need 20 s, so staying under 10 s proves that it was not waited for.
    QTest::newRow("same priority: first success counts")
        << QList<Spec>{{"slow", 2, 20000, true}, {"fast", 2, 0, true}} << "fast" << 0 << 10000;
    // The failures come at 600 and 1200 ms. A floor of 1100 lies above the first, so it proves
    // that relay was held back until wan had failed too.
    QTest::newRow("relay only after the others failed")
        << QList<Spec>{{"relay", 3, 0, true}, {"lan", 1, 600, false}, {"wan", 2, 1200, false}} << "relay" << 1100
        << 15000;
    // b fails at once, yet the answer must wait for a at 200 ms, since a could still succeed.
    QTest::newRow("all fail") << QList<Spec>{{"a", 1, 200, false}, {"b", 2, 0, false}} << "" << 150 << 15000;
}

void TestAutoConnect::CompletionRule()
{
    QFETCH(QList<Spec>, workers);
    QFETCH(QString, winner);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);
    AutoConnectManager manager;
    for (const Spec& spec : workers)
        manager.AddWorker(new FakeWorker(spec.ip, spec.priority, spec.delayMs, spec.succeed));
    // Marker values: a failed test must leave the caller's result as it was, which the empty
    // winner case checks.
    FoundConnection result{"untouched", 9, 9};
    QElapsedTimer timer;
    timer.start();
    const int code = manager.TestConnection(result);
    const qint64 elapsed = timer.elapsed();
    if (winner.isEmpty()) {
        QCOMPARE(code, -1);
        QCOMPARE(result.ip, std::string("untouched"));
    } else {
        QCOMPARE(code, 0);
        QCOMPARE(QString::fromStdString(result.ip), winner);
    }
    QVERIFY2(elapsed >= minMs && elapsed <= maxMs, qPrintable(QString::number(elapsed)));
}

void TestAutoConnect::NoWorkersFails()
{
    AutoConnectManager manager;
    FoundConnection result;
    QCOMPARE(manager.TestConnection(result), -1);
}

void TestAutoConnect::AbortEndsWaitAndSkipsUnstartedTasks()
{
    const int poolSize = QThreadPool::globalInstance()->maxThreadCount();
    AutoConnAborter aborter;
    AutoConnectManager manager;
    manager.SetAborter(&aborter);
    // More workers than pool threads: the last ones have not started when the abort comes.
    const int count = poolSize + 4;
    for (int i = 0; i < count; ++i)
        manager.AddWorker(new FakeWorker("never", 1, 60000, true));
    // Earlier tests in this process have raised the counter too.
    tasksRun = 0;
    // The timer belongs to this thread, so it can fire only because TestConnection() runs an event
    // loop while it waits. A plain blocking wait would never see the abort.
    QTimer::singleShot(300, &aborter, [&aborter] { aborter.SetAbort(true); });
    QElapsedTimer timer;
    timer.start();
    FoundConnection result;
    QCOMPARE(manager.TestConnection(result), -1);
    // A freeze detector: without the abort the workers would take their 60 s.
    QVERIFY2(timer.elapsed() < 20000, qPrintable(QString::number(timer.elapsed())));
    // Each pool thread can have begun one task at most. With 8 threads there are 12 workers:
    // queued tasks that still called DoTask() after the abort would push the count above 8.
    QVERIFY2(tasksRun.load() <= poolSize, qPrintable(QString::number(tasksRun.load())));
}

// wan succeeds at once but is held back while slow-lan, with the better priority, is pending. The
// abort at 700 ms ends that wait, and the success already in hand must be returned instead of -1.
void TestAutoConnect::AbortKeepsEarlierSuccess()
{
    AutoConnAborter aborter;
    AutoConnectManager manager;
    manager.SetAborter(&aborter);
    manager.AddWorker(new FakeWorker("slow-lan", 1, 60000, true));
    manager.AddWorker(new FakeWorker("wan", 2, 0, true));
    QTimer::singleShot(700, &aborter, [&aborter] { aborter.SetAbort(true); });
    FoundConnection result;
    QCOMPARE(manager.TestConnection(result), 0);
    QCOMPARE(result.ip, std::string("wan"));
}

namespace {
// Probes host:port through a one-worker manager.
class ProbeWorker : public AutoConnectWorker
{
public:
    ProbeWorker(const QString& host, quint16 port) : m_host(host.toStdString()), m_port(port) {}
    void DoTask() override
    {
        if (TestConnection(m_host, m_port, false))
            SetResult(FoundConnection{m_host, m_port, 1});
    }

private:
    std::string m_host;
    quint16 m_port;
};
}

void TestAutoConnect::Probe_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("200 reachable") << "127.0.0.2" << 200 << 0 << true;
    QTest::newRow("404 not reachable") << "127.0.0.2" << 404 << 0 << false;
    QTest::newRow("500 not reachable") << "127.0.0.2" << 500 << 0 << false;
    // The server's answer would come long after the probe's 5 s time-out.
    QTest::newRow("time-out after 5 s") << "127.0.0.2" << 200 << 30000 << false;
}

void TestAutoConnect::Probe()
{
    QFETCH(QString, host);
    QFETCH(int, status);
    QFETCH(int, delayMs);
    QFETCH(bool, reachable);
    // The record of requests must start empty, because exactly one call is expected for each data
    // row.
    QVERIFY(m_server.Reset());
    QVERIFY(
        !m_server.Control("probe", QJsonObject{{"host", host}, {"status", status}, {"delay_ms", delayMs}}).isNull());
    AutoConnectManager manager;
    manager.AddWorker(new ProbeWorker(host, m_server.Port()));
    FoundConnection result;
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(manager.TestConnection(result) == 0, reachable);
    // The floor allows 500 ms of tolerance under the 5 s time-out. The ceiling lies well below the
    // server's 30 s delay, so it shows that the probe gave up by itself.
    if (delayMs > 0)
        QVERIFY2(timer.elapsed() >= 4500 && timer.elapsed() < 15000, qPrintable(QString::number(timer.elapsed())));
    const QJsonArray calls = m_server.Requests(QString(), QString(), "/webman/pingpong.cgi");
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].toObject().value("method").toString(), QStringLiteral("POST"));
    QCOMPARE(calls[0].toObject().value("local_host").toString(), host);
    QCOMPARE(calls[0].toObject().value("body_size").toInt(), 0);
}

void TestAutoConnect::ProbeAbortedInFlight()
{
    QVERIFY(m_server.Reset());
    QVERIFY(!m_server.Control("probe", QJsonObject{{"host", "127.0.0.2"}, {"delay_ms", 10000}}).isNull());
    AutoConnAborter aborter;
    AutoConnectManager manager;
    manager.SetAborter(&aborter);
    manager.AddWorker(new ProbeWorker("127.0.0.2", m_server.Port()));
    // The abort comes once the server holds the probe; from then on the probe ends by the abort,
    // well before its own 5 s time-out would end it.
    QElapsedTimer sinceAbort;
    // Ticks inside the event loop of TestConnection(). sinceAbort serves as clock and as flag:
    // once it is valid, later ticks return early and neither restart it nor abort again.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &aborter, [&] {
        if (sinceAbort.isValid() || m_server.Requests(QString(), QString(), "/webman/pingpong.cgi").isEmpty())
            return;
        sinceAbort.start();
        aborter.SetAbort(true);
    });
    poll.start(20);
    FoundConnection result;
    QCOMPARE(manager.TestConnection(result), -1);
    // A probe that failed for another reason would also give -1; this proves that the abort was
    // really sent.
    QVERIFY(sinceAbort.isValid());
    QVERIFY2(sinceAbort.elapsed() < 4000, qPrintable(QString::number(sinceAbort.elapsed())));
}

// The suite, and with it the test server member, exists only for the length of this call.
int RunAutoConnectTests(int argc, char** argv)
{
    TestAutoConnect test;
    return RunTestObject(&test, argc, argv);
}

#include "TestAutoConnect.moc"
