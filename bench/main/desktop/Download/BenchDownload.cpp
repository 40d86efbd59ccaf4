// MB/s of one file through FileDownloadMgr (queue, worker thread, partial file, final
// rename) against the local test server, beside /usr/bin/curl writing the same address
// to a file, measured in the same run. The rounds alternate the two (the machine may be
// busy with other work) and the ratio is the median of the per-round ratios, with their
// spread; `--rounds N` sets how many (7 by default). Each round of ours also gives where
// its time went (Phases below).
#include "BenchGuiRun.h"
#include "BenchStats.h"
#include "BenchTestServer.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/Utils/ClientSettings.h"
#include "lib/Utils/ClientSettingsStore.h"
#include "main/desktop/Download/DownloadRecords.h"
#include "main/desktop/Download/FileDownloadMgr.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
constexpr qint64 kSize = 64LL * 1024 * 1024;
constexpr int kDefaultRounds = 7;

// Milliseconds of one round of ours, as the manager reports it: queued to downloading
// (history saves, thread start, request sent), downloading to finished (body, rename and
// the saves of size and status).
struct Phases
{
    double start = 0;
    double rest = 0;
};

double QueueRound(const QString& url, const QString& folder, int round, Phases& phases)
{
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_URL;
    task.FileName = QStringLiteral("queue%1.bin").arg(round);
    task.Url = url;
    QEventLoop loop;
    bool ok = false;
    QElapsedTimer timer;
    qint64 downloadingNs = -1;
    QObject::connect(mgr, &FileDownloadMgr::SigStatusChanged, &loop, [&](int, DOWNLOAD_TASK_STATUS status) {
        if (status == DOWNLOAD_DOWNLOADING && downloadingNs < 0)
            downloadingNs = timer.nsecsElapsed();
        if (status == DOWNLOAD_FINISHED || status == DOWNLOAD_FAILED) {
            ok = status == DOWNLOAD_FINISHED;
            loop.quit();
        }
    });
    timer.start();
    mgr->InsertTask(task);
    loop.exec();
    const qint64 endNs = timer.nsecsElapsed();
    const double seconds = endNs / 1e9;
    if (downloadingNs >= 0)
        phases = {downloadingNs / 1e6, (endNs - downloadingNs) / 1e6};
    const qint64 size = QFileInfo(QDir(folder).filePath(task.FileName)).size();
    QFile::remove(QDir(folder).filePath(task.FileName));
    if (!ok || size != kSize)
        return 0;
    return kSize / 1048576.0 / seconds;
}

double CurlRound(const QString& url, const QString& folder)
{
    const QString target = QDir(folder).filePath(QStringLiteral("curl.bin"));
    QElapsedTimer timer;
    timer.start();
    const int code =
        QProcess::execute(QStringLiteral("/usr/bin/curl"), {QStringLiteral("-s"), QStringLiteral("-o"), target, url});
    const double seconds = timer.nsecsElapsed() / 1e9;
    const qint64 size = QFileInfo(target).size();
    QFile::remove(target);
    if (code != 0 || size != kSize)
        return 0;
    return kSize / 1048576.0 / seconds;
}
} // namespace

int RoundsOf(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rounds") == 0)
            return std::max(1, std::atoi(argv[i + 1]));
    return kDefaultRounds;
}

int main(int argc, char** argv)
{
    const int rounds = RoundsOf(argc, argv);
    // The download history is a client setting: the run keeps it in a scratch folder.
    QTemporaryDir dir;
    PrepareGuiBenchRun(dir);
    QApplication app(argc, argv);
    BenchTestServer server;
    const int port = server.Start();
    if (port == 0 || !server.Control(QStringLiteral("download"), QJsonObject{{"size", double(kSize)}})) {
        std::fprintf(stderr, "test server did not start\n");
        return 1;
    }
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"), QString(), false);
    const QString folder = dir.filePath(QStringLiteral("downloads"));
    QDir().mkpath(folder);
    {
        ClientSettingsStore store;
        store.setValue(QStringLiteral("DownloadLocation"), folder);
        store.setValue(QStringLiteral("AlwaysAskDownloadLocation"), false);
    }
    ClearDownloadHistory();
    const QString url = QStringLiteral("http://127.0.0.1:%1/download/file").arg(port);

    CurlRound(url, folder); // warm-up: the server builds the file once
    std::vector<double> ours;
    std::vector<double> theirs;
    std::vector<double> ratios;
    std::vector<double> starts;
    std::vector<double> rests;
    for (int round = 0; round < rounds; ++round) {
        // Which one goes first alternates too, so neither always meets a cache the other warmed.
        Phases phases;
        double queue = 0;
        double curl = 0;
        if (round % 2 == 0) {
            queue = QueueRound(url, folder, round, phases);
            curl = CurlRound(url, folder);
        } else {
            curl = CurlRound(url, folder);
            queue = QueueRound(url, folder, round, phases);
        }
        if (queue <= 0 || curl <= 0) {
            std::fprintf(stderr, "round %d failed (queue %.1f, curl %.1f MB/s)\n", round, queue, curl);
            continue;
        }
        ours.push_back(queue);
        theirs.push_back(curl);
        ratios.push_back(queue / curl);
        starts.push_back(phases.start);
        rests.push_back(phases.rest);
        std::printf("  round %d: queue %7.1f MB/s, curl %7.1f MB/s, ratio %.2f (to downloading %.1f ms, then to "
                    "finished %.1f ms)\n",
                    round, queue, curl, queue / curl, phases.start, phases.rest);
    }
    ClearDownloadHistory();
    if (ratios.empty()) {
        std::fprintf(stderr, "no round completed\n");
        return 1;
    }
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("download of %lld MB over HTTP from the local test server (median of %zu alternated rounds)\n",
                kSize / 1048576, ratios.size());
    std::printf("  FileDownloadMgr:   %8.1f MB/s\n", Median(ours));
    std::printf("  curl:              %8.1f MB/s\n", Median(theirs));
    std::printf("  ratio queue/curl:  %8.2f (per-round range %.2f to %.2f)\n", Median(ratios), *low, *high);
    std::printf("  our round, median: %.1f ms from queued to downloading, %.1f ms from there to finished\n",
                Median(starts), Median(rests));
    return 0;
}
