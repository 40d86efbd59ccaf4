/*
 * Starts one agent per stream, each feeding its own sink, and measures them together over one
 * window once they have settled.
 */
#include "BenchHeadless.h"
#include "BenchInputs.h"
#include "PlainFfmpegDecode.h"
#include "PoolPicSink.h"
#include "media/src/MediaAgent.h"
#include <memory>
#include <vector>

HeadlessRun PlayHeadlessStreams(const QString& url, int count, int settleMs, int seconds)
{
    // Declared before the agents, which hold plain pointers to these sinks: locals are destroyed
    // in reverse order, so the agents go first.
    std::vector<std::unique_ptr<PoolPicSink>> sinks;
    std::vector<std::unique_ptr<MediaAgent>> agents;
    for (int i = 0; i < count; ++i) {
        sinks.emplace_back(new PoolPicSink());
        agents.emplace_back(new MediaAgent());
        agents.back()->SetPicCtrl(sinks.back().get());
        agents.back()->SetMediaURL(url, 0);
        agents.back()->Play(0, 0);
    }
    Spin(settleMs);
    std::vector<int> before;
    for (auto& s : sinks)
        before.push_back(s->Shown());
    HeadlessRun run;
    const double cpu0 = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    Spin(seconds * 1000);
    // The measured time, since Spin can overrun its request.
    run.seconds = wall.elapsed() / 1000.0;
    run.cpuSeconds = ProcessCpuSeconds() - cpu0;
    for (size_t i = 0; i < sinks.size(); ++i)
        run.pictures += sinks[i]->Shown() - before[i];
    // Stopped after the figures are taken, so teardown is left out of them.
    for (auto& a : agents) {
        a->CheckStsDone();
        a->Stop();
    }
    return run;
}
