// The live-view analytics window against the test server's camera list: one window per camera
// and at most five, the camera request, the stored setting in the form (a dwell time off the
// list shows 10), the type table's rows, the loitering default zone and its way back, the
// region text of the types without a zone, and the refusals of Save and Simulation; a
// playing preview whose repaints bind the setting's detector and report that it plays; and
// the alert icon of a simulation in the status icon row, read from its pixels.
#include "main/app/Camera/Analytics/AnalyticsApp.h"
#include "main/app/Camera/Analytics/AnalyticsPlayerWin.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/OsdPanel/UlvoOsdIconPanel.h"
#include "gui/Panel/UlvoFieldSet.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Text/TextLookup.h"
#include "main/misc/Debug/DebugLogger.h"
#include "media/common_lib/src/AnalyticsPaintArea.h"
#include "main/misc/View/Tile/TileAnalyticsSetting.h"
#include "media/common_lib/src/ImgProcess/Analytics/ImgAnalytics.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "UlvoTestLog.h"
#include "../../../../lib/Network/NetworkTestSupport.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include "gui/Button/UlvoBaseButton.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

namespace {
constexpr int kAnaCam = 4;

QJsonObject AnaCamera(int id, int type, int dwell)
{
    return {{"id", id},
            {"name", QStringLiteral("Cam %1").arg(id)},
            {"ownerHbId", 0},
            {"camStatus", 1},
            {"enabled", true},
            {"deleted", false},
            {"analyticsType", type},
            {"analyticsDwellTime", dwell},
            {"analyticsSens", 2},
            {"analyticsObjSize", 3},
            {"analyticsFrame", false},
            {"analyticsLine", true},
            {"analyticsVirtualFence", false},
            {"analyticsRegion", "1,2,3,4,5,6,7,8,"}};
}

UlvoMsgWidget* AnaBox()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            return box;
    return nullptr;
}

bool AnaChecked(AnalyticsApp* app, int which)
{
    return app->GetShowBox(which)->GetCheckBox()->isChecked();
}
} // namespace

class TestAnalyticsApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void launchRaisesTheOpenWindowAndStopsAtFive();
    void storedSettingFillsTheForm();
    void typeDecidesTheRows_data();
    void typeDecidesTheRows();
    void zoneButtonsShowTheirIcons();
    void loiteringGetsTheDefaultZoneAndBack();
    void regionTextOfTypesWithoutAZone_data();
    void regionTextOfTypesWithoutAZone();
    void saveWithoutAZoneIsRefused();
    void focusFrameFramesThePicture();
    void saveWhileNotPlayingChangesNothing();
    void playingPreviewBindsTheSetting();
    void stoppedPreviewLeavesNoHook();
    void alertIconShowsInTheRow_data();
    void alertIconShowsInTheRow();
    void stoppedSimulationForgetsItsAlert();
    void recordingServerCameraSavedThereByItsIdThere();

private:
    AnalyticsApp* Open(int type, int dwell, const QJsonObject& extra = QJsonObject());
};

void TestAnalyticsApp::init()
{
    QVERIFY(CameraTest::Reset());
}

void TestAnalyticsApp::cleanup()
{
    for (AnalyticsApp* window : AnalyticsApp::OpenWindows())
        delete window;
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            delete widget;
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

AnalyticsApp* TestAnalyticsApp::Open(int type, int dwell, const QJsonObject& extra)
{
    QJsonObject camera = AnaCamera(kAnaCam, type, dwell);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        camera[it.key()] = it.value();
    const QJsonObject cameras{{"cameras", QJsonArray{camera}}, {"delcam", QJsonArray()}};
    if (CameraTest::Server()
            .Control(QStringLiteral("global-stores"), QJsonObject{{"override", QJsonObject{{"cameras", cameras}}}})
            .isNull() ||
        CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject()).isNull())
        return nullptr;
    AnalyticsApp* app = AnalyticsApp::Launch(nullptr, kAnaCam, QStringLiteral("Yard"));
    if (!app || !CameraTest::WaitFor([&] { return !app->IsMasked(); }))
        return nullptr;
    return app;
}

void TestAnalyticsApp::launchRaisesTheOpenWindowAndStopsAtFive()
{
    AnalyticsApp* first = Open(1, 5);
    QVERIFY(first);
    const QJsonObject params = CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), "List");
    QCOMPARE(params["camIdList"].toInt(), kAnaCam);
    QVERIFY(params["liveviewAnalytics"].toBool());
    QCOMPARE(AnalyticsApp::Launch(nullptr, kAnaCam, QStringLiteral("Yard")), first);
    for (int id = 10; id < 14; ++id)
        QVERIFY(AnalyticsApp::Launch(nullptr, id, QStringLiteral("Other")));
    QCOMPARE(AnalyticsApp::OpenWindows().size(), 5);
    QVERIFY(!AnalyticsApp::Launch(nullptr, 20, QStringLiteral("Sixth")));
    QCOMPARE(AnalyticsApp::OpenWindows().size(), 5);
}

void TestAnalyticsApp::storedSettingFillsTheForm()
{
    AnalyticsApp* app = Open(6, 12);
    QVERIFY(app);
    QCOMPARE(app->GetBaseline().dwellTime, 12);
    QCOMPARE(app->GetTypeBox()->CurrentDataToInt(), 6);
    // 12 is not offered: the sixth choice, 10.
    QCOMPARE(app->GetDwellBox()->CurrentDataToInt(), 10);
    QCOMPARE(app->GetSensBox()->CurrentDataToInt(), 2);
    QCOMPARE(app->GetObjSizeBox()->CurrentDataToInt(), 3);
    QVERIFY(!AnaChecked(app, 0));
    QVERIFY(AnaChecked(app, 1));
    QCOMPARE(app->GetPreview()->GetAnalyticsSetting()->strRegion, QStringLiteral("1,2,3,4,5,6,7,8,"));
    const Json::Value save = app->MakeSaveParams();
    QCOMPARE(save["dwellTime"].asInt(), 10);
    QCOMPARE(save["action"].asString(), std::string("save"));
    QCOMPARE(save["camId"].asInt(), kAnaCam);
}

void TestAnalyticsApp::typeDecidesTheRows_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("zone");
    QTest::addColumn<bool>("objSize");
    QTest::addColumn<bool>("dwell");
    QTest::addColumn<bool>("line");
    QTest::addColumn<bool>("fence");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("none") << 0 << false << false << false << false << false << false;
    QTest::newRow("motion") << 1 << true << false << false << false << false << true;
    QTest::newRow("missing object") << 2 << true << false << false << true << false << true;
    QTest::newRow("foreign object") << 3 << true << true << false << true << false << true;
    QTest::newRow("occlusion") << 4 << false << false << false << false << false << true;
    QTest::newRow("focus lost") << 5 << false << false << false << false << false << true;
    QTest::newRow("loitering") << 6 << false << false << true << true << true << true;
}

void TestAnalyticsApp::typeDecidesTheRows()
{
    QFETCH(int, type);
    QFETCH(bool, zone);
    QFETCH(bool, objSize);
    QFETCH(bool, dwell);
    QFETCH(bool, line);
    QFETCH(bool, fence);
    QFETCH(bool, enabled);
    AnalyticsApp* app = Open(1, 5);
    QVERIFY(app);
    app->GetTypeBox()->SetCurrentByData(type, 0);
    QCOMPARE(app->GetZonePanel()->isVisibleTo(app), zone);
    QCOMPARE(app->GetObjSizeBox()->isVisibleTo(app), objSize);
    QCOMPARE(app->GetDwellBox()->isVisibleTo(app), dwell);
    QCOMPARE(app->GetShowBox(1)->isVisibleTo(app), line);
    QCOMPARE(app->GetShowBox(2)->isVisibleTo(app), fence);
    QCOMPARE(app->GetSimulationButton()->isEnabled(), enabled);
    QCOMPARE(app->GetSensBox()->isEnabled(), enabled);
    QCOMPARE(app->GetPreview()->GetAnalyticsSetting()->Type, type);
}

// Add, Delete, Select all and Clear each paint an icon of the select panel's set, in every
// state and at both scales; the chosen drawing operation is drawn lit.
void TestAnalyticsApp::zoneButtonsShowTheirIcons()
{
    AnalyticsApp* app = Open(1, 5);
    QVERIFY(app);
    const QList<UlvoBaseButton*> buttons = app->GetZonePanel()->findChildren<UlvoBaseButton*>();
    QCOMPARE(buttons.size(), 4);
    QStringList names;
    for (UlvoBaseButton* button : buttons) {
        UlvoButtonIconDelegate* icons = button->GetIconDelegate();
        QVERIFY(icons);
        const QString path = icons->StatePath(button);
        names.append(path.section(QLatin1Char('/'), -1));
        for (const char* scale : {"1x", "2x"})
            for (const char* state : {"normal", "hover", "pressed", "disabled"}) {
                const QString file = QString(path)
                                         .replace(QLatin1String("%x"), QLatin1String(scale))
                                         .replace(QRegularExpression(QStringLiteral("_[a-z]+\\.png$")),
                                                  QStringLiteral("_%1.png").arg(QLatin1String(state)));
                QVERIFY2(QFile::exists(file), qPrintable(file));
            }
    }
    names.sort();
    QCOMPARE(names, (QStringList{"icon_btn_add_hover.png", "icon_btn_clean_normal.png", "icon_btn_delete_normal.png",
                                 "icon_btn_select_all_normal.png"}));
}

void TestAnalyticsApp::loiteringGetsTheDefaultZoneAndBack()
{
    AnalyticsApp* app = Open(1, 5);
    QVERIFY(app);
    app->GetTypeBox()->SetCurrentByData(6, 0);
    QCOMPARE(app->GetPreview()->GetAnalyticsSetting()->strRegion, AnalyticsApp::kLoiteringRegion);
    QVERIFY(AnaChecked(app, 0));
    QVERIFY(!AnaChecked(app, 1));
    QVERIFY(AnaChecked(app, 2));
    // An unbound preview keeps the given corners as its region text.
    QCOMPARE(app->GetPreview()->GetRegionString(), AnalyticsApp::kLoiteringRegion);
    app->GetTypeBox()->SetCurrentByData(1, 0);
    QCOMPARE(app->GetPreview()->GetAnalyticsSetting()->strRegion, QStringLiteral("1,2,3,4,5,6,7,8,"));
    QVERIFY(!AnaChecked(app, 0));
    QVERIFY(AnaChecked(app, 1));
    QVERIFY(!AnaChecked(app, 2));
}

void TestAnalyticsApp::regionTextOfTypesWithoutAZone_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("none") << 0;
    QTest::newRow("occlusion") << 4;
    QTest::newRow("focus lost") << 5;
}

void TestAnalyticsApp::regionTextOfTypesWithoutAZone()
{
    QFETCH(int, type);
    AnalyticsPlayerWin preview;
    TileAnalyticsSetting setting;
    setting.Type = type;
    setting.strRegion = QStringLiteral("1111");
    preview.SetAnalyticsSetting(setting);
    QCOMPARE(preview.GetRegionString(), QString());
    QVERIFY(preview.IsRegionChanged());
}

void TestAnalyticsApp::saveWithoutAZoneIsRefused()
{
    AnalyticsApp* app = Open(0, 5);
    QVERIFY(app);
    app->GetTypeBox()->SetCurrentByData(1, 0);
    app->SlotSave();
    QVERIFY(AnaBox());
    CameraTest::Settle(200);
    QVERIFY(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Analytics.Setting"), "Save").isEmpty());
}

void TestAnalyticsApp::saveWhileNotPlayingChangesNothing()
{
    AnalyticsApp* app = Open(4, 5);
    QVERIFY(app);
    QVERIFY(!app->IsDirty());
    app->SlotSave();
    QCOMPARE(app->GetBottomBar()->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(257));
    app->SlotReset();
    QCOMPARE(app->GetTypeBox()->CurrentDataToInt(), 4);
    CameraTest::Settle(200);
    QVERIFY(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Analytics.Setting"), "Save").isEmpty());
}

void TestAnalyticsApp::focusFrameFramesThePicture()
{
    AnalyticsPlayerWin preview;
    preview.resize(458, 338);
    const QRect frame(2, 2, 455, 333);
    preview.SetupFocusFrame(frame);
    // The top edge between the corner hooks, the right edge down the side, a bottom hook.
    QCOMPARE(preview.GetFocusPiece(2)->geometry(), QRect(8, 0, 443, 4));
    QCOMPARE(preview.GetFocusPiece(6)->geometry(), QRect(frame.right() - 2, 8, 4, 325));
    QCOMPARE(preview.GetFocusPiece(11)->geometry(), QRect(frame.right() - 6, frame.bottom(), 8, 4));
    for (int i = 0; i < AnalyticsPlayerWin::kFocusPieces; ++i) {
        QWidget* piece = preview.GetFocusPiece(i);
        QVERIFY(piece->isHidden());
        const QString sheet = piece->styleSheet();
        const int from = sheet.indexOf(QStringLiteral("url(")) + 4;
        const QString path = sheet.mid(from, sheet.indexOf(QLatin1Char(')'), from) - from);
        QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
    }
}

namespace {
// An engine player that plays without a stream.
class PlayingPlayer : public UlvoMpeg4Player
{
public:
    int GetState() override { return 1; }
    bool IsPlaying() override { return playing; }
    bool playing = true;
};
} // namespace

void TestAnalyticsApp::stoppedPreviewLeavesNoHook()
{
    auto* preview = new AnalyticsPlayerWin;
    auto* player = new PlayingPlayer;
    QPointer<UlvoMpeg4Player> alive(player);
    MediaInfo info;
    info.CamId = kAnaCam;
    player->Init(preview, QRect(0, 0, 458, 338), QString(), info, 0, nullptr, 1, nullptr, true);
    preview->SetPlayer(player);
    player->SetMediaDataProcess(preview->GetImgAnalytics());
    // The player let go stops on a pool thread and is deleted by the next events; its
    // video-out thread may show a picture meanwhile, when the preview is gone.
    preview->StopPlayer();
    delete preview;
    QVERIFY(alive);
    QCOMPARE(alive->GetMediaDataProcess(), static_cast<CMediaDataProcess*>(nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 15000);
}

void TestAnalyticsApp::playingPreviewBindsTheSetting()
{
    AnalyticsPlayerWin preview;
    preview.resize(458, 338);
    preview.show();
    auto* player = new PlayingPlayer;
    MediaInfo info;
    info.CamId = kAnaCam;
    player->Init(&preview, preview.rect(), QString(), info, 0, nullptr, 1, nullptr, true);
    preview.SetPlayer(player);
    TileAnalyticsSetting setting;
    setting.Enabled = 1;
    setting.Type = 1;
    setting.strRegion = QString(1200, QLatin1Char('1'));
    preview.SetAnalyticsSetting(setting);
    ImgAnalytics* analytics = preview.GetImgAnalytics();
    // Binding to the picture (as Play does) drops the detector the setting made ...
    QVERIFY(analytics->Init(&preview, ImgAnalytics::USAGE_SETTINGS));
    QVERIFY(!analytics->HasDetector());
    QSignalSpy enabled(&preview, &AnalyticsPlayerWin::SigEnableAllBtn);
    UlvoTestLog log(DebugLogger::ULVO_PLAYER, DebugLogger::LOG_ERROR);
    QWidget* view = analytics->GetPaintArea()->parentWidget();
    // ... and the first repaint of the playing picture brings it back, hooked into the player.
    analytics->SlotDraw(view, nullptr);
    QVERIFY2(!log.Text().contains(QStringLiteral("AnalyticsAppPlayer is null")), qPrintable(log.Text()));
    QVERIFY(analytics->HasDetector());
    QCOMPARE(analytics->GetAnalyticsType(), 1);
    QCOMPARE(player->GetMediaDataProcess(), static_cast<CMediaDataProcess*>(analytics));
    QVERIFY(enabled.isEmpty());
    // From the second repaint on it draws and tells the window it plays, once per change.
    analytics->SlotDraw(view, nullptr);
    analytics->SlotDraw(view, nullptr);
    QCOMPARE(enabled.size(), 1);
    QCOMPARE(enabled.at(0).at(0).toBool(), true);
    player->playing = false;
    analytics->SlotDraw(view, nullptr);
    QCOMPARE(enabled.size(), 2);
    QCOMPARE(enabled.at(1).at(0).toBool(), false);
    // A simulation analyses on the bound detector; stopping returns the zone to editing.
    player->playing = true;
    QVERIFY(preview.StartAnalytics());
    QCOMPARE(analytics->GetState(), int(ImgAnalytics::STATE_ANALYSING));
    QVERIFY(!preview.GetFocusPiece(0)->isHidden());
    QVERIFY(preview.StopAnalytics());
    QCOMPARE(analytics->GetState(), int(ImgAnalytics::STATE_READY));
    QVERIFY(analytics->HasDetector());
    player->SetMediaDataProcess(nullptr);
}

namespace {
// What the icon row shows in the 24-pixel slot `fromRight` slots left of its right end:
// "red", "blue" or "" when nothing is drawn there.
QString IconInSlot(UlvoOsdIconPanel* row, int fromRight)
{
    QImage image(row->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    row->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int x0 = row->width() - 24 * (fromRight + 1);
    qint64 red = 0, blue = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = x0; x < x0 + 24; ++x) {
            const QRgb p = image.pixel(x, y);
            red += qRed(p) * qAlpha(p);
            blue += qBlue(p) * qAlpha(p);
        }
    if (red == 0 && blue == 0)
        return QString();
    return red > blue ? QStringLiteral("red") : QStringLiteral("blue");
}
} // namespace

void TestAnalyticsApp::alertIconShowsInTheRow_data()
{
    // The analysis reports 1 while it detects, -1 for the dark half of the blink, 2 when the
    // detection is over.
    QTest::addColumn<QList<int>>("reports");
    QTest::addColumn<QString>("shown");
    QTest::newRow("alarm") << QList<int>{1} << "red";
    QTest::newRow("same alarm twice") << QList<int>{1, 1} << "red";
    QTest::newRow("alarm over replaces it") << QList<int>{1, 2} << "blue";
    QTest::newRow("blink off hides it") << QList<int>{1, -1} << "";
    QTest::newRow("blink on again") << QList<int>{1, -1, 1} << "red";
    QTest::newRow("over after a dark blink") << QList<int>{1, -1, 2} << "blue";
    QTest::newRow("alarm again after over") << QList<int>{1, 2, 1} << "red";
}

void TestAnalyticsApp::alertIconShowsInTheRow()
{
    QFETCH(QList<int>, reports);
    QFETCH(QString, shown);
    AnalyticsPlayerWin preview;
    preview.resize(458, 338);
    preview.show();
    UlvoOsdIconPanel* row = preview.GetIconPanel();
    preview.StartAnalytics();
    QVERIFY(row->isVisible());
    QCOMPARE(row->geometry(), QRect(0, 10, 449, 24));
    for (int type : reports)
        preview.SlotShowAlertIcon(type);
    QCOMPARE(IconInSlot(row, 0), shown);
    // One icon at a time: the one it replaced leaves no trace beside it.
    QCOMPARE(IconInSlot(row, 1), QString());
}

void TestAnalyticsApp::stoppedSimulationForgetsItsAlert()
{
    AnalyticsPlayerWin preview;
    preview.resize(458, 338);
    preview.show();
    UlvoOsdIconPanel* row = preview.GetIconPanel();
    // Before a simulation the row is hidden whatever is reported.
    preview.SlotShowAlertIcon(1);
    QVERIFY(!row->isVisible());
    preview.SlotShowAlertIcon(-1);
    preview.StartAnalytics();
    preview.SlotShowAlertIcon(1);
    QCOMPARE(IconInSlot(row, 0), QStringLiteral("red"));
    preview.StopAnalytics();
    QVERIFY(!row->isVisible());
    // The next simulation starts with an empty row, and its first alarm shows.
    preview.StartAnalytics();
    QCOMPARE(IconInSlot(row, 0), QString());
    preview.SlotShowAlertIcon(1);
    QCOMPARE(IconInSlot(row, 0), QStringLiteral("red"));
}

// A recording server's camera: the logged-in server lists it as 4, its recording server 2
// knows it as 9. The setting is saved there under 9, and what the save changes elsewhere is
// told both ids, so the live views (which name the camera 4) and the alert settings find it.
void TestAnalyticsApp::recordingServerCameraSavedThereByItsIdThere()
{
    struct Saved
    {
        int server = -1;
        int idThere = -1;
        int id = -1;
    };
    auto saved = std::make_shared<Saved>();
    SetAnalyticsSavedHook([saved](int server, int idThere, int id, const AnalyticsInfo&) {
        saved->server = server;
        saved->idThere = idThere;
        saved->id = id;
    });
    const auto unhook = qScopeGuard([] { SetAnalyticsSavedHook({}); });
    QVERIFY(CameraTest::Server().AddFixture(QJsonObject{
        {"api", "ULVO.Tarnwatch.Analytics.Setting"}, {"method", "Save"}, {"reply", QJsonObject{{"success", true}}}}));
    AnalyticsApp* app = Open(5, 5, QJsonObject{{"ownerHbId", 2}, {"camIdOnRecServer", 9}, {"type", 3}});
    QVERIFY(app);
    QVERIFY(CameraTest::WaitFor([app] { return app->GetPreview()->IsPlaying(); }));
    app->GetSensBox()->SetCurrentByData(0, 0);
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor([saved] { return saved->server >= 0; }));
    const QJsonArray sent = CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Analytics.Setting"), "Save");
    QCOMPARE(sent.size(), 1);
    const QJsonObject inner = sent.first().toObject()["inner"].toObject();
    QCOMPARE(inner["hbId"].toInt(), 2);
    QCOMPARE(inner["params"].toObject()["camId"].toInt(), 9);
    QCOMPARE(saved->server, 2);
    QCOMPARE(saved->idThere, 9);
    QCOMPARE(saved->id, kAnaCam);
}

QObject* NewTestAnalyticsApp()
{
    return new TestAnalyticsApp;
}

#include "TestAnalyticsApp.moc"
