// The push storms of bench_big_replies: for each window that acts on a push kind (the rows of
// tests/main/desktop/PushStormRows), one push and then 1,000 pushes within a second, each
// measured for the requests and local rebuilds it caused, the GUI thread's longest gap and the
// longest a SIGTERM waited for the loop. The lone push is the reference: a window that acted
// on every push of the storm would cost a thousand times its requests and rebuilds. Then the
// login's shared stores at a big site's size (tests/main/desktop/StorePushStormRows): 10,000
// camUpdate pushes at 1,000 a second into the camera store of 20,000 and of 100,000 cameras,
// over the push channel and in the long-polling fallback's replies, and the group store taking
// a group of 100,000 members meanwhile: the store's merges, rows touched and passes, the gap
// and the SIGTERM wait. The gap's reference, for every storm: the same pushes parsed and
// handed out by a plain loop to nobody, at the same pace (PlainStormGapMs). Last the task
// queue's polls (tests/main/desktop/PushStormRows): three replies of 2,000 event tasks of one
// kind each into the login's stores with the camera window open, beside the same row polled
// with one task a reply, for the requests, the gap and the SIGTERM wait.
#include "BenchPushStorms.h"

#include "BenchTestServer.h"
#include "tests/main/desktop/PushStormRows.h"
#include "tests/main/desktop/StorePushStormRows.h"
#include "tests/support/UlvoLoopProbes.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QUrlQuery>

#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kStormPushes = 1000;
constexpr int kStormSpreadMs = 1000;
// Time for the refreshes a push asked for, the coalesced one after the last included.
constexpr int kSettleMs = 2500;
// The stores' storms, at the pace a hostile site pushes them.
constexpr int kStorePushes = 10000;
constexpr int kStoreSpreadMs = 10000;
// The task queue's storm polls, as the table test runs them.
constexpr int kTaskPolls = 3;
constexpr int kTaskPollSettleMs = 1500;
constexpr int kTasksPerPoll = 2000;

class BenchSite : public PushStormSite
{
public:
    explicit BenchSite(BenchTestServer& server) : m_server(server) {}
    bool Control(const QString& name, const QJsonValue& body) override { return m_server.Control(name, body); }
    int CountRequests(const QString& api, const QString& method) override
    {
        // The request log is a GET, asked past any proxy.
        QUrlQuery filter;
        filter.addQueryItem(QStringLiteral("api"), api);
        filter.addQueryItem(QStringLiteral("method"), method);
        QUrl url(QStringLiteral("http://127.0.0.1:%1/__test__/requests").arg(m_server.Port()));
        url.setQuery(filter);
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkReply* reply = manager.get(QNetworkRequest(url));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        if (!reply->isFinished())
            loop.exec();
        const int count = QJsonDocument::fromJson(reply->readAll()).array().size();
        delete reply;
        return count;
    }

private:
    BenchTestServer& m_server;
};
// Opens the row with the gap probe running: the longest gap while it opened, or -1 (the row
// closed again) when it did not open.
template <typename Row>
double OpenMeasured(Row& row, PushStormSite& site)
{
    UlvoGapProbe opening;
    opening.Start();
    const bool opened = row.Open(site);
    const double gapMs = opening.LargestMs();
    if (opened)
        return gapMs;
    row.Close();
    return -1;
}
} // namespace

namespace {
int RequestsOf(const TaskQueuePollFigures& figures)
{
    int requests = 0;
    for (int count : figures.requests)
        requests += count;
    return requests;
}

// One task-queue row at `tasks` a poll; false when it did not open.
bool RunTaskPolls(TaskQueuePollRow& row, PushStormSite& site, UlvoSignalProbe& sigterms, TaskQueuePollFigures& out)
{
    if (!row.Open(site)) {
        row.Close();
        return false;
    }
    out = row.Run(site, sigterms, kTaskPolls, kTaskPollSettleMs);
    row.Close();
    return out.polls == kTaskPolls;
}

void RunTaskQueuePolls(PushStormSite& site, UlvoSignalProbe& sigterms)
{
    const std::vector<std::unique_ptr<TaskQueuePollRow>> storms = MakeTaskQueuePollRows(kTasksPerPoll);
    const std::vector<std::unique_ptr<TaskQueuePollRow>> singles = MakeTaskQueuePollRows(1);
    for (size_t i = 0; i < storms.size() && i < singles.size(); ++i) {
        const QByteArray name = storms[i]->Name().toUtf8();
        TaskQueuePollFigures storm;
        TaskQueuePollFigures one;
        if (!RunTaskPolls(*storms[i], site, sigterms, storm) || !RunTaskPolls(*singles[i], site, sigterms, one)) {
            std::printf("task-queue poll %-48s not measured (the stores or the camera window did not load)\n",
                        name.constData());
            continue;
        }
        std::printf("task-queue poll %-48s polls %d  requests %4d  signals %d  gap %7.1f ms  SIGTERM wait %7.1f ms   "
                    "| one task a poll: requests %d  gap %.1f ms  SIGTERM wait %.1f ms\n",
                    name.constData(), storm.polls, RequestsOf(storm), storm.signalsOfTheKind, storm.gapMs,
                    storm.sigtermMs, RequestsOf(one), one.gapMs, one.sigtermMs);
        std::fflush(stdout);
    }
}
} // namespace

std::unique_ptr<PushStormSite> MakeBenchStormSite(BenchTestServer& server)
{
    return std::make_unique<BenchSite>(server);
}

void RunPushStorms(BenchTestServer& server, UlvoSignalProbe& sigterms, int posDevices)
{
    BenchSite site(server);
    for (const std::unique_ptr<PushStormRow>& row : MakePushStormRows(posDevices)) {
        const QByteArray name = row->Name().toUtf8();
        const double openingGapMs = OpenMeasured(*row, site);
        if (openingGapMs < 0) {
            std::printf("storm %-58s not measured (the window did not open)\n", name.constData());
            continue;
        }
        const PushStormFigures one = RunPushStorm(*row, site, sigterms, 1, 0, kSettleMs);
        const PushStormFigures storm = RunPushStorm(*row, site, sigterms, kStormPushes, kStormSpreadMs, kSettleMs);
        const double plain = PlainStormGapMs([&row](int i) { return row->Push(i); }, kStormPushes, kStormSpreadMs);
        row->Close();
        std::printf("storm %-58s requests %4d  rebuilds %4d  gap %7.1f ms  SIGTERM wait %7.1f ms   "
                    "| one push: requests %d  rebuilds %d  gap %.1f ms  SIGTERM wait %.1f ms   "
                    "(the storm's pushes took %.0f ms; opening gap %.1f ms)   plain loop gap %.1f ms\n",
                    name.constData(), storm.requests, storm.rebuilds, storm.gapMs, storm.sigtermMs, one.requests,
                    one.rebuilds, one.gapMs, one.sigtermMs, storm.stormMs, openingGapMs, plain);
        std::fflush(stdout);
    }
    for (const std::unique_ptr<StoreStormRow>& row : MakeStoreStormRows(kStorePushes)) {
        const QByteArray name = row->Name().toUtf8();
        const double openingGapMs = OpenMeasured(*row, site);
        if (openingGapMs < 0) {
            std::printf("store storm %-64s not measured (the store did not load)\n", name.constData());
            continue;
        }
        const StoreStormFigures storm = RunStoreStorm(*row, site, sigterms, kStoreSpreadMs, kSettleMs);
        const QString broken = row->Broken(storm);
        const double plain = PlainStormGapMs([&row](int i) { return row->Push(i); }, kStorePushes, kStoreSpreadMs,
                                             row->OfSocket() ? 0 : 5000);
        row->Close();
        std::printf("store storm %-64s pushes %5d  merges %4d  rows %9lld  passes %4d  requests %d  gap %7.1f ms  "
                    "SIGTERM wait %7.1f ms   | plain loop gap %.1f ms   (%d cameras; the storm took %.0f ms; "
                    "opening gap %.1f ms; %s)\n",
                    name.constData(), storm.store.pushes, storm.store.merges, static_cast<long long>(storm.store.rows),
                    storm.store.passes, storm.storm.requests, storm.storm.gapMs, storm.storm.sigtermMs, plain,
                    storm.cameras, storm.storm.stormMs, openingGapMs,
                    broken.isEmpty() ? "within the table's bounds" : qPrintable(broken));
        std::fflush(stdout);
    }
    RunTaskQueuePolls(site, sigterms);
}
