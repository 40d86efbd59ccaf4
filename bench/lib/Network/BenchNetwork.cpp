// Requests per second through the web-API request manager (queue, network thread,
// ten handlers, reply parsing, delivery to a callback on this thread) against the
// local test server, beside a raw QNetworkAccessManager loop that posts the same
// bytes with the same number in flight (one manager per slot, as the handlers
// have, so both keep ten connections), measured in the same run.
#include "BenchLogin.h"
#include "BenchTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Json/UlvoJson.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/WebApiRequestBuilder.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Utils/WebApiUrl.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
constexpr int kRequests = 1000;
// Limits the raw loop only: ManagerRound hands over all its requests at once and leaves the
// concurrency to the manager.
constexpr int kInFlight = 10;
constexpr int kRounds = 3;
const char* const kApi = "ULVO.Tarnwatch.TaskQueue";
const char* const kMethod = "LongPolling";

class Counter : public QObject
{
    Q_OBJECT
public:
    // Failures count towards the total too, so a round with failed requests still ends. SigAll
    // comes with the callback that brings the sum to kRequests, which needs one callback for each
    // request.
    void Done(bool ok, const Json::Value&)
    {
        ok ? ++Ok : ++Failed;
        if (Ok + Failed == kRequests)
            emit SigAll();
    }
    int Ok = 0;
    int Failed = 0;
signals:
    void SigAll();
};

// Times from the first send to the last callback. The counter lives on this stack frame, and the
// loop keeps it alive until all callbacks have come.
double ManagerRound()
{
    Counter counter;
    QEventLoop loop;
    QObject::connect(&counter, &Counter::SigAll, &loop, &QEventLoop::quit);
    Json::Value params(Json::objectValue);
    params["TimeStamp"] = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kRequests; ++i)
        SendWebApi(kApi, kMethod, 1, 0, params, MakeCustomCallback(&counter, &Counter::Done));
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (counter.Failed)
        std::printf("  (manager round: %d failed)\n", counter.Failed);
    return kRequests / seconds;
}

// Ten slots each start one request, and each finished reply starts the next on its own slot until
// 1,000 are sent. The last ten replies start nothing, and the 1,000th ends the loop. The managers
// belong to the caller, so their connections can carry over between rounds.
double RawRound(std::vector<std::unique_ptr<QNetworkAccessManager>>& managers)
{
    Json::Value params(Json::objectValue);
    params["TimeStamp"] = 0;
    // URL, body and request are built once, outside the timed part, so the raw figure holds no
    // cost for building them.
    const QUrl url(MakeWebApiUrl(kApi, kMethod, 1, 0, QVariantMap(), QVariantMap(), true));
    const QByteArray body = MakeUrlEncodedBody(MakeWebApiBody(kApi, kMethod, 1, 0, params));
    const QNetworkRequest request = MakeNetworkRequest(url, QStringLiteral("application/x-www-form-urlencoded"), true);
    int sent = 0;
    int done = 0;
    QEventLoop loop;
    // A std::function because the lambda calls itself by name. It captures the locals by
    // reference, which holds because the loop returns only once all requests are done.
    std::function<void(int)> sendOne = [&](int slot) {
        QNetworkReply* reply = managers[slot]->post(request, body);
        ++sent;
        // reply and slot are copied, since both are gone from sendOne's frame when the reply
        // finishes.
        QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, slot] {
            reply->readAll();
            // Deletion waits for the event loop because the reply is still emitting finished here.
            reply->deleteLater();
            if (++done == kRequests)
                loop.quit();
            else if (sent < kRequests)
                sendOne(slot);
        });
    };
    QElapsedTimer timer;
    timer.start();
    for (int slot = 0; slot < kInFlight; ++slot)
        sendOne(slot);
    loop.exec();
    return kRequests / (timer.nsecsElapsed() / 1e9);
}
}

void RunGzipBombBench(const BenchTestServer& server);
void RunLargeReplyWaitBench(const BenchTestServer& server);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BenchTestServer server;
    if (StartBenchLogin(server) == 0)
        return 1;

    std::vector<std::unique_ptr<QNetworkAccessManager>> raw;
    for (int i = 0; i < kInFlight; ++i)
        raw.push_back(std::make_unique<QNetworkAccessManager>());
    ManagerRound(); // warm-up: connections and the network thread
    RawRound(raw);
    double managerBest = 0;
    double rawBest = 0;
    // The two kinds of round alternate, so a slow spell of the machine is less likely to fall on
    // one side only.
    for (int round = 0; round < kRounds; ++round) {
        managerBest = std::max(managerBest, ManagerRound());
        rawBest = std::max(rawBest, RawRound(raw));
    }
    std::printf("web-API requests per second (%d requests, %d in flight, best of %d rounds)\n", kRequests, kInFlight,
                kRounds);
    std::printf("  request manager:             %8.0f req/s\n", managerBest);
    std::printf("  raw QNetworkAccessManager:   %8.0f req/s\n", rawBest);
    std::printf("  ratio manager / raw:         %8.2f\n", managerBest / rawBest);
    RunGzipBombBench(server);
    RunLargeReplyWaitBench(server);
    return 0;
}

#include "BenchNetwork.moc"
