// The timeline window as the operator uses it: its side panel and strip, a day load that
// fills the recording bars and the calendar, a click into the strip that seeks, the I and
// F keys, full screen and its ways out, the layout editor and smart-search buttons with
// their openers, and a cell that plays a recording of the test server.
#include "UlvoGreyRecording.h"
#include "UlvoTestServer.h"
#include "UlvoTestSheet.h"
#include "UlvoTestTools.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Field/UlvoDatePicker.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "main/app/Timeline/PlaybackWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Window/UlvoWindow.h"
#include "main/app/Timeline/Scale/TimelineDayLoader.h"
#include "main/app/Timeline/Scale/TimelineMonthLoader.h"
#include "main/app/Timeline/Openers/TimelineOpeners.h"
#include "tests/gui/UlvoTestDesktopShell.h"
#include "main/app/Timeline/Scale/TimelineScale.h"
#include "main/app/Timeline/TimelineView.h"
#include "main/app/Timeline/TimelineViewController.h"
#include "main/app/Timeline/TimelineWidget.h"
#include "main/app/Timeline/Scale/UlvoTlSlider.h"
#include "media/common_lib/src/UlvoTimelineWidget.h"
#include "resources/gui/UlvoGuiResources.h"
#include "tests/gui/UlvoTestDesktopHost.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// The smart-search app type, which the timeline asks the shell to open.
constexpr int kSmartSearchApp = 20;
// 2024-06-12 in Berlin; the camera of cell 0 recorded from 01:00 for 64 s and from 03:00.
const QDate kDate(2024, 6, 12);
constexpr int kWindowDay = 1718143200;
constexpr int kFirst = kWindowDay + 3600;
constexpr int kSecond = kWindowDay + 3 * 3600;
constexpr int kLength = 64;

const char* kLayouts = R"([{"id": 5, "type": 4, "isDefault": true, "Channels": [
    {"location": 0, "id": 10, "idOnHost": 10, "itemType": 0, "name": "Gate"},
    {"location": 1, "id": 11, "itemType": 0, "name": "Dock"}]}])";

Json::Value J(const char* text)
{
    Json::Value value;
    Parse(text, value, false);
    return value;
}

QJsonObject WindowRecording(int id, int start, int length = kLength)
{
    return {{"id", id},        {"startTime", start}, {"stopTime", start + length},
            {"video_type", 3}, {"img_width", 320},   {"img_height", 240}};
}

// A layout whose cell 0 shows camera 4 of recording server 2, which the logged-in server
// knows as camera 23.
const char* kRecServerLayouts = R"([{"id": 5, "type": 4, "isDefault": true, "Channels": [
    {"location": 0, "id": 4, "idOnHost": 23, "hbId": 2, "itemType": 0, "name": "Yard"},
    {"location": 1, "id": 11, "itemType": 0, "name": "Dock"}]}])";

// The day of camera 10 (cell 0); camera 11 recorded nothing. The second recording is
// listed as an hour long, so that a pixel row of the strip falls inside it. Each of the
// camera ids given names the same recordings.
QJsonObject WindowDayReply(int hbId = 0, const QList<int>& camIds = {10})
{
    QJsonArray eventMap;
    eventMap.append(QJsonArray{17280, 0});
    QJsonArray entries;
    for (int camId : camIds)
        entries.append(
            QJsonObject{{"hbId", hbId},
                        {"camera_id", camId},
                        {"archId", 0},
                        {"total", 2},
                        {"event", QJsonArray{WindowRecording(13, kSecond, 3600), WindowRecording(12, kFirst)}},
                        {"event_map", eventMap}});
    QJsonArray cameras;
    cameras.append(entries);
    return {{"success", true}, {"data", QJsonObject{{"cameras", cameras}}}};
}

// The second of the grey recording a shown picture comes from.
int SecondOfPicture(const QImage& image)
{
    return SecondOfGrey(image.isNull() ? -1 : qRed(image.pixel(image.width() / 2, image.height() / 2)));
}

// The layout editor's stand-in: any desktop window will do.
class FakeLayoutEditor : public UlvoWindow
{
public:
    FakeLayoutEditor() : UlvoWindow(Json::Value()) {}
};

void SendMouse(QWidget* window, QEvent::Type type, const QPoint& pos, Qt::MouseButton button = Qt::NoButton)
{
    QMouseEvent event(type, pos, window->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}
} // namespace

class TestTimelineWindow : public QObject
{
    Q_OBJECT
    UlvoTestServer m_Server;
    std::unique_ptr<TestDesktopHost> m_pHost;
    QTemporaryDir m_Dir;
    bool m_blHaveClip = false;

    // The server's answers to an activation: the display settings, the sort order of the
    // layout list, the day and the days with recordings.
    void AddDayFixtures(int hbId = 0, const QList<int>& camIds = {10})
    {
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.PersonalSettings.Layout"},
             {"method", "LoadSetting"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"timeline_info", true}}}}}}));
        QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.RecordingPicker"},
                                     {"method", "EnumInterval"},
                                     {"reply", WindowDayReply(hbId, camIds)}}));
        QJsonArray days;
        for (int i = 0; i < 42; ++i)
            days.append(i == 10 ? 1 : 0);
        QVERIFY(m_Server.AddFixture(
            {{"api", "ULVO.Tarnwatch.RecordingPicker"},
             {"method", "SearchAvaiDate"},
             {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"available_day", days}}}}}}));
    }

    // A shown, active window on the default layout with the test day picked and loaded.
    std::unique_ptr<TimelineWidget> OpenOnTestDay(bool sync = true, const char* layouts = kLayouts)
    {
        auto window = std::make_unique<TimelineWidget>(Json::Value());
        window->GetSyncButton()->setChecked(sync);
        window->SetLayoutList(J(layouts));
        window->resize(1400, 800);
        window->show();
        window->Activate();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(window->GetCurrentLayoutId(), 5, 10000); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(window->GetDayLoader()->GetPendingRequest(), 0, 10000); }();
        UlvoDatePicker* calendar = window->GetCalendar();
        calendar->SetSelectedDate(kDate);
        calendar->SlotDateSelected(kDate, true);
        [&] { QTRY_COMPARE_WITH_TIMEOUT(window->GetDayLoader()->GetPendingRequest(), 0, 10000); }();
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!window->IsBusy(), 10000); }();
        return window;
    }

private slots:
    void initTestCase()
    {
        TimeInfo* time = GlobalStore::GetTimeInfo();
        time->SetUseClientTime(false);
        time->ParseHbTimeZone(QStringLiteral("Berlin"));
        QVERIFY(m_Dir.isValid());
        m_blHaveClip = MakeGreySecondsRecording(m_Dir.filePath(QStringLiteral("tl64.mp4")), kLength);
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

    void SidePanelAndStripFollowTheWindow()
    {
        TimelineWidget window{Json::Value()};
        window.resize(1400, 800);
        window.show();
        window.Activate();
        QTRY_COMPARE(window.GetStrip()->x(), 200);
        const int height = window.GetContentWidget()->height();
        QCOMPARE(window.GetStrip()->geometry(), QRect(200, 3, 100, height - 3));
        QCOMPARE(window.GetSidePanel()->geometry(), QRect(0, 3, 200, height - 3));
        QCOMPARE(window.GetSlider()->geometry(), QRect(37, 21, 59, height - 52));
        QCOMPARE(window.GetOverallBar()->geometry(), QRect(37, 28, 10, height - 67));
        QCOMPARE(window.GetViewBar(0)->geometry(), QRect(63, 28, 10, height - 67));
        // Stopped: play and the frame steps show, the frame steps disabled; no slider.
        PlaybackWidget* controls = window.GetPlayControls();
        QVERIFY(!controls->GetButton(PlaybackWidget::Play)->isHidden());
        QVERIFY(controls->GetButton(PlaybackWidget::Pause)->isHidden());
        QVERIFY(!controls->GetButton(PlaybackWidget::NextFrame)->isEnabled());
        QVERIFY(!controls->GetButton(8));
        QVERIFY(window.GetSlider()->isHidden());
        // Nothing to play: the play button waits for recordings.
        QVERIFY(!controls->GetButton(PlaybackWidget::Play)->isEnabled());

        window.resize(1500, 700);
        QTRY_COMPARE(window.GetStrip()->height(), window.GetContentWidget()->height() - 3);
        window.Deactivate();
    }

    void PlayControlModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("eventNav");
        QTest::addColumn<QString>("shown");   // buttons visible, by index
        QTest::addColumn<QString>("enabled"); // of those, enabled
        // The section steps keep what they had before.
        QTest::newRow("playing") << 0 << true << "34567"
                                 << "34567";
        QTest::newRow("paused with section steps") << 1 << true << "01237"
                                                   << "01237";
        QTest::newRow("paused in sync mode") << 1 << false << "01237"
                                             << "012";
        QTest::newRow("stopped") << 2 << true << "01237"
                                 << "1";
    }
    void PlayControlModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, eventNav);
        QFETCH(QString, shown);
        QFETCH(QString, enabled);
        QWidget parent;
        PlaybackWidget controls(&parent);
        controls.GetButton(PlaybackWidget::Play)->setEnabled(true);
        controls.SetMode(0);
        controls.SetEventNavEnabled(eventNav);
        controls.SetMode(mode);
        controls.SetMode(3); // not a mode: changes nothing
        QString visible;
        QString active;
        for (int i = 0; i < PlaybackWidget::ButtonCount; ++i) {
            if (controls.GetButton(i)->isHidden())
                continue;
            visible += QString::number(i);
            if (controls.GetButton(i)->isEnabled())
                active += QString::number(i);
        }
        QCOMPARE(visible, shown);
        QCOMPARE(active, enabled);
    }

    void DayLoadFillsTheBarsAndTheCalendar()
    {
        AddDayFixtures();
        std::unique_ptr<TimelineWidget> window = OpenOnTestDay();
        QVERIFY(!QTest::currentTestFailed());
        // Cell 0 has both recordings in time order; cell 1 none.
        const RecordingSectionList& sections = window->GetController(0)->GetSections();
        QCOMPARE(sections.size(), 2);
        QCOMPARE(sections.at(0).startTime, kFirst);
        QVERIFY(window->GetController(1)->GetSections().isEmpty());
        // The request asked for the picked day of both cameras.
        const QJsonArray calls = m_Server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval");
        QVERIFY(!calls.isEmpty());
        const QJsonObject params = calls.last().toObject().value("params").toObject();
        QCOMPARE(params.value("from").toVariant().toLongLong(), qint64(kWindowDay));
        QCOMPARE(params.value("to").toVariant().toLongLong(), qint64(kWindowDay + 86400));
        // The bars show the recordings: the focused cell's bar and the one of all cameras.
        QVERIFY(!window->GetViewBar(0)->GetRegion(0).isEmpty() || !window->GetViewBar(0)->GetRegion(1).isEmpty());
        QVERIFY(!window->GetOverallBar()->GetRegion(0).isEmpty() || !window->GetOverallBar()->GetRegion(1).isEmpty());
        QVERIFY(window->GetViewBar(0)->isVisible());
        QVERIFY(!window->GetViewBar(1)->isVisible());
        // The days with recordings are marked; the month reply subscribed to pushes.
        QTRY_VERIFY_WITH_TIMEOUT(!window->GetCalendar()->GetMarkedDates().isEmpty(), 10000);
        QVERIFY(window->GetMonthLoader()->IsPushSubscribed());
        // With recordings the play and go buttons are enabled (once the first seek reported back).
        QTRY_VERIFY_WITH_TIMEOUT(window->GetPlayControls()->GetButton(PlaybackWidget::Play)->isEnabled(), 10000);

        window->Deactivate();
        QCOMPARE(window->GetDayLoader()->GetPendingRequest(), 0);
        QVERIFY(!window->GetDayLoader()->IsRefreshTimerActive());
        QVERIFY(!window->GetMonthLoader()->IsPushSubscribed());
    }

    void StripClickSeeksTheFocusedCell()
    {
        AddDayFixtures();
        std::unique_ptr<TimelineWidget> window = OpenOnTestDay();
        QVERIFY(!QTest::currentTestFailed());
        window->StopAll(true);
        window->GetSyncButton()->setChecked(false);
        QVERIFY(!window->IsSyncMode());
        QSignalSpy posted(window.get(), &TimelineWidget::SigSeekPosted);

        // A row of the strip over the bars, inside the second recording.
        TimelineScale* scale = window->GetScale();
        int row = 30;
        while (row < window->GetStrip()->height() - 70 && scale->PosToTime(row) < kSecond + 600)
            ++row;
        const int target = scale->PosToTime(row);
        QVERIFY(target >= kSecond && target < kSecond + 3600);
        const QPoint onBars = window->GetStrip()->mapTo(window.get(), QPoint(41, row));
        SendMouse(window.get(), QEvent::MouseMove, onBars);
        QVERIFY(scale->IsHover());
        QVERIFY(window->GetTimeTip()->isVisible());
        QCOMPARE(window->GetTimeTip()->text(), GlobalStore::GetTimeInfo()->FormatTime(uint(target), "hh:mm:ss"));
        SendMouse(window.get(), QEvent::MouseButtonPress, onBars, Qt::LeftButton);
        QCOMPARE(posted.count(), 1);
        QCOMPARE(int(window->GetController(0)->GetCurrentTime()), target);
        // Outside sync mode only the focused cell moves.
        QVERIFY(window->GetController(1)->GetCurrentTime() != target);
        QTRY_VERIFY_WITH_TIMEOUT(!window->IsSeekRunning(), 10000);

        // Off the bars the tip goes away and a click does not seek.
        const QPoint offBars = window->GetStrip()->mapTo(window.get(), QPoint(90, 5));
        SendMouse(window.get(), QEvent::MouseMove, offBars);
        QVERIFY(!scale->IsHover());
        QVERIFY(!window->GetTimeTip()->isVisible());
        SendMouse(window.get(), QEvent::MouseButtonPress, offBars, Qt::LeftButton);
        QCOMPARE(posted.count(), 1);

        // A click on a tile focuses it.
        TimelineView* second = window->GetView(1);
        SendMouse(window.get(), QEvent::MouseButtonPress,
                  window->GetContentWidget()->mapTo(window.get(), second->geometry().center()), Qt::LeftButton);
        QCOMPARE(window->GetFocusedCell(), 1);
        QVERIFY(window->GetViewBar(1)->isVisible());
        QVERIFY(!window->GetViewBar(0)->isVisible());
        window->Deactivate();
    }

    void KeysToggleTheDisplayButtons_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("info");
        QTest::addColumn<bool>("fixedRatio");
        QTest::newRow("I shows the information") << int(Qt::Key_I) << true << false;
        QTest::newRow("F fixes the aspect ratio") << int(Qt::Key_F) << false << true;
        QTest::newRow("other keys do nothing") << int(Qt::Key_G) << false << false;
    }
    void KeysToggleTheDisplayButtons()
    {
        QFETCH(int, key);
        QFETCH(bool, info);
        QFETCH(bool, fixedRatio);
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(J(kLayouts));
        window.ChangeLayout(5);
        window.SetDisplayFlags(false, false);
        window.ChangeLayout(5);
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(window.GetInfoButton()->isChecked(), info);
        QCOMPARE(window.GetFixedRatioButton()->isChecked(), fixedRatio);
        QCOMPARE(window.GetView(0)->IsShowInfo(), info);
        // The change is kept for the user.
        QTRY_COMPARE_WITH_TIMEOUT(m_Server.Requests("ULVO.Tarnwatch.PersonalSettings.Layout", "SaveSetting").size(),
                                  info || fixedRatio ? 1 : 0, 5000);
    }

    // The ways out of full screen; each shows the side panel again.
    void FullScreenPutsTheStripAtTheEdge_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("the button again") << "button";
        QTest::newRow("a right click") << "right click";
        QTest::newRow("escape") << "escape";
        QTest::newRow("deactivation") << "deactivate";
        QTest::newRow("logout") << "abort";
    }
    void FullScreenPutsTheStripAtTheEdge()
    {
        QFETCH(QString, way);
        m_pHost->m_blFullScreen = false;
        m_pHost->m_fullScreenAsked.clear();
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(J(kLayouts));
        window.resize(1400, 800);
        window.show();
        window.Activate();
        QTRY_COMPARE(window.GetCurrentLayoutId(), 5);
        QTRY_COMPARE(window.GetStrip()->x(), 200);
        const int cellLeft = window.GetView(0)->geometry().left();
        QVERIFY(cellLeft > 300);
        QPushButton* button = window.GetFullScreenButton();
        QTRY_VERIFY(button->isEnabled());
        QCOMPARE(button->objectName(), QStringLiteral("ActionFullScreen"));
        QCOMPARE(button->size(), QSize(32, 32));
        QVERIFY(!button->toolTip().isEmpty());
        // A right click outside full screen asks nothing of the main window.
        SendMouse(&window, QEvent::MouseButtonPress, QPoint(700, 400), Qt::RightButton);
        QVERIFY(m_pHost->m_fullScreenAsked.isEmpty());

        button->click();
        QCOMPARE(m_pHost->m_fullScreenAsked, QList<bool>{true});
        QVERIFY(window.GetSidePanel()->isHidden());
        QVERIFY(window.GetHeader()->isHidden());
        QCOMPARE(window.geometry(), QRect(QPoint(0, 0), m_pHost->m_pArea->size()));
        QTRY_COMPARE(window.GetStrip()->x(), 0);
        QTRY_COMPARE(window.GetStrip()->height(), window.GetContentWidget()->height() - 3);
        // The cells start right of the strip.
        QTRY_COMPARE(window.GetView(0)->geometry().left(), cellLeft - 200);

        if (way == QLatin1String("button"))
            button->click();
        else if (way == QLatin1String("right click"))
            SendMouse(&window, QEvent::MouseButtonPress, QPoint(700, 400), Qt::RightButton);
        else if (way == QLatin1String("escape"))
            QTest::keyClick(&window, Qt::Key_Escape);
        else if (way == QLatin1String("deactivate"))
            window.Deactivate();
        else
            window.Abort();
        QCOMPARE(m_pHost->m_fullScreenAsked, (QList<bool>{true, false}));
        QVERIFY(!window.GetSidePanel()->isHidden());
        QVERIFY(!window.GetHeader()->isHidden());
        QTRY_COMPARE(window.GetStrip()->x(), 200);
        QTRY_COMPARE(window.GetView(0)->geometry().left(), cellLeft);
        // Out of full screen, Escape and logout ask nothing more.
        QTest::keyClick(&window, Qt::Key_Escape);
        window.Abort();
        QCOMPARE(m_pHost->m_fullScreenAsked.size(), 2);
        window.Deactivate();
    }

    void OpenerButtonsHideWithoutTheirApps()
    {
        SetTimelineOpeners({});
        TestDesktopShell shell;
        {
            TimelineWidget window{Json::Value()};
            QVERIFY(window.GetLayoutEditorButton()->isHidden());
            QVERIFY(window.GetSmartSearchButton()->isHidden());
            // Nothing installed: a press (by code) opens nothing and does not fail.
            window.SlotOpenLayoutEditor();
            window.SlotRunSmartSearch();
            QVERIFY(!window.GetLayoutEditorWindow());
            QVERIFY(shell.m_opened.isEmpty());
        }
        TimelineOpeners openers;
        openers.layoutEditor = [](const TimelineLayoutEditorRequest&) { return TimelineLayoutEditor(); };
        SetTimelineOpeners(openers);
        // The shell has the smart-search app.
        shell.m_openable.insert(kSmartSearchApp);
        {
            TimelineWidget window{Json::Value()};
            QVERIFY(!window.GetLayoutEditorButton()->isHidden());
            QVERIFY(!window.GetSmartSearchButton()->isHidden());
            // An archive task's recordings are not searched.
            window.SetInitParam(J(R"({"archId": 3})"));
            QVERIFY(window.GetSmartSearchButton()->isHidden());
            QVERIFY(!window.GetLayoutEditorButton()->isHidden());
            window.SetInitParam(J("{}"));
            QVERIFY(!window.GetSmartSearchButton()->isHidden());
        }
        SetTimelineOpeners({});
    }

    void LayoutEditorOpensOnce()
    {
        QList<TimelineLayoutEditorRequest> requests;
        QPointer<FakeLayoutEditor> editor;
        TimelineOpeners openers;
        openers.layoutEditor = [&](const TimelineLayoutEditorRequest& request) {
            requests.append(request);
            editor = new FakeLayoutEditor;
            return TimelineLayoutEditor{editor, nullptr};
        };
        SetTimelineOpeners(openers);
        m_pHost->m_opened.clear();
        TimelineWidget window{Json::Value()};
        window.SetLayoutList(J(kLayouts));
        window.ChangeLayout(5);
        window.SetDisplayFlags(true, true);
        window.GetLayoutEditorButton()->click();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().owner, static_cast<UlvoAppWindow*>(&window));
        QCOMPARE(requests.first().layoutId, 5);
        QCOMPARE(requests.first().archId, 0);
        QVERIFY(requests.first().fixedRatio);
        QVERIFY(editor);
        QCOMPARE(window.GetLayoutEditorWindow(), static_cast<UlvoBaseWindow*>(editor.data()));
        QCOMPARE(editor->GetParentAppWin(), static_cast<UlvoBaseWindow*>(&window));
        QCOMPARE(editor->GetParentModalWin(), static_cast<UlvoBaseWindow*>(&window));
        QCOMPARE(m_pHost->m_opened.size(), 1);
        QCOMPARE(m_pHost->m_opened.first().data(), static_cast<UlvoBaseWindow*>(editor.data()));
        // A second press while it is open makes no second editor.
        window.GetLayoutEditorButton()->click();
        QCOMPARE(requests.size(), 1);
        // Once it closes, the next press opens a new one.
        FakeLayoutEditor* first = editor;
        emit first->SigClose(first);
        QVERIFY(!window.GetLayoutEditorWindow());
        window.GetLayoutEditorButton()->click();
        QCOMPARE(requests.size(), 2);
        QVERIFY(editor && editor != first);
        delete first;
        delete editor.data();
        QVERIFY(!window.GetLayoutEditorWindow());
        SetTimelineOpeners({});
    }

    void SmartSearchOpensForTheFocusedCamera_data()
    {
        QTest::addColumn<bool>("recServer");
        QTest::addColumn<int>("hbId");
        QTest::addColumn<int>("camId");
        QTest::newRow("camera of the logged-in server") << false << 0 << 10;
        // Smart search knows the camera by its id on the server that records it.
        QTest::newRow("camera of a recording server") << true << 2 << 4;
    }

    void SmartSearchOpensForTheFocusedCamera()
    {
        QFETCH(bool, recServer);
        QFETCH(int, hbId);
        QFETCH(int, camId);
        // The day lists the camera by its id on the server that records it, as a server does.
        AddDayFixtures(hbId, {camId});
        TestDesktopShell shell;
        shell.m_openable.insert(kSmartSearchApp);
        const QList<Json::Value>& launches = shell.m_openParams;
        const QList<UlvoBaseWindow*>& owners = shell.m_openers;
        std::unique_ptr<TimelineWidget> window = OpenOnTestDay(false, recServer ? kRecServerLayouts : kLayouts);
        QVERIFY(!QTest::currentTestFailed());
        QPushButton* button = window->GetSmartSearchButton();
        // Cell 0's camera recorded this day.
        QTRY_VERIFY(button->isEnabled());
        const qint64 time = window->GetController(0)->GetCurrentTime();
        QVERIFY(time >= kWindowDay && time < kWindowDay + 86400);
        button->click();
        QCOMPARE(shell.m_opened, QList<int>{kSmartSearchApp});
        QCOMPARE(launches.size(), 1);
        QCOMPARE(owners.first(), static_cast<UlvoBaseWindow*>(window.get()));
        const Json::Value& params = launches.first();
        QCOMPARE(params["HbId"].asInt(), hbId);
        QCOMPARE(params["CamId"].asInt(), camId);
        QCOMPARE(params["MountId"].asInt(), 0);
        QCOMPARE(params["StartTime"].asInt64(), time);
        // Cell 1's camera has nothing on this day: no search from there.
        window->SetFocusView(1);
        QVERIFY(!button->isEnabled());
        window->Deactivate();
    }

    // Every request of a cell names its camera as the server that records it knows it: the
    // day, the days with recordings and the recording's stream. Camera 4 of recording server 2
    // is camera 23 on the logged-in server, and the day lists it only under its id there.
    void CellsAskForTheirCamerasWhereTheyRecord_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("hbId");
        QTest::addColumn<int>("camId");
        QTest::addColumn<int>("mountId");
        QTest::newRow("camera of the logged-in server")
            << R"({"location": 0, "id": 10, "idOnHost": 10, "itemType": 0, "name": "Gate"})" << 0 << 10 << 0;
        QTest::newRow("camera of a recording server")
            << R"({"location": 0, "id": 4, "idOnHost": 23, "hbId": 2, "itemType": 0, "name": "Yard"})" << 2 << 4 << 0;
        QTest::newRow("mounted archive of a recording server")
            << R"({"location": 0, "id": 4, "idOnHost": 23, "hbId": 2, "mountId": 3, "itemType": 0, "name": "Yard"})"
            << 2 << 4 << 3;
    }
    void CellsAskForTheirCamerasWhereTheyRecord()
    {
        QFETCH(QString, channel);
        QFETCH(int, hbId);
        QFETCH(int, camId);
        QFETCH(int, mountId);
        AddDayFixtures(hbId, {camId});
        const QByteArray layouts =
            QStringLiteral(R"([{"id": 5, "type": 4, "isDefault": true, "Channels": [%1]}])").arg(channel).toUtf8();
        std::unique_ptr<TimelineWidget> window = OpenOnTestDay(false, layouts.constData());
        QVERIFY(!QTest::currentTestFailed());
        const QJsonObject day = m_Server.Requests("ULVO.Tarnwatch.RecordingPicker", "EnumInterval")
                                    .last()
                                    .toObject()
                                    .value("params")
                                    .toObject();
        const QJsonObject dayEntry = day.value("content").toArray().at(0).toObject();
        QCOMPARE(dayEntry.value("hbId").toInt(), hbId);
        QCOMPARE(dayEntry.value("mountId").toInt(), mountId);
        QCOMPARE(dayEntry.value("camList").toArray(), QJsonArray{camId});
        // The reply is matched by the same id: the cell has the day's recordings.
        QCOMPARE(window->GetController(0)->GetSections().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate").isEmpty(),
                                 10000);
        const QString monthContent = m_Server.Requests("ULVO.Tarnwatch.RecordingPicker", "SearchAvaiDate")
                                         .last()
                                         .toObject()
                                         .value("params")
                                         .toObject()
                                         .value("content")
                                         .toString();
        const QJsonObject monthEntry = QJsonDocument::fromJson(monthContent.toUtf8()).array().at(0).toObject();
        QCOMPARE(monthEntry.value("hbId").toInt(), hbId);
        QCOMPARE(monthEntry.value("mountId").toInt(), mountId);
        QCOMPARE(monthEntry.value("camlist").toArray(), QJsonArray{camId});
        // The cell opens the first recording from its server and mount.
        QTRY_COMPARE_WITH_TIMEOUT(window->GetView(0)->GetMediaInfo().EventId, 12, 10000);
        const MediaInfo info = window->GetView(0)->GetMediaInfo();
        QCOMPARE(info.HBId, hbId);
        QCOMPARE(info.CamId, camId);
        QCOMPARE(info.MountId, mountId);
        QVERIFY2(info.strCamPath.contains(QStringLiteral("mountId=%1").arg(mountId)), qPrintable(info.strCamPath));
        window->Deactivate();
    }

    void CellPlaysARecordingOfTheServer_data()
    {
        QTest::addColumn<bool>("sync");
        QTest::newRow("sync mode") << true;
        QTest::newRow("cells on their own") << false;
    }
    void CellPlaysARecordingOfTheServer()
    {
        if (!m_blHaveClip)
            ULVO_SKIP_WITHOUT_TOOL("ffmpeg could not make the recording");
        AddDayFixtures();
        QVERIFY(m_Server.AddFixture({{"api", "ULVO.Tarnwatch.Stream"},
                                     {"method", "EventStream"},
                                     {"handler", "recording_event_stream"},
                                     {"file", "tl64.mp4"}}));
        QFETCH(bool, sync);
        std::unique_ptr<TimelineWidget> window = OpenOnTestDay(sync);
        QVERIFY(!QTest::currentTestFailed());
        // The picked day plays from its first recording.
        QTRY_COMPARE_WITH_TIMEOUT(window->GetPlayState(), 0, 15000);
        PlaybackWidget* controls = window->GetPlayControls();
        QVERIFY(!controls->GetButton(PlaybackWidget::Pause)->isHidden());
        QVERIFY(controls->GetButton(PlaybackWidget::Play)->isHidden());
        // The cell fetched its recording from the server.
        QTRY_VERIFY_WITH_TIMEOUT(!m_Server.Requests("ULVO.Tarnwatch.Stream", "EventStream").isEmpty(), 10000);
        const QJsonArray streams = m_Server.Requests("ULVO.Tarnwatch.Stream", "EventStream");
        QCOMPARE(streams.first().toObject().value("params").toObject().value("eventId").toInt(), 12);
        // Pictures of the recording show and move on; the cell's time and text follow.
        CMediaPlayer* player = window->GetView(0)->GetPlayer();
        QTRY_VERIFY_WITH_TIMEOUT(SecondOfPicture(player->GetCurrentImage()) >= 0, 15000);
        const int first = SecondOfPicture(player->GetCurrentImage());
        QTRY_VERIFY_WITH_TIMEOUT(SecondOfPicture(player->GetCurrentImage()) > first, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(window->GetController(0)->GetCurrentTime() > kFirst, 5000);
        QVERIFY(window->GetView(0)->GetTimeText().startsWith(QStringLiteral("01:00:")));

        // Pause holds the picture and shows the play button again.
        controls->GetButton(PlaybackWidget::Pause)->click();
        QCOMPARE(window->GetPlayState(), 1);
        QVERIFY(!controls->GetButton(PlaybackWidget::Play)->isHidden());
        QTest::qWait(300);
        const int held = SecondOfPicture(player->GetCurrentImage());
        QTest::qWait(1200);
        QCOMPARE(SecondOfPicture(player->GetCurrentImage()), held);
        window->Deactivate();
        QCOMPARE(window->GetView(0)->GetTimeText(), QStringLiteral("--:--:--"));
    }

    // The play row's buttons name their pictures in their own style sheets; the action buttons,
    // the zoom buttons and the two bar headers get theirs from the application style sheet.
    // Every one of those pictures is in the resources at both scales.
    void ButtonPicturesAreInTheResources()
    {
        InitGuiResources();
        QFile file(QStringLiteral(":/gui/UlvoStyleSheet.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString sheet = QString::fromUtf8(file.readAll());
        TimelineWidget window{Json::Value()};
        const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)"));
        const QRegularExpression scaleFolder(QStringLiteral("/[12]x/"));
        for (int i = 0; i < PlaybackWidget::ButtonCount; ++i) {
            QStringList pictures;
            auto match = url.globalMatch(window.GetPlayControls()->GetButton(i)->styleSheet());
            while (match.hasNext())
                pictures << match.next().captured(1).replace(scaleFolder, QStringLiteral("/%x/"));
            QCOMPARE(pictures.size(), 4);
            const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        }
        // The full-screen button is checked by its name, whether or not this window has it yet.
        for (const char* name : {"ActionInfo", "ActionFixedRatio", "ActionFullScreen", "BtnTimespanPlus",
                                 "BtnTimespanMinus", "IconCameraUnion", "IconCameraFocus"}) {
            // The live view's buttons of the same names have rules of their own.
            const QStringList pictures = UlvoTestSheet::PicturesFor(sheet, QLatin1String(name))
                                             .filter(QRegularExpression(QStringLiteral("^:/Timeline/")));
            QVERIFY2(!pictures.isEmpty(), name);
            const QStringList missing = UlvoTestSheet::MissingAtEitherScale(pictures);
            QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
        }
    }

    void ButtonsShowTheirPictures_data()
    {
        QTest::addColumn<QString>("name"); // object name, or the play row's index
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("picture");
        const QString row = QStringLiteral(":/Timeline/images/%x/Playback/icon_btn_panel_");
        const QString action = QStringLiteral(":/Timeline/images/%x/Action/icon_btn_");
        const QString strip = QStringLiteral(":/Timeline/images/%x/Strip/");
        // Stopped with nothing to play: play and the frame steps are disabled.
        QTest::newRow("play waiting") << "1"
                                      << "" << row + "play_disabled.png";
        QTest::newRow("play") << "1"
                              << "enable" << row + "play_normal.png";
        QTest::newRow("previous event") << "3"
                                        << "enable" << row + "prev_xs_normal.png";
        QTest::newRow("next frame waiting") << "2"
                                            << "" << row + "next_frame_xs_disabled.png";
        QTest::newRow("info") << "ActionInfo"
                              << "" << action + "info_normal.png";
        QTest::newRow("info checked") << "ActionInfo"
                                      << "check" << action + "info_checked.png";
        QTest::newRow("fixed ratio checked") << "ActionFixedRatio"
                                             << "check" << action + "fixed_ratio_checked.png";
        QTest::newRow("zoom in") << "BtnTimespanPlus"
                                 << "" << strip + "icon_btn_timespan_plus_normal.png";
        QTest::newRow("zoom out at the widest span") << "BtnTimespanMinus"
                                                     << "" << strip + "icon_btn_timespan_minus_disabled.png";
        QTest::newRow("all cameras") << "IconCameraUnion"
                                     << "" << strip + "icon_camera_union.png";
        QTest::newRow("focused camera") << "IconCameraFocus"
                                        << "" << strip + "icon_camera_focus.png";
    }

    // Rendered with the application style sheet, each button and icon shows its picture for
    // its state, not a blank square.
    void ButtonsShowTheirPictures()
    {
        QFETCH(QString, name);
        QFETCH(QString, setup);
        QFETCH(QString, picture);
        InitGuiResources();
        UlvoTestSheet::AppSheetScope scope(ReadStyleSheet(QStringLiteral(":/gui/UlvoStyleSheet.qss")));
        TimelineWidget window{Json::Value()};
        bool isIndex = false;
        const int index = name.toInt(&isIndex);
        QWidget* widget = isIndex ? window.GetPlayControls()->GetButton(index) : window.findChild<QWidget*>(name);
        QVERIFY(widget);
        if (setup == QLatin1String("enable"))
            widget->setEnabled(true);
        if (setup == QLatin1String("check"))
            qobject_cast<QAbstractButton*>(widget)->setChecked(true);
        QString detail;
        QVERIFY2(UlvoTestSheet::ShowsPicture(widget, ScalePath(picture), &detail), qPrintable(detail));
    }
};

QObject* NewTestTimelineWindow()
{
    return new TestTimelineWindow;
}
#include "TestTimelineWindow.moc"
