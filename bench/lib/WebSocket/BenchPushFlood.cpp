// A hostile server pushes one 100 MiB frame (another size as the first argument, in
// MiB) down the push socket. The push socket's handler refuses it, keeping none of it,
// and gives the socket up (the channel then polls): the figures are the time until it
// is given up, the longest stall of this (GUI) thread meanwhile and the peak memory
// growth. The reference, measured in the same run, is a plain QWebSocket without a
// size bound taking the same frame whole.
#include "BenchMemory.h"
#include "BenchLogin.h"
#include "BenchTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/WebSocket/WebSocketHandler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
int kFrameMiB = 100;

struct Figures
{
    double Ms = 0;
    double StallMs = 0;
    double PeakGrowthMiB = 0;
    bool Done = false;
};

// Runs the event loop until done() or 60 s, noting the longest gap between the ticks
// of a 5 ms timer: how long this thread was kept from its events.
Figures Measure(const std::function<bool()>& done)
{
    ResetPeakMemory();
    const double base = ResidentMiB();
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = 0;
    qint64 longest = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });
    ticker.start(5);
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Figures figures;
    figures.Done = done();
    figures.Ms = clock.elapsed();
    figures.StallMs = double(std::max(longest, clock.elapsed() - lastTick));
    figures.PeakGrowthMiB = PeakResidentMiB() - base;
    return figures;
}

bool WaitForSockets(const BenchTestServer& server, int count)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 10000) {
        QJsonObject answer;
        if (server.Control(QStringLiteral("push"), QJsonObject{{"text", "{}"}}, &answer) &&
            answer.value(QStringLiteral("sockets")).toInt() == count)
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return false;
}

// The server sends the frame from its own event loop after answering the control call.
void PushFlood(const BenchTestServer& server)
{
    QTimer::singleShot(0, [&server] { server.Control(QStringLiteral("push"), QJsonObject{{"fill_mb", kFrameMiB}}); });
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        kFrameMiB = QByteArray(argv[1]).toInt();
    BenchTestServer server;
    if (StartBenchLogin(server) == 0)
        return 1;

    // The push socket's handler.
    WebSocketHandler handler(nullptr);
    bool gone = false;
    QObject::connect(&handler, &WebSocketHandler::SigDisconnected, [&gone] { gone = true; });
    handler.Open();
    if (!WaitForSockets(server, 1)) {
        std::fprintf(stderr, "push socket did not open\n");
        return 1;
    }
    PushFlood(server);
    const Figures ours = Measure([&gone] { return gone; });
    handler.Close();
    WaitForSockets(server, 0);

    // A plain socket without bounds, taking the same frame.
    QWebSocket plain;
    qint64 received = 0;
    QObject::connect(&plain, &QWebSocket::textMessageReceived, [&received](const QString& text) {
        if (text.size() > 2)
            received = text.size();
    });
    plain.open(WebSocketHandler::MakePushRequest());
    if (!WaitForSockets(server, 1)) {
        std::fprintf(stderr, "plain socket did not open\n");
        return 1;
    }
    PushFlood(server);
    const Figures reference = Measure([&received] { return received > 0; });

    std::printf("push flood: one %d MiB frame\n", kFrameMiB);
    std::printf("  push socket (refused, %s): %8.0f ms, longest stall %6.0f ms, peak growth %7.1f MiB\n",
                ours.Done ? "given up" : "NOT given up", ours.Ms, ours.StallMs, ours.PeakGrowthMiB);
    std::printf("  plain QWebSocket (taken):        %8.0f ms, longest stall %6.0f ms, peak growth %7.1f MiB\n",
                reference.Ms, reference.StallMs, reference.PeakGrowthMiB);
    std::printf("  ratio of peak growth ours / plain: %.3f\n",
                reference.PeakGrowthMiB > 0 ? ours.PeakGrowthMiB / reference.PeakGrowthMiB : 0.0);
    return ours.Done ? 0 : 1;
}
