// MB/s of one file through FileDownloadMgr (queue, worker thread, partial file, final
// rename) against the local test server, beside /usr/bin/curl writing the same address
// to a file, measured in the same run, best of three rounds each.
#include "BenchGuiRun.h"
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

namespace {
constexpr qint64 kSize = 64LL * 1024 * 1024;
constexpr int kRounds = 3;

double QueueRound(const QString& url, const QString& folder, int round)
{
    FileDownloadMgr* mgr = FileDownloadMgr::Instance();
    DownloadTaskInfo task;
    task.FileType = DOWNLOAD_FILE_URL;
    task.FileName = QStringLiteral("queue%1.bin").arg(round);
    task.Url = url;
    QEventLoop loop;
    bool ok = false;
    QObject::connect(mgr, &FileDownloadMgr::SigStatusChanged, &loop, [&](int, DOWNLOAD_TASK_STATUS status) {
        if (status == DOWNLOAD_FINISHED || status == DOWNLOAD_FAILED) {
            ok = status == DOWNLOAD_FINISHED;
            loop.quit();
        }
    });
    QElapsedTimer timer;
    timer.start();
    mgr->InsertTask(task);
    loop.exec();
    const double seconds = timer.nsecsElapsed() / 1e9;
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

int main(int argc, char** argv)
{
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
    double queueBest = 0;
    double curlBest = 0;
    for (int round = 0; round < kRounds; ++round) {
        queueBest = std::max(queueBest, QueueRound(url, folder, round));
        curlBest = std::max(curlBest, CurlRound(url, folder));
    }
    ClearDownloadHistory();
    std::printf("download of %lld MB over HTTP from the local test server (best of %d rounds)\n", kSize / 1048576,
                kRounds);
    std::printf("  FileDownloadMgr:   %8.1f MB/s\n", queueBest);
    std::printf("  curl:              %8.1f MB/s\n", curlBest);
    std::printf("  ratio queue/curl:  %8.2f\n", curlBest > 0 ? queueBest / curlBest : 0.0);
    return 0;
}
