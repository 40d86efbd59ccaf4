// The fisheye window against the test server's fisheye calls: one window per camera and at most
// five, the camera and region requests, the list and its selection, the wall mount's types, the
// "regions" text of a save with its "id" rules, the no-region state, deleting, a save's failure
// and an empty reply, and the question before another row is taken. Then the dewarp player on
// its own: focus, frame, wheel, the movable answer and the picture hook; and the origin view's
// first show. The test tree plays no video: the player's layout is what the window changes.
#include "main/app/Camera/Fisheye/FisheyeApp.h"
#include "main/app/Camera/Fisheye/FisheyeRegionData.h"
#include "main/app/Camera/Fisheye/FisheyeSettingViews.h"
#include "main/app/Camera/ListWindow/CamAppIcon.h"
#include "main/app/Camera/ListWindow/CamAppLaunch.h"
#include "main/app/Camera/ListWindow/CamListWidget.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Grid/UlvoGridPaint.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiSend.h"
#include "lib/Tools/Ux/UlvoIconPaths.h"
#include "main/desktop/Gpu/Common/ImgBase.h"
#include "media/common_lib/src/Mpeg4/UlvoMpeg4Player.h"
#include "media/common_lib/src/VideoPic.h"
#include "resources/AppIcons/UlvoAppIconResources.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QImage>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {
// The camera that Open launches and whose id the requests must carry. The other windows of the
// launch test use ids from 20 up, so they do not meet it.
constexpr int kFeCam = 6;

// One view as it stands in a region's "regions" array. The tests compare posX, posY and zoom
// directly with the view's m_Pos and m_nZoom, with no conversion.
QJsonObject FeView(int type, int x, int y, int zoom)
{
    return {{"type", type}, {"posX", x}, {"posY", y}, {"zoom", zoom}};
}

// Three regions whose ids differ from their rows, so that a mix-up of id and row shows. The types
// cover one view, a panorama and four views. In the last one the region's type is 4 while its
// views say 5. The highest id is 12, which is why a region added later is expected as 13.
QJsonArray FeRegions()
{
    return {QJsonObject{{"id", 7}, {"name", "Door"}, {"type", 0}, {"regions", QJsonArray{FeView(0, 500, 300, 30)}}},
            QJsonObject{{"id", 9}, {"name", "Hall"}, {"type", 1}, {"regions", QJsonArray{FeView(1, 500, 250, 25)}}},
            QJsonObject{{"id", 12},
                        {"name", "Yard corners"},
                        {"type", 4},
                        {"regions", QJsonArray{FeView(5, 250, 250, 25), FeView(5, 750, 250, 25),
                                               FeView(5, 250, 750, 30), FeView(5, 750, 750, 35)}}}};
}

// A camera record with the fisheye members the window asks for. The mount type is the member that
// tests vary, as it decides which region types are offered and whether a panorama can be moved.
QJsonObject FeCamera(int id, int mount)
{
    return {{"id", id},
            {"name", QStringLiteral("Fisheye %1").arg(id)},
            {"ownerHbId", 0},
            {"camIdOnRecServer", id},
            {"camStatus", 1},
            {"camMountType", mount},
            {"stmFisheyeType", 1},
            {"fisheyeParam", QJsonObject{{"region_limit", "1"}}},
            {"detailInfo", QJsonObject()}};
}

// Finds a message box that is shown, or one that is hidden but has a parent; a hidden box without
// a parent is passed over. It returns the first match in no particular order, so a test that
// expects a second box deletes the first one beforehand. Null means no box.
UlvoMsgWidget* FeBox()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(widget))
            if (!box->isHidden() || box->parent())
                return box;
    return nullptr;
}

// Relative luminance of a colour, as contrast ratios are taken from it.
double Luminance(QRgb rgb)
{
    // Undoes the gamma curve of an sRGB channel: small values lie on a straight line, the others
    // on a power curve, and 255 gives 1.
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black against white gives 1.05 / 0.05 = 21.
double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The views travel as JSON text inside the parameters, so they need a second parse. A missing or
// malformed text gives an empty array.
QJsonArray RegionsSent()
{
    const QJsonObject params = CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Save");
    return QJsonDocument::fromJson(params["regions"].toString().toUtf8()).array();
}
} // namespace

// Tests get a window on loaded data from Open, act on it through its slots, lists and player, and
// then check both the widgets and the requests the test server recorded. The player tests further
// down build the player or the origin view directly and need no window.
class TestFisheyeApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void launchRaisesTheOpenWindowAndStopsAtFive();
    void cameraWindowOpensItForTheSelectedCamera();
    void regionsFillTheListAndSelectTheFirst();
    void mountDecidesTheTypes_data();
    void mountDecidesTheTypes();
    void saveSendsTheViews_data();
    void saveSendsTheViews();
    void addedRegionIsSelectedAfterItsSave();
    void noRegionMeansNothingToSave();
    void deleteSendsTheSelectedIds();
    void failedSaveKeepsTheEdits();
    void saveAnsweredWithoutDataReloads();
    void otherRowAsksFirst();
    void pressingTheEditedRowKeepsItsEdits();

    void regionRecordsReadLeniently();
    void focusAndFrameFollowTheViews();
    void wheelZoomsInSteps_data();
    void wheelZoomsInSteps();
    void wallPanoramaIsNotMovable_data();
    void wallPanoramaIsNotMovable();
    void onlyANewPictureSizeRefits();
    void letGoPlayerKeepsNoHook_data();
    void letGoPlayerKeepsNoHook();
    void originViewCentresOnFirstShowOnly();
    void listIconsLoad();
    void selectedRowIconReadsOnTheSelection_data();
    void selectedRowIconReadsOnTheSelection();

private:
    // `camera` adds to the camera's record (a codec, say, so that the view plays).
    FisheyeApp* Open(int mount, const QJsonArray& regions, const QJsonObject& extra = QJsonObject(),
                     const QJsonObject& camera = QJsonObject());
};

// Qt Test runs this before each test function and data row, and skips the test when it fails, so a
// test does not start on a server that was not reset.
void TestFisheyeApp::init()
{
    QVERIFY(CameraTest::Reset());
}

// Runs after failed tests too, which return early and leave their windows open. A window left over
// would count towards the limit of five and be found again under its camera id by the next test.
void TestFisheyeApp::cleanup()
{
    for (FisheyeApp* window : FisheyeApp::OpenWindows())
        delete window;
    // Boxes and origin views can be windows of their own, so they are looked for separately once
    // the fisheye windows are gone.
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget) || qobject_cast<FisheyeSettingOriginViewWin*>(widget))
            delete widget;
    // Requests still under way are dropped before the deferred deletes are run, so that nothing of
    // this test is left to act during the next.
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

// Fills the server first and launches second, because the window sends its requests as soon as it
// opens. Returns null when the server refuses a step or the window does not finish loading, so
// callers check the result before using it.
FisheyeApp* TestFisheyeApp::Open(int mount, const QJsonArray& regions, const QJsonObject& extra,
                                 const QJsonObject& camera)
{
    QJsonObject record = FeCamera(kFeCam, mount);
    // The merge is shallow: a member given by the caller replaces the whole value of the same name
    // in the record.
    for (auto it = camera.begin(); it != camera.end(); ++it)
        record[it.key()] = it.value();
    if (!CameraTest::Reset(QJsonObject{{"cameras", QJsonArray{record}}}))
        return nullptr;
    // The extra members steer the server's answers, such as "fail" or "empty_data". The camera's
    // regions are put in afterwards and replace a "cameras" member given there.
    QJsonObject body = extra;
    body["cameras"] = QJsonObject{{QString::number(kFeCam), regions}};
    if (CameraTest::Server().Control(QStringLiteral("fisheye"), body).isNull())
        return nullptr;
    FisheyeApp* app = FisheyeApp::Launch(nullptr, kFeCam, QStringLiteral("Atrium"));
    // The mask alone is not enough, since a window that has not begun to load could be unmasked as
    // well. The recorded Load shows that the region list was asked for.
    if (!app || !CameraTest::WaitFor([&] {
            return !app->IsMasked() &&
                   CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Load").size() > 0;
        }))
        return nullptr;
    return app;
}

// A second launch for an open camera hands back the same window, while a launch beyond five
// windows gives null and opens nothing.
void TestFisheyeApp::launchRaisesTheOpenWindowAndStopsAtFive()
{
    FisheyeApp* first = Open(0, FeRegions());
    QVERIFY(first);
    // The camera request asks for one id and for the fisheye, basic and stream parts together.
    const QJsonObject info = CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), "GetInfo");
    QCOMPARE(info["cameraIds"].toInt(), kFeCam);
    QCOMPARE(info["privCamType"].toInt(), 1);
    QVERIFY(info["fisheye"].toBool() && info["basic"].toBool() && info["streamInfo"].toBool());
    // The region list names the camera as text.
    QCOMPARE(
        CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Load")["camIdList"].toVariant().toString(),
        QString::number(kFeCam));
    QCOMPARE(FisheyeApp::Launch(nullptr, kFeCam, QStringLiteral("Atrium")), first);
    // Ids 20 to 23 add four windows to the first, which reaches the limit of five; id 30 is the
    // one refused.
    for (int id = 20; id < 24; ++id)
        QVERIFY(FisheyeApp::Launch(nullptr, id, QStringLiteral("Other")));
    QCOMPARE(FisheyeApp::OpenWindows().size(), 5);
    QVERIFY(!FisheyeApp::Launch(nullptr, 30, QStringLiteral("Sixth")));
    QCOMPARE(FisheyeApp::OpenWindows().size(), 5);
    QVERIFY(first->GetToolTipText().endsWith(QStringLiteral(" - Atrium")));
}

// Goes the user's way: the camera list, the selected row, the app bar's command and then the
// window with its requests.
void TestFisheyeApp::cameraWindowOpensItForTheSelectedCamera()
{
    const QJsonObject camera = FeCamera(kFeCam, 0);
    QVERIFY(CameraTest::Reset(QJsonObject{{"cameras", QJsonArray{camera}}}));
    // The same record goes into the global store's answer as into the server's cameras, so the
    // camera is the same one whichever of the two is read.
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("global-stores"),
                          QJsonObject{{"override", QJsonObject{{"cameras", QJsonObject{{"cameras", QJsonArray{camera}},
                                                                                       {"delcam", QJsonArray()}}}}}})
                 .isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject()).isNull());
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("fisheye"),
                          QJsonObject{{"cameras", QJsonObject{{QString::number(kFeCam), FeRegions()}}}})
                 .isNull());
    // A launcher of the test's own stands in for the fisheye app. It returns an empty
    // CamAppWindow, which is why the window is looked up by camera id afterwards.
    SetCamAppLauncher(CAM_APP_FISHEYE, [](QWidget* list, const CamAppTarget& target, const CamListAnswers&) {
        FisheyeApp::Launch(list, target.camId, target.name);
        return CamAppWindow();
    });
    std::unique_ptr<CamListWidget> window = CameraTest::OpenCameraWindow();
    QVERIFY(window->GetModel()->rowCount() > 0);
    QItemSelectionModel* selection = window->CurrentView()->selectionModel();
    const QModelIndex row = window->CurrentView()->model()->index(0, 0);
    selection->select(row, QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current row without touching the selection made just before.
    selection->setCurrentIndex(row, QItemSelectionModel::NoUpdate);
    window->SlotSelected();
    // The app bar offers the fisheye window for a fisheye camera; its command opens it.
    QVERIFY(window->GetAppIcons()[5]->isVisibleTo(window.get()));
    window->SlotLaunchFisheyeApp();
    // The launcher is global, so it is taken out again as soon as the command has run.
    SetCamAppLauncher(CAM_APP_FISHEYE, nullptr);
    FisheyeApp* app = FisheyeApp::FindOpenApp(kFeCam);
    QVERIFY(app);
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsMasked() && app->GetRegionList()->GetRowCount() == 3; }));
    QCOMPARE(CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), "GetInfo")["cameraIds"].toInt(), kFeCam);
    QCOMPARE(
        CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Load")["camIdList"].toVariant().toString(),
        QString::number(kFeCam));
    // The name comes from the camera record by way of the list, not from a text given by the test.
    QVERIFY(app->GetToolTipText().endsWith(QStringLiteral(" - Fisheye %1").arg(kFeCam)));
    // The window was launched with the camera window as its list, so it goes first; the camera
    // window is destroyed on return.
    delete app;
}

// After loading, the first region is selected with its name, type and views, and filling the
// widgets must not itself count as an edit.
void TestFisheyeApp::regionsFillTheListAndSelectTheFirst()
{
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    UlvoAddDelGridPanel* list = app->GetRegionList();
    QCOMPARE(list->GetRowCount(), 3);
    QCOMPARE(app->GetRegionId(), 7);
    QCOMPARE(app->GetNameEdit()->text(), QStringLiteral("Door"));
    QVERIFY(app->GetNameEdit()->isEnabled());
    QCOMPARE(app->GetTypeBox()->CurrentDataToInt(), 0);
    QVERIFY(!app->IsDirty());
    // This pointer is taken once and read again after another row is selected, so the test also
    // relies on the player updating its view record in place.
    const FisheyeMultiViewInfo* shown = app->GetDewarpPlayer()->GetFisheyeView();
    QCOMPARE(shown->GetRegionType(), 0);
    QCOMPARE(shown->m_Views[0].m_Pos, QPoint(500, 300));
    QCOMPARE(shown->m_Views[0].m_nZoom, 30);
    QVERIFY(list->GetDeleteButton()->isEnabled());
    // Stays attached while the selection changes below and reports breaches of the model's rules
    // as test failures.
    QAbstractItemModelTester tester(list->GetListView()->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Another region: its views and name, and the other names taken.
    list->SelectRow(2);
    QCOMPARE(app->GetRegionId(), 12);
    QCOMPARE(shown->GetViewCount(), 4);
    QCOMPARE(shown->m_Views[3].m_Pos, QPoint(750, 750));
    QCOMPARE(shown->m_Views[3].m_nZoom, 35);
    // "Door" belongs to region 7, so it is refused for region 12, while the region's own name has
    // to stay valid.
    app->GetNameEdit()->setText(QStringLiteral("Door"));
    QVERIFY(app->GetNameEdit()->Validate() != 0);
    app->GetNameEdit()->setText(QStringLiteral("Yard corners"));
    QCOMPARE(app->GetNameEdit()->Validate(), 0);
}

// A wall mount leaves out types 2 and 3. The lists are compared whole, so the order of the types
// counts too.
void TestFisheyeApp::mountDecidesTheTypes_data()
{
    QTest::addColumn<int>("mount");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("ceiling") << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("wall") << 1 << QList<int>{0, 1, 4};
    QTest::newRow("floor") << 2 << QList<int>{0, 1, 2, 3, 4};
}

void TestFisheyeApp::mountDecidesTheTypes()
{
    QFETCH(int, mount);
    QFETCH(QList<int>, types);
    FisheyeApp* app = Open(mount, FeRegions());
    QVERIFY(app);
    QList<int> offered;
    for (int i = 0; i < app->GetTypeBox()->count(); ++i)
        offered.append(app->GetTypeBox()->itemData(i).toInt());
    QCOMPARE(offered, types);
    if (mount == 1) {
        // A wall camera's panorama cannot be moved: dragging it never makes the window dirty.
        app->GetRegionList()->SelectRow(1);
        // Writes the position straight into the player's record, as a drag would. In a movable
        // region such a change makes the window dirty.
        app->GetDewarpPlayer()->GetFisheyeView()->m_Views[0].m_Pos = QPoint(100, 900);
        QVERIFY(!app->IsDirty());
    }
}

// A region of one view repeats its own id in that view, here 7. In the region of four views each
// says 0, and the id 12 stands only at the top.
void TestFisheyeApp::saveSendsTheViews_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("topId");
    QTest::addColumn<int>("viewId");
    QTest::addColumn<int>("views");
    QTest::newRow("one view keeps its region id") << 0 << 7 << 7 << 1;
    QTest::newRow("four views each say 0") << 2 << 12 << 0 << 4;
}

// Follows a moved view through the save and back: the edit makes the window dirty, the request
// carries it, and the reload shows it as the stored state.
void TestFisheyeApp::saveSendsTheViews()
{
    QFETCH(int, row);
    QFETCH(int, topId);
    QFETCH(int, viewId);
    QFETCH(int, views);
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    app->GetRegionList()->SelectRow(row);
    // A drag moved the last view.
    app->GetDewarpPlayer()->GetFisheyeView()->m_Views[views - 1].m_Pos = QPoint(640, 610);
    QVERIFY(app->IsDirty());
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor(
        [] { return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Save").size() == 1; }));
    const QJsonObject params = CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Save");
    QCOMPARE(params["id"].toInt(), topId);
    QCOMPARE(params["camId"].toInt(), kFeCam);
    // Written compactly.
    QVERIFY(!params["regions"].toString().contains(QLatin1Char(' ')));
    const QJsonArray sent = RegionsSent();
    QCOMPARE(sent.size(), views);
    for (const QJsonValue& view : sent) {
        // The default of -1 keeps a missing id apart from a real 0, which is the expected value
        // for the four views.
        QCOMPARE(view["id"].toInt(-1), viewId);
        QCOMPARE(view["camId"].toInt(), kFeCam);
    }
    QCOMPARE(sent.last()["posX"].toInt(), 640);
    QCOMPARE(sent.last()["posY"].toInt(), 610);
    // The reload reselects the saved region, its views as saved.
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsMasked() && app->GetRegionId() == topId; }));
    QCOMPARE(app->GetDewarpPlayer()->GetFisheyeView()->m_Views[views - 1].m_Pos, QPoint(640, 610));
    QVERIFY(!app->IsDirty());
}

// A new region has id 0 until the server gives it one. The id in the save's reply then decides
// which row is selected after the reload.
void TestFisheyeApp::addedRegionIsSelectedAfterItsSave()
{
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    app->SlotConfirmAdd();
    QCOMPARE(app->GetRegionId(), 0);
    QVERIFY(app->GetNameEdit()->text().isEmpty());
    // The first row was a region view already: its moved view starts the new region, which is
    // therefore something to save.
    QCOMPARE(app->GetDewarpPlayer()->GetFisheyeView()->m_Views[0].m_Pos, QPoint(500, 300));
    QVERIFY(app->IsDirty());
    // Choosing another type lays the views out afresh at their default places, so the zoom of 30
    // taken over from "Door" is gone and the save sends 25 for the three views.
    app->GetTypeBox()->SetCurrentByData(3, 0);
    QCOMPARE(app->GetDewarpPlayer()->GetFisheyeView()->GetViewCount(), 3);
    QCOMPARE(app->GetDewarpPlayer()->GetFisheyeView()->m_Views[2].m_Pos, QPoint(500, 750));
    app->GetNameEdit()->setText(QStringLiteral("Stairs"));
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor(
        [] { return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Save").size() == 1; }));
    const QJsonObject params = CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Save");
    // The region's id of 0 marks it as new, and its views carry no id member at all, unlike the
    // views of a stored region.
    QCOMPARE(params["id"].toInt(), 0);
    QCOMPARE(params["type"].toInt(), 3);
    QCOMPARE(params["name"].toString(), QStringLiteral("Stairs"));
    for (const QJsonValue& view : RegionsSent()) {
        QVERIFY(!view.toObject().contains("id"));
        QCOMPARE(view["zoom"].toInt(), 25);
    }
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsMasked() && app->GetRegionList()->GetRowCount() == 4; }));
    // The server's next id after 12, so the selected row is the new one and not the first.
    QCOMPARE(app->GetRegionId(), 13);
    QCOMPARE(app->GetNameEdit()->text(), QStringLiteral("Stairs"));
}

// With an empty list the player still shows a default view of type 0 in the middle, at 500, 500
// with zoom 25. That view belongs to no region, so it is neither dirty nor sent.
void TestFisheyeApp::noRegionMeansNothingToSave()
{
    FisheyeApp* app = Open(0, QJsonArray());
    QVERIFY(app);
    QCOMPARE(app->GetRegionList()->GetRowCount(), 0);
    QVERIFY(!app->GetNameEdit()->isEnabled());
    QVERIFY(!app->GetRegionList()->GetDeleteButton()->isEnabled());
    const FisheyeMultiViewInfo* shown = app->GetDewarpPlayer()->GetFisheyeView();
    QCOMPARE(shown->GetRegionType(), 0);
    QCOMPARE(shown->m_Views[0].m_Pos, QPoint(500, 500));
    QCOMPARE(shown->m_Views[0].m_nZoom, 25);
    QVERIFY(!app->IsDirty());
    app->SlotSave();
    // That no request is sent can only be seen by giving one time to arrive.
    CameraTest::Settle(200);
    QVERIFY(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Save").isEmpty());
}

// The ids go out in one request as text joined by commas, and the reload then leaves the window in
// its state without regions.
void TestFisheyeApp::deleteSendsTheSelectedIds()
{
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    UlvoAddDelListView* view = app->GetRegionList()->GetListView();
    view->selectAll();
    QStringList expected;
    // The expected text is built from the selection itself, as the order of selected indexes need
    // not be that of the rows.
    for (const QModelIndex& index : app->GetRegionList()->GetSelectedIndexes())
        expected.append(QString::number(index.data(Qt::UserRole).toInt()));
    QCOMPARE(expected.size(), 3);
    app->SlotDelete();
    QVERIFY(CameraTest::WaitFor(
        [] { return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Delete").size() == 1; }));
    const QJsonObject params = CameraTest::LastParams(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Delete");
    QCOMPARE(params["id"].toVariant().toString(), expected.join(QLatin1Char(',')));
    QCOMPARE(params["camId"].toInt(), kFeCam);
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsMasked() && app->GetRegionList()->GetRowCount() == 0; }));
    QVERIFY(!app->GetNameEdit()->isEnabled());
}

// The one Load is that of the opening. A reload after the failure would put the stored name back
// over the typed one, so the window must stay as it was, unmasked and dirty.
void TestFisheyeApp::failedSaveKeepsTheEdits()
{
    FisheyeApp* app = Open(0, FeRegions(), QJsonObject{{"fail", QJsonObject{{"Save", 117}}}});
    QVERIFY(app);
    app->GetNameEdit()->setText(QStringLiteral("Front door"));
    app->SlotSave();
    QVERIFY(CameraTest::WaitFor([] { return FeBox() != nullptr; }));
    QVERIFY(!app->IsMasked());
    QCOMPARE(CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Load").size(), 1);
    QCOMPARE(app->GetNameEdit()->text(), QStringLiteral("Front door"));
    QVERIFY(app->IsDirty());
}

// The saved region is 9 in row 1, but a reply without data names no id, so the selection falls
// back to region 7. The new name in the reloaded list shows that the save itself took effect.
void TestFisheyeApp::saveAnsweredWithoutDataReloads()
{
    FisheyeApp* app = Open(0, FeRegions(), QJsonObject{{"empty_data", QJsonArray{"Save"}}});
    QVERIFY(app);
    app->GetRegionList()->SelectRow(1);
    app->GetNameEdit()->setText(QStringLiteral("Hall 2"));
    app->SlotSave();
    // A good save: no error box, the list reloaded, the first row selected for want of an id.
    QVERIFY(CameraTest::WaitFor(
        [] { return CameraTest::Requests(QStringLiteral("ULVO.Tarnwatch.Fisheye"), "Load").size() == 2; }));
    QVERIFY(CameraTest::WaitFor([&] { return !app->IsMasked(); }));
    QVERIFY(!FeBox());
    QCOMPARE(app->GetRegionId(), 7);
    QCOMPARE(app->GetRegionList()->FindIndexByData(9, Qt::UserRole).data().toString(), QStringLiteral("Hall 2"));
}

// Leaving an edited region by a click opens a question, and the selection moves only when it is
// answered with yes.
void TestFisheyeApp::otherRowAsksFirst()
{
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    // The click is aimed at a row's place on the screen, so the window is shown before that place
    // is asked for.
    app->show();
    UlvoAddDelListView* view = app->GetRegionList()->GetListView();
    app->GetNameEdit()->setText(QStringLiteral("Changed"));
    const QPoint third = view->visualRect(view->model()->index(2, 0)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    UlvoMsgWidget* box = FeBox();
    QVERIFY(box);
    QCOMPARE(view->currentIndex().row(), 0);
    // The box's signals are sent directly in place of a press on its buttons. No keeps both the
    // region and the typed name.
    emit box->SigNoClicked();
    QCOMPARE(app->GetRegionId(), 7);
    QCOMPARE(app->GetNameEdit()->text(), QStringLiteral("Changed"));
    // Removed so that the next search finds the box of the second click and not this one.
    delete box;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    box = FeBox();
    QVERIFY(box);
    // Yes drops the edits and takes the clicked row, whose own name replaces the typed one.
    emit box->SigYesClicked();
    QCOMPARE(app->GetRegionId(), 12);
    QCOMPARE(app->GetNameEdit()->text(), QStringLiteral("Yard corners"));
    QVERIFY(!app->IsDirty());
}

// Pressing the row under edit must not load its stored record again, which would undo the name and
// the zoom, and it has no reason to ask.
void TestFisheyeApp::pressingTheEditedRowKeepsItsEdits()
{
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    app->GetNameEdit()->setText(QStringLiteral("Changed"));
    app->GetDewarpPlayer()->GetFisheyeView()->m_Views[0].m_nZoom = 45;
    app->SlotItemPressed(app->GetRegionList()->GetListView()->model()->index(0, 0));
    QCOMPARE(app->GetNameEdit()->text(), QStringLiteral("Changed"));
    QCOMPARE(app->GetDewarpPlayer()->GetFisheyeView()->m_Views[0].m_nZoom, 45);
    QVERIFY(!FeBox());
}

// Records from the server are read without failing: wrong kinds become 0, surplus views are
// dropped, and what is no object becomes a default region. The second argument is the camera's
// mount, which is kept even then.
void TestFisheyeApp::regionRecordsReadLeniently()
{
    Json::Value region =
        CameraTest::Parse(R"({"id":3,"type":2,"regions":[{"type":6,"posX":500,"posY":250,"zoom":25},)"
                          R"({"type":6,"posX":"x","zoom":true},{"type":6,"posX":1,"posY":2,"zoom":3}]})");
    const FisheyeMultiViewInfo info = FisheyeRegionData::FromRegion(region, 0);
    QCOMPARE(info.GetViewCount(), 2);
    QCOMPARE(info.m_Views[0].m_InitPos, QPoint(500, 250));
    // Members of the wrong kind read as 0; the third view has no place in a double panorama.
    QCOMPARE(info.m_Views[1].m_Pos, QPoint(0, 0));
    QCOMPARE(info.m_Views[1].m_nZoom, 0);
    // The lower of two halves in a tile 415 wide and 266 high: it starts at row 133 and is 133
    // rows high.
    QCOMPARE(info.m_Views[1].m_ViewRect, QRect(0, 133, 415, 133));
    // Not a region at all: type 0's one view at 0, 0.
    const FisheyeMultiViewInfo junk = FisheyeRegionData::FromRegion(CameraTest::Parse("[1,2]"), 1);
    QCOMPARE(junk.GetRegionType(), 0);
    QCOMPARE(junk.GetMountType(), 1);
}

// Focus picks the view that gets the selection frame. The test covers a view number out of range,
// a click, the frame's edges, and regions with one view or none.
void TestFisheyeApp::focusAndFrameFollowTheViews()
{
    FisheyeSettingDewarpViewPlayer player(nullptr);
    player.setFixedSize(FisheyeRegionData::kDisplayWidth, FisheyeRegionData::kDisplayHeight);
    FisheyeMultiViewInfo quad = FisheyeRegionData::MakeLayout(0, 4);
    FisheyeRegionData::SetDefaultViews(quad, 4);
    // The last view reaches the tile's last column and row.
    quad.m_Views[3].m_ViewRect = QRect(207, 133, 208, 133);
    player.SetFisheyeMultiViewInfo(quad);
    QSignalSpy focus(&player, &UlvoOsdPanelContainer::SigFocusChanged);
    // The four views are numbered 0 to 3, so 7 is out of range: the focus stays at 0 and no signal
    // is sent.
    QCOMPARE(player.SetFocusView(7), 3);
    QCOMPARE(player.GetFocusView(), 0);
    QVERIFY(focus.isEmpty());
    // A click in the lower right quarter focuses view 3; its frame stays inside the tile.
    QTest::mouseClick(&player, Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    QCOMPARE(player.GetFocusView(), 3);
    QCOMPARE(focus.size(), 1);
    const QRect view3 = quad.m_Views[3].m_ViewRect;
    const QRect frame = player.GetSelectionFrame()->geometry();
    QVERIFY(!player.GetSelectionFrame()->isHidden());
    QCOMPARE(frame.topLeft(), view3.topLeft());
    // One less than the view's last column 414, as 264 below is one less than its last row 265, so
    // the frame's right and bottom lines are not cut off.
    QCOMPARE(frame.right(), 413);
    QCOMPARE(frame.bottom(), 264);
    player.SetFocusView(0);
    // At the tile's own corner the frame starts one pixel in, at the left and at the top.
    QCOMPARE(player.GetSelectionFrame()->geometry().topLeft(), QPoint(1, 1));
    // A view's first pixel already belongs to it, so neighbouring views do not both claim a point
    // on their border.
    QCOMPARE(player.GetSelectedRegionLoc(quad.m_Views[1].m_ViewRect.topLeft()), 1);
    // A one-view region: no frame, and a click changes nothing.
    FisheyeMultiViewInfo single = FisheyeRegionData::MakeLayout(0, 0);
    FisheyeRegionData::SetDefaultViews(single, 0);
    player.SetFisheyeMultiViewInfo(single);
    player.SetFocusView(0);
    QVERIFY(player.GetSelectionFrame()->isHidden());
    QTest::mouseClick(&player, Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    QCOMPARE(player.GetFocusView(), 0);
    // A default record has no views, so no point can lie in one and the answer is -1.
    player.SetFisheyeMultiViewInfo(FisheyeMultiViewInfo());
    QCOMPARE(player.GetSelectedRegionLoc(QPoint(10, 10)), -1);
}

// One notch of a wheel is 120. From the default of 25 a notch changes the zoom by 5, between 20
// and 50. Half a notch does nothing, two notches in one event still make one step, and the two
// panorama types tested keep their zoom.
void TestFisheyeApp::wheelZoomsInSteps_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("zooms");
    QTest::newRow("up to the top") << 0 << QList<int>{120, 120, 120, 120, 120, 120}
                                   << QList<int>{30, 35, 40, 45, 50, 50};
    QTest::newRow("down to the floor") << 0 << QList<int>{-120, -120} << QList<int>{20, 20};
    QTest::newRow("half a notch") << 0 << QList<int>{60, -60} << QList<int>{25, 25};
    QTest::newRow("two notches at once") << 4 << QList<int>{240} << QList<int>{30};
    QTest::newRow("panorama ignores it") << 1 << QList<int>{120} << QList<int>{25};
    QTest::newRow("half panoramas too") << 2 << QList<int>{-120} << QList<int>{25};
}

void TestFisheyeApp::wheelZoomsInSteps()
{
    QFETCH(int, type);
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, zooms);
    FisheyeSettingDewarpViewPlayer player(nullptr);
    FisheyeMultiViewInfo views = FisheyeRegionData::MakeLayout(0, type);
    FisheyeRegionData::SetDefaultViews(views, type);
    player.SetFisheyeMultiViewInfo(views);
    QSignalSpy zoomed(&player, &UlvoOsdPanelContainer::SigFisheyeZoomChanged);
    int changes = 0;
    for (int i = 0; i < deltas.size(); ++i) {
        // The zoom signal is expected for real changes only, so the value before the event is
        // kept. Six notches up give 30, 35, 40, 45, 50 and 50 again, which makes five signals.
        const int before = player.GetFisheyeView()->m_Views[0].m_nZoom;
        // The turn is given as the angle and the pixel distance is left empty. The event is
        // delivered before sendEvent returns, so the zoom can be read on the next line.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, deltas[i]), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&player, &wheel);
        QCOMPARE(player.GetFisheyeView()->m_Views[0].m_nZoom, zooms[i]);
        changes += before != zooms[i] ? 1 : 0;
    }
    QCOMPARE(zoomed.size(), changes);
}

// Being fixed takes both a wall mount and the panorama type: either one with another partner can
// be moved. Type -1 stands for no region, which has nothing to move.
void TestFisheyeApp::wallPanoramaIsNotMovable_data()
{
    QTest::addColumn<int>("mount");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("movable");
    QTest::newRow("ceiling panorama") << 0 << 1 << true;
    QTest::newRow("wall panorama") << 1 << 1 << false;
    QTest::newRow("wall region") << 1 << 0 << true;
    QTest::newRow("wall quad") << 1 << 4 << true;
    QTest::newRow("no region") << 0 << -1 << false;
}

void TestFisheyeApp::wallPanoramaIsNotMovable()
{
    QFETCH(int, mount);
    QFETCH(int, type);
    QFETCH(bool, movable);
    FisheyeSettingDewarpViewPlayer player(nullptr);
    player.SetFisheyeMultiViewInfo(FisheyeRegionData::MakeLayout(mount, type));
    QCOMPARE(player.IsMovableView(), movable);
    QCOMPARE(player.IsMovableFisheyeView(), movable);
}

// The hook returns 0 for no picture and 1 for one it lets through. It announces a size when it
// differs from the last one, so the second picture of 960 by 960 adds no signal.
void TestFisheyeApp::onlyANewPictureSizeRefits()
{
    FisheyeSettingDewarpViewPlayer player(nullptr);
    QSignalSpy sized(&player, &FisheyeSettingDewarpViewPlayer::SigPictureSizeChanged);
    QCOMPARE(player.ProcessPicture(nullptr), 0);
    VideoPic picture;
    picture.m_Width = 960;
    picture.m_Height = 960;
    QCOMPARE(player.ProcessPicture(&picture), 1);
    QCOMPARE(player.ProcessPicture(&picture), 1);
    QCOMPARE(sized.size(), 1);
    QCOMPARE(player.GetPictureSize(), QSize(960, 960));
    // A picture the renderer holds in its own form passes as it is.
    ImgBase surface(1);
    // While the render image is set, the new width of 1920 is not taken up. Once it is cleared,
    // the same picture counts as a new size and brings the second signal.
    picture.m_pRenderImage = &surface;
    picture.m_Width = 1920;
    QCOMPARE(player.ProcessPicture(&picture), 1);
    QCOMPARE(sized.size(), 1);
    QCOMPARE(player.GetPictureSize(), QSize(960, 960));
    picture.m_pRenderImage = nullptr;
    QCOMPARE(player.ProcessPicture(&picture), 1);
    QCOMPARE(sized.size(), 2);
    QCOMPARE(player.GetPictureSize(), QSize(1920, 960));
}

// The two ways a view gives up its player: it is destroyed along with its window, or it is cleared
// and lives on.
void TestFisheyeApp::letGoPlayerKeepsNoHook_data()
{
    QTest::addColumn<bool>("closeWindow");
    QTest::newRow("window closed") << true;
    QTest::newRow("view cleared") << false;
}

// The view is registered with its player as the hook for pictures, and the player outlives that
// link, so the link must be cut at the moment of letting go and not when the player is deleted.
void TestFisheyeApp::letGoPlayerKeepsNoHook()
{
    QFETCH(bool, closeWindow);
    // A codec in the camera's record is what makes the view start playing; the plain record has
    // none.
    const QJsonObject h264{{"additional", QJsonObject{{"video", QJsonObject{{"videoCodec", "H.264"}}}}}};
    FisheyeApp* app = Open(0, FeRegions(), QJsonObject(), h264);
    QVERIFY(app);
    FisheyeSettingDewarpViewPlayer* view = app->GetDewarpPlayer();
    QVERIFY(view->IsPlayStarted());
    // The guarded pointer turns null when the player is deleted, which is how the end of the
    // player is noticed.
    QPointer<UlvoMpeg4Player> player(dynamic_cast<UlvoMpeg4Player*>(view->GetPlayer()));
    QVERIFY(player);
    QCOMPARE(player->GetMediaDataProcess(), static_cast<CMediaDataProcess*>(view));
    // The window lets its player go before the view goes; the player stops on a pool
    // thread and is deleted by the next events, its video-out thread running meanwhile.
    if (closeWindow)
        delete app;
    else
        view->ClearMessage();
    // The player still exists at this point, and its hook must already be empty. After the window
    // was deleted the view pointer is dangling, so from here on the test touches the player alone.
    QVERIFY(player);
    QCOMPARE(player->GetMediaDataProcess(), static_cast<CMediaDataProcess*>(nullptr));
    // Runs the event loop while it waits, which the deferred delete needs.
    QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 15000);
}

// The first show centres the window on its owner; later shows leave it where it was put, so a
// place chosen by the user is kept.
void TestFisheyeApp::originViewCentresOnFirstShowOnly()
{
    // The braces matter: with round brackets this line would declare a function and not a window.
    UlvoWindow owner{Json::Value()};
    owner.setGeometry(100, 80, 700, 515);
    auto* origin = new FisheyeSettingOriginViewWin;
    QCOMPARE(origin->size(), QSize(546, 422));
    origin->SetParentAppWin(&owner);
    bool ran = false;
    // Without a playing player the call is dropped.
    origin->RunOnFirstImage([&] { ran = true; });
    origin->show();
    const QPoint centred = origin->pos();
    // An owner at 100, 80 of 700 by 515 has its centre at 449, 337.
    QCOMPARE(origin->geometry().center(), owner.geometry().center());
    origin->hide();
    // Moved while hidden, so that a second centring on show would be noticed.
    origin->move(centred + QPoint(40, 30));
    origin->show();
    QCOMPARE(origin->pos(), centred + QPoint(40, 30));
    // The callback was dropped, not put off: neither of the two shows has run it.
    QVERIFY(!ran);
    // Its one tile counts as focused: an unfocused tile's overlay hides the views' outlines.
    origin->SetMediaInfo(MediaInfo());
    QVERIFY(origin->GetPlayer()->IsFocused());
    QCOMPARE(origin->GetPlayer()->GetOsdPanel(), origin->GetOverlay());
    // It was created without a parent, so the test deletes it, ahead of the owner it refers to.
    delete origin;
}

// Loads the pictures by the paths the code builds, since a wrong path would otherwise give an
// empty icon without an error. Five types in four states make 20 list icons.
void TestFisheyeApp::listIconsLoad()
{
    for (int type = 0; type < 5; ++type)
        for (const bool hover : {false, true})
            for (const bool selected : {false, true}) {
                const QString path = FisheyeRegionData::IconIndicatorPath(type, hover, selected);
                QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
            }
    // Types end at 4; the next number gives an empty path instead of one to a missing picture.
    QVERIFY(FisheyeRegionData::IconIndicatorPath(5, false, false).isEmpty());
    // The header and task-bar icons of the camera window's apps.
    InitAppIconResources();
    for (const char* app : {"Fisheye", "PTZ", "TwoWayAudio", "LiveviewAnalytics", "IOPort", "Intercom"})
        for (int size = 1; size <= 3; ++size) {
            const QString path = GetAppIconPath(size, QStringLiteral("Camera"), QLatin1String(app));
            QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
        }
    // Hovering over a row that is not selected must not bring up the pressed picture, which is
    // meant for the selected row.
    QVERIFY(!FisheyeRegionData::IconIndicatorPath(4, true, false).contains(QStringLiteral("pressed")));
}

// The rows stand for types 0, 1 and 4, as the test's regions have them.
void TestFisheyeApp::selectedRowIconReadsOnTheSelection_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("region") << 0;
    QTest::newRow("panorama") << 1;
    QTest::newRow("quad view") << 2;
}

// The selected row draws its icon's pressed image over the selection: the icon's mark must
// stand out from the row's background, not fade into it.
void TestFisheyeApp::selectedRowIconReadsOnTheSelection()
{
    QFETCH(int, row);
    FisheyeApp* app = Open(0, FeRegions());
    QVERIFY(app);
    UlvoAddDelGridPanel* list = app->GetRegionList();
    list->SelectRow(row);
    QAbstractItemView* view = list->GetListView();
    const QModelIndex index = view->model()->index(row, 0);
    QTRY_VERIFY(view->selectionModel()->isSelected(index));
    auto* delegate = qobject_cast<FisheyeRegionListDelegate*>(view->itemDelegate());
    QVERIFY(delegate);
    // With no row hovered, the row is painted as selected and not in its hover state.
    QCOMPARE(delegate->GetHoverRow(), -1);
    const QRect item = view->visualRect(index);
    const QRect icon = delegate->GetIconRect(item);
    // On a screen with a pixel ratio above 1 the grabbed picture is larger than the widget.
    // Scaling it back makes the rectangles from the view usable as pixel positions.
    const QImage painted = view->viewport()->grab().toImage().scaled(view->viewport()->size());
    // The band left of the icon holds only the row's background.
    const QRgb background = painted.pixel(item.left() + 3, item.center().y());
    // Makes sure that the sample is the selection colour before contrasts are measured against it;
    // otherwise a row painted unselected could pass.
    QCOMPARE(background, GridColor::Selected.rgb());
    // Counts the icon's pixels with a contrast of at least 3 to the row. An icon of 20 by 20, for
    // example, would need 400 / 10 = 40 of them.
    int readable = 0;
    for (int y = icon.top(); y <= icon.bottom(); ++y)
        for (int x = icon.left(); x <= icon.right(); ++x)
            if (Contrast(painted.pixel(x, y), background) >= 3.0)
                ++readable;
    // The thinnest icon covers a fifth of its square; a tenth of it at full contrast reads.
    QVERIFY2(readable >= icon.width() * icon.height() / 10, qPrintable(QString::number(readable)));
}

// Returns a new object without a parent, which the caller has to delete.
QObject* NewTestFisheyeApp()
{
    return new TestFisheyeApp;
}

#include "TestFisheyeApp.moc"
