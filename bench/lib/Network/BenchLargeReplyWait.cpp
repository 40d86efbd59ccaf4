// How long a small request of one app waits while another app's large reply is read: the
// User app's reply on the big site (privilege profiles listing 100,000 cameras, 88 MB) comes
// here as a list of 100,000 rows of about the same size, walked by its reader as the app's
// reader walks its rows. The small request is sent once the large reply has arrived and its
// reading begins. Beside it, measured in the same run, the same small request's round trip
// with nothing else under way.
#include "BenchTestServer.h"
#include "lib/Network/ReplyReader.h"
#include "lib/Network/UlvoCustomCallback.h"
#include "lib/Network/UlvoReplyListCounter.h"
#include "lib/Network/WebApiSend.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
const char* const kLargeApi = "ULVO.Bench.LargeReply";
const char* const kSmallApi = "ULVO.Bench.SmallReply";
constexpr int kLargeRows = 100000;
constexpr int kRowPadBytes = 800;
constexpr int kLargeRounds = 3;
constexpr int kAloneRounds = 20;

class ReplyWaiter : public QObject
{
    Q_OBJECT
public:
    void Done(bool ok, const Json::Value&)
    {
        Ok = ok;
        Finished = true;
        emit SigDone();
    }
    bool Ok = false;
    bool Finished = false;
signals:
    void SigDone();
};

double SmallRoundTripMs()
{
    ReplyWaiter waiter;
    QEventLoop loop;
    QObject::connect(&waiter, &ReplyWaiter::SigDone, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    SendWebApi(kSmallApi, QStringLiteral("Get"), 1, 0, Json::Value(), MakeCustomCallback(&waiter, &ReplyWaiter::Done));
    loop.exec();
    return timer.nsecsElapsed() / 1e6;
}

// The small request's round trip, sent once the large reply's reading has begun; the large
// reply's own time from its request to its callback in *largeMs.
double WaitBesideLargeMs(double* largeMs, bool* largeOk)
{
    auto reading = std::make_shared<std::atomic<bool>>(false);
    ReplyWaiter large;
    UlvoNetworkCallbackPtr callback = MakeCustomCallback(&large, &ReplyWaiter::Done);
    callback->SetReplyListBounds({ReplyListBound{{"data", "rows"}, kSiteListBound, "bench rows"}});
    // The text reader runs once the body has arrived whole, before the parse: the reading begins.
    callback->SetReplyTextReader([reading](ReplyTextReading&) {
        *reading = true;
        return false;
    });
    callback->SetReplyReader([](ReplyReading& read) {
        long long pads = 0;
        for (const Json::Value& row : read.Data["rows"])
            pads += static_cast<long long>(row["pad"].asString().size());
        read.Data = Json::Value(static_cast<Json::Int64>(pads));
    });
    QEventLoop largeLoop;
    QObject::connect(&large, &ReplyWaiter::SigDone, &largeLoop, &QEventLoop::quit);
    QElapsedTimer largeTimer;
    largeTimer.start();
    SendWebApi(kLargeApi, QStringLiteral("Get"), 1, 0, Json::Value(), callback);
    while (!*reading && !large.Finished)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const double waitMs = SmallRoundTripMs();
    if (!large.Finished)
        largeLoop.exec();
    *largeMs = largeTimer.nsecsElapsed() / 1e6;
    *largeOk = large.Ok;
    return waitMs;
}
} // namespace

void RunLargeReplyWaitBench(const BenchTestServer& server)
{
    QJsonObject row{{"id", 1}, {"name", "camera"}, {"pad", QString(kRowPadBytes, QLatin1Char('p'))}};
    server.Control(
        QStringLiteral("fixture"),
        QJsonObject{{"api", kLargeApi},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"rows", QJsonArray{row}}}}}}});
    server.Control(
        QStringLiteral("script"),
        QJsonObject{{"api", kLargeApi},
                    {"grow", QJsonObject{{"member", "rows"}, {"rows", kLargeRows}, {"ids", QJsonArray{"id"}}}}});
    server.Control(QStringLiteral("fixture"),
                   QJsonObject{{"api", kSmallApi}, {"reply", QJsonObject{{"success", true}}}});

    SmallRoundTripMs(); // warm-up
    std::vector<double> alone;
    for (int i = 0; i < kAloneRounds; ++i)
        alone.push_back(SmallRoundTripMs());
    std::sort(alone.begin(), alone.end());
    const double aloneMs = alone[alone.size() / 2];

    double worstWait = 0;
    double largeMs = 0;
    bool largeOk = true;
    for (int round = 0; round < kLargeRounds; ++round) {
        double thisLarge = 0;
        bool ok = false;
        worstWait = std::max(worstWait, WaitBesideLargeMs(&thisLarge, &ok));
        largeMs = std::max(largeMs, thisLarge);
        largeOk = largeOk && ok;
    }
    std::printf("small request sent while a large reply is read (%d rows of about %d bytes, worst of %d rounds)\n",
                kLargeRows, kRowPadBytes + 40, kLargeRounds);
    std::printf("  wait beside the large reply: %8.1f ms\n", worstWait);
    std::printf("  alone, same run (median):    %8.1f ms\n", aloneMs);
    std::printf("  ratio beside / alone:        %8.1f\n", aloneMs > 0 ? worstWait / aloneMs : 0.0);
    std::printf("  the large reply (%s):    %8.0f ms\n", largeOk ? "read" : "FAILED", largeMs);
}

#include "BenchLargeReplyWait.moc"
