/*
 * Sets up what a player benchmark needs and opens a window on it. Start() makes the recording in a
 * temporary directory, starts the server, registers its replies, logs in on the returned port and
 * fills a one-row playlist, from which the recording's address is read back. OpenPlaying() depends
 * on that row and login, so it comes after a successful Start(). It runs the event loop itself
 * until the window reports that it is playing.
 */
#include "RecPlayerBenchSite.h"
#include "BenchInputs.h"
#include "BenchRecording.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/desktop/Gpu/VideoOut/FrameExtractorFactory.h"
#include "main/desktop/Gpu/VideoOut/VideoOutFactory.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <cstdio>

namespace {
constexpr int kStart = 1700000000;
const QString kFileName = QStringLiteral("bench.mp4");

// Every picture one flat grey whose luma is four times its second.
QString GreyPerSecond(const QString& size, int length)
{
    // N counts pictures, so picture 130 lies in second 5 and gets luma 20. The backslash keeps the
    // comma inside mod() from ending the filter.
    return QStringLiteral("color=c=black:s=%1:r=25:d=%2,geq=lum='mod(floor(N/25)*4\\,256)':cb=128:cr=128")
        .arg(size)
        .arg(length);
}
} // namespace

RecPlayerBenchSite::RecPlayerBenchSite() : m_Rows(0, 1) {}

// Members are destroyed in reverse order, so the server goes before the temporary directory that
// holds its file.
RecPlayerBenchSite::~RecPlayerBenchSite() = default;

bool RecPlayerBenchSite::Start(const QStringList& args)
{
    m_strSize = TextOption(args, QStringLiteral("--size"), QStringLiteral("640x360"));
    // Second 64 would wrap round to luma 0 and look like second 0, hence the upper bound; --length
    // 90 gives 63.
    m_nLength = qBound(20, IntOption(args, QStringLiteral("--length"), 60), 63);
    InstallFrameExtractorFactory();
    InstallVideoOutFactory();
    std::printf("making a %s recording of %d s...\n", qPrintable(m_strSize), m_nLength);
    std::fflush(stdout);
    if (!m_Dir.isValid() || !MakeH264Recording(m_Dir.filePath(kFileName), GreyPerSecond(m_strSize, m_nLength), 25)) {
        std::fprintf(stderr, "ffmpeg could not make the recording\n");
        return false;
    }
    // Set before the server starts, because a process already running does not see later changes
    // to this environment.
    qputenv("TARN_TEST_MEDIA_DIR", QFile::encodeName(m_Dir.path()));
    const int port = m_Server.Start();
    if (port == 0 ||
        !m_Server.Control(QStringLiteral("fixture"), QJsonObject{{"api", "ULVO.Tarnwatch.Stream"},
                                                                 {"method", "EventStream"},
                                                                 {"handler", "recording_event_stream"},
                                                                 {"file", kFileName}}) ||
        !m_Server.Control(
            QStringLiteral("fixture"),
            QJsonObject{{"api", "ULVO.Tarnwatch.Recording"},
                        {"method", "CheckEventValid"},
                        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}})) {
        std::fprintf(stderr, "test server did not start\n");
        return false;
    }
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), port, QStringLiteral("bench"), QString(),
                                              false);
    Json::Value record;
    record["id"] = 12;
    record["cameraId"] = 1;
    record["camera_name"] = "Bench";
    record["startTime"] = kStart;
    record["stopTime"] = kStart + m_nLength;
    record["video_type"] = "H.264";
    record["is_complete"] = true;
    auto* item = new QStandardItem;
    FillRecordingRow(item, record, false, false);
    // The model takes ownership of the item, which stays valid for the read below.
    m_Rows.appendRow(item);
    m_strUrl = item->data(ROLE_REC_STREAM_PATH).toString();
    return true;
}

RecPlayerMainWin* RecPlayerBenchSite::OpenPlaying()
{
    auto* window = new RecPlayerMainWin(0, false);
    window->resize(1000, 700);
    window->InitPlayback();
    window->CopyPlaylist(&m_Rows);
    window->SetPlaylistMode(3);
    window->show();
    window->StartPlay(-1, QModelIndex());
    QElapsedTimer wait;
    wait.start();
    // The player needs the GUI thread's events to get going, so they are processed here in slices
    // of up to 5 ms.
    while (window->GetState() != RecPlayerMainWin::STATE_PLAYING && wait.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The loop also ends on the timeout, so the state is asked once more; a window that never
    // played is deleted here and not handed out.
    if (window->GetState() != RecPlayerMainWin::STATE_PLAYING) {
        std::fprintf(stderr, "the player did not start\n");
        delete window;
        return nullptr;
    }
    return window;
}
