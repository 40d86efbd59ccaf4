#include "BenchTimelineDay.h"

#include "BenchFramePattern.h"
#include "BenchLayoutList.h"
#include "BenchRecording.h"
#include "BenchTestServer.h"
#include "BenchWait.h"
#include "gui/Button/UlvoButtons.h"
#include <QPushButton>
#include "gui/Field/UlvoDatePicker.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Timeline/TimelineView.h"
#include "media/common_lib/src/Player/MediaPlayer.h"

#include <QDir>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <cstdio>

namespace BenchTimelineDay {
namespace {
const char* kFile = "timeline-bench.mp4";

int EventId(int cell, int part)
{
    return 1000 * (part + 1) + cell;
}

QJsonObject DayReply(const QSize& videoSize)
{
    QJsonArray cameras;
    for (int cell = 0; cell < kCells; ++cell) {
        QJsonArray events;
        // Newest first, as the server lists them.
        for (int part = 1; part >= 0; --part) {
            const int start = RecordingStart(cell, part);
            events.append(QJsonObject{{"id", EventId(cell, part)},
                                      {"startTime", start},
                                      {"stopTime", start + kLength},
                                      {"video_type", 3},
                                      {"img_width", videoSize.width()},
                                      {"img_height", videoSize.height()}});
        }
        // One run of slots without events over the whole day.
        QJsonArray eventMap;
        eventMap.append(QJsonArray{17280, 0});
        cameras.append(QJsonObject{{"hbId", 0},
                                   {"camera_id", cell + 1},
                                   {"archId", 0},
                                   {"total", events.size()},
                                   {"event", events},
                                   {"event_map", eventMap}});
    }
    // One list of cameras per source the request named: all cameras share one.
    QJsonArray sources;
    sources.append(cameras);
    return {{"success", true}, {"data", QJsonObject{{"cameras", sources}}}};
}
} // namespace

bool PrepareServer(BenchTestServer& server, const QString& mediaDir, const QSize& videoSize)
{
    std::printf("making a %dx%d recording of %d s...\n", videoSize.width(), videoSize.height(), kLength);
    std::fflush(stdout);
    if (!MakeH264Recording(QDir(mediaDir).filePath(QLatin1String(kFile)),
                           BenchFramePattern::LavfiSource(videoSize, kFps, kLength), kFps)) {
        std::fprintf(stderr, "ffmpeg could not make the recording\n");
        return false;
    }
    qputenv("TARN_TEST_MEDIA_DIR", QFile::encodeName(mediaDir));
    if (server.Start() == 0) {
        std::fprintf(stderr, "the test server did not start\n");
        return false;
    }
    QJsonArray days;
    for (int i = 0; i < 42; ++i)
        days.append(i == 10 ? 1 : 0);
    const QJsonArray fixtures{
        QJsonObject{{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
                    {"method", "LoadSetting"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"timeline_info", true}}}}}},
        QJsonObject{
            {"api", "ULVO.Tarnwatch.RecordingPicker"}, {"method", "EnumInterval"}, {"reply", DayReply(videoSize)}},
        QJsonObject{{"api", "ULVO.Tarnwatch.RecordingPicker"},
                    {"method", "SearchAvaiDate"},
                    {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", days}}}}}},
        QJsonObject{{"api", "ULVO.Tarnwatch.Stream"},
                    {"method", "EventStream"},
                    {"handler", "recording_event_stream"},
                    {"file", QLatin1String(kFile)}}};
    if (!server.Control(QStringLiteral("fixture"), fixtures)) {
        std::fprintf(stderr, "the test server refused the fixtures\n");
        return false;
    }
    return true;
}

std::unique_ptr<TimelineWidget> OpenPlayingDay(const QSize& windowSize)
{
    auto window = std::make_unique<TimelineWidget>(Json::Value());
    window->GetSyncButton()->setChecked(true);
    window->SetLayoutList(BenchLayoutList(kLayoutId, kCells));
    window->resize(windowSize);
    window->show();
    window->Activate();
    TimelineWidget* w = window.get();
    if (!WaitInEventLoop(30000, [w] {
            return w->GetCurrentLayoutId() == kLayoutId && w->GetDayLoader()->GetPendingRequest() == 0;
        })) {
        std::fprintf(stderr, "the layout did not open\n");
        return nullptr;
    }
    const QDate date(2024, 6, 12);
    window->GetCalendar()->SetSelectedDate(date);
    window->GetCalendar()->SlotDateSelected(date, true);
    const bool loaded = WaitInEventLoop(
        30000, [w] { return w->GetDayLoader()->GetPendingRequest() == 0 && !w->IsBusy() && w->GetPlayState() == 0; });
    if (!loaded) {
        std::fprintf(stderr, "the day did not play (play state %d)\n", w->GetPlayState());
        return nullptr;
    }
    // The cameras' recordings start one after another; a place inside all of them starts
    // every cell at once.
    window->SetGotoTime(RecordingStart(0, 0) + kStartOffset);
    window->GetGoButton()->click();
    const bool playing = WaitInEventLoop(30000, [w] {
        if (w->IsBusy())
            return false;
        for (int cell = 0; cell < kCells; ++cell) {
            if (BenchFramePattern::ShownFrame(w->GetView(cell)->GetPlayer()) < 0)
                return false;
        }
        return true;
    });
    if (!playing) {
        std::fprintf(stderr, "not every cell showed a picture\n");
        return nullptr;
    }
    return window;
}
} // namespace BenchTimelineDay
