// Sixteen cells of four cameras play one day in sync mode from the test server. Each camera's
// day has recordings with gaps at its own places, and one camera records nothing when the day
// starts playing: cells of a camera in a gap go idle while the others play on, and come back
// with the picture of the shared instant when the camera's next recording begins. Four cells
// whose cameras go from one recording straight into the next keep a picture across the change.
#include "UlvoTestServer.h"
#include "UlvoTestTools.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Field/UlvoDatePicker.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "media/src/GlobalInfoBase.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// 2024-06-12 in Berlin; the recordings lie from 01:00 on, in seconds after kStart.
const QDate kSyncDate(2024, 6, 12);
constexpr int kSyncDay = 1718143200;
constexpr int kStart = kSyncDay + 3600;
constexpr int kCellCount = 16;

struct SyncRecording
{
    int id;
    int from; // seconds after kStart
    int to;
};

struct SyncCamera
{
    int id;
    QVector<SyncRecording> recordings;
};

// Gaps at different places per camera; camera 23 has nothing when playback starts, and
// at every instant at least one camera records, so the window never idles as a whole.
const QVector<SyncCamera>& Cameras()
{
    static const QVector<SyncCamera> cameras{
        {20, {{201, 0, 8}, {202, 12, 20}, {203, 24, 32}}},
        {21, {{211, 0, 10}, {212, 16, 26}}},
        {22, {{221, 0, 6}, {222, 10, 17}, {223, 22, 30}}},
        {23, {{231, 5, 13}, {232, 18, 28}}},
    };
    return cameras;
}
constexpr int kLastStop = 32;

// Four cameras whose first recording ends where the second begins, all at the same instant.
const QVector<SyncCamera>& BackToBackCameras()
{
    static const QVector<SyncCamera> cameras{
        {30, {{301, 0, 4}, {302, 4, 8}}},
        {31, {{311, 0, 4}, {312, 4, 8}}},
        {32, {{321, 0, 4}, {322, 4, 8}}},
        {33, {{331, 0, 4}, {332, 4, 8}}},
    };
    return cameras;
}
constexpr int kChange = 4;

// A grid of up to 4 x 4 cells in which every row and column shows all four cameras.
const SyncCamera& CameraOfCell(int cell, const QVector<SyncCamera>& cameras = Cameras())
{
    return cameras.at((cell / 4 + cell % 4) % cameras.size());
}

QString FileOf(const SyncRecording& recording)
{
    return QStringLiteral("sync%1.mp4").arg(recording.id);
}

Json::Value LayoutList(const QVector<SyncCamera>& cameras = Cameras(), int cellCount = kCellCount)
{
    QJsonArray channels;
    for (int cell = 0; cell < cellCount; ++cell)
        channels.append(QJsonObject{{"location", cell},
                                    {"id", CameraOfCell(cell, cameras).id},
                                    {"itemType", 0},
                                    {"name", QStringLiteral("Cam %1").arg(CameraOfCell(cell, cameras).id)}});
    const QJsonArray layouts{QJsonObject{{"id", 7}, {"type", cellCount}, {"isDefault", true}, {"Channels", channels}}};
    Json::Value value;
    Parse(QJsonDocument(layouts).toJson().constData(), value, false);
    return value;
}

// The day as a recording server lists it: newest recording first.
QJsonObject SyncDayReply(const QVector<SyncCamera>& cameras)
{
    // Appended, not braced: a braced QJsonArray of one QJsonArray is a copy, not a nesting.
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    QJsonArray entries;
    for (const SyncCamera& camera : cameras) {
        QJsonArray events;
        for (const SyncRecording& r : camera.recordings)
            events.prepend(QJsonObject{{"id", r.id},
                                       {"startTime", kStart + r.from},
                                       {"stopTime", kStart + r.to},
                                       {"video_type", 3},
                                       {"img_width", 160},
                                       {"img_height", 120}});
        entries.append(QJsonObject{{"hbId", 0},
                                   {"camera_id", camera.id},
                                   {"archId", 0},
                                   {"total", events.size()},
                                   {"event", events},
                                   {"event_map", eventMap}});
    }
    QJsonArray list;
    list.append(entries);
    return {{"success", true}, {"data", QJsonObject{{"cameras", list}}}};
}

// H.264 at 25 pictures a second whose picture tells its own instant: the left half's flat
// luma is 16 + 4 x the whole seconds after kStart, the right half's 16 + 8 x the picture
// within that second. The encoder is started here and awaited by the caller.
void StartRecording(QProcess* ffmpeg, const QString& path, const SyncRecording& recording)
{
    const int seconds = recording.to - recording.from;
    const QString luma =
        QStringLiteral("if(lt(X\\,W/2)\\,16+4*floor((N+%1)/25)\\,16+8*mod(N+%1\\,25))").arg(recording.from * 25);
    ffmpeg->start(QStringLiteral("ffmpeg"),
                  {"-v",
                   "error",
                   "-y",
                   "-f",
                   "lavfi",
                   "-i",
                   QStringLiteral("color=c=black:s=160x120:r=25:d=%1,format=yuv420p,geq=lum='%2':cb=128:cr=128")
                       .arg(seconds)
                       .arg(luma),
                   "-c:v",
                   "libx264",
                   "-preset",
                   "ultrafast",
                   "-g",
                   "25",
                   "-bf",
                   "0",
                   "-pix_fmt",
                   "yuv420p",
                   "-movflags",
                   "+faststart",
                   path});
}

int LumaAt(const QImage& image, int x)
{
    return qRound(qRed(image.pixel(x, image.height() / 2)) / 1.164 + 16.0);
}

// The instant a picture shows, in ms after kStart; -1 without a picture.
qint64 InstantOfPicture(const QImage& image)
{
    if (image.isNull() || image.width() < 4)
        return -1;
    const int seconds = qRound((LumaAt(image, image.width() / 4) - 16) / 4.0);
    const int picture = qRound((LumaAt(image, image.width() * 3 / 4) - 16) / 8.0);
    return qint64(seconds) * 1000 + picture * 40;
}

// Where the shared play clock says playback is now, in ms after kStart.
qint64 ClockInstant(TimeSourceRecord& clock)
{
    QMutexLocker lock(&clock.mutex);
    return clock.anchorPosMs + (QDateTime::currentMSecsSinceEpoch() - clock.anchorWallMs) - qint64(kStart) * 1000;
}

// What a camera's cells must show at an instant; instants next to a start or a stop, where
// the 500 ms tick and the opening of a recording may still be under way, are not judged.
enum class Expect { Playing, Idle, Either };

// recording: the index of the recording that plays.
Expect ExpectationAt(const SyncCamera& camera, qint64 ms, int* recording)
{
    // A recording that begins while others play is opened by the next tick: allow the
    // tick, the opening and its first picture.
    constexpr qint64 kJoin = 2000;
    // A cell stops at the tick after its clock second reaches the recording's end.
    constexpr qint64 kLeave = 1600;
    constexpr qint64 kEndMargin = 200;
    qint64 idleFrom = 0;
    for (int i = 0; i < camera.recordings.size(); ++i) {
        const SyncRecording& r = camera.recordings.at(i);
        *recording = i;
        const qint64 from = qint64(r.from) * 1000;
        const qint64 to = qint64(r.to) * 1000;
        const qint64 joined = r.from == 0 ? from : from + kJoin;
        if (ms >= joined && ms < to - kEndMargin)
            return Expect::Playing;
        if (ms >= from - 100 && ms < to + kLeave)
            return Expect::Either;
        if (ms >= idleFrom && ms < from - 100)
            return Expect::Idle;
        idleFrom = to + kLeave;
    }
    return ms >= idleFrom ? Expect::Idle : Expect::Either;
}

void SelectDay(TimelineWidget* window)
{
    UlvoDatePicker* calendar = window->GetCalendar();
    calendar->SetSelectedDate(kSyncDate);
    calendar->SlotDateSelected(kSyncDate, true);
}
} // namespace

class TestTimelineSync : public QObject
{
    Q_OBJECT
    UlvoTestServer m_Server;
    std::unique_ptr<TestDesktopHost> m_pHost;
    QTemporaryDir m_Dir;
    bool m_blHaveClips = false;

    void AddFixtures(const QVector<SyncCamera>& cameras = Cameras())
    {
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
             {"method", "LoadSetting"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"timeline_info", true}}}}}}));
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"}, {"method", "EnumInterval"}, {"reply", SyncDayReply(cameras)}}));
        QJsonArray days;
        for (int i = 0; i < 42; ++i)
            days.append(i == 10 ? 1 : 0);
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"},
             {"method", "SearchAvaiDate"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", days}}}}}}));
        QJsonObject files;
        for (const SyncCamera& camera : cameras) {
            for (const SyncRecording& r : camera.recordings)
                files.insert(QString::number(r.id), FileOf(r));
        }
        QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                                     {"method", "EventStream"},
                                     {"handler", "recording_event_stream"},
                                     {"files", files}}));
    }

private slots:
    void initTestCase()
    {
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->SetUseClientTime(false);
        time->ParseHbTimeZone(QStringLiteral("Berlin"));
        QVERIFY(m_Dir.isValid());
        // The encoders run side by side.
        std::vector<std::unique_ptr<QProcess>> encoders;
        for (const SyncCamera& camera : Cameras() + BackToBackCameras()) {
            for (const SyncRecording& r : camera.recordings) {
                encoders.push_back(std::make_unique<QProcess>());
                StartRecording(encoders.back().get(), m_Dir.filePath(FileOf(r)), r);
            }
        }
        m_blHaveClips = true;
        for (auto& ffmpeg : encoders)
            m_blHaveClips = ffmpeg->waitForFinished(60000) && ffmpeg->exitCode() == 0 && m_blHaveClips;
        qputenv("TARN_TEST_MEDIA_DIR", m_Dir.path().toLocal8Bit());
        QVERIFY2(m_Server.Start(), m_Server.ErrorText());
        GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(),
                                                  QStringLiteral("tester"), QString(), false);
        m_pHost.reset(new TestDesktopHost(QSize(1600, 900)));
    }
    void cleanupTestCase()
    {
        m_pHost.reset();
        qunsetenv("TARN_TEST_MEDIA_DIR");
    }
    void init() { QVERIFY(m_Server.Reset()); }

    // Watches the 16 cells every 100 ms while the day plays through its gaps, judging each
    // cell against its camera's recordings at the shared clock's instant.
    void SixteenCellsPlayInSyncAcrossGaps()
    {
        if (!m_blHaveClips)
            ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recordings");
        AddFixtures();
        auto window = std::make_unique<TimelineWidget>(Json::Value());
        window->GetSyncButton()->setChecked(true);
        window->SetLayoutList(LayoutList());
        window->resize(1400, 800);
        window->show();
        window->Activate();
        QTRY_COMPARE_WITH_TIMEOUT(window->GetCurrentLayoutId(), 7, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->GetDayLoader()->GetPendingRequest(), 0, 10000);
        // Picking the day starts it at its first recording, in sync mode.
        SelectDay(window.get());
        QTRY_COMPARE_WITH_TIMEOUT(window->GetPlayState(), 0, 15000);
        QVERIFY(window->IsSyncMode());
        for (int cell = 0; cell < kCellCount; ++cell)
            QCOMPARE(window->GetController(cell)->GetSections().size(), CameraOfCell(cell).recordings.size());
        // The cells whose cameras record at the start show their first pictures.
        for (int cell = 0; cell < kCellCount; ++cell) {
            if (CameraOfCell(cell).recordings.first().from == 0)
                QTRY_VERIFY_WITH_TIMEOUT(InstantOfPicture(window->GetView(cell)->GetPlayer()->GetCurrentImage()) >= 0,
                                         5000);
        }

        // A picture more than three frames off the clock is late. A loaded machine may starve a
        // cell's output for a moment, after which it catches up, so only lateness over eight
        // samples in a row or a picture far off counts as a cell out of step: a cell that
        // stops, drifts or plays the wrong recording goes past either bound. "Far" leaves room
        // for the output's own catching up: of the pictures over a second late it still shows
        // every fifth, so a starved cell may show one 1.5 s old; another recording of the same
        // camera lies four seconds or more away.
        constexpr qint64 kOnTime = 120;
        constexpr qint64 kWrongPicture = 2500;
        constexpr int kLateSamples = 8;
        qint64 worst = 0;       // largest distance of a playing cell's picture from the clock
        qint64 worstSpread = 0; // largest distance between the pictures of two playing cells
        QVector<int> late(kCellCount, 0);
        int apart = 0;
        QVector<QSet<int>> played(kCellCount);
        QVector<int> idleSeen(kCellCount, 0);
        QVector<int> notIdle(kCellCount, 0);
        QSet<int> joinSeen;
        qint64 slowestJoin = 0;
        QElapsedTimer run;
        run.start();
        qint64 previous = ClockInstant(window->GetPlayClock());
        qint64 now = previous;
        while ((now = ClockInstant(window->GetPlayClock())) < qint64(kLastStop) * 1000 - 300) {
            QVERIFY2(run.elapsed() < 60000, "the day did not play through in a minute");
            QVERIFY2(window->GetPlayState() == 0, qPrintable(QStringLiteral("window left playing at %1 ms").arg(now)));
            // The shared instant only moves on: a cell that joins does not set it back.
            QVERIFY2(now >= previous - 40,
                     qPrintable(QStringLiteral("clock went back from %1 ms to %2 ms").arg(previous).arg(now)));
            previous = now;
            qint64 low = std::numeric_limits<qint64>::max();
            qint64 high = std::numeric_limits<qint64>::min();
            for (int cell = 0; cell < kCellCount; ++cell) {
                TimelineView* view = window->GetView(cell);
                const QImage image = view->GetPlayer()->GetCurrentImage();
                const qint64 clock = ClockInstant(window->GetPlayClock());
                int recording = -1;
                const Expect expect = ExpectationAt(CameraOfCell(cell), clock, &recording);
                const QString where =
                    QStringLiteral("cell %1 (camera %2) at %3 ms: ").arg(cell).arg(CameraOfCell(cell).id).arg(clock);
                if (expect == Expect::Playing) {
                    const qint64 shown = InstantOfPicture(image);
                    QVERIFY2(view->GetPlayer()->GetState() == 1 && !view->IsMasked(),
                             qPrintable(where + QStringLiteral("not playing")));
                    QVERIFY2(shown >= 0, qPrintable(where + QStringLiteral("no picture")));
                    const qint64 off = shown - clock;
                    QVERIFY2(qAbs(off) <= kWrongPicture, qPrintable(where + QStringLiteral("shows %1 ms").arg(shown)));
                    late[cell] = qAbs(off) > kOnTime ? late[cell] + 1 : 0;
                    QVERIFY2(late[cell] < kLateSamples,
                             qPrintable(where + QStringLiteral("out of step, shows %1 ms").arg(shown)));
                    worst = qMax(worst, qAbs(off));
                    low = qMin(low, off);
                    high = qMax(high, off);
                    played[cell].insert(recording);
                } else {
                    late[cell] = 0;
                    // How long after its recording began a joining cell first shows the instant.
                    const qint64 from = recording >= 0 ? CameraOfCell(cell).recordings.at(recording).from * 1000 : 0;
                    if (expect == Expect::Either && from > 0 && clock >= from && clock < from + 2000 &&
                        !joinSeen.contains(cell * 10 + recording) && view->GetPlayer()->GetState() == 1 &&
                        qAbs(InstantOfPicture(image) - clock) <= kOnTime) {
                        joinSeen.insert(cell * 10 + recording);
                        slowestJoin = qMax(slowestJoin, clock - from);
                    }
                    if (expect == Expect::Idle) {
                        // The stop comes with the tick after the recording's end; a starved
                        // event loop may deliver that tick late, so only a cell still playing
                        // over eight samples in a row into its gap has failed to stop.
                        const bool idle = view->GetPlayer()->GetState() == 0 && view->IsMasked() &&
                                          view->GetTimeText() == QStringLiteral("--:--:--");
                        notIdle[cell] = idle ? 0 : notIdle[cell] + 1;
                        QVERIFY2(notIdle[cell] < kLateSamples, qPrintable(where + QStringLiteral("not idle in a gap")));
                        if (idle)
                            ++idleSeen[cell];
                    } else {
                        notIdle[cell] = 0;
                    }
                }
            }
            if (high >= low) {
                worstSpread = qMax(worstSpread, high - low);
                apart = high - low > kOnTime ? apart + 1 : 0;
                QVERIFY2(apart < kLateSamples,
                         qPrintable(QStringLiteral("cells apart by %1 ms at %2 ms").arg(high - low).arg(now)));
            }
            QTest::qWait(100);
        }
        qInfo("sync across gaps: largest distance from the clock %lld ms, between cells %lld ms; "
              "slowest join after a gap %lld ms",
              static_cast<long long>(worst), static_cast<long long>(worstSpread), static_cast<long long>(slowestJoin));
        for (int cell = 0; cell < kCellCount; ++cell) {
            QVERIFY2(played[cell].size() == CameraOfCell(cell).recordings.size(),
                     qPrintable(QStringLiteral("cell %1 did not play every recording").arg(cell)));
            QVERIFY2(idleSeen[cell] > 0, qPrintable(QStringLiteral("cell %1 never idled in a gap").arg(cell)));
        }
        // Nothing recorded after the last recording: the window stops by itself.
        QTRY_COMPARE_WITH_TIMEOUT(window->GetPlayState(), 2, 5000);
        window->Deactivate();
    }

    void BackToBackRecordingsKeepTheirPicture_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("sync mode") << true;
        QTest::newRow("cells on their own") << false;
    }

    // Four cells at normal speed cross from one recording into the next at the same instant:
    // each keeps showing its last picture until the next recording's first one is there,
    // with no mask and no empty view in between, and then plays the second recording.
    void BackToBackRecordingsKeepTheirPicture()
    {
        if (!m_blHaveClips)
            ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recordings");
        QFETCH(bool, sync);
        const QVector<SyncCamera>& cameras = BackToBackCameras();
        constexpr int kCells = 4;
        AddFixtures(cameras);
        auto window = std::make_unique<TimelineWidget>(Json::Value());
        window->GetSyncButton()->setChecked(sync);
        window->SetLayoutList(LayoutList(cameras, kCells));
        window->resize(1400, 800);
        window->show();
        window->Activate();
        QTRY_COMPARE_WITH_TIMEOUT(window->GetCurrentLayoutId(), 7, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(window->GetDayLoader()->GetPendingRequest(), 0, 10000);
        SelectDay(window.get());
        QTRY_COMPARE_WITH_TIMEOUT(window->GetPlayState(), 0, 15000);
        for (int cell = 0; cell < kCells; ++cell)
            QTRY_VERIFY_WITH_TIMEOUT(InstantOfPicture(window->GetView(cell)->GetPlayer()->GetCurrentImage()) >= 0,
                                     5000);
        QVector<bool> crossed(kCells, false);
        QElapsedTimer run;
        run.start();
        while (crossed.contains(false)) {
            QVERIFY2(run.elapsed() < 30000, "the cells did not reach their second recordings");
            for (int cell = 0; cell < kCells; ++cell) {
                TimelineView* view = window->GetView(cell);
                const qint64 shown = InstantOfPicture(view->GetPlayer()->GetCurrentImage());
                const QString where = QStringLiteral("cell %1 after %2 ms: ").arg(cell).arg(run.elapsed());
                QVERIFY2(!view->IsMasked(), qPrintable(where + QStringLiteral("masked")));
                QVERIFY2(shown >= 0, qPrintable(where + QStringLiteral("no picture")));
                if (shown >= qint64(kChange) * 1000 + 200)
                    crossed[cell] = true;
            }
            QTest::qWait(5);
        }
        window->Deactivate();
    }
};

QObject* NewTestTimelineSync()
{
    return new TestTimelineSync;
}
#include "TestTimelineSync.moc"
