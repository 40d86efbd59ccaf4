// The PTZ window against the test server's ptz route: one window per camera and at most five,
// tabs by the camera's preset count, the presets tab's list, position box, add, move and the
// deletion task with its poll; the patrol editor's moves, the patrols tab's save and delete, and
// the advanced tab's speed rules and saves.
#include "main/app/Camera/Ptz/PtzAppMain.h"
#include "main/app/Camera/Ptz/PatrolListEditWidget.h"
#include "main/app/Camera/Ptz/PtzAppAdvanced.h"
#include "main/app/Camera/Ptz/PtzAppPatrol.h"
#include "main/app/Camera/Ptz/PtzAppPreset.h"
#include "../CameraTestSupport.h"
#include "UlvoTestServer.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/OsdPanel/UlvoOsdButtonPanel.h"
#include "gui/OsdPanel/UlvoOsdButtonTypes.h"
#include "gui/OsdPanel/UlvoOsdPanel.h"
#include "gui/Button/UlvoButtonIconDelegate.h"
#include "gui/Button/UlvoButtons.h"
#include "gui/Window/Host/UlvoScaleInfo.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "gui/Grid/UlvoAddDelGridPanel.h"
#include "gui/Grid/UlvoAddDelListView.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/Network/WebApiSend.h"
#include "main/misc/PreviewPlayer/UlvoPreviewPlayer.h"
#include "../../../../lib/Network/NetworkTestSupport.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QAbstractButton>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QListView>
#include <QStandardItemModel>
#include <QPushButton>
#include <QtTest>

namespace {
// Two request names are in play. Listing and moving go to the first, while saving, deleting,
// binding the home and polling a deletion go to the second. A count taken under the wrong name
// stays at zero.
const QString kPtzTestPtz = QStringLiteral("ULVO.Tarnwatch.PTZ");
const QString kPtzTestPreset = QStringLiteral("ULVO.Tarnwatch.PTZ.Preset");
constexpr int kPtzTestPtzCam = 1;
constexpr int kPtzTestPlainCam = 2;

// Only the id and the number of presets vary between the fixture cameras. The preset number
// decides which tabs the window gets; tests that need more fields add them to the returned object.
QJsonObject PtzCamera(int id, int presetNum)
{
    return {{"id", id},
            {"name", QStringLiteral("Cam %1").arg(id)},
            {"ownerHbId", 0},
            {"camStatus", 1},
            {"enabled", true},
            {"deleted", false},
            {"presetNum", presetNum},
            {"ptzHomeType", 6},
            {"blPresetSpeed", true},
            {"vendor", "Axis"},
            {"model", "Q6"}};
}

// Type 0 is an ordinary preset and type 1 is the home. The speed is given only where a test reads
// it back.
QJsonObject PtzPreset(const QString& name, int type, int position, int speed = 3)
{
    return {{"name", name}, {"type", type}, {"position", position}, {"speed", speed}};
}

// The home preset stands last and is not called "home"; an ordinary preset is.
QJsonArray PtzFixturePresets()
{
    // Positions 1, 3, 4 and 5 are taken, so the first free one is 0. The speeds of Door and Gate
    // differ from the default 3, which lets a test see that the preset's own speed was sent.
    return {PtzPreset("Door", 0, 1, 2), PtzPreset("Gate", 0, 3, 4), PtzPreset("home", 0, 4),
            PtzPreset("Entrance", 1, 5)};
}

QJsonObject PtzPatrolPreset(const QString& name, int position)
{
    return {{"name", name}, {"position", position}, {"type", 0}};
}

// The ids 7 and 9 differ from the list positions 0 and 1, so sending a position where an id
// belongs would show. Both patrols hold the same two presets in opposite order.
QJsonArray PtzFixturePatrols()
{
    return {QJsonObject{{"id", 7},
                        {"name", "Entrances"},
                        {"speed", 3},
                        {"stayTime", 10},
                        {"presetList", QJsonArray{PtzPatrolPreset("Door", 1), PtzPatrolPreset("Gate", 3)}}},
            QJsonObject{{"id", 9},
                        {"name", "Round"},
                        {"speed", 4},
                        {"stayTime", 15},
                        {"presetList", QJsonArray{PtzPatrolPreset("Gate", 3), PtzPatrolPreset("Door", 1)}}}};
}

QJsonObject PtzLastParams(const QString& api, const QString& method)
{
    // Returns an empty object if the call was never made. Reading a number from it then gives 0,
    // so tests wait for the request or count it before they trust a 0.
    const QJsonArray calls = CameraTest::Requests(api, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

int PtzCount(const QString& api, const QString& method)
{
    return CameraTest::Requests(api, method).size();
}

QModelIndex PtzRowOf(PtzAppPreset* tab, const QString& name)
{
    // Searches the model the view uses, so that the index found fits the view's selection model.
    // An index from the source model beneath a proxy would be rejected there.
    QAbstractItemModel* model = tab->GetPanel()->GetListView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == name)
            return model->index(row, 0);
    // An invalid index stands for a name that is not listed.
    return {};
}

void PtzSelect(PtzAppPreset* tab, const QStringList& names)
{
    QItemSelectionModel* selection = tab->GetPanel()->GetListView()->selectionModel();
    // Starts from an empty selection, so passing no names leaves nothing selected. The Select flag
    // then adds row after row without dropping the earlier ones.
    selection->clearSelection();
    for (const QString& name : names)
        selection->select(PtzRowOf(tab, name), QItemSelectionModel::Select);
}

QStringList PtzPositionsOf(const QJsonObject& params)
{
    // Positions travel as one comma-separated text whose order depends on the selection, so they
    // are sorted before comparing. The sort is by text, which is enough for single digits.
    QStringList out = params["position"].toString().split(',', Qt::SkipEmptyParts);
    out.sort();
    return out;
}
} // namespace

class TestPtzApp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void launchRaisesTheOpenWindowAndStopsAtFive();
    void presetNumDecidesTheTabs_data();
    void presetNumDecidesTheTabs();
    void firstFreePosition_data();
    void firstFreePosition();
    void homeIsKnownByTypeWherever();
    void positionBoxMovesToThePresetOfItsData();
    void clickingAPresetMovesTheCameraAndSavesNothing();
    void addedPresetTakesTheFirstFreePosition();
    void deleteNeedsASelectionWithoutTheHome();
    void deletionTask_data();
    void deletionTask();
    void editorMoves_data();
    void editorMoves();
    void rightAppendsInSelectionOrder();
    void arrowButtonsShowTheirArrowByState();
    void patrolNeedsTwoPresetsAndNewOneSendsIdMinusOne();
    void patrolFieldsFitInsideTheWindow();
    void pressingTheShownPatrolKeepsItsEdits();
    void panelButtonsWholeInsideTheirTab_data();
    void panelButtonsWholeInsideTheirTab();
    void savedPatrolStaysShownAndDeleteJoinsIds();
    void modelsStayConsistentThroughReloadsAndMoves();
    void keepOriginFollowsPtzCap_data();
    void keepOriginFollowsPtzCap();
    void advancedSavesOnlyChangedKeys();
    void failedAdvancedSaveKeepsTheValues();
    void advancedControlsCoverOnlyThePreview();
    void overlayButtonsSteerTheCamera_data();
    void overlayButtonsSteerTheCamera();

private:
    PtzAppPreset* OpenPresets(int camId = kPtzTestPtzCam);
    PtzAppPatrol* OpenPatrols();
    PtzAppAdvanced* OpenAdvanced(const QJsonObject& camera, const QJsonObject& route = QJsonObject());
    void SetRoute(const QJsonObject& extra = QJsonObject());
};

void TestPtzApp::SetRoute(const QJsonObject& extra)
{
    // The caller's settings, such as scripted progress or a forced failure, are kept, while the
    // cameras entry is overwritten with the fixture.
    QJsonObject body = extra;
    body["cameras"] = QJsonObject{{QString::number(kPtzTestPtzCam),
                                   QJsonObject{{"presets", PtzFixturePresets()}, {"patrols", PtzFixturePatrols()}}}};
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("ptz"), body).isNull());
}

void TestPtzApp::init()
{
    // Runs before each test function and before each data row of one. The reset has to come first,
    // because the controls after it build the state that the test then sees.
    QVERIFY(CameraTest::Reset());
    const QJsonObject cameras{{"cameras", QJsonArray{PtzCamera(kPtzTestPtzCam, 6), PtzCamera(kPtzTestPlainCam, 0)}},
                              {"delcam", QJsonArray()}};
    QVERIFY(!CameraTest::Server()
                 .Control(QStringLiteral("global-stores"), QJsonObject{{"override", QJsonObject{{"cameras", cameras}}}})
                 .isNull());
    QVERIFY(!CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject()).isNull());
    SetRoute();
}

void TestPtzApp::cleanup()
{
    // Windows go first, then the message boxes they may have left, then running requests and
    // pending deletions. A window that survived would count toward the limit of five in the next
    // test, and a surviving message box could be taken for that test's own.
    for (PtzAppMain* window : PtzAppMain::OpenWindows())
        delete window;
    for (QWidget* widget : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoMsgWidget*>(widget))
            delete widget;
    AbortAllReq();
    NetworkTestSupport::FlushDeferredDeletes();
}

PtzAppPreset* TestPtzApp::OpenPresets(int camId)
{
    PtzAppMain* window = PtzAppMain::Launch(nullptr, camId, QStringLiteral("Cam"));
    // Launching only starts the loading. The tab is handed back once it has left its default
    // state, so callers can use its presets at once. Null means the launch failed or the wait ran
    // out, which callers must check.
    if (!window || !CameraTest::WaitFor([&] { return window->GetPresetTab() && !window->GetPresetTab()->IsDefault(); }))
        return nullptr;
    return window->GetPresetTab();
}

void TestPtzApp::launchRaisesTheOpenWindowAndStopsAtFive()
{
    PtzAppMain* first = PtzAppMain::Launch(nullptr, kPtzTestPtzCam, QStringLiteral("Cam 1"));
    QVERIFY(first);
    // The same pointer and an unchanged window count prove that a second launch for a camera
    // reuses its window.
    QCOMPARE(PtzAppMain::Launch(nullptr, kPtzTestPtzCam, QStringLiteral("Cam 1")), first);
    QCOMPARE(PtzAppMain::OpenWindows().size(), 1);
    // Ids 10 to 13 add four windows to the first one, which reaches the limit of five. The launch
    // for id 20 must then return null and leave the count alone.
    for (int id = 10; id < 14; ++id)
        QVERIFY(PtzAppMain::Launch(nullptr, id, QStringLiteral("Other")));
    QCOMPARE(PtzAppMain::OpenWindows().size(), 5);
    QVERIFY(!PtzAppMain::Launch(nullptr, 20, QStringLiteral("Sixth")));
    QCOMPARE(PtzAppMain::OpenWindows().size(), 5);
    // An open camera is still raised at the limit.
    QCOMPARE(PtzAppMain::Launch(nullptr, kPtzTestPtzCam, QStringLiteral("Cam 1")), first);
    first->close();
    // Retries while events are processed, because a closed window may leave the list only after
    // its deletion has been handled.
    QTRY_COMPARE(PtzAppMain::OpenWindows().size(), 4);
}

void TestPtzApp::presetNumDecidesTheTabs_data()
{
    QTest::addColumn<int>("camId");
    QTest::addColumn<int>("tabs");
    QTest::newRow("camera with presets") << kPtzTestPtzCam << 3;
    QTest::newRow("camera without presets: advanced only") << kPtzTestPlainCam << 1;
}

void TestPtzApp::presetNumDecidesTheTabs()
{
    QFETCH(int, camId);
    QFETCH(int, tabs);
    PtzAppMain* window = PtzAppMain::Launch(nullptr, camId, QStringLiteral("Cam"));
    QVERIFY(window);
    QVERIFY(CameraTest::WaitFor([&] { return !window->IsMasked(); }));
    const QJsonObject params = PtzLastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("List"));
    // The id must be sent as a JSON number. Read with toInt, a text would give 0 and hide the
    // difference behind a misleading failure, so the type is checked first.
    QVERIFY(params["camIdList"].isDouble());
    QCOMPARE(params["camIdList"].toInt(), camId);
    QCOMPARE(window->GetTabWidget()->count(), tabs);
    // Holds in both directions: the advanced tab is current exactly when it is the only tab.
    QCOMPARE(window->GetTabWidget()->currentWidget() == window->GetAdvancedTab(), tabs == 1);
    if (tabs > 1) {
        QVERIFY(window->GetTabWidget()->isVisible());
        QCOMPARE(PtzLastParams(kPtzTestPtz, QStringLiteral("ListPreset"))["cameraId"].toInt(), camId);
    }
}

void TestPtzApp::firstFreePosition_data()
{
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("expected");
    // Positions count from 0. With 0, 1 and 3 taken the answer is 2; with 0, 1 and 2 taken, in
    // whatever order, it is 3; with 1 and 2 taken it is 0.
    QTest::newRow("gap after 1") << QList<int>{0, 1, 3} << 2;
    QTest::newRow("no presets") << QList<int>{} << 0;
    QTest::newRow("zero free") << QList<int>{2, 1} << 0;
    QTest::newRow("unordered, full run") << QList<int>{2, 0, 1} << 3;
}

void TestPtzApp::firstFreePosition()
{
    QFETCH(QList<int>, taken);
    QFETCH(int, expected);
    QList<PresetInfo> presets;
    // Only the position is filled in, since that is the one field the expected results depend on.
    for (int position : taken) {
        PresetInfo info;
        info.position = position;
        presets.append(info);
    }
    QCOMPARE(PtzAppPreset::FirstFreePosition(presets), expected);
}

void TestPtzApp::homeIsKnownByTypeWherever()
{
    PtzAppPreset* tab = OpenPresets();
    QVERIFY(tab);
    QCOMPARE(tab->GetPresets().size(), 4);
    QAbstractItemModel* model = tab->GetPanel()->GetListView()->model();
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(model);
    QVERIFY(proxy);
    // Plain sorting would put Door first when ascending and "home" first when descending. Entrance
    // at row 0 in both directions shows that the home preset is held at the top by its type.
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        proxy->setSortRole(Qt::DisplayRole);
        proxy->sort(0, order);
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Entrance"));
    }
    // The ordinary preset called "home" sorts by its name like any other.
    proxy->sort(0, Qt::AscendingOrder);
    QCOMPARE(model->index(model->rowCount() - 1, 0).data().toString(), QStringLiteral("home"));
    // It can be deleted; the home preset never is.
    PtzSelect(tab, {QStringLiteral("home"), QStringLiteral("Door")});
    QVERIFY(tab->GetPanel()->GetDeleteButton()->isEnabled());
    tab->SlotConfirmDelPreset();
    QVERIFY(CameraTest::WaitFor([] { return PtzCount(kPtzTestPreset, QStringLiteral("DelPreset")) == 1; }));
    // Position 4 is the preset merely named "home" and 1 is Door. The real home at position 5 is
    // not among the deleted ones.
    QCOMPARE(PtzPositionsOf(PtzLastParams(kPtzTestPreset, QStringLiteral("DelPreset"))), (QStringList{"1", "4"}));
}

void TestPtzApp::positionBoxMovesToThePresetOfItsData()
{
    PtzAppPreset* tab = OpenPresets();
    QVERIFY(tab);
    UlvoComboBox* box = tab->GetPositionCombo();
    // Item 0 is the home's own position even though the home is listed last.
    QCOMPARE(box->itemData(0).toInt(), 5);
    QStringList names;
    // The names compared start at item 2. They are the ordinary presets in the order of the list,
    // without Entrance.
    for (int i = 2; i < box->count(); ++i)
        names.append(box->itemText(i));
    QCOMPARE(names, (QStringList{"Door", "Gate", "home"}));

    // Picking the home preset in the list is what makes the position box visible and usable. It
    // also moves the camera, with type 1 in the request.
    tab->SlotItemlSelected(PtzRowOf(tab, QStringLiteral("Entrance")));
    QVERIFY(!box->isHidden() && box->isEnabled());
    QVERIFY(CameraTest::WaitFor([] { return PtzCount(kPtzTestPtz, QStringLiteral("GoPreset")) == 1; }));
    QCOMPARE(PtzLastParams(kPtzTestPtz, QStringLiteral("GoPreset"))["type"].toInt(), 1);
    // The click on the home preset has already sent one GoPreset, so the choice in the box has to
    // bring the count to two.
    const int before = 1;
    box->setCurrentIndex(box->findText(QStringLiteral("Gate")));
    QVERIFY(CameraTest::WaitFor([&] { return PtzCount(kPtzTestPtz, QStringLiteral("GoPreset")) == before + 1; }));
    // Gate is the second fixture preset but has position 3. The request must carry the position
    // held in the item's data and not the item's place in the box.
    QCOMPARE(PtzLastParams(kPtzTestPtz, QStringLiteral("GoPreset"))["position"].toInt(), 3);

    // Binding the home to Gate sends Gate's position.
    tab->Save();
    QVERIFY(CameraTest::WaitFor([] { return PtzCount(kPtzTestPreset, QStringLiteral("SetHome")) == 1; }));
    QCOMPARE(PtzLastParams(kPtzTestPreset, QStringLiteral("SetHome"))["bindPosition"].toInt(), 3);
}

void TestPtzApp::clickingAPresetMovesTheCameraAndSavesNothing()
{
    PtzAppPreset* tab = OpenPresets();
    QVERIFY(tab);
    tab->SlotItemlSelected(PtzRowOf(tab, QStringLiteral("Gate")));
    QVERIFY(CameraTest::WaitFor([] { return PtzCount(kPtzTestPtz, QStringLiteral("GoPreset")) == 1; }));
    const QJsonObject go = PtzLastParams(kPtzTestPtz, QStringLiteral("GoPreset"));
    QCOMPARE(go["cameraId"].toInt(), kPtzTestPtzCam);
    QCOMPARE(go["position"].toInt(), 3);
    // Speed 4 is Gate's own, not the fixture default of 3, so the value really comes from the
    // clicked preset.
    QCOMPARE(go["speed"].toInt(), 4);
    QCOMPARE(go["type"].toInt(), 0);
    QCOMPARE(go["isPreview"].toInt(), 1);
    // Name and speed cannot be edited for a preset that already exists. Looking at one therefore
    // leaves nothing to save, and the Save call further down must send nothing.
    QVERIFY(!tab->GetNameEdit()->isEnabled());
    QVERIFY(!tab->GetSpeedCombo()->isEnabled());
    QVERIFY(!tab->IsDirty());
    tab->Save();
    // Time is given before checking that a request is absent. Counted at once, a request still on
    // its way would look like none.
    CameraTest::Settle();
    QCOMPARE(PtzCount(kPtzTestPreset, QStringLiteral("SetPreset")), 0);
}

void TestPtzApp::addedPresetTakesTheFirstFreePosition()
{
    PtzAppPreset* tab = OpenPresets();
    QVERIFY(tab);
    tab->SlotAddPreset();
    QVERIFY(tab->GetNameEdit()->isEnabled());
    // The new preset already holds its position before anything is saved: 0, because the fixture
    // occupies 1, 3, 4 and 5.
    QCOMPARE(tab->GetShown().position, 0);
    tab->GetNameEdit()->setText(QStringLiteral("Yard"));
    tab->GetSpeedCombo()->SetCurrentByData(5, -1);
    // Opening the window has listed the presets already, so the reload after the save is
    // recognised as one more than this count.
    const int lists = PtzCount(kPtzTestPtz, QStringLiteral("ListPreset"));
    tab->Save();
    QVERIFY(CameraTest::WaitFor([&] { return PtzCount(kPtzTestPtz, QStringLiteral("ListPreset")) == lists + 1; }));
    const QJsonObject set = PtzLastParams(kPtzTestPreset, QStringLiteral("SetPreset"));
    QCOMPARE(set["position"].toInt(), 0);
    QCOMPARE(set["name"].toString(), QStringLiteral("Yard"));
    QCOMPARE(set["speed"].toInt(), 5);
    // The four fixture presets plus the new one. This waits separately, because the server records
    // the list request before the tab has handled its reply.
    QVERIFY(CameraTest::WaitFor([&] { return tab->GetPresets().size() == 5; }));
}

void TestPtzApp::deleteNeedsASelectionWithoutTheHome()
{
    PtzAppPreset* tab = OpenPresets();
    QVERIFY(tab);
    QAbstractButton* del = tab->GetPanel()->GetDeleteButton();
    PtzSelect(tab, {QStringLiteral("Door")});
    QVERIFY(del->isEnabled());
    PtzSelect(tab, {});
    QVERIFY(!del->isEnabled());
    // One ordinary preset in the selection does not help: as soon as the home is part of it, the
    // delete button goes off.
    PtzSelect(tab, {QStringLiteral("Door"), QStringLiteral("Entrance")});
    QVERIFY(!del->isEnabled());
}

void TestPtzApp::deletionTask_data()
{
    QTest::addColumn<QJsonObject>("route");
    QTest::addColumn<QJsonObject>("script");
    QTest::addColumn<int>("polls");
    QTest::addColumn<bool>("deleted");
    // Three answers, the last of them 100, make three polls. The task ends with the poll that
    // reports completion.
    QTest::newRow("polls until 100") << QJsonObject{{"del_progress", QJsonArray{30, 60, 100}}} << QJsonObject() << 3
                                     << true;
    // The first poll brings 40 and the next four bring no change. At 5 ms each those four use up
    // the 20 ms allowed, so the task is dropped after 1 + 20 / 5 = 5 polls.
    QTest::newRow("stalled task is given up")
        << QJsonObject{{"del_progress", QJsonArray{40, 40}}} << QJsonObject() << 5 << false;
    // If the delete request itself fails there is no task id, so polling must not begin, and Door
    // has to stay.
    QTest::newRow("no task, no poll") << QJsonObject{{"fail", QJsonObject{{"DelPreset", 117}}}} << QJsonObject() << 0
                                      << false;
    // Numbers past the int range read as their defaults: no task, or no progress.
    QTest::newRow("task id below the int range is no task")
        << QJsonObject()
        << QJsonObject{{"method", "DelPreset"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"pid", -3000000000.0}}}}}}
        << 0 << false;
    QTest::newRow("progress below the int range is no progress")
        << QJsonObject()
        << QJsonObject{{"method", "GetDelProgress"},
                       {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"progress", -3000000000.0}}}}}}
        << 5 << false;
}

void TestPtzApp::deletionTask()
{
    QFETCH(QJsonObject, route);
    QFETCH(QJsonObject, script);
    QFETCH(int, polls);
    QFETCH(bool, deleted);
    // Replaces the route set up before the test. It has to happen before the window opens and
    // before the deletion is confirmed.
    SetRoute(route);
    if (!script.isEmpty()) {
        // Both scripted methods belong to the preset requests, so the rows leave this name out and
        // it is filled in here.
        script["api"] = kPtzTestPreset;
        QVERIFY(CameraTest::Server().Script(script));
    }
    PtzAppPreset* tab = OpenPresets();
    QVERIFY(tab);
    // Short pace: a poll every 5 ms, given up after 20 ms without change (the 5th poll).
    tab->SetDelPollTiming(5, 20);
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    const int lists = PtzCount(kPtzTestPtz, QStringLiteral("ListPreset"));
    PtzSelect(tab, {QStringLiteral("Door")});
    tab->SlotConfirmDelPreset();
    // The window is masked from the moment of confirmation, so nothing can be changed while the
    // task runs. The mask has to be gone after the list has been read again, also when the
    // deletion failed.
    QVERIFY(window->IsMasked());
    QVERIFY(CameraTest::WaitFor([&] { return PtzCount(kPtzTestPtz, QStringLiteral("ListPreset")) == lists + 1; }));
    QVERIFY(CameraTest::WaitFor([&] { return !window->IsMasked(); }));
    // Leaves time for polls beyond the end of the task to show up, which would raise the count
    // checked next.
    CameraTest::Settle(100);
    QCOMPARE(PtzCount(kPtzTestPreset, QStringLiteral("GetDelProgress")), polls);
    const QJsonArray polled = CameraTest::Requests(kPtzTestPreset, QStringLiteral("GetDelProgress"));
    // No poll may go out with the empty id: the task's number must be above zero in all of them.
    for (const QJsonValue& call : polled)
        QVERIFY(call.toObject()["params"].toObject()["pid"].toInt() > 0);
    // The closing call is sent once for a task that was polled, whether it finished or was given
    // up, and not at all if there was no task.
    QCOMPARE(PtzCount(kPtzTestPreset, QStringLiteral("DelProgressDone")), polls > 0 ? 1 : 0);
    QCOMPARE(tab->GetDelTaskId(), -1);
    bool doorLeft = false;
    for (const PresetInfo& preset : tab->GetPresets())
        doorLeft = doorLeft || preset.name == QLatin1String("Door");
    // The outcome is read from the list fetched again after the task: Door is missing only where
    // the deletion went through.
    QCOMPARE(doorLeft, !deleted);
}

namespace {
QStandardItemModel* PtzIncluded(PatrolListEditWidget* editor)
{
    // Reads the source model behind the view, so its row count can be compared with what the
    // editor itself reports.
    return GetViewSourceModel(editor->GetIncludedList());
}

QStringList PtzIncludedNames(PatrolListEditWidget* editor)
{
    QStringList names;
    for (const PresetInfo& preset : editor->GetIncludedPresets())
        names.append(preset.name);
    return names;
}

QList<int> PtzIncludedSelection(PatrolListEditWidget* editor)
{
    QList<int> rows;
    for (const QModelIndex& index : editor->GetIncludedList()->selectionModel()->selectedIndexes())
        rows.append(index.row());
    // A selection model promises no order for its indexes, so the rows are sorted before they are
    // compared.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PtzSelectRows(QAbstractItemView* view, const QList<int>& rows)
{
    view->selectionModel()->clearSelection();
    // Rows are selected one at a time in the order given. The editor appends presets in that
    // order, so the helper must not sort them.
    for (int row : rows)
        view->selectionModel()->select(view->model()->index(row, 0), QItemSelectionModel::Select);
}

QList<PresetInfo> PtzPresets(const QStringList& names)
{
    QList<PresetInfo> out;
    for (int i = 0; i < names.size(); ++i) {
        PresetInfo preset;
        preset.name = names.at(i);
        // Positions start at 1, so P3 gets position 3. The number in the name lets a test verify
        // later that name and position have stayed together.
        preset.position = i + 1;
        out.append(preset);
    }
    return out;
}
} // namespace

void TestPtzApp::editorMoves_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("selectedAfter");
    const QList<int> none;
    QTest::newRow("block up") << "up" << QList<int>{1, 2} << QStringList{"P2", "P3", "P1", "P4"} << QList<int>{0, 1};
    QTest::newRow("block down") << "down" << QList<int>{1, 2} << QStringList{"P1", "P4", "P2", "P3"}
                                << QList<int>{2, 3};
    // Scattered rows gather into one block. Moving up, the block starts one row above the topmost
    // selected row but not above row 0: P1 stays at 0 and P3 joins it at 1, with P2 pushed behind.
    QTest::newRow("scattered up") << "up" << QList<int>{2, 0} << QStringList{"P1", "P3", "P2", "P4"}
                                  << QList<int>{0, 1};
    // Moving down, the block ends one row below the lowest selected row. With rows 0 and 2 chosen
    // it ends at row 3, so P1 goes from 0 to 2 and P3 from 2 to 3.
    QTest::newRow("scattered down") << "down" << QList<int>{0, 2} << QStringList{"P2", "P4", "P1", "P3"}
                                    << QList<int>{2, 3};
    QTest::newRow("top row up stays") << "up" << QList<int>{0} << QStringList{"P1", "P2", "P3", "P4"} << QList<int>{0};
    QTest::newRow("bottom row down stays")
        << "down" << QList<int>{3} << QStringList{"P1", "P2", "P3", "P4"} << QList<int>{3};
    // Rows 3 and 1 are P4 and P2. Taking one row out shifts those after it, so removing several
    // must not reuse stale row numbers; P1 and P3 remaining shows that the right ones went.
    QTest::newRow("left removes the selected rows") << "left" << QList<int>{3, 1} << QStringList{"P1", "P3"} << none;
    // The icon belongs to row 2, so P3 goes although row 0 is the selected one. The selection is
    // empty afterwards.
    QTest::newRow("remove icon takes its row only")
        << "remove2" << QList<int>{0} << QStringList{"P1", "P2", "P4"} << none;
}

void TestPtzApp::editorMoves()
{
    QFETCH(QString, action);
    QFETCH(QList<int>, selected);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, selectedAfter);
    PatrolListEditWidget editor(nullptr);
    editor.SetSelectionMode(QAbstractItemView::ExtendedSelection);
    editor.SetIncludedPresets(PtzPresets({"P1", "P2", "P3", "P4"}));
    PtzSelectRows(editor.GetIncludedList(), selected);
    // The presets are set before the rows are selected, and the buttons come on only for a
    // selection. The move buttons stay enabled at the ends of the list too, where a move leaves
    // the order as it was.
    QVERIFY(editor.GetUpButton()->isEnabled());
    if (action == QLatin1String("up"))
        editor.SlotBtnUpClicked();
    else if (action == QLatin1String("down"))
        editor.SlotBtnDownClicked();
    else if (action == QLatin1String("left"))
        editor.SlotBtnLeftClicked();
    else
        editor.SlotRemovePreset(2);
    QCOMPARE(PtzIncludedNames(&editor), expected);
    QCOMPARE(PtzIncludedSelection(&editor), selectedAfter);
    // The left button follows the selection: after a removal nothing is selected and it has to be
    // off again.
    QCOMPARE(editor.GetLeftButton()->isEnabled(), !selectedAfter.isEmpty());
    // The items keep their positions through the moves.
    for (const PresetInfo& preset : editor.GetIncludedPresets())
        QCOMPARE(preset.position, preset.name.mid(1).toInt());
    QCOMPARE(PtzIncluded(&editor)->rowCount(), expected.size());
}

void TestPtzApp::rightAppendsInSelectionOrder()
{
    PatrolListEditWidget editor(nullptr);
    editor.SetAllPresets(PtzPresets({"P1", "P2", "P3"}));
    editor.SetSelectionMode(QAbstractItemView::NoSelection);
    QVERIFY(!editor.GetRightButton()->isEnabled());
    editor.SetSelectionMode(QAbstractItemView::ExtendedSelection);
    // Picking row 2 before row 0 gives P3 before P1, so the order of picking decides the order of
    // the patrol and not the order of the list.
    PtzSelectRows(editor.GetAllList(), {2, 0});
    QVERIFY(editor.GetRightButton()->isEnabled());
    editor.SlotBtnRightClicked();
    PtzSelectRows(editor.GetAllList(), {2});
    editor.SlotBtnRightClicked();
    // The second P3 shows that a preset may appear in a patrol more than once. Adding copies it:
    // the list of all presets still has three rows, and its selection is dropped, which turns the
    // right button off.
    QCOMPARE(PtzIncludedNames(&editor), (QStringList{"P3", "P1", "P3"}));
    QVERIFY(!editor.GetRightButton()->isEnabled());
    QCOMPARE(editor.GetAllList()->model()->rowCount(), 3);
}

void TestPtzApp::arrowButtonsShowTheirArrowByState()
{
    // Both move buttons have no text: without their arrow image they are blank boxes.
    PatrolListEditWidget editor(nullptr);
    const std::pair<UlvoButton*, QString> arrows[] = {{editor.GetRightButton(), QStringLiteral("right")},
                                                      {editor.GetLeftButton(), QStringLiteral("left")}};
    for (const auto& arrow : arrows) {
        UlvoButtonIconDelegate* icon = arrow.first->GetIconDelegate();
        QVERIFY(icon);
        // The %x in the path is a placeholder for the image scale, which ScalePath fills in.
        // Without that step the path does not name a loadable file.
        const QString base = QStringLiteral(":/Camera/images/%x/Patrol/icon_btn_") + arrow.second;
        // Nothing is selected in a fresh editor, so both buttons start disabled and show that
        // image first.
        QCOMPARE(icon->StatePath(arrow.first), base + QStringLiteral("_disabled.png"));
        QVERIFY(!QPixmap(ScalePath(icon->StatePath(arrow.first), 1)).isNull());
        arrow.first->setEnabled(true);
        QCOMPARE(icon->StatePath(arrow.first), base + QStringLiteral("_normal.png"));
        // There is no separate image for a pressed arrow. The normal one is used again, so a press
        // must not lead to a path without a file.
        arrow.first->setDown(true);
        QCOMPARE(icon->StatePath(arrow.first), base + QStringLiteral("_normal.png"));
        QVERIFY(!QPixmap(ScalePath(icon->StatePath(arrow.first), 1)).isNull());
    }
}

PtzAppPatrol* TestPtzApp::OpenPatrols()
{
    PtzAppPreset* presets = OpenPresets();
    if (!presets)
        return nullptr;
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    PtzAppPatrol* patrols = window->GetPatrolTab();
    // The patrols are awaited after switching to their tab. Both conditions count: the data must
    // have arrived and the mask must be gone, or a test would act on a window that is still
    // loading.
    window->GetTabWidget()->setCurrentWidget(patrols);
    if (!CameraTest::WaitFor([&] { return !patrols->IsDefault() && !window->IsMasked(); }))
        return nullptr;
    return patrols;
}

void TestPtzApp::patrolNeedsTwoPresetsAndNewOneSendsIdMinusOne()
{
    PtzAppPatrol* tab = OpenPatrols();
    QVERIFY(tab);
    QCOMPARE(tab->GetPatrols().size(), 2);
    PatrolListEditWidget* editor = tab->GetEditor();
    QCOMPARE(editor->GetAllList()->model()->rowCount(), 4);
    tab->SlotAddPatrol();
    tab->GetNameEdit()->setText(QStringLiteral("Night"));
    tab->GetStayCombo()->SetCurrentByData(20, -1);
    // Row 1 of the available presets is Gate with position 3, and row 0, added later, is Door with
    // position 1.
    PtzSelectRows(editor->GetAllList(), {1});
    editor->SlotBtnRightClicked();
    tab->Save();
    // A patrol with a single preset must not be sent. The wait comes before the count, so a late
    // request would be noticed.
    CameraTest::Settle();
    QCOMPARE(PtzCount(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Save")), 0);
    PtzSelectRows(editor->GetAllList(), {0});
    editor->SlotBtnRightClicked();
    tab->Save();
    QVERIFY(CameraTest::WaitFor(
        [] { return PtzCount(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Save")) == 1; }));
    const QJsonObject saved = PtzLastParams(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Save"));
    // The id -1 tells the server that this is a new patrol; an edited one is sent with its own id.
    QCOMPARE(saved["id"].toInt(), -1);
    QCOMPARE(saved["camId"].toInt(), kPtzTestPtzCam);
    QCOMPARE(saved["stayTime"].toInt(), 20);
    QCOMPARE(saved["name"].toString(), QStringLiteral("Night"));
    const QJsonArray sent = saved["presetList"].toArray();
    QCOMPARE(sent.size(), 2);
    // The list keeps the order in which presets were added, 3 and then 1, because that is the
    // order of the patrol.
    QCOMPARE(sent.at(0).toObject()["position"].toInt(), 3);
    QCOMPARE(sent.at(1).toObject()["position"].toInt(), 1);
    QVERIFY(CameraTest::WaitFor([&] { return tab->GetPatrols().size() == 3; }));
    // After a new patrol has been saved none is shown as current, unlike after saving an existing
    // one.
    QCOMPARE(tab->GetCurrentPatrol(), -1);
}

void TestPtzApp::patrolFieldsFitInsideTheWindow()
{
    // Under the application's style the patrol form's fields and the editor's lists lie wholly
    // inside the tab and leave room before its right edge: the fixed window must not cut
    // their right border off.
    const TestAppStyleSheet style;
    PtzAppPatrol* tab = OpenPatrols();
    QVERIFY(tab);
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCoreApplication::processEvents();
    // A tab that needs more width than the window gives it would be squeezed or cut, so this finds
    // the cause before the single fields are measured.
    QVERIFY2(tab->minimumSizeHint().width() <= tab->width(),
             qPrintable(QStringLiteral("tab needs %1, has %2").arg(tab->minimumSizeHint().width()).arg(tab->width())));
    const QList<QWidget*> fields{tab->GetNameEdit(), tab->GetStayCombo(), tab->GetSpeedCombo(),
                                 tab->GetEditor()->GetIncludedList()};
    for (QWidget* field : fields) {
        // Fields sit in nested widgets, so their corners are translated into the tab's
        // coordinates. QRect::right() is the last column inside the rectangle: in a tab 500 wide a
        // field may end at 488 at most, which leaves 11 free columns behind it.
        const QRect inTab(field->mapTo(tab, QPoint(0, 0)), field->size());
        QVERIFY2(tab->rect().contains(inTab), qPrintable(QStringLiteral("%1: %2,%3 %4x%5 in %6 wide")
                                                             .arg(field->metaObject()->className())
                                                             .arg(inTab.x())
                                                             .arg(inTab.y())
                                                             .arg(inTab.width())
                                                             .arg(inTab.height())
                                                             .arg(tab->width())));
        // The fields end where the editor's lists end, a margin before the tab's edge.
        QVERIFY2(inTab.right() <= tab->width() - 12, qPrintable(QStringLiteral("%1 ends at %2 of %3")
                                                                    .arg(field->metaObject()->className())
                                                                    .arg(inTab.right())
                                                                    .arg(tab->width())));
    }
}

void TestPtzApp::panelButtonsWholeInsideTheirTab_data()
{
    QTest::addColumn<int>("tab");
    // The number is the tab's index in the window, presets first and patrols second, and is passed
    // straight to setCurrentIndex.
    QTest::newRow("presets") << 0;
    QTest::newRow("patrols") << 1;
}

// The list's buttons stand whole in their tab, each with room for the shadow it casts (two
// pixels show beside a button): Add, against the tab's left edge, lost its rounded edge and its
// shadow under the pane's frame line there.
void TestPtzApp::panelButtonsWholeInsideTheirTab()
{
    QFETCH(int, tab);
    constexpr int kShadowRoom = 2;
    const TestAppStyleSheet style;
    QVERIFY(OpenPresets());
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->GetTabWidget()->setCurrentIndex(tab);
    // Taken after the switch, because the measurements below are relative to the page on show.
    QWidget* page = window->GetTabWidget()->currentWidget();
    UlvoAddDelGridPanel* panel = tab == 0 ? window->GetPresetTab()->GetPanel() : window->GetPatrolTab()->GetPanel();
    QTRY_VERIFY(panel->isVisible());
    // Only the left and right edges move inward. In a page 400 wide the buttons may use columns 2
    // to 397; top and bottom stay where they are.
    const QRect inside = page->rect().adjusted(kShadowRoom, 0, -kShadowRoom, 0);
    // A braced list in a loop needs one element type, hence the casts of both buttons to their
    // common base.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(panel->GetAddButton()),
                                    static_cast<QAbstractButton*>(panel->GetDeleteButton())}) {
        const QRect at(button->mapTo(page, QPoint(0, 0)), button->size());
        QVERIFY2(inside.contains(at), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in a tab %6 wide")
                                                     .arg(button->text())
                                                     .arg(at.x())
                                                     .arg(at.y())
                                                     .arg(at.width())
                                                     .arg(at.height())
                                                     .arg(page->width())));
    }
}

void TestPtzApp::pressingTheShownPatrolKeepsItsEdits()
{
    PtzAppPatrol* tab = OpenPatrols();
    QVERIFY(tab);
    // The item's user data is the patrol's place in the loaded list, not its id, so 0 finds
    // Entrances however the view is ordered.
    const QModelIndex entrances = tab->GetPanel()->FindIndexByData(0, Qt::UserRole);
    tab->SlotItemSelectedDirtyCheck(entrances);
    QCOMPARE(tab->GetNameEdit()->text(), QStringLiteral("Entrances"));
    tab->GetNameEdit()->setText(QStringLiteral("Front"));
    QVERIFY(tab->IsDirty());
    // Pressing the patrol already on show must not load it again, or the typed name "Front" would
    // be lost.
    tab->SlotItemSelectedDirtyCheck(entrances);
    QCOMPARE(tab->GetNameEdit()->text(), QStringLiteral("Front"));
    // Another patrol asks first and keeps the edited one meanwhile.
    tab->SlotItemSelectedDirtyCheck(tab->GetPanel()->FindIndexByData(1, Qt::UserRole));
    QCOMPARE(tab->GetNameEdit()->text(), QStringLiteral("Front"));
    // The selection request for patrol 1 is pending, so the current patrol has to remain 0 until
    // the question is answered.
    QCOMPARE(tab->GetCurrentPatrol(), 0);
}

void TestPtzApp::savedPatrolStaysShownAndDeleteJoinsIds()
{
    PtzAppPatrol* tab = OpenPatrols();
    QVERIFY(tab);
    tab->SlotItemSelectedDirtyCheck(tab->GetPanel()->FindIndexByData(1, Qt::UserRole));
    tab->GetSpeedCombo()->SetCurrentByData(5, -1);
    tab->Save();
    // The first Enum came from opening the tab, the second from the reload after saving.
    QVERIFY(CameraTest::WaitFor(
        [] { return PtzCount(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Enum")) == 2; }));
    // value() returns a default entry if the list is shorter, so polling during the reload cannot
    // run past its end.
    QVERIFY(CameraTest::WaitFor([&] { return tab->GetPatrols().value(1).speed == 5; }));
    QCOMPARE(PtzLastParams(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Save"))["id"].toInt(), 9);
    // After the reload the edited patrol is still the current one, with its name and both its
    // presets shown again.
    QCOMPARE(tab->GetCurrentPatrol(), 1);
    QCOMPARE(tab->GetNameEdit()->text(), QStringLiteral("Round"));
    QCOMPARE(tab->GetEditor()->GetIncludedPresetCount(), 2);

    QItemSelectionModel* selection = tab->GetPanel()->GetListView()->selectionModel();
    selection->clearSelection();
    // The second patrol is selected before the first, so the ids may come out in either order;
    // they are split and sorted before the comparison.
    for (int i : {1, 0})
        selection->select(tab->GetPanel()->FindIndexByData(i, Qt::UserRole), QItemSelectionModel::Select);
    tab->SlotConfirmDelPatrol();
    QVERIFY(CameraTest::WaitFor(
        [] { return PtzCount(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Delete")) == 1; }));
    QStringList ids = PtzLastParams(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Delete"))["patrolId"]
                          .toString()
                          .split(',');
    ids.sort();
    // All selected patrols go into one request, as a comma-separated text of their ids.
    QCOMPARE(ids, (QStringList{"7", "9"}));
    QVERIFY(CameraTest::WaitFor([&] { return tab->GetPatrols().isEmpty(); }));
}

void TestPtzApp::modelsStayConsistentThroughReloadsAndMoves()
{
    PtzAppPatrol* patrols = OpenPatrols();
    QVERIFY(patrols);
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    PtzAppPreset* presets = window->GetPresetTab();
    // The testers are attached before the first change. They listen to the models' signals and
    // turn a broken row or index into a test failure, so most of this test needs no checks of its
    // own.
    QAbstractItemModelTester presetProxy(presets->GetPanel()->GetListView()->model(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester patrolList(patrols->GetPanel()->GetListView()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
    PatrolListEditWidget* editor = patrols->GetEditor();
    QAbstractItemModelTester included(editor->GetIncludedList()->model(),
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
    patrols->SlotItemSelectedDirtyCheck(patrols->GetPanel()->FindIndexByData(1, Qt::UserRole));
    // Round starts with two presets and gains three, which makes five rows. Moves up and down keep
    // that number.
    PtzSelectRows(editor->GetAllList(), {0, 3, 1});
    editor->SlotBtnRightClicked();
    PtzSelectRows(editor->GetIncludedList(), {1, 3});
    editor->SlotBtnUpClicked();
    editor->SlotBtnDownClicked();
    // Five rows become four here, and the left button below takes two more. The two that remain
    // are the fewest a patrol can be saved with, so the Save does go out.
    editor->SlotRemovePreset(0);
    PtzSelectRows(editor->GetIncludedList(), {0, 1});
    editor->SlotBtnLeftClicked();
    patrols->Save();
    QVERIFY(CameraTest::WaitFor(
        [] { return PtzCount(QStringLiteral("ULVO.Tarnwatch.PTZ.Patrol"), QStringLiteral("Enum")) == 2; }));
    QVERIFY(CameraTest::WaitFor([&] { return !window->IsMasked(); }));
    // The presets tab is exercised after the patrol save has finished and the mask is off, which
    // puts the proxy model through a reload as well.
    window->GetTabWidget()->setCurrentWidget(presets);
    presets->SlotAddPreset();
    presets->GetNameEdit()->setText(QStringLiteral("Dock"));
    presets->Save();
    QVERIFY(CameraTest::WaitFor([&] { return presets->GetPresets().size() == 5; }));
}

PtzAppAdvanced* TestPtzApp::OpenAdvanced(const QJsonObject& camera, const QJsonObject& route)
{
    // Replaces the fixture cameras with this single one. The store, the camera list and the ptz
    // route all have to be set before Launch, since the window reads them while it opens.
    const QJsonObject cameras{{"cameras", QJsonArray{camera}}, {"delcam", QJsonArray()}};
    if (CameraTest::Server()
            .Control(QStringLiteral("global-stores"), QJsonObject{{"override", QJsonObject{{"cameras", cameras}}}})
            .isNull())
        return nullptr;
    QJsonObject body = route;
    // Supplies an empty set of cameras if the caller named none.
    if (!body.contains("cameras"))
        body["cameras"] = QJsonObject();
    CameraTest::Server().Control(QStringLiteral("camera-list"), QJsonObject());
    CameraTest::Server().Control(QStringLiteral("ptz"), body);
    PtzAppMain* window = PtzAppMain::Launch(nullptr, camera["id"].toInt(), QStringLiteral("Cam"));
    if (!window || !CameraTest::WaitFor([&] {
            // Besides the loaded state the mask has to be gone, because tests read the enabled
            // state of the controls right away.
            return window->GetAdvancedTab() && !window->GetAdvancedTab()->IsDefault() && !window->IsMasked();
        }))
        return nullptr;
    return window->GetAdvancedTab();
}

namespace {
QJsonObject PtzSpeedCamera(int speedConfig, int ptzCap)
{
    // With no presets the camera gets the advanced tab alone, so that tab is current from the
    // start. The id 3 must match the key used for the speeds below.
    QJsonObject cam = PtzCamera(3, 0);
    cam["ptzSpeedConfig"] = speedConfig;
    cam["ptzCap"] = ptzCap;
    cam["autoPan"] = 1;
    cam["autoPanInitPos"] = -2;
    cam["autoPanPreSleepTime"] = 10;
    return cam;
}

QJsonObject PtzSpeeds(bool keep)
{
    // Saved speeds of 2 for pan/tilt and 4 for zoom differ from each other, so a mix-up of the two
    // combos would show.
    return {{"cameras", QJsonObject{{"3", QJsonObject{{"speeds", QJsonObject{{"ptz_speed_keep_origin", keep},
                                                                             {"pt_speed", 2},
                                                                             {"zoom_speed", 4}}}}}}}};
}
} // namespace

void TestPtzApp::keepOriginFollowsPtzCap_data()
{
    QTest::addColumn<int>("speedConfig");
    QTest::addColumn<int>("ptzCap");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("checkVisible");
    QTest::addColumn<bool>("checkEnabled");
    QTest::addColumn<bool>("panTilt");
    QTest::addColumn<bool>("zoom");
    // In the capability bits 0x100 stands for the pan/tilt speed and 0x200 for the zoom speed, so
    // 0x300 has both. While the camera's original speeds are kept, neither combo can be used.
    QTest::newRow("kept, both speeds") << 1 << 0x300 << true << true << true << false << false;
    QTest::newRow("own speeds, both") << 1 << 0x300 << false << true << true << true << true;
    QTest::newRow("own speeds, pan/tilt only") << 1 << 0x100 << false << true << true << true << false;
    QTest::newRow("own speeds, zoom only") << 1 << 0x200 << false << true << true << false << true;
    // Without the choice the box is hidden and its stored tick has no effect: both speeds can be
    // set although keep is true.
    QTest::newRow("no keep-origin choice") << 0 << 0x300 << true << false << true << true << true;
    // With neither speed supported there is nothing to choose between, so the box stays visible
    // but is disabled.
    QTest::newRow("no speed bits") << 1 << 0 << true << true << false << false << false;
}

void TestPtzApp::keepOriginFollowsPtzCap()
{
    QFETCH(int, speedConfig);
    QFETCH(int, ptzCap);
    QFETCH(bool, keep);
    QFETCH(bool, checkVisible);
    QFETCH(bool, checkEnabled);
    QFETCH(bool, panTilt);
    QFETCH(bool, zoom);
    PtzAppAdvanced* tab = OpenAdvanced(PtzSpeedCamera(speedConfig, ptzCap), PtzSpeeds(keep));
    QVERIFY(tab);
    QCOMPARE(tab->GetKeepOriginCheck()->isChecked(), keep);
    // isHidden tells whether the widget itself was hidden. isVisible would also be false because
    // of a parent that is not on show.
    QCOMPARE(!tab->GetKeepOriginCheck()->isHidden(), checkVisible);
    QCOMPARE(tab->GetKeepOriginCheck()->isEnabled(), checkEnabled);
    QCOMPARE(tab->GetPanTiltCombo()->isEnabled(), panTilt);
    QCOMPARE(tab->GetZoomCombo()->isEnabled(), zoom);
    // A supported speed shows the saved one; an unsupported one shows nothing.
    QCOMPARE(tab->GetPanTiltCombo()->GetCurrentData(-1).toInt(), (ptzCap & 0x100) ? 2 : -1);
    QCOMPARE(tab->GetZoomCombo()->GetCurrentData(-1).toInt(), (ptzCap & 0x200) ? 4 : -1);
    // Filling the controls from the loaded values must not look like an edit.
    QVERIFY(!tab->IsDirty());
}

void TestPtzApp::advancedSavesOnlyChangedKeys()
{
    PtzAppAdvanced* tab = OpenAdvanced(PtzSpeedCamera(1, 0x300), PtzSpeeds(false));
    QVERIFY(tab);
    // Saving without an edit must send no request. The wait after it lets a wrongly sent one
    // arrive before the count.
    tab->SaveAdvanced();
    CameraTest::Settle();
    QCOMPARE(PtzCount(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetPtzParameter")), 0);
    tab->GetIdleTimeCombo()->SetCurrentByData(3, -1);
    tab->GetZoomCombo()->SetCurrentByData(5, -1);
    tab->SaveAdvanced();
    QVERIFY(CameraTest::WaitFor(
        [] { return PtzCount(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetPtzParameter")) == 1; }));
    const QJsonObject sent = PtzLastParams(QStringLiteral("ULVO.Tarnwatch.Camera"), QStringLiteral("SetPtzParameter"));
    QStringList keys = sent.keys();
    // These keys belong to every request and not to the saved values. What is left is the camera's
    // id and the two edited settings; the pan/tilt speed was not touched and must be absent.
    for (const char* envelope : {"_sid", "api", "method", "version"})
        keys.removeAll(QLatin1String(envelope));
    keys.sort();
    QCOMPARE(keys, (QStringList{"auto_pan_pre_sleep_time", "cameraIds", "zoom_speed"}));
    QCOMPARE(sent["cameraIds"].toInt(), 3);
    QCOMPARE(sent["zoom_speed"].toInt(), 5);
    QCOMPARE(sent["auto_pan_pre_sleep_time"].toInt(), 3);
    // After a successful save the sent values become the new baseline, so the tab is no longer
    // dirty.
    QVERIFY(CameraTest::WaitFor([&] { return !tab->IsDirty(); }));
}

void TestPtzApp::failedAdvancedSaveKeepsTheValues()
{
    QJsonObject route = PtzSpeeds(false);
    // Added to the speeds, so the tab loads normally and only the save is refused.
    route["fail"] = QJsonObject{{"SetPtzParameter", 117}};
    PtzAppAdvanced* tab = OpenAdvanced(PtzSpeedCamera(1, 0x300), route);
    QVERIFY(tab);
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    tab->GetPanTiltCombo()->SetCurrentByData(5, -1);
    tab->SaveAdvanced();
    QVERIFY(window->IsMasked());
    QVERIFY(CameraTest::WaitFor([&] { return !window->IsMasked(); }));
    // The refused value 5 stays in the combo and the tab stays dirty, so the user can try again
    // without entering it once more.
    QCOMPARE(tab->GetPanTiltCombo()->GetCurrentData(-1).toInt(), 5);
    QVERIFY(tab->IsDirty());
    bool errorShown = false;
    // Message boxes are looked up among all widgets of the application, since they need not be
    // children of the tab. The cleanup after each test removes them, so one found here was raised
    // by this save.
    for (QWidget* widget : QApplication::allWidgets())
        errorShown = errorShown || qobject_cast<UlvoMsgWidget*>(widget);
    QVERIFY(errorShown);
}

// The window's on-screen controls lie over the preview the tab places, not over the window's
// top-left corner, where they hid the keep-origin box from the pointer.
void TestPtzApp::advancedControlsCoverOnlyThePreview()
{
    PtzAppAdvanced* tab = OpenAdvanced(PtzSpeedCamera(1, 0x300), PtzSpeeds(true));
    QVERIFY(tab);
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    UlvoPreviewPlayer* player = window->GetPreviewPlayer();
    UlvoOsdPanel* overlay = window->GetOsdPanel();
    // The preview player moves into the tab that shows it. Its place can be compared only once it
    // is visible there and the overlay has been tied to it.
    QTRY_VERIFY(player->isVisible() && player->parentWidget() == tab);
    QTRY_VERIFY(overlay->GetPlayer() == static_cast<UlvoOsdPlayer*>(player));
    // The first picture takes the loading mask away, and the controls take their place.
    player->ShowLoading(false);
    // Screen coordinates are used because the overlay and the player need not share a parent, so
    // their own positions could not be compared.
    const QRect playerOnScreen(player->mapToGlobal(QPoint(0, 0)), player->size());
    QTRY_COMPARE(QRect(overlay->mapToGlobal(QPoint(0, 0)), overlay->size()), playerOnScreen);
    UlvoCheckBox* keep = tab->GetKeepOriginCheck();
    const QPoint boxCentre = keep->mapTo(window, keep->rect().center());
    // childAt returns the topmost child under the point. If the overlay covered the box, the
    // overlay or one of its buttons would be returned instead.
    QWidget* hit = window->childAt(boxCentre);
    QVERIFY2(hit == keep || keep->isAncestorOf(hit), hit ? hit->metaObject()->className() : "nothing");
    QVERIFY(!QRect(overlay->mapTo(window, QPoint(0, 0)), overlay->size())
                 .intersects(QRect(keep->mapTo(window, QPoint(0, 0)), keep->size())));
    // Unticked by a click where it is drawn, the speeds become choosable.
    QTest::mouseClick(hit, Qt::LeftButton, Qt::NoModifier, hit->mapFrom(window, boxCentre));
    QVERIFY(!keep->isChecked());
    // The tab was opened with the original speeds kept, so the pan/tilt combo was off until this
    // click removed the tick.
    QVERIFY(tab->GetPanTiltCombo()->isEnabled());
    QVERIFY(tab->IsDirty());
}

void TestPtzApp::overlayButtonsSteerTheCamera_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("method");
    // Both directions of a control share one request method. The rows therefore check that each
    // button reaches the right method, not which direction it sends.
    const QList<QPair<int, const char*>> rows{
        {OSD_BTN_PTZ_HOME, "Move"},
        {OSD_BTN_ZOOM_IN, "Zoom"},
        {OSD_BTN_ZOOM_OUT, "Zoom"},
        {OSD_BTN_AUTO_PAN_START, "AutoPan"},
        {OSD_BTN_AUTO_PAN_STOP, "AutoPan"},
        {OSD_BTN_OBJ_TRACKING_START, "ObjTracking"},
        {OSD_BTN_OBJ_TRACKING_STOP, "ObjTracking"},
        {OSD_BTN_IRIS_IN, "Iris"},
        {OSD_BTN_IRIS_OUT, "Iris"},
        {OSD_BTN_FOCUS_IN, "Focus"},
        {OSD_BTN_FOCUS_OUT, "Focus"},
        {OSD_BTN_AUTO_FOCUS, "AutoFocus"},
    };
    for (const auto& row : rows)
        QTest::addRow("button %d", row.first) << row.first << QString::fromLatin1(row.second);
}

// The lens buttons over the window's preview steer the camera the window is open for.
void TestPtzApp::overlayButtonsSteerTheCamera()
{
    QFETCH(int, type);
    QFETCH(QString, method);
    QVERIFY(OpenPresets());
    PtzAppMain* window = PtzAppMain::OpenWindows().first();
    // The buttons can steer only once the overlay has a player, so the test waits for that before
    // it looks one up.
    QVERIFY(CameraTest::WaitFor([&] { return window->GetOsdPanel()->GetPlayer() != nullptr; }));
    QPushButton* button = window->GetOsdPanel()->GetButtonPanel()->FindButton(type);
    QVERIFY(button);
    // Counted before the press, because opening the window may already have sent requests of the
    // same method.
    const int sent = CameraTest::Requests(kPtzTestPtz, method).size();
    if (IsOsdPressType(type)) {
        // setDown changes the state without emitting signals, so pressed and released are emitted
        // by hand. These types act while held, and the two phases are played out one after the
        // other; the other types get a plain click.
        button->setDown(true);
        emit button->pressed();
        button->setDown(false);
        emit button->released();
    } else {
        button->click();
    }
    // More than before is enough: a held button may send one request for the press and another for
    // the release.
    QVERIFY(CameraTest::WaitFor([&] { return CameraTest::Requests(kPtzTestPtz, method).size() > sent; }));
    const QJsonObject params = CameraTest::Requests(kPtzTestPtz, method).last().toObject()["params"].toObject();
    // Going through a variant accepts the id as a number or as text, whereas the JSON value's own
    // toInt would give 0 for text.
    QCOMPARE(params["cameraId"].toVariant().toInt(), kPtzTestPtzCam);
}

// Creates the test object for code outside this source file. It has no parent, so its lifetime is
// up to the caller.
QObject* NewTestPtzApp()
{
    return new TestPtzApp;
}

#include "TestPtzApp.moc"
