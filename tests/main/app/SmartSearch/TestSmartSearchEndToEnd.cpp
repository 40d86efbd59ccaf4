#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "main/misc/Debug/DebugLogger.h"
#include "UlvoTestTools.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "lib/Text/TextLookup.h"
#include "main/app/SmartSearch/Day/SmartSearchHit.h"
#include "main/app/SmartSearch/SmartSearchViewController.h"
#include "main/app/SmartSearch/SmartSearchWidget.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include "dupfromtq/src/jsonutils.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardItem>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>
#include <memory>

namespace {
// 2024-06-12 12:00 UTC, the recording's start; the test runs in UTC.
constexpr int kE2eStart = 1718150400 + 12 * 3600;
constexpr int kE2eSeconds = 60;
constexpr int kE2eEvent = 31;
// The block moves about the left half until second 30, about the right half (the zone) until
// second 36, and is gone after that.
constexpr int kE2eEnters = 30;
constexpr int kE2eLeaves = 36;
// A hit reaches this far before its first detection and after its last one (within the
// recording).
constexpr int kE2eMargin = 10;

// The clip served for each recording of the two-day search: the block enters the zone at
// second 14 and leaves it at 18, so each hit runs from second 4 to second 28 of its recording.
constexpr int kDaysClipSeconds = 30;
// 2024-06-12 and 2024-06-13, 00:00 UTC.
constexpr int kDayOne = 1718150400;
constexpr int kDayTwo = kDayOne + 86400;
constexpr int kDaysEnters = 14;
constexpr int kDaysLeaves = 18;

// 320 x 240 H.264 at 25 pictures a second, a key picture each second, the movie box first:
// a 32 px white block on black, moving 4 px a picture, in the right half from `enters` to
// `leaves`.
bool MakeBlockRecording(const QString& path, int seconds = kE2eSeconds, int enters = kE2eEnters,
                        int leaves = kE2eLeaves)
{
    const QString x = QStringLiteral("if(lt(t\\,%1)\\,16+mod(n*4\\,100)\\,if(lt(t\\,%2)\\,196+mod(n*4\\,80)\\,-100))")
                          .arg(enters)
                          .arg(leaves);
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {"-v",
                  "error",
                  "-y",
                  "-f",
                  "lavfi",
                  "-i",
                  QStringLiteral("color=c=black:s=320x240:r=25:d=%1").arg(seconds),
                  "-f",
                  "lavfi",
                  "-i",
                  "color=c=white:s=32x32:r=25",
                  "-filter_complex",
                  QStringLiteral("[0][1]overlay=x='%1':y=104:shortest=1,format=yuv420p").arg(x),
                  "-c:v",
                  "libx264",
                  "-preset",
                  "ultrafast",
                  "-g",
                  "25",
                  "-bf",
                  "0",
                  "-movflags",
                  "+faststart",
                  path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

// The motion grid (40 x 30 cells, row by row) with the right half as the zone.
QString RightHalfZone()
{
    QString cells;
    for (int row = 0; row < 30; ++row)
        cells += QString(20, QLatin1Char('0')) + QString(20, QLatin1Char('1'));
    return cells;
}

void CloseMessages()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            box->close();
}

bool E2eMessageShown(const QString& key)
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible() && box->GetTextLabel()->text().contains(GetTextByKey(key)))
                return true;
    return false;
}
} // namespace

// The search over a real recording: a block crosses into the zone at a known second, and the
// window reports exactly that stretch as its hit.
class TestSmartSearchEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void blockEnteringZoneIsTheHit();
    void hitsOverTwoRecordingsAndNextDay();

private:
    // Opens the window at `launchStart`, waits for the day's `recordings` and its first
    // picture, searches for motion in the right half and waits for the end message.
    void RunZoneSearch(int launchStart, int recordings, std::unique_ptr<SmartSearchWidget>* out);

    QTemporaryDir m_Dir;
    bool m_blHaveRecording = false;
    bool m_blHaveDaysClip = false;
    UlvoTestServer m_Server;
    std::unique_ptr<TestDesktopHost> m_pHost;
};

void TestSmartSearchEndToEnd::initTestCase()
{
    qputenv("TZ", "UTC");
    QVERIFY(m_Dir.isValid());
    m_blHaveRecording = MakeBlockRecording(m_Dir.filePath(QStringLiteral("block.mp4")));
    m_blHaveDaysClip = m_blHaveRecording && MakeBlockRecording(m_Dir.filePath(QStringLiteral("days.mp4")),
                                                               kDaysClipSeconds, kDaysEnters, kDaysLeaves);
    qputenv("TARN_TEST_MEDIA_DIR", m_Dir.path().toLocal8Bit());
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    UlvoLoginInfo* login = GlobalStore::GetLoginInfo();
    login->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"), QString(), false);
    login->SetSessionId(QStringLiteral("smartsearch-e2e"));
    GlobalStore::GetTqInfo()->SetInfo(QVariantMap{{"userPriv", 1}, {"inaAdvancedPriv", 0}});
    Json::Value cameras;
    Parse(R"({"cameras": [{"id": 12, "name": "Gate", "ownerHbId": 0, "camIdOnRecServer": 12,
              "isStatusUnrecognized": false, "camStatus": 1}]})",
          cameras, false);
    GlobalStore::GetSrcList()->UpdateCamList(cameras, true);
    m_pHost.reset(new TestDesktopHost(QSize(1600, 900)));
}

void TestSmartSearchEndToEnd::cleanupTestCase()
{
    m_pHost.reset();
    qunsetenv("TARN_TEST_MEDIA_DIR");
}

void TestSmartSearchEndToEnd::blockEnteringZoneIsTheHit()
{
    if (!m_blHaveRecording)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    const QJsonObject recording{{"id", kE2eEvent},   {"startTime", kE2eStart}, {"stopTime", kE2eStart + kE2eSeconds},
                                {"video_type", 3},   {"record_type", 1},       {"img_width", 320},
                                {"img_height", 240}, {"archived", false},      {"name", "block"}};
    const QJsonObject gate{{"hbId", 0},
                           {"camera_id", 12},
                           {"archId", 0},
                           {"total", 1},
                           {"filePrefix", "Gate"},
                           {"event", QJsonArray{recording}},
                           {"event_map", eventMap}};
    QJsonArray cameras;
    cameras.append(QJsonArray{gate});
    QVERIFY(
        m_Server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                             {"method", "EnumInterval"},
                             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"cameras", cameras}}}}}}));
    QJsonArray days;
    for (int i = 0; i < 42; ++i)
        days.append(0);
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.RecordingPicker"},
         {"method", "SearchAvaiDate"},
         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", days}}}}}}));
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                                 {"method", "EventStream"},
                                 {"handler", "recording_event_stream"},
                                 {"files", QJsonObject{{QString::number(kE2eEvent), "block.mp4"}}}}));
    std::unique_ptr<SmartSearchWidget> window;
    RunZoneSearch(kE2eStart, 1, &window);
    if (QTest::currentTestFailed())
        return;
    const QList<QStandardItem*> hits = window->GetHits();
    QVERIFY2(!hits.isEmpty(), "no hit for the block in the zone");
    for (QStandardItem* hit : hits) {
        const int start = hit->data(HIT_ROLE_START).toInt() - kE2eStart;
        const int end = start + hit->data(HIT_ROLE_LENGTH).toInt();
        // Nothing while the block stays outside the zone: the hit begins its margin before the
        // block enters and ends its margin after the block has gone.
        const QByteArray span = QStringLiteral("hit from %1 s to %2 s").arg(start).arg(end).toUtf8();
        QVERIFY2(start >= kE2eEnters - kE2eMargin - 1 && start <= kE2eEnters - kE2eMargin + 1, span.constData());
        QVERIFY2(end >= kE2eLeaves + kE2eMargin - 2 && end <= kE2eLeaves + kE2eMargin + 1, span.constData());
        QVERIFY(hit->data(HIT_ROLE_ENDED).toBool());
    }
    // The hit belongs to the searched recording.
    QCOMPARE(hits.last()->data(HIT_ROLE_EVENT_ID).toInt(), kE2eEvent);
    CloseMessages();
}

void TestSmartSearchEndToEnd::hitsOverTwoRecordingsAndNextDay()
{
    if (!m_blHaveDaysClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
    // Two recordings with a gap late on the first day, one early on the next: the search goes
    // from the first to the second, then on to the next marked day.
    const QVector<int> starts{kDayTwo - 120, kDayTwo - 60, kDayTwo + 20};
    const QVector<int> events{41, 42, 43};
    const auto day = [&](int from, int first, int count) {
        QJsonArray recordings;
        QJsonArray eventMap;
        int slot = 0;
        for (int i = first; i < first + count; ++i) {
            recordings.append(QJsonObject{{"id", events[i]},
                                          {"startTime", starts[i]},
                                          {"stopTime", starts[i] + kDaysClipSeconds},
                                          {"video_type", 3},
                                          {"record_type", 1},
                                          {"img_width", 320},
                                          {"img_height", 240},
                                          {"archived", false},
                                          {"name", QStringLiteral("block-%1").arg(events[i])}});
            const int begins = (starts[i] - from) / 5;
            eventMap.append(QJsonArray{begins - slot, 0});
            eventMap.append(QJsonArray{kDaysClipSeconds / 5, 1});
            slot = begins + kDaysClipSeconds / 5;
        }
        eventMap.append(QJsonArray{17280 - slot, 0});
        const QJsonObject gate{
            {"hbId", 0},           {"camera_id", 12},      {"archId", 0}, {"total", count}, {"filePrefix", "Gate"},
            {"event", recordings}, {"event_map", eventMap}};
        QJsonArray cameras;
        cameras.append(QJsonArray{gate});
        return QJsonObject{{"from", from}, {"data", QJsonObject{{"cameras", cameras}}}};
    };
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                                 {"method", "EnumInterval"},
                                 {"handler", "recording_picker_day"},
                                 {"days", QJsonArray{day(kDayOne, 0, 2), day(kDayTwo, 2, 1)}}}));
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                                 {"method", "SearchAvaiDate"},
                                 {"handler", "recording_picker_month"},
                                 {"marked", QJsonArray{kDayOne, kDayTwo}}}));
    QJsonObject files;
    for (int event : events)
        files.insert(QString::number(event), QStringLiteral("days.mp4"));
    QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                                 {"method", "EventStream"},
                                 {"handler", "recording_event_stream"},
                                 {"files", files}}));
    std::unique_ptr<SmartSearchWidget> window;
    RunZoneSearch(starts[0], 2, &window);
    if (QTest::currentTestFailed())
        return;
    // The next day was asked for and searched.
    bool askedNextDay = false;
    for (const QJsonValue& request :
         m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.RecordingPicker"), QStringLiteral("EnumInterval")))
        askedNextDay |= request.toObject()["params"].toObject()["from"].toInt() == kDayTwo;
    QVERIFY(askedNextDay);
    const QList<QStandardItem*> hits = window->GetHits();
    QStringList found;
    for (QStandardItem* hit : hits)
        found << QStringLiteral("%1: %2 +%3 s")
                     .arg(hit->data(HIT_ROLE_EVENT_ID).toInt())
                     .arg(hit->data(HIT_ROLE_START).toInt())
                     .arg(hit->data(HIT_ROLE_LENGTH).toInt());
    const QByteArray list = found.join(QStringLiteral(", ")).toUtf8();
    // One hit per recording, newest first, each from its margin before the block enters to its
    // margin after the block has gone.
    QVERIFY2(hits.size() == events.size(), list.constData());
    for (int i = 0; i < events.size(); ++i) {
        QStandardItem* hit = hits[events.size() - 1 - i];
        QVERIFY2(hit->data(HIT_ROLE_EVENT_ID).toInt() == events[i], list.constData());
        const int start = hit->data(HIT_ROLE_START).toInt() - starts[i];
        const int end = start + hit->data(HIT_ROLE_LENGTH).toInt();
        QVERIFY2(start >= kDaysEnters - kE2eMargin - 1 && start <= kDaysEnters - kE2eMargin + 1, list.constData());
        QVERIFY2(end >= kDaysLeaves + kE2eMargin - 2 && end <= kDaysLeaves + kE2eMargin + 1, list.constData());
        QVERIFY(hit->data(HIT_ROLE_ENDED).toBool());
    }
    CloseMessages();
}

void TestSmartSearchEndToEnd::RunZoneSearch(int launchStart, int recordings, std::unique_ptr<SmartSearchWidget>* out)
{
    QVERIFY(m_Server.AddFixture(
        {{"api", "ULVO.Tarnwatch.Camera"},
         {"method", "List"},
         {"reply",
          QJsonObject{{"success", true},
                      {"data", QJsonObject{{"cameras", QJsonArray{QJsonObject{{"id", 12}, {"name", "Gate"}}}}}}}}}));
    Json::Value launch(Json::objectValue);
    launch["HbId"] = 0;
    launch["CamId"] = 12;
    launch["StartTime"] = launchStart;
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_DEBUG);
    out->reset(new SmartSearchWidget(launch));
    SmartSearchWidget* window = out->get();
    m_pHost->OpenDesktopWin(window);
    window->resize(1100, 700);
    window->Activate();
    QTRY_COMPARE_WITH_TIMEOUT(window->GetController()->GetRecordingCount(), recordings, 20000);
    // The first picture is shown and the window waits for the search.
    QTRY_VERIFY2_WITH_TIMEOUT(window->GetAnalytics()->GetState() == ImgAnalytics::STATE_READY &&
                                  !window->IsSeekInProgress() && window->GetPlayButton()->isEnabled(),
                              qPrintable(QStringLiteral("analytics %1, seeking %2, play %3, state %4, streams %5")
                                             .arg(window->GetAnalytics()->GetState())
                                             .arg(window->IsSeekInProgress())
                                             .arg(window->GetPlayButton()->isEnabled())
                                             .arg(window->GetPlayState())
                                             .arg(m_Server.Requests(QStringLiteral("ULVO.Tarnwatch.Stream")).size()) +
                                         log.Text().right(3000)),
                              30000);
    UlvoComboBox* types = window->GetTypeCombo();
    const int motion = types->findData(1);
    QVERIFY(motion >= 0);
    types->setCurrentIndex(motion);
    window->SlotAnalyticsTypeChanged();
    window->GetAnalytics()->SetRegionString(RightHalfZone());
    QVERIFY(window->GetAnalytics()->HasRegion());
    window->GetPlayButton()->click();
    QCOMPARE(window->GetAnalytics()->GetState(), int(ImgAnalytics::STATE_ANALYSING));
    // The search runs to the end of the last recording and says so.
    QTRY_VERIFY_WITH_TIMEOUT(E2eMessageShown(QStringLiteral("smartsearch_alert_search_finish")), 60000);
}

QObject* NewTestSmartSearchEndToEnd()
{
    return new TestSmartSearchEndToEnd;
}

#include "TestSmartSearchEndToEnd.moc"
