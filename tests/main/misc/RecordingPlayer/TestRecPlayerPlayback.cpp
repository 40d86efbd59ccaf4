// A recording of the test server played in the recording player window: pictures are
// shown, the progress moves, pause holds it, a seek lands where the slider was let go,
// a faster rate shows in the time text, and a stop leaves the last frame, whole however
// the views beside the player repaint it.
#include "RecPlayerTestRows.h"
#include "ShownPictureTap.h"
#include "UlvoGreyRecording.h"
#include "UlvoTestServer.h"
#include "UlvoTestTools.h"
#include "UlvoTestWait.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Recording/RecordingRow.h"
#include "main/misc/RecordingPlayer/FadeOutImageLabel.h"
#include "main/misc/RecordingPlayer/RecPlayerCtrlPanel.h"
#include "main/misc/RecordingPlayer/RecPlayerMainWin.h"
#include "main/misc/RecordingPlayer/RecPlayerSetting.h"
#include "main/misc/RecordingPlayer/RecPlayerSlider.h"
#include "main/misc/RecordingPlayer/SectionView.h"

#include <QAbstractButton>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>
#include <memory>

namespace {
constexpr int kPlaybackStart = 1700000000;
constexpr int kLength = 64;

// The second of the recording a shown picture comes from.
int SecondOfPicture(const QImage& image)
{
    return SecondOfGrey(image.isNull() ? -1 : qRed(image.pixel(image.width() / 2, image.height() / 2)));
}
} // namespace

class TestRecPlayerPlayback : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsRecordingFromServer();
    void endOfRowShowsItsEndAndAClickPlays();
    void endOfRowKeepsTheWholeLastPicture();
    void timeSlicingPlaysFourQuarters();

private:
    // A shown player window that starts playing the 64 s recording of the test server.
    RecPlayerMainWin* OpenRecording(QObject* owner);

    UlvoTestServer m_Server;
    QTemporaryDir m_Dir;
    bool m_blHaveClip = false;
};

void TestRecPlayerPlayback::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    m_blHaveClip = MakeGreySecondsRecording(m_Dir.filePath(QStringLiteral("rec64.mp4")), kLength);
    qputenv("TARN_TEST_MEDIA_DIR", m_Dir.path().toLocal8Bit());
    QVERIFY2(m_Server.Start(), m_Server.ErrorText());
    GlobalStore::GetLoginInfo()->SetLoginData(QStringLiteral("127.0.0.1"), m_Server.Port(), QStringLiteral("tester"),
                                              QString(), false);
}

void TestRecPlayerPlayback::cleanupTestCase()
{
    qunsetenv("TARN_TEST_MEDIA_DIR");
}

RecPlayerMainWin* TestRecPlayerPlayback::OpenRecording(QObject* owner)
{
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                         {"method", "EventStream"},
                         {"handler", "recording_event_stream"},
                         {"files", QJsonObject{{"12", "rec64.mp4"}}}});
    m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Recording"},
                         {"method", "CheckEventValid"},
                         {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"itemStatus", 0}}}}}});
    QStandardItemModel* rows = MakeRecordingModel({RecordingRecord(12, kPlaybackStart, kLength)}, owner);
    auto* window = new RecPlayerMainWin(0, false);
    window->resize(900, 600);
    window->InitPlayback();
    window->CopyPlaylist(rows);
    window->SetPlaylistMode(3);
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) {
        delete window;
        return nullptr;
    }
    window->StartPlay(-1, QModelIndex());
    return window;
}

void TestRecPlayerPlayback::playsRecordingFromServer()
{
    if (!m_blHaveClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
    QObject owner;
    QPointer<RecPlayerMainWin> window = OpenRecording(&owner);
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING), 15000);
    SectionView* section = window->GetSection(0);
    QTRY_VERIFY_WITH_TIMEOUT(section->GetShownPictureCount() > 10, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSlider()->value() > 500, 10000);
    QVERIFY(window->GetCtrlPanel()->GetTimeText().contains(QStringLiteral("1:04")));

    // Pause holds the position.
    window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_PAUSE)->click();
    QCOMPARE(window->GetState(), int(RecPlayerMainWin::STATE_PAUSED));
    QTest::qWait(300);
    const int held = window->GetSectionTime(0);
    QTest::qWait(800);
    QVERIFY2(qAbs(window->GetSectionTime(0) - held) < 100,
             qPrintable(QStringLiteral("%1 -> %2").arg(held).arg(window->GetSectionTime(0))));
    // A frame step moves one picture on.
    const int before = window->GetSectionTime(0);
    window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_NEXT_FRAME)->click();
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(0) > before, 3000);
    QVERIFY(window->GetSectionTime(0) - before <= 200);

    // Resume moves it on.
    window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_PLAY)->click();
    QCOMPARE(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING));
    const int resumed = window->GetSectionTime(0);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(0) > resumed + 300, 5000);

    // Letting the slider go half a second into a later second plays from there. The target
    // lies eight seconds past the paused place, wherever a busy machine let the playback
    // get to by now, so it is well apart from that place and from the key picture after it.
    QMetaObject::invokeMethod(window, "SlotProgSliderPressed");
    const int shownBefore = SecondOfPicture(section->GetPlayer()->GetCurrentImage());
    QVERIFY2(shownBefore >= 0 && shownBefore < 30, qPrintable(QString::number(shownBefore)));
    const int targetSecond = shownBefore + 8;
    const int targetMs = targetSecond * 1000 + 500;
    {
        // Every picture shown after the release is logged as it is shown, so a busy machine
        // cannot make the check miss the first one.
        ShownPictureTap tap(section);
        QVERIFY(tap.IsInstalled());
        window->GetSlider()->setValue(targetMs);
        QMetaObject::invokeMethod(window, "SlotProgSliderReleased");
        QCOMPARE(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING));
        // A picture of the paused place may still come out between the resume and the seek.
        const auto firstNewSecond = [&tap, shownBefore] {
            for (const ShownPictureTap::Picture& picture : tap.Shown()) {
                const int second = SecondOfGrey(picture.Grey);
                if (second >= 0 && qAbs(second - shownBefore) > 1)
                    return second;
            }
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(firstNewSecond() != -1, 10000);
        // The first new picture is one of the target's second, not of the key picture after it.
        QCOMPARE(firstNewSecond(), targetSecond);
    }
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(0) >= targetMs - 600 && window->GetSectionTime(0) < targetMs + 8000,
                             8000);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSlider()->value() >= targetMs - 600, 3000);

    // The picture shown is the one of the position (once pictures of the new place flow).
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(0) > targetMs - 200, 5000);
    window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_PAUSE)->click();
    // Paused, the last picture out is the one of the held position.
    QTRY_VERIFY2_WITH_TIMEOUT(
        qAbs(SecondOfPicture(section->GetPlayer()->GetCurrentImage()) - window->GetSectionTime(0) / 1000) <= 1,
        qPrintable(QStringLiteral("%1 ms shows second %2")
                       .arg(window->GetSectionTime(0))
                       .arg(SecondOfPicture(section->GetPlayer()->GetCurrentImage()))),
        5000);
    window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_PLAY)->click();

    // Every rate plays, and the rate shows in the time text.
    struct Step
    {
        int button;
        int level;
        const char* suffix;
    };
    const Step steps[] = {{RecPlayerCtrlPanel::BTN_FAST, 1, "x2"},    {RecPlayerCtrlPanel::BTN_FAST, 2, "x4"},
                          {RecPlayerCtrlPanel::BTN_FAST, 3, "x8"},    {RecPlayerCtrlPanel::BTN_SLOW, 2, "x4"},
                          {RecPlayerCtrlPanel::BTN_SLOW, 1, "x2"},    {RecPlayerCtrlPanel::BTN_SLOW, 0, nullptr},
                          {RecPlayerCtrlPanel::BTN_SLOW, -1, "x1/2"}, {RecPlayerCtrlPanel::BTN_SLOW, -2, "x1/4"},
                          {RecPlayerCtrlPanel::BTN_SLOW, -3, "x1/8"}};
    for (const Step& step : steps) {
        window->GetCtrlPanel()->GetButton(step.button)->click();
        QCOMPARE(window->GetRateLevel(), step.level);
        const int from = window->GetSectionTime(0);
        QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(0) > from + 100, 5000);
        if (step.suffix)
            QTRY_VERIFY_WITH_TIMEOUT(window->GetCtrlPanel()->GetTimeText().contains(QLatin1String(step.suffix)), 3000);
    }
    // Slower than 1/8 is not offered.
    window->GetCtrlPanel()->GetButton(RecPlayerCtrlPanel::BTN_SLOW)->click();
    QCOMPARE(window->GetRateLevel(), -3);

    // Stop leaves the last frame.
    QMetaObject::invokeMethod(window, "SlotStop");
    QCOMPARE(window->GetState(), int(RecPlayerMainWin::STATE_STOPPED));
    QVERIFY(window->GetLastFrameLabel()->isVisible());
    QVERIFY(!section->GetLastFrame().isNull());
    delete window.data();
    // The sections stop on the pool after the window is gone.
    QVERIFY(UlvoTestWait::ForPoolIdle(QThreadPool::globalInstance()));
}

// A row played to its end shows its end in the time text and on the strip, and a click on
// the strip plays it again from there.
void TestRecPlayerPlayback::endOfRowShowsItsEndAndAClickPlays()
{
    if (!m_blHaveClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
    QObject owner;
    std::unique_ptr<RecPlayerMainWin> window(OpenRecording(&owner));
    QVERIFY(window);
    QCOMPARE(window->GetCtrlPanel()->GetLoopMode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING), 15000);
    // Close to the end, then let it run out.
    QMetaObject::invokeMethod(window.get(), "SlotProgSliderPressed");
    window->GetSlider()->setValue((kLength - 2) * 1000);
    QMetaObject::invokeMethod(window.get(), "SlotProgSliderReleased");
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_STOPPED), 15000);
    // The time of the row's last moment (the second before its end, as while playing) and its length.
    const QString ended = window->GetCtrlPanel()->GetTimeText();
    QCOMPARE(ended, RecPlayerMainWin::FormatTimeHtml(window->GetSection(0)->TimeText(kLength * 1000, false)));
    QVERIFY2(ended.contains(QStringLiteral(">1:03</span>")) && ended.contains(QStringLiteral("> / 1:04<")),
             qPrintable(ended));
    QVERIFY(window->GetSlider()->isEnabled());
    QCOMPARE(window->GetSlider()->value(), kLength * 1000);
    // The header over the last picture reads the same last moment, not "--:--:--".
    QCOMPARE(window->GetSection(0)->GetTimeLabelText(), window->GetSection(0)->TimeText(kLength * 1000, true));
    QVERIFY(!window->GetSection(0)->GetTimeLabelText().contains(QStringLiteral("--")));

    // A click on the strip at 30 s plays from there.
    QMetaObject::invokeMethod(window.get(), "SlotProgSliderPressed");
    window->GetSlider()->setValue(30000);
    QMetaObject::invokeMethod(window.get(), "SlotProgSliderReleased");
    QVERIFY(window->GetState() != int(RecPlayerMainWin::STATE_STOPPED));
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING), 15000);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(0) > 30000, 8000);
    QVERIFY2(window->GetSectionTime(0) < 40000, qPrintable(QString::number(window->GetSectionTime(0))));
    QTRY_VERIFY_WITH_TIMEOUT(window->GetCtrlPanel()->GetTimeText().contains(QStringLiteral(">0:3")), 3000);
}

// The picture a row ends on stays whole under the play button while views beside the player
// keep repainting: two of them updating at once repaint the overlay in two separate corners,
// and no quarter of the picture may turn black for it.
void TestRecPlayerPlayback::endOfRowKeepsTheWholeLastPicture()
{
    if (!m_blHaveClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
    QObject owner;
    std::unique_ptr<RecPlayerMainWin> window(OpenRecording(&owner));
    QVERIFY(window);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING), 15000);
    QMetaObject::invokeMethod(window.get(), "SlotProgSliderPressed");
    window->GetSlider()->setValue((kLength - 2) * 1000);
    QMetaObject::invokeMethod(window.get(), "SlotProgSliderReleased");
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_STOPPED), 15000);
    FadeOutImageLabel* overlay = window->GetLastFrameLabel();
    QVERIFY(overlay->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(overlay->GetShadeOpacity(), 0.5, 3000);

    const QImage last = window->GetSection(0)->GetLastFrame();
    QVERIFY(!last.isNull());
    const QRect picture = overlay->GetImageLabel()->geometry();
    const QRect topLeft(picture.topLeft(), picture.size() / 2);
    const QRect bottomRight(picture.center(), picture.size() / 2);
    for (int i = 0; i < 5; ++i)
        overlay->repaint(QRegion(topLeft) + QRegion(bottomRight));

    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    const QPoint origin = overlay->mapTo(window.get(), QPoint(0, 0));
    // The darkened picture: the last frame at half its brightness, in every quarter.
    const int expected = qRed(last.pixel(last.width() / 2, last.height() / 2)) / 2;
    const struct
    {
        const char* name;
        double x, y;
    } quarters[] = {
        {"top left", 0.25, 0.25}, {"top right", 0.75, 0.25}, {"bottom left", 0.25, 0.75}, {"bottom right", 0.75, 0.75}};
    for (const auto& quarter : quarters) {
        const QPoint at =
            origin + picture.topLeft() + QPoint(int(quarter.x * picture.width()), int(quarter.y * picture.height()));
        const int red = qRed(shown.pixel(at));
        QVERIFY2(qAbs(red - expected) <= 8,
                 qPrintable(QStringLiteral("%1 quarter reads %2, not %3").arg(quarter.name).arg(red).arg(expected)));
    }
}

void TestRecPlayerPlayback::timeSlicingPlaysFourQuarters()
{
    if (!m_blHaveClip)
        ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
    QObject owner;
    QStandardItemModel* rows = MakeRecordingModel({RecordingRecord(12, kPlaybackStart, kLength)}, &owner);
    QPointer<RecPlayerMainWin> window = new RecPlayerMainWin(0, false);
    window->resize(900, 600);
    window->InitPlayback();
    window->CopyPlaylist(rows);
    window->SetPlaylistMode(3);
    window->GetSettingPanel()->SetItemChecked(RecPlayerSetting::ITEM_TIMESLICE, true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->StartPlay(-1, QModelIndex());
    QCOMPARE(window->GetSectionMode(), 1);
    QCOMPARE(window->SliceLength(), 16000);
    QTRY_VERIFY_WITH_TIMEOUT(window->GetState() != RecPlayerMainWin::STATE_STOPPED, 5000);
    for (int i = 0; i < RecPlayerMainWin::SECTION_COUNT; ++i)
        QCOMPARE(window->GetSectionParam(i).StartOffsetMs, i * 16000);
    // The state turns to playing only when all four play.
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING), 20000);
    for (int i = 0; i < RecPlayerMainWin::SECTION_COUNT; ++i) {
        SectionView* section = window->GetSection(i);
        QVERIFY(section->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(section->GetShownPictureCount() > 5, 10000);
        const int t = window->GetSectionTime(i);
        QVERIFY2(t >= i * 16000 && t < i * 16000 + 8000, qPrintable(QStringLiteral("%1: %2").arg(i).arg(t)));
    }

    // Let go at 40 s: each quarter moves to 8 s into its slice, the third is focused.
    QMetaObject::invokeMethod(window, "SlotProgSliderPressed");
    window->GetSlider()->setValue(40000);
    QMetaObject::invokeMethod(window, "SlotProgSliderReleased");
    QCOMPARE(window->GetCurrentSection(), 2);
    for (int i = 0; i < RecPlayerMainWin::SECTION_COUNT; ++i) {
        const int target = 8000 + i * 16000;
        QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(i) >= target - 100 && window->GetSectionTime(i) < target + 6000,
                                 8000);
    }

    // Switching time slicing off goes back to one section at the focused position.
    window->GetSettingPanel()->GetItem(RecPlayerSetting::ITEM_TIMESLICE)->GetControl()->click();
    QCOMPARE(window->GetSectionMode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(window->GetState(), int(RecPlayerMainWin::STATE_PLAYING), 15000);
    QVERIFY(window->GetSection(2)->isVisible());
    QVERIFY(!window->GetSection(0)->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window->GetSectionTime(2) >= 40000, 8000);
    delete window.data();
    // The sections stop on the pool after the window is gone.
    QVERIFY(UlvoTestWait::ForPoolIdle(QThreadPool::globalInstance()));
}

QObject* NewTestRecPlayerPlayback()
{
    return new TestRecPlayerPlayback;
}

#include "TestRecPlayerPlayback.moc"
