// A thousand pushes in a second into each window that acts on their kind (PushStormRows):
// a handful of refreshes and requests, no long stop of the GUI thread, and a SIGTERM sent
// meanwhile handled at once, as the client ends on it.
#include "PushStormRows.h"
#include "StorePushStormRows.h"
#include "UlvoTestRunner.h"
#include "UlvoTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Network/WebApiSend.h"
#include "main/desktop/TerminationSignals.h"
#include "tests/gui/UlvoGuiTestSetup.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QApplication>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

namespace {
// The handful a second of pushes may cost: one refresh at once for each of the first few, then
// one per quarter second while they come and one after them. A machine too slow to dispatch
// them within the second spreads them wider and so gets its refreshes per second of storm.
constexpr int kHandfulPerSecond = 20;
// What a storm costs is asserted in what does not depend on the machine: the requests, rebuilds,
// signals, refreshes and merges it caused. The GUI thread's longest gap and the SIGTERM wait are
// the goals of the Release benchmark (bench_big_replies: "storm", "store storm" and "task-queue
// poll" lines, 200 ms and 1 s, each beside its reference measured in the same run); here they are
// only freeze detectors, far above any loaded run (the sanitizer tree, twice as many suites as
// cores beside as many busy loops, stays within a few seconds), for a loop stopped outright.
constexpr double kLongestGapMs = 15000;
constexpr double kLongestSigtermWaitMs = 15000;
// The stores' storms: 10,000 pushes, spread wider than a thousand a second would take, so that
// a row keeps to seconds in the sanitizer build; the merges allowed follow the spread.
constexpr int kStorePushes = 10000;
constexpr int kStoreSpreadMs = 2500;
constexpr int kStoreSettleMs = 1000;

class ServerSite : public PushStormSite
{
public:
    explicit ServerSite(UlvoTestServer& server) : m_server(server) {}
    bool Control(const QString& name, const QJsonValue& body) override
    {
        return !m_server.Control(name, body).isNull();
    }
    int CountRequests(const QString& api, const QString& method) override
    {
        return m_server.Requests(api, method).size();
    }

private:
    UlvoTestServer& m_server;
};
} // namespace

class TestPushStorms : public QObject
{
    Q_OBJECT
    UlvoTestServer m_server;
    std::unique_ptr<ServerSite> m_site;
    std::unique_ptr<TestDesktopHost> m_host;
    QObject m_signalContext;
    std::unique_ptr<UlvoSignalProbe> m_signals;
    std::vector<std::unique_ptr<PushStormRow>> m_rows;
    std::vector<std::unique_ptr<TaskQueuePollRow>> m_pollRows;
    std::vector<std::unique_ptr<StoreStormRow>> m_storeRows;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_server.Start(), m_server.ErrorText());
        m_site = std::make_unique<ServerSite>(m_server);
        UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
        login->SetLoginData(QStringLiteral("127.0.0.1"), m_server.Port(), QStringLiteral("tester"), QString(), false);
        login->SetSessionId(QStringLiteral("push-storm-session"));
        GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
        m_host = std::make_unique<TestDesktopHost>(QSize(1600, 900));
        // The client's own road from SIGTERM to its loop.
        m_signals = std::make_unique<UlvoSignalProbe>(
            [this](std::function<void()> handled) { QuitOnTerminationSignals(&m_signalContext, handled); });
        m_rows = MakePushStormRows();
        m_pollRows = MakeTaskQueuePollRows();
        m_storeRows = MakeStoreStormRows(kStorePushes);
    }

    void cleanupTestCase()
    {
        AbortAllReq();
        m_signals.reset();
        for (int sig : {SIGTERM, SIGINT, SIGHUP})
            ::signal(sig, SIG_DFL);
        m_host.reset();
    }

    void ThousandPushesCostAHandful_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(m_rows.size()); ++i)
            QTest::newRow(qPrintable(m_rows[size_t(i)]->Name())) << i;
    }

    void ThousandPushesCostAHandful()
    {
        QFETCH(int, row);
        PushStormRow& storm = *m_rows[size_t(row)];
        const bool opened = storm.Open(*m_site);
        const std::unique_ptr<PushStormRow, void (*)(PushStormRow*)> closing(&storm,
                                                                             [](PushStormRow* r) { r->Close(); });
        QVERIFY(opened);
        const PushStormFigures figures = RunPushStorm(storm, *m_site, *m_signals, 1000, 1000, 2500);
        const int handful = int(kHandfulPerSecond * qMax(1.0, figures.stormMs / 1000));
        const QByteArray said =
            QStringLiteral("requests %1, rebuilds %2 (at most %3 each), longest gap %4 ms, SIGTERM waited %5 ms, "
                           "pushes spread over %6 ms")
                .arg(figures.requests)
                .arg(figures.rebuilds)
                .arg(handful)
                .arg(figures.gapMs, 0, 'f', 1)
                .arg(figures.sigtermMs, 0, 'f', 1)
                .arg(figures.stormMs, 0, 'f', 0)
                .toUtf8();
        qInfo("%s", said.constData());
        // The pushes were acted on, and not one by one.
        QVERIFY2(storm.Followed(figures), said.constData());
        const QString broken = storm.Broken(figures);
        QVERIFY2(broken.isEmpty(), qPrintable(broken + QStringLiteral("; ") + QString::fromUtf8(said)));
        QVERIFY2(figures.requests <= handful, said.constData());
        QVERIFY2(figures.rebuilds <= handful, said.constData());
        QVERIFY2(figures.gapMs < kLongestGapMs, said.constData());
        QVERIFY2(figures.sigtermMs < kLongestSigtermWaitMs, said.constData());
    }

    void TaskQueuePollCostsOneRefreshPerStore_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(m_pollRows.size()); ++i)
            QTest::newRow(qPrintable(m_pollRows[size_t(i)]->Name())) << i;
    }

    // Each poll's thousands of tasks of one kind cost each store they touch one refresh:
    // the kind's signal once, each store's list asked once, the GUI thread never held.
    void TaskQueuePollCostsOneRefreshPerStore()
    {
        QFETCH(int, row);
        TaskQueuePollRow& storm = *m_pollRows[size_t(row)];
        const bool opened = storm.Open(*m_site);
        const std::unique_ptr<TaskQueuePollRow, void (*)(TaskQueuePollRow*)> closing(
            &storm, [](TaskQueuePollRow* r) { r->Close(); });
        QVERIFY(opened);
        constexpr int kPolls = 3;
        const TaskQueuePollFigures figures = storm.Run(*m_site, *m_signals, kPolls, 1500);
        QString said = QStringLiteral("%1 polls: %2 signals of the kind, refreshes: devices %3, groups %4, layouts %5, "
                                      "camera filter %6; longest gap %7 ms, SIGTERM waited %8 ms; requests:")
                           .arg(figures.polls)
                           .arg(figures.signalsOfTheKind)
                           .arg(figures.deviceRefreshes)
                           .arg(figures.groupRefreshes)
                           .arg(figures.layoutRefreshes)
                           .arg(figures.filterLoads)
                           .arg(figures.gapMs, 0, 'f', 1)
                           .arg(figures.sigtermMs, 0, 'f', 1);
        for (auto it = figures.requests.constBegin(); it != figures.requests.constEnd(); ++it)
            said += QStringLiteral(" %1 %2,").arg(it.key()).arg(it.value());
        const QByteArray text = said.toUtf8();
        qInfo("%s", text.constData());
        QCOMPARE(figures.polls, kPolls);
        // One signal a poll, whatever the number of tasks, and the stores followed it.
        QVERIFY2(figures.signalsOfTheKind == kPolls, text.constData());
        const QMap<QString, int> allowed = storm.CallsPerPoll();
        int refreshed = 0;
        for (auto it = allowed.constBegin(); it != allowed.constEnd(); ++it) {
            QVERIFY2(figures.requests.value(it.key()) <= it.value() * kPolls, qPrintable(it.key() + ": " + said));
            refreshed += figures.requests.value(it.key());
        }
        QVERIFY2(refreshed > 0, text.constData());
        for (int refreshes :
             {figures.deviceRefreshes, figures.groupRefreshes, figures.layoutRefreshes, figures.filterLoads})
            QVERIFY2(refreshes <= kPolls, text.constData());
        QVERIFY2(figures.gapMs < kLongestGapMs, text.constData());
        QVERIFY2(figures.sigtermMs < kLongestSigtermWaitMs, text.constData());
    }

    // The login's shared stores at a big site's size: what a storm costs them follows what the
    // pushes change, whatever the site's size.
    void StoreStormsCostWhatTheyChange_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(m_storeRows.size()); ++i)
            QTest::newRow(qPrintable(m_storeRows[size_t(i)]->Name())) << i;
    }

    void StoreStormsCostWhatTheyChange()
    {
        QFETCH(int, row);
        StoreStormRow& storm = *m_storeRows[size_t(row)];
        const bool opened = storm.Open(*m_site);
        const std::unique_ptr<StoreStormRow, void (*)(StoreStormRow*)> closing(&storm,
                                                                               [](StoreStormRow* r) { r->Close(); });
        QVERIFY(opened);
        const StoreStormFigures figures = RunStoreStorm(storm, *m_site, *m_signals, kStoreSpreadMs, kStoreSettleMs);
        const QString broken = storm.Broken(figures);
        const QByteArray said = QStringLiteral("%1; merges %2, rows %3, passes %4, longest gap %5 ms, SIGTERM waited "
                                               "%6 ms, the storm took %7 ms")
                                    .arg(broken.isEmpty() ? QStringLiteral("kept to its bounds") : broken)
                                    .arg(figures.store.merges)
                                    .arg(figures.store.rows)
                                    .arg(figures.store.passes)
                                    .arg(figures.storm.gapMs, 0, 'f', 1)
                                    .arg(figures.storm.sigtermMs, 0, 'f', 1)
                                    .arg(figures.storm.stormMs, 0, 'f', 0)
                                    .toUtf8();
        qInfo("%s", said.constData());
        QVERIFY2(broken.isEmpty(), said.constData());
        QVERIFY2(figures.storm.gapMs < kLongestGapMs, said.constData());
        QVERIFY2(figures.storm.sigtermMs < kLongestSigtermWaitMs, said.constData());
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitGuiTest();
    TestPushStorms storms;
    return RunTestObjects(argc, argv, {&storms}) == 0 ? 0 : 1;
}

#include "TestPushStorms.moc"
