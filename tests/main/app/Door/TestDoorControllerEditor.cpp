// The door page, the advanced settings and the controller editor: what a loaded controller
// shows, what the panels validate, what the editor's "Save" carries and what each answer
// of the server leaves on screen.
#include "DoorEditTestSupport.h"
#include "UlvoTestLog.h"
#include "UlvoTestServer.h"
#include "dupfromtq/src/jsonutils.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoMultiSelectField.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "gui/Widget/UlvoWordWrapLabel.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/UlvoSrcList.h"
#include "lib/Json/JsonQtModel.h"
#include "lib/Network/WebApiError.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/AppSignaler.h"
#include "main/misc/Schedule/SchedulePicker.h"
#include "main/app/Door/ControllerTab/DoorControllerEditAdv.h"
#include "main/app/Door/ControllerTab/DoorControllerEditDoor.h"
#include "main/app/Door/ControllerTab/DoorControllerEditInfo.h"
#include "main/app/Door/ControllerTab/DoorControllerAddWizard.h"
#include "main/app/Door/ControllerTab/DoorControllerInfoPage.h"
#include "main/app/Door/ControllerTab/DoorControllerEditor.h"
#include "main/app/Door/ControllerTab/DoorControllerListItems.h"
#include "main/app/Door/ControllerTab/DoorControllerListTab.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "gui/Grid/UlvoListView.h"
#include "lib/GlobalStore/UlvoTqInfo.h"
#include "main/app/Door/DoorRecords.h"
#include "main/misc/Debug/DebugLogger.h"
#include "tests/gui/UlvoTestAppStyle.h"
#include "tests/lib/GlobalStore/StoreTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>
#include <QApplication>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <memory>
#include <type_traits>

namespace DE = DoorEditTest;

namespace {
// A schedule made of one repeated digit can be told from another at a glance. The stored
// controller uses '1' and '3', and a door without stored schedules is expected to give '2'.
QString DoorSchedule(char digit)
{
    return QString(336, QLatin1Char(digit));
}

// "door_id" is simply 30 + id and does not follow the doors: point 2 gets 32, although it carries
// the token of door 31. The tests expect it as the first door's exit, so the token is what ties a
// point to its door. Type 0 stands for a reader here; the second door's exit point is given type
// 1.
QJsonObject DoorIdPoint(int id, const char* token, int direction, bool enabled = true, int minLength = 4,
                        int maxLength = 6, int type = 0)
{
    return QJsonObject{{"id", id},
                       {"type", type},
                       {"direction", direction},
                       {"ctrler_id", 3},
                       {"door_id", 30 + id},
                       {"door_token", token},
                       {"enable_pin_range", enabled},
                       {"min_pin_length", minLength},
                       {"max_pin_length", maxLength}};
}

// Controller 3, "Garage", with two stored doors: the first paired with camera 5 and a reader
// each way, the second unpaired with an entry reader only.
QJsonObject DoorStoredController(int status = 0)
{
    // The two directions differ in both the schedule and "custom_auth", so a mix-up of entry and
    // exit shows in the values read back.
    const QJsonArray schedules{QJsonObject{{"direction", 0}, {"schedule", DoorSchedule('1')}, {"custom_auth", "1,4"}},
                               QJsonObject{{"direction", 1}, {"schedule", DoorSchedule('3')}, {"custom_auth", "0"}}};
    // The durations differ between the doors, 7 and 30 against 9 and 40, so a saved value can be
    // traced to its door. The second door's empty schedule list is deliberate: it makes the page
    // fall back to its default.
    const QJsonArray doors{QJsonObject{{"id", 31},
                                       {"name", "Front"},
                                       {"token", "tok-a"},
                                       {"enable_cam", true},
                                       {"cam_hb_id", 0},
                                       {"cam_id", 5},
                                       {"access_time", 7},
                                       {"long_access_time", 30},
                                       {"auth_profile_schedule", schedules}},
                           QJsonObject{{"id", 32},
                                       {"name", "Back"},
                                       {"token", "tok-b"},
                                       {"enable_cam", false},
                                       {"cam_hb_id", 0},
                                       {"cam_id", 0},
                                       {"access_time", 9},
                                       {"long_access_time", 40},
                                       {"auth_profile_schedule", QJsonArray()}}};
    // Point 2 has its range off but still stores 6 and 8, which advancedPinRanges() needs to tell
    // shown lengths from saved ones. Point 4 is no reader, so three of these four points come back
    // on a save.
    const QJsonArray points{DoorIdPoint(1, "tok-a", 0, true, 5, 8), DoorIdPoint(2, "tok-a", 1, false, 6, 8),
                            DoorIdPoint(3, "tok-b", 0, true, 4, 4), DoorIdPoint(4, "tok-b", 1, true, 4, 4, 1)};
    // The password is meant for the test server's record alone; OpenEditorWith() takes it out
    // before it builds the list item.
    return QJsonObject{{"id", 3},       {"name", "Garage"},   {"host", "127.0.8.9"},
                       {"port", 8080},  {"username", "root"}, {"status", status},
                       {"door", doors}, {"idpoint", points},  {"password", "stored-secret"}};
}

// Bridges the two JSON libraries by way of compact text: the fixtures are written as QJsonObject,
// while the stores and the list items take Json::Value.
Json::Value DoorToJson(const QJsonObject& object)
{
    return StoreTest::J(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)));
}

// The tests rely on this order and these ids: a new door takes the first camera, 2, the stored
// door is paired with 5, and 7 is a valid other choice. Id 99 has to stay unused, because
// doorPagePairing() takes it for a camera that is gone.
void DoorSeedCameras()
{
    QJsonArray cameras;
    for (const auto& camera : {std::make_pair(2, "Hall"), std::make_pair(5, "Yard"), std::make_pair(7, "Gate")})
        cameras.append(QJsonObject{{"id", camera.first},
                                   {"name", camera.second},
                                   {"ownerHbId", 0},
                                   {"camIdOnRecServer", camera.first},
                                   {"deleted", false},
                                   {"isStatusUnrecognized", false}});
    GlobalStore::GetSrcList()->UpdateCamList(DoorToJson(QJsonObject{{"cameras", cameras}}), true);
}

// Adds the camera "Dock" of recording server 1 (camera 40 of the group, camera 1 on its own
// server) beside a camera of the logged-in server with id 1, "Lobby", and loads the group's
// servers; the store is put back by DoorSeedCameras and GlobalStore's Clear.
bool DoorSeedRemoteCamera()
{
    if (!StoreTest::Server().AddFixture(QJsonObject{{"api", "ULVO.Tarnwatch.CMS.SlavehbList"},
                                                    {"method", "Load"},
                                                    {"handler", "stores_reply"},
                                                    {"reply_of", "slavehb"}}))
        return false;
    // The spy exists before the load starts, so an early answer is not missed. wait() counts
    // signals that come while it waits; the second test, isEmpty(), accepts one that had already
    // come.
    QSignalSpy loaded(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    if (!loaded.wait(20000) && loaded.isEmpty())
        return false;
    // The local cameras are listed again ahead of the new one, since the update is given the whole
    // list, and "Hall" stays first.
    QJsonArray cameras;
    for (const auto& camera :
         {std::make_pair(2, "Hall"), std::make_pair(5, "Yard"), std::make_pair(7, "Gate"), std::make_pair(1, "Lobby")})
        cameras.append(QJsonObject{{"id", camera.first},
                                   {"name", camera.second},
                                   {"ownerHbId", 0},
                                   {"camIdOnRecServer", camera.first},
                                   {"deleted", false},
                                   {"isStatusUnrecognized", false}});
    // The id in the group, 40, and the id on the camera's own server, 1, differ on purpose; code
    // that mixes them up ends at "Lobby" instead of "Dock".
    cameras.append(QJsonObject{{"id", 40},
                               {"name", "Dock"},
                               {"ownerHbId", 1},
                               {"camIdOnRecServer", 1},
                               {"deleted", false},
                               {"isStatusUnrecognized", false}});
    GlobalStore::GetSrcList()->UpdateCamList(DoorToJson(QJsonObject{{"cameras", cameras}}), true);
    return true;
}

// The bottom bar's status text, empty while none shows.
QString DoorStatusText(UlvoWindow* window)
{
    // Text that a hidden status widget may still hold counts as no status.
    UlvoStatusWidget* status = window->GetBottomBar()->GetStatusWidget();
    return status->IsStatusShown() ? status->GetText() : QString();
}

// Code 0 gives the empty string, the same as DoorStatusText() gives while nothing shows, so the
// two can be compared without a special case.
QString DoorCodeText(int code)
{
    return code ? UlvoStatusWidget::StatusCodeText(code) : QString();
}

QString DoorTitle(UlvoBaseWindow* window)
{
    return window->GetHeader()->GetTitle();
}
} // namespace

// Qt Test calls init() and cleanup() around each test and around each row of a "_data" table, so a
// row starts with a reset server and without an editor. The camera and server stores are global
// and not rebuilt in between; a test that changes them has to put them back.
class TestDoorControllerEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void doorPageLoadsAStoredDoor();
    void doorPagePairing_data();
    void doorPagePairing();
    void doorPageNewDoorTakesTheFirstCamera();
    void doorPairedWithACameraOfARecordingServer();
    void editorMarksStoredValuesItRefuses();
    void doorPageResetReloads();
    void advancedValidation_data();
    void advancedValidation();
    void advancedPinRanges();
    void advancedTimeZones_data();
    void advancedTimeZones();
    void editorLoadsTheController();
    void editorStatuses_data();
    void editorStatuses();
    void editorSaveFailures_data();
    void editorSaveFailures();
    void editorSaveWaitsForTimeZones_data();
    void editorSaveWaitsForTimeZones();
    void editorKeepsTheStoredPassword();
    void typedPasswordStaysOutOfTheLog();
    void editorCloseAsksWhileDirty();
    void listOpensTheWizardAndTheEditor();
    void passwordEchoIsTheFieldsBullet_data();
    void passwordEchoIsTheFieldsBullet();

private:
    // Both helpers return nullptr when the editor could not be brought up, which lets a test stop
    // with QVERIFY. The pointer is borrowed: Editor keeps the ownership.
    DoorControllerEditor* OpenEditor(int status = 0);
    DoorControllerEditor* OpenEditorWith(const QJsonObject& controller, bool waitForZones = true);
    // Declared before Editor and so destroyed after it, because the editor is given an index into
    // this model.
    std::unique_ptr<QStandardItemModel> Model;
    std::unique_ptr<DoorControllerEditor> Editor;
};

// The cameras are seeded once for the whole run, not in init().
void TestDoorControllerEditor::initTestCase()
{
    QVERIFY(StoreTest::Start());
    DoorSeedCameras();
}

void TestDoorControllerEditor::init()
{
    QVERIFY(StoreTest::Server().Reset());
    QVERIFY(DE::AddRoutes());
}

// The boxes are closed first, then the editor goes, and after it the model whose index it was
// given. The deferred deletes are sent last, so nothing that was closed here lives on into the
// next test.
void TestDoorControllerEditor::cleanup()
{
    DE::CloseBoxes();
    Editor.reset();
    Model.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A status of 2 makes a disabled controller; editorSaveFailures() passes it and expects "enable"
// to be saved as false.
DoorControllerEditor* TestDoorControllerEditor::OpenEditor(int status)
{
    return OpenEditorWith(DoorStoredController(status));
}

// Gives the server the full record and the list item a copy without the password, then shows the
// editor on that item. By default it returns once a time zone is in, since a Save before that is
// refused; a test that delays the zones, or lets them fail, passes false.
DoorControllerEditor* TestDoorControllerEditor::OpenEditorWith(const QJsonObject& controller, bool waitForZones)
{
    if (!DE::Control("door-site", QJsonObject{{"controllers", QJsonArray{controller}}}))
        return nullptr;
    Model.reset(new QStandardItemModel);
    QJsonObject listed = controller;
    // Without the password in the item, the editor has none to show, and its field is expected to
    // hold the placeholder.
    listed.remove(QStringLiteral("password"));
    Model->appendRow(DoorController::CreateItem(DoorToJson(listed)));
    Editor.reset(new DoorControllerEditor);
    Editor->SetController(Model->index(0, 0));
    Editor->show();
    // A time zone that is no longer empty marks the end of the load. An answer without a usable
    // zone would run into the time limit and give nullptr.
    if (waitForZones && !StoreTest::WaitFor([this] { return !Editor->GetAdv()->GetTimeZone().isEmpty(); }))
        return nullptr;
    return Editor.get();
}

void TestDoorControllerEditor::doorPageLoadsAStoredDoor()
{
    const QJsonObject controller = DoorStoredController();
    const QVariantList doors = controller["door"].toArray().toVariantList();
    const QVariantList points = controller["idpoint"].toArray().toVariantList();
    DoorControllerEditDoor page(0, nullptr);
    page.show();
    // The last argument is the door's position in the list: 0 is "Front", and 1, further down, is
    // "Back".
    page.LoadDoor(doors, points, 0);
    QCOMPARE(page.GetName(), QStringLiteral("Front"));
    QVERIFY(page.GetEnableCam());
    QCOMPARE(page.GetCamId(), 5);
    QCOMPARE(page.GetCameraBox()->currentText(), QStringLiteral("Yard"));
    // Filling the fields from the record must not count as an edit, or the editor would ask about
    // unsaved changes right after opening.
    QVERIFY(!page.IsDirty());
    QVERIFY(page.Validate());
    // The result has one entry for each direction with a reader: two for this door, one for the
    // second.
    const Json::Value schedules = page.GetAuthProfileSchedule();
    QCOMPARE(int(schedules.size()), 2);
    QCOMPARE(QString::fromStdString(schedules[0]["schedule"].asString()), DoorSchedule('1'));
    QCOMPARE(QString::fromStdString(schedules[0]["custom_auth"].asString()), QStringLiteral("1,4"));
    QCOMPARE(schedules[1]["direction"].asInt(), 1);
    QCOMPARE(QString::fromStdString(schedules[1]["schedule"].asString()), DoorSchedule('3'));
    // The second door has an entry reader only (the exit point is a REX), and no schedule entry:
    // its entry keeps the default schedule and its exit is masked and left out.
    DoorControllerEditDoor back(0, nullptr);
    back.show();
    back.LoadDoor(doors, points, 1);
    QVERIFY(!back.GetEnableCam());
    QVERIFY(!back.GetExitSet()->IsContentEnabled());
    const Json::Value backSchedules = back.GetAuthProfileSchedule();
    QCOMPARE(int(backSchedules.size()), 1);
    QCOMPARE(backSchedules[0]["direction"].asInt(), 0);
    // The digit '2' appears in no stored schedule, so this value can come from nowhere but the
    // default.
    QCOMPARE(QString::fromStdString(backSchedules[0]["schedule"].asString()), DoorSchedule('2'));
    // A name is required; the camera is not while pairing is off.
    back.GetNameField()->setText(QString());
    // The name is the sole cause of the refusal: pairing is off, so the missing camera does not
    // count.
    QVERIFY(!back.Validate());
    QVERIFY(back.IsDirty());
}

void TestDoorControllerEditor::doorPagePairing_data()
{
    QTest::addColumn<int>("camId");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("shown");
    QTest::newRow("known camera") << 7 << true << "Gate";
    // A stored door whose camera is gone shows "Unknown" and does not validate.
    QTest::newRow("camera gone") << 99 << false << GetText(930);
}

void TestDoorControllerEditor::doorPagePairing()
{
    QFETCH(int, camId);
    QJsonObject controller = DoorStoredController();
    QJsonArray doorList = controller["door"].toArray();
    QJsonObject door = doorList.at(0).toObject();
    door["cam_id"] = camId;
    // toObject() returns a copy, so the changed door has to be put back into the array before the
    // page is loaded from it.
    doorList[0] = door;
    DoorControllerEditDoor page(0, nullptr);
    page.show();
    page.LoadDoor(doorList.toVariantList(), controller["idpoint"].toArray().toVariantList(), 0);
    QTEST(page.Validate(), "valid");
    QTEST(page.GetCameraBox()->ShownText(), "shown");
    // Pairing off keeps the stored pairing and saves it; on again brings it back, not the
    // camera chosen before turning it off.
    page.GetCameraBox()->setCurrentIndex(0);
    // With pairing off the camera is not checked, so the page validates even for the missing
    // camera 99. GetCamId() gives the stored id, 7 or 99, and not 2, the camera at index 0 that
    // was just chosen.
    page.GetPairBox()->setChecked(false);
    QVERIFY(page.Validate());
    QCOMPARE(page.GetCamId(), camId);
    QVERIFY(!page.GetCameraBox()->isEnabled());
    page.GetPairBox()->setChecked(true);
    // Camera 7 is found again and selected. Camera 99 is not in the box, so the id becomes 0, and
    // the page fails to validate as it did after loading.
    QCOMPARE(page.GetCamId(), camId == 99 ? 0 : camId);
    QTEST(page.Validate(), "valid");
}

void TestDoorControllerEditor::doorPageNewDoorTakesTheFirstCamera()
{
    // The record has a name and a token but no id, pairing or durations, and its single point is
    // an entry reader.
    const QVariantList doors{QVariantMap{{"name", "Door 1"}, {"token", "t0"}}};
    const QVariantList points{QVariantMap{{"type", 0}, {"direction", 0}, {"door_token", "t0"}}};
    DoorControllerEditDoor page(0, nullptr);
    page.show();
    page.LoadDoor(doors, points, 0);
    QVERIFY(page.IsNewDoor());
    QVERIFY(page.GetEnableCam());
    // Camera 2, "Hall", is the first one DoorSeedCameras() puts into the store.
    QCOMPARE(page.GetCamId(), 2);
    QCOMPARE(page.GetCamHbId(), 0);
    QVERIFY(page.Validate());
    QVERIFY(page.GetEntrySet()->IsContentEnabled());
    QVERIFY(!page.GetExitSet()->IsContentEnabled());
}

void TestDoorControllerEditor::doorPairedWithACameraOfARecordingServer()
{
    // A controller of the logged-in server names its door's camera as the list does: by the
    // camera's id across the group with its owner; the camera's id on its own server (1) is
    // another camera of the logged-in server here.
    QVERIFY(DoorSeedRemoteCamera());
    QJsonObject controller = DoorStoredController();
    QJsonArray doorList = controller["door"].toArray();
    QJsonObject door = doorList.at(0).toObject();
    door["cam_hb_id"] = 1;
    door["cam_id"] = 40;
    doorList[0] = door;
    controller["door"] = doorList;
    QVERIFY(OpenEditorWith(controller));
    // The name is found by the group's id 40, with 0 for the controller's own server, although the
    // camera belongs to server 1.
    QCOMPARE(DoorCameraName(0, 40), QStringLiteral("Dock"));
    DoorControllerEditDoor* page = Editor->GetDoorTabs().at(0);
    // The page has to move its server box to the camera's owner, 1, for the camera box to offer
    // "Dock".
    QCOMPARE(page->GetServerBox()->currentData().toInt(), 1);
    QCOMPARE(page->GetCameraBox()->currentText(), QStringLiteral("Dock"));
    QVERIFY(page->Validate());
    // Choosing the camera again and saving a renamed door stores the same pairing.
    page->GetCameraBox()->setCurrentIndex(page->GetCameraBox()->findText(QStringLiteral("Dock")));
    page->GetNameField()->setText(QStringLiteral("Main entrance"));
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return modified.size() == 1; }));
    // The saved pair has to be 1 and 40 again. A camera id of 1 would mean that the id on the
    // recording server had been written instead.
    const QJsonObject saved = DE::LastSavedController()["door"].toArray().at(0).toObject();
    QCOMPARE(saved["name"].toString(), QStringLiteral("Main entrance"));
    QCOMPARE(saved["enable_cam"].toBool(), true);
    QCOMPARE(saved["cam_hb_id"].toInt(), 1);
    QCOMPARE(saved["cam_id"].toInt(), 40);
    // The editor goes before the stores it reads from are emptied. The cameras are then seeded
    // again, because initTestCase() does so just once and later tests expect "Hall" to be first.
    Editor.reset();
    GlobalStore::GetServerList()->Clear();
    DoorSeedCameras();
}

void TestDoorControllerEditor::editorMarksStoredValuesItRefuses()
{
    // A door record without "access_time" loads as 0, which the duration's own rule (1 to
    // 65535) refuses: the field shows it from the start, and Save brings its tab forward.
    QJsonObject controller = DoorStoredController();
    QJsonArray doorList = controller["door"].toArray();
    QJsonObject door = doorList.at(1).toObject();
    door.remove(QStringLiteral("access_time"));
    doorList[1] = door;
    controller["door"] = doorList;
    QVERIFY(OpenEditorWith(controller));
    // Section 1 is the second door, the one whose duration was removed above.
    UlvoLineEdit* access = Editor->GetAdv()->GetSections().at(1)->GetAccessField();
    QCOMPARE(access->text(), QStringLiteral("0"));
    QVERIFY(!access->IsLegal());
    // The refused value does not pull its tab forward on opening; that happens on Save.
    QCOMPARE(Editor->GetTabs()->currentIndex(), 0);
    // An edit elsewhere gives Save something to store, so the refusal below is about the duration
    // and not the status for "nothing changed".
    Editor->GetDoorTabs().at(0)->GetNameField()->setText(QStringLiteral("Front gate"));
    Editor->SlotCheckSave();
    StoreTest::Settle(100);
    QCOMPARE(DoorStatusText(Editor.get()), DoorCodeText(STATUS_FORM_INVALID));
    // The tabs are the info page at 0, the two doors at 1 and 2, and the advanced settings at 3.
    QCOMPARE(Editor->GetTabs()->currentIndex(), 3);
    QCOMPARE(Editor->focusWidget(), static_cast<QWidget*>(access));
    QCOMPARE(DE::Requests("Save").size(), 0);
    // Correcting the one field is enough for the same Save to go through, and the 5 has to arrive
    // in the second door's record.
    access->setText(QStringLiteral("5"));
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return modified.size() == 1; }));
    QCOMPARE(DE::LastSavedController()["door"].toArray().at(1).toObject()["access_time"].toInt(), 5);
}

void TestDoorControllerEditor::doorPageResetReloads()
{
    const QJsonObject controller = DoorStoredController();
    DoorControllerEditDoor page(0, nullptr);
    page.show();
    page.LoadDoor(controller["door"].toArray().toVariantList(), controller["idpoint"].toArray().toVariantList(), 1);
    page.GetEntrySet()->GetPicker()->SetScheduleString(DoorSchedule('4'));
    page.ResetDoor();
    QVERIFY(page.GetName().isEmpty());
    // This door was loaded with pairing off, so a true value here comes from the reset and is not
    // left over from the record.
    QVERIFY(page.GetEnableCam());
    QCOMPARE(page.GetCameraBox()->currentIndex(), 0);
}

// The rows sit on the limits and one step outside them: durations run from 1 to 65535 and PIN
// lengths from 4 to 32. Each invalid row breaks one value and keeps the others legal, so a failure
// points at one rule.
void TestDoorControllerEditor::advancedValidation_data()
{
    QTest::addColumn<QString>("access");
    QTest::addColumn<QString>("longAccess");
    QTest::addColumn<QString>("pinMin");
    QTest::addColumn<QString>("pinMax");
    QTest::addColumn<bool>("valid");
    QTest::newRow("lowest") << "1"
                            << "1"
                            << "4"
                            << "4" << true;
    QTest::newRow("highest") << "65535"
                             << "65535"
                             << "32"
                             << "32" << true;
    QTest::newRow("access 0") << "0"
                              << "30"
                              << "4"
                              << "6" << false;
    QTest::newRow("access 65536") << "65536"
                                  << "30"
                                  << "4"
                                  << "6" << false;
    QTest::newRow("long access empty") << "7"
                                       << ""
                                       << "4"
                                       << "6" << false;
    QTest::newRow("pin 3") << "7"
                           << "30"
                           << "3"
                           << "6" << false;
    QTest::newRow("pin 33") << "7"
                            << "30"
                            << "4"
                            << "33" << false;
    QTest::newRow("pin empty") << "7"
                               << "30"
                               << ""
                               << "6" << false;
    // No check between the two lengths: the smaller is saved as the minimum.
    QTest::newRow("min above max") << "7"
                                   << "30"
                                   << "12"
                                   << "6" << true;
}

void TestDoorControllerEditor::advancedValidation()
{
    QFETCH(QString, pinMin);
    QFETCH(QString, pinMax);
    const QJsonObject controller = DoorStoredController();
    DoorControllerEditAdv panel(nullptr);
    panel.show();
    panel.SetDoorData(controller["door"].toArray().toVariantList(), controller["idpoint"].toArray().toVariantList());
    // The stored values pass before anything is typed, so a later refusal is due to the row's
    // values.
    QVERIFY(panel.Validate());
    AdvDoorSettingFieldSet* section = panel.GetSections().at(0);
    QFETCH(QString, access);
    QFETCH(QString, longAccess);
    section->GetAccessField()->setText(access);
    section->GetLongAccessField()->setText(longAccess);
    section->GetEntryRange()->GetMinField()->setText(pinMin);
    section->GetEntryRange()->GetMaxField()->setText(pinMax);
    QTEST(panel.Validate(), "valid");
    // The exit range of door 1 is off: whatever it holds never fails.
    section->GetExitRange()->GetMinField()->setText(QStringLiteral("99"));
    QTEST(panel.Validate(), "valid");
    const Json::Value points = panel.GetIdPointsJson();
    // The lengths are compared when both are at least 4, which leaves out the rows with 3 and with
    // an empty field, where toInt() gives 0. For 12 and 6 the saved minimum is 6 and the maximum
    // 12. The row with 33 is compared too, although it does not validate.
    if (pinMin.toInt() >= 4 && pinMax.toInt() >= 4) {
        QCOMPARE(points[0]["min_pin_length"].asInt(), std::min(pinMin.toInt(), pinMax.toInt()));
        QCOMPARE(points[0]["max_pin_length"].asInt(), std::max(pinMin.toInt(), pinMax.toInt()));
    }
    // The panel hands out the typed number even when it is refused, such as 65536, so a caller has
    // to ask Validate() first.
    QCOMPARE(panel.GetAccessTime(0), access.toInt());
}

// Follows one range that is stored as off through loading, saving and switching on, and then
// checks how the hint and Reset() behave.
void TestDoorControllerEditor::advancedPinRanges()
{
    const QJsonObject controller = DoorStoredController();
    DoorControllerEditAdv panel(nullptr);
    panel.show();
    panel.SetDoorData(controller["door"].toArray().toVariantList(), controller["idpoint"].toArray().toVariantList());
    QCOMPARE(panel.GetSections().size(), 2);
    // Sections are counted from 0 and titles from 1, so section 1 is titled with "2".
    QCOMPARE(panel.GetSections().at(1)->GetTitle(), GetText(418).replace(QLatin1String("{0}"), QStringLiteral("2")));
    AdvDoorSettingFieldSet* front = panel.GetSections().at(0);
    // The exit range was stored off with 6 and 8: it shows 4 and 4, saves its stored lengths.
    QVERIFY(!front->GetExitBox()->isChecked());
    QCOMPARE(front->GetExitRange()->GetMinField()->text(), QStringLiteral("4"));
    QCOMPARE(front->GetExitRange()->GetMaxField()->text(), QStringLiteral("4"));
    // Three of the four points are returned, in stored order, so index 1 is point 2, the first
    // door's exit.
    Json::Value points = panel.GetIdPointsJson();
    QCOMPARE(int(points.size()), 3);
    QCOMPARE(points[1]["enable_pin_range"].asBool(), false);
    // The fields show 4 and 4 at this moment while 6 and 8 are saved: for a range that is off, the
    // stored lengths count and not the displayed text.
    QCOMPARE(points[1]["min_pin_length"].asInt(), 6);
    QCOMPARE(points[1]["max_pin_length"].asInt(), 8);
    QCOMPARE(QString::fromStdString(points[1]["door_token"].asString()), QStringLiteral("tok-a"));
    QCOMPARE(points[1]["id"].asInt(), 2);
    // Checking the box brings the stored lengths back.
    front->GetExitBox()->setChecked(true);
    QCOMPARE(front->GetExitRange()->GetMinField()->text(), QStringLiteral("6"));
    QCOMPARE(front->GetExitRange()->GetMaxField()->text(), QStringLiteral("8"));
    QVERIFY(panel.IsDirty());
    // The second door's exit point is a REX: no box, no range, nothing saved for it.
    QVERIFY(panel.GetSections().at(1)->GetExitBox()->isHidden());
    // The hint shows while any range is on, and goes with the last one.
    QVERIFY(!panel.GetHint()->isHidden());
    // Both boxes of each section are cleared, the hidden one of the second door included, so no
    // range is left on.
    for (AdvDoorSettingFieldSet* section : panel.GetSections()) {
        section->GetEntryBox()->setChecked(false);
        section->GetExitBox()->setChecked(false);
    }
    QVERIFY(panel.GetHint()->isHidden());
    panel.Reset();
    QVERIFY(panel.GetSections().isEmpty());
    QCOMPARE(int(panel.GetIdPointsJson().size()), 0);
    // With no sections left there is nothing to refuse, so an empty panel counts as valid.
    QVERIFY(panel.Validate());
}

// "shape" replaces the server's answer, and a null value keeps the usual one. "zone" and "items"
// are what the panel should then hold.
void TestDoorControllerEditor::advancedTimeZones_data()
{
    QTest::addColumn<QJsonValue>("shape");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("items");
    QTest::newRow("server zone") << QJsonValue() << "Amsterdam" << 5;
    // The answer lists one zone, Taipei, but names Mars as the current one: the box gets its
    // single item, and the zone stays empty instead of falling back to Taipei.
    QTest::newRow("zone not listed")
        << QJsonValue(QJsonArray{
               QJsonObject{{"data", QJsonObject{{"zonedata", QJsonArray{QJsonObject{{"display", "Taipei"},
                                                                                    {"value", "Taipei"}}}}}}},
               QJsonObject{{"data", QJsonObject{{"timezone", "Mars"}}}}})
        << "" << 1;
    // An answer of an unexpected form leaves the box empty and selects nothing.
    QTest::newRow("not two elements") << QJsonValue(QJsonArray{1}) << "" << 0;
    QTest::newRow("an object") << QJsonValue(QJsonObject{{"zonedata", 1}}) << "" << 0;
}

void TestDoorControllerEditor::advancedTimeZones()
{
    QFETCH(QJsonValue, shape);
    // Without this call the server gives its default answer, with five zones and Amsterdam as the
    // current one.
    if (!shape.isNull())
        QVERIFY(DE::Control("system-time", QJsonObject{{"shape", shape}}));
    DoorControllerEditAdv panel(nullptr);
    // Sent once the panel is in its window, not from the constructor. (Asked before the event
    // loop runs: reading the server's request log spins it, which would send the request.)
    QVERIFY(!panel.AreZonesRequested());
    // Exactly one request is expected, so a panel that asked again on a later event would fail
    // here or time out.
    QVERIFY(StoreTest::WaitFor([&] { return DE::Requests("TimeGet", "ULVO.Tarnwatch.System").size() == 1; }));
    // The request is logged before its answer is handled. Two rows expect an empty box, which
    // gives no change to wait for, so a fixed pause is used.
    StoreTest::Settle(200);
    QTEST(panel.GetTimeZone(), "zone");
    QTEST(panel.GetTimeZoneBox()->count(), "items");
    // Filling in the server's zone is not an edit by the user and must leave the panel unchanged.
    QVERIFY(!panel.IsDirty());
    QCOMPARE(panel.GetTimeServer(), QStringLiteral("Tarnwatch"));
    QCOMPARE(panel.GetTimeServerBox()->count(), 4);
    QCOMPARE(panel.GetTimeServerBox()->itemData(3).toString(), QStringLiteral("disable"));
    // The NTP hosts start at index 1 of the box, after the first entry, and "disable" comes last,
    // at 3.
    QCOMPARE(panel.GetTimeServerBox()->itemData(1).toString(), DoorControllerEditAdv::NtpHosts().at(0));
}

void TestDoorControllerEditor::editorLoadsTheController()
{
    QVERIFY(OpenEditor());
    QCOMPARE(Editor->size(), QSize(700, 525));
    QCOMPARE(DoorTitle(Editor.get()), GetText(427) + QStringLiteral(" - Garage"));
    QCOMPARE(Editor->GetTabs()->count(), 4);
    QCOMPARE(Editor->GetTabs()->tabText(2), GetText(418).replace(QLatin1String("{0}"), QStringLiteral("2")));
    QCOMPARE(Editor->GetTabs()->widget(3), static_cast<QWidget*>(Editor->GetAdv()));
    // The field holds a fixed text in place of the password; editorKeepsTheStoredPassword() shows
    // that this text is what a save sends when the field is left alone.
    QCOMPARE(Editor->GetInfo()->GetPassword(), QString::fromLatin1(DoorControllerEditInfo::kPasswordPlaceholder));
    QCOMPARE(Editor->GetInfo()->GetPort(), 8080);
    QVERIFY(!Editor->IsDirty());
    // Doors are counted from 0 and the info page takes tab 0, so door 1 is on tab 2.
    Editor->SwitchToDoorTab(1);
    QCOMPARE(Editor->GetTabs()->currentIndex(), 2);
    // There is no door 2, and a position past the end leaves the current tab as it is.
    Editor->SwitchToDoorTab(2);
    QCOMPARE(Editor->GetTabs()->currentIndex(), 2);
    // With an empty duration the advanced tab cannot be left.
    Editor->GetTabs()->setCurrentIndex(3);
    Editor->GetAdv()->GetSections().at(0)->GetAccessField()->setText(QString());
    // True is the answer that goes with the tab being held here, not with leave to change it.
    QVERIFY(Editor->GetTabs()->ConfirmTabChange(0));
    QVERIFY(!Editor->GetAdv()->GetSections().at(0)->GetAccessField()->IsLegal());
}

void TestDoorControllerEditor::editorStatuses_data()
{
    // "change" is a label that editorStatuses() translates into an edit; a new label needs a
    // branch there, or the row runs as if nothing had been changed.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("saves");
    // The tab in view after Save: a refusal brings forward the tab of the field at fault.
    QTest::addColumn<int>("tab");
    // "saves" is the number of "Save" requests expected, and it also decides how editorStatuses()
    // waits.
    QTest::newRow("nothing changed") << "" << int(STATUS_NOTHING_CHANGED) << 0 << 0;
    QTest::newRow("invalid on another tab") << "empty door name" << int(STATUS_FORM_INVALID) << 0 << 2;
    QTest::newRow("invalid duration on the last tab") << "empty duration" << int(STATUS_FORM_INVALID) << 0 << 3;
    QTest::newRow("renamed door") << "rename door" << int(STATUS_APPLIED) << 1 << 0;
}

void TestDoorControllerEditor::editorStatuses()
{
    QFETCH(QString, change);
    QVERIFY(OpenEditor());
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    // The second spy listens on the application-wide signaler, through which a stored change is
    // made known outside the editor.
    QSignalSpy announced(AppSignaler::Instance(), &AppSignaler::SigDoorSettingsChange);
    if (change == QLatin1String("empty door name"))
        Editor->GetDoorTabs().at(1)->GetNameField()->setText(QString());
    if (change == QLatin1String("rename door"))
        Editor->GetDoorTabs().at(1)->GetNameField()->setText(QStringLiteral("Rear"));
    if (change == QLatin1String("empty duration"))
        Editor->GetAdv()->GetSections().at(1)->GetLongAccessField()->setText(QString());
    Editor->SlotCheckSave();
    QFETCH(int, saves);
    // A save is awaited through its signal. When none is expected there is no signal to wait for,
    // so a short pause gives a stray request time to appear.
    if (saves)
        QVERIFY(StoreTest::WaitFor([&] { return modified.size() == 1; }));
    else
        StoreTest::Settle(100);
    QFETCH(int, status);
    QCOMPARE(DoorStatusText(Editor.get()), DoorCodeText(status));
    QCOMPARE(DE::Requests("Save").size(), saves);
    QTEST(Editor->GetTabs()->currentIndex(), "tab");
    // Bringing the tab forward is not enough: the field at fault has to have the focus as well.
    if (change == QLatin1String("empty door name"))
        QCOMPARE(Editor->focusWidget(), static_cast<QWidget*>(Editor->GetDoorTabs().at(1)->GetNameField()));
    if (change == QLatin1String("empty duration"))
        QCOMPARE(Editor->focusWidget(),
                 static_cast<QWidget*>(Editor->GetAdv()->GetSections().at(1)->GetLongAccessField()));
    if (!saves)
        return;
    // One announcement for one save, carrying the controller's id, 3.
    QCOMPARE(announced.size(), 1);
    QCOMPARE(announced.first().first().toInt(), 3);
    // A stored change becomes the new baseline, so the editor counts as unchanged again.
    QVERIFY(!Editor->IsDirty());
    // Checks that renaming one door sends the whole controller: the values that were not touched
    // have to come back as they were stored.
    const QJsonObject saved = DE::LastSavedController();
    QCOMPARE(saved["id"].toInt(), 3);
    QCOMPARE(saved["enable"].toBool(), true);
    QCOMPARE(saved["port"].toInt(), 8080);
    const QJsonArray doors = saved["door"].toArray();
    QCOMPARE(doors.size(), 2);
    QCOMPARE(doors.at(1).toObject()["name"].toString(), QStringLiteral("Rear"));
    QCOMPARE(doors.at(1).toObject()["token"].toString(), QStringLiteral("tok-b"));
    QCOMPARE(doors.at(0).toObject()["cam_id"].toInt(), 5);
    QCOMPARE(doors.at(1).toObject()["access_time"].toInt(), 9);
    QCOMPARE(doors.at(0).toObject()["auth_profile_schedule"].toArray().at(0).toObject()["custom_auth"].toString(),
             QStringLiteral("1,4"));
    // Three points and not four, because the second door's exit point is not a reader and is left
    // out.
    QCOMPARE(saved["idpoint"].toArray().size(), 3);
    // The stored controller has no time zone; this one comes from the server's time settings,
    // which is why a save has to wait for them.
    QCOMPARE(saved["time_zone"].toString(), QStringLiteral("Amsterdam"));
}

// Codes 461 and 433 have messages of their own. For 117 the text is left open, and the row is used
// to check a controller with status 2 as well.
void TestDoorControllerEditor::editorSaveFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("controllerStatus");
    QTest::addColumn<QString>("message");
    QTest::newRow("authorization") << 461 << 0 << GetText(932);
    // The message has a place for a detail that does not appear in the box here, so the expected
    // text drops it together with the space before it.
    QTest::newRow("firmware") << 433 << 0 << GetText(536).remove(QStringLiteral(" {0}"));
    QTest::newRow("other code") << 117 << 2 << "";
}

void TestDoorControllerEditor::editorSaveFailures()
{
    QFETCH(int, code);
    QFETCH(int, controllerStatus);
    QFETCH(QString, message);
    QVERIFY(OpenEditor(controllerStatus));
    // The failure is set up after the editor has loaded, and it names "Save", the one call this
    // test wants refused.
    QVERIFY(DE::Fail("Save", code));
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    Editor->GetInfo()->GetNameField()->setText(QStringLiteral("Garage 2"));
    Editor->SlotCheckSave();
    // The request is logged before its answer has been dealt with; the mask coming off shows that
    // the editor has finished with it.
    QVERIFY(StoreTest::WaitFor([&] { return DE::Requests("Save").size() == 1 && !Editor->IsMasked(); }));
    QVERIFY(DE::LastBox());
    if (!message.isEmpty())
        QCOMPARE(DE::LastBoxText(), message);
    else
        QVERIFY(!DE::LastBoxText().isEmpty());
    QCOMPARE(modified.size(), 0);
    // The edit survives the refusal, so the user can try Save again.
    QVERIFY(Editor->IsDirty());
    // The failure is told in the box alone; the status bar must not claim that anything was
    // applied.
    QCOMPARE(DoorStatusText(Editor.get()), QString());
    // The title keeps the stored name, because the new one was not accepted; after a save that
    // works it does change, as editorKeepsTheStoredPassword() checks.
    QCOMPARE(DoorTitle(Editor.get()), GetText(427) + QStringLiteral(" - Garage"));
    // A disabled controller stays disabled when saved from the editor.
    QCOMPARE(DE::LastSavedController()["enable"].toBool(), controllerStatus != 2);
}

void TestDoorControllerEditor::editorSaveWaitsForTimeZones_data()
{
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QString>("why");
    // Saving now would send an empty "time_zone" in place of the controller's.
    QTest::newRow("zone list held back") << false << TranslateTextKey("tq_common_common_loading");
    // The expected text is built from the same code, 117, that the test makes the server answer
    // with, so it follows the client's own wording.
    QTest::newRow("zone list failed") << true << GetErrorMsg(StoreTest::J(R"({"error": {"code": 117}})"));
}

void TestDoorControllerEditor::editorSaveWaitsForTimeZones()
{
    QFETCH(bool, fails);
    QFETCH(QString, why);
    // The rule has to be in place before the editor opens, because the panel asks for the zones as
    // soon as it is on screen.
    QJsonObject rule{{"api", "ULVO.Tarnwatch.System"}, {"method", "TimeGet"}, {"count", 1}};
    if (fails)
        rule["error_code"] = 117;
    else
        rule["delay_ms"] = 1500;
    QVERIFY(StoreTest::Server().Script(rule));
    // Passing false is needed here: in the failing row no zone comes, and OpenEditorWith() would
    // wait in vain and return nullptr.
    QVERIFY(OpenEditorWith(DoorStoredController(0), false));
    QVERIFY(StoreTest::WaitFor([&] { return DE::Requests("TimeGet", "ULVO.Tarnwatch.System").size() == 1; }));
    // The failure has to be handled before Save is tried, or the status would still be the one for
    // loading.
    if (fails)
        QVERIFY(StoreTest::WaitFor([&] { return Editor->GetLoadState().IsFailed(0); }));
    // Without an edit, Save could answer that nothing was changed, and the reason under test would
    // not show.
    Editor->GetInfo()->GetNameField()->setText(QStringLiteral("Garage 2"));
    Editor->SlotCheckSave();
    // Read straight after the call, without running the event loop: the refusal comes from the
    // editor itself, and it never gets as far as masking the window.
    QCOMPARE(DoorStatusText(Editor.get()), why);
    QVERIFY(!Editor->IsMasked());
    StoreTest::Settle(200);
    QCOMPARE(DE::Requests("Save").size(), 0);
    // After a failed load no zone will arrive, so the second half, with the Save that works,
    // applies to the delayed row.
    if (fails)
        return;
    // Once the zones are in, the same Save goes with the server's zone.
    QVERIFY(StoreTest::WaitFor([&] { return !Editor->GetAdv()->GetTimeZone().isEmpty(); }));
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return modified.size() == 1; }));
    QCOMPARE(DE::LastSavedController()["time_zone"].toString(), QStringLiteral("Amsterdam"));
}

// Saves a change that has nothing to do with the password and follows what becomes of it: the
// placeholder is sent, and the server has to go on holding the real one.
void TestDoorControllerEditor::editorKeepsTheStoredPassword()
{
    QVERIFY(OpenEditor());
    Editor->GetInfo()->GetNameField()->setText(QStringLiteral("Garage 2"));
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return modified.size() == 1; }));
    // The placeholder itself goes over the wire, so it has to be a text the server recognises as
    // "keep the stored password".
    QCOMPARE(DE::LastSavedController()["password"].toString(),
             QString::fromLatin1(DoorControllerEditInfo::kPasswordPlaceholder));
    QCOMPARE(DoorTitle(Editor.get()), GetText(427) + QStringLiteral(" - Garage 2"));
    // The server kept the stored password, and no request ever carried it.
    QVERIFY(StoreTest::Server()
                .Control(QStringLiteral("door-password"), QJsonObject{{"id", 3}, {"password", "stored-secret"}})
                .toObject()["matches"]
                .toBool());
    // Searches every logged request and not just the save, so a password sent by any other call
    // would show as well.
    for (const QJsonValue& call : StoreTest::Server().Requests())
        QVERIFY(!QJsonDocument(call.toObject()).toJson().contains("stored-secret"));
}

// The save carries the controller as one JSON text: the password typed reaches the server,
// and the request's line in the debug log does not show it.
void TestDoorControllerEditor::typedPasswordStaysOutOfTheLog()
{
    QVERIFY(OpenEditor());
    // Opened after the editor has loaded, so the log starts with what follows, the save among it.
    UlvoTestLog log(DebugLogger::WEBAPI, DebugLogger::LOG_DEBUG3);
    const QString typed = QStringLiteral("Typed-Pw-5519");
    Editor->GetInfo()->GetPasswordField()->setText(typed);
    QSignalSpy modified(Editor.get(), &DoorControllerEditor::SigControllerModified);
    Editor->SlotCheckSave();
    QVERIFY(StoreTest::WaitFor([&] { return modified.size() == 1; }));
    QCOMPARE(DE::LastSavedController()["password"].toString(), typed);
    const QString text = log.Text();
    // Makes sure that a request was logged; without this the next check would pass on an empty
    // log.
    QVERIFY2(text.contains(QStringLiteral("ULVO.Tarnwatch.AxisAcsCtrler")), qPrintable(text.right(2000)));
    QVERIFY2(!text.contains(typed), qPrintable(text.right(2000)));
}

void TestDoorControllerEditor::editorCloseAsksWhileDirty()
{
    QVERIFY(OpenEditor());
    // The window deletes itself once the close is confirmed, so the unique_ptr has to give it up
    // or it would be deleted twice. The QPointer turns null when the object is gone, which is what
    // the last check reads.
    QPointer<DoorControllerEditor> editor(Editor.release());
    editor->GetDoorTabs().at(0)->GetPairBox()->setChecked(false);
    QVERIFY(editor->IsDirty());
    // With unsaved changes this opens a question and returns; the window stays until the answer
    // comes.
    editor->SlotCheckClose();
    QVERIFY(DE::LastBox());
    QVERIFY(editor->isVisible());
    // No leaves the window open with its changes.
    DE::LastBox()->close();
    // Runs the pending deletes, so the next line proves that the editor was not just waiting to be
    // destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor);
    QVERIFY(editor->IsDirty());
    editor->SlotCheckClose();
    UlvoMsgWidget* box = DE::LastBox();
    QVERIFY(box);
    // Emitting the signal stands in for a click on Yes.
    emit box->SigYesClicked();
    // The confirmed close deletes the window through a deferred event, so the pointer is not null
    // until that has been sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor.isNull());
}

void TestDoorControllerEditor::listOpensTheWizardAndTheEditor()
{
    // The user's information is global and is put back to empty at the end of the test.
    GlobalStore::GetTqInfo()->SetInfo({{QStringLiteral("userPriv"), 1}});
    QVERIFY(DE::Control("door-site", QJsonObject{{"controllers", QJsonArray{DoorStoredController()}}}));
    DoorControllerListTab tab(nullptr);
    tab.show();
    tab.Refresh();
    // Both conditions matter: the flags show that no request is open, and the row shows that the
    // list was filled from the answer.
    QVERIFY(StoreTest::WaitFor([&] { return tab.GetPendingFlags() == 0 && tab.GetModel()->rowCount() == 1; }));
    // The argument is a null pointer that is never read; its type tells the lambda which widget
    // class to look for. The first visible top-level window of that class is returned, or a typed
    // null if there is none.
    auto findTop = [](auto* kind) {
        using T = std::remove_pointer_t<decltype(kind)>;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(w))
                if (found->isVisible())
                    return found;
        return static_cast<T*>(nullptr);
    };
    tab.SlotCheckAdd();
    DoorControllerAddWizard* wizard = findTop(static_cast<DoorControllerAddWizard*>(nullptr));
    QVERIFY(wizard);
    // Closed before going on, so the wizard is out of the way when the editor is opened.
    wizard->SlotClose();
    tab.GetListView()->selectionModel()->select(tab.GetProxy()->index(0, 0), QItemSelectionModel::Select);
    // Indexes are given in the proxy's terms, as the view shows the rows. Door 1 means the second
    // door, so the editor has to open on tab 2.
    tab.SlotEditDoor(tab.GetProxy()->index(0, 0), 1);
    DoorControllerEditor* editor = findTop(static_cast<DoorControllerEditor*>(nullptr));
    QVERIFY(editor);
    QCOMPARE(editor->GetControllerId(), 3);
    QCOMPARE(editor->GetTabs()->currentIndex(), 2);
    // A save in the editor reloads the list.
    const int enums = DE::Requests("Enum").size();
    // The signal is emitted by hand, which checks the list's reaction without going through a real
    // save. The count taken above is needed because the list has already asked for "Enum" while
    // loading.
    emit editor->SigControllerModified();
    QVERIFY(StoreTest::WaitFor([&] { return DE::Requests("Enum").size() > enums && tab.GetPendingFlags() == 0; }));
    // Nothing was edited, so the close goes ahead without a question.
    editor->SlotCheckClose();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    GlobalStore::GetTqInfo()->SetInfo({});
}

void TestDoorControllerEditor::passwordEchoIsTheFieldsBullet_data()
{
    // An empty "typed" means that the field is left as it was loaded, with the placeholder in it.
    QTest::addColumn<bool>("inWizard");
    QTest::addColumn<QString>("typed");
    QTest::newRow("editor, stored password's placeholder") << false << QString();
    QTest::newRow("editor, typed password") << false << QStringLiteral("s3cret");
    QTest::newRow("add wizard, typed password") << true << QStringLiteral("s3cret");
}

// The controller's password is masked with the small bullet (U+2022) the style sheet gives
// every line edit, as the other password fields of the client, not the style's big circle.
void TestDoorControllerEditor::passwordEchoIsTheFieldsBullet()
{
    QFETCH(bool, inWizard);
    QFETCH(QString, typed);
    // Has to exist while the field is read, since the bullet comes from the style sheet; it is
    // declared before the wizard and therefore outlives it.
    TestAppStyleSheet sheet;
    std::unique_ptr<DoorControllerAddWizard> wizard;
    UlvoLineEdit* field = nullptr;
    if (inWizard) {
        wizard.reset(new DoorControllerAddWizard);
        wizard->show();
        field = wizard->GetInfoPage()->GetEditInfo()->GetPasswordField();
    } else {
        QVERIFY(OpenEditor());
        field = Editor->GetInfo()->GetPasswordField();
    }
    // The style is applied to a widget once it is shown, so the test waits for the field to be
    // visible before it reads the masked text.
    QTRY_VERIFY(field->isVisible());
    if (!typed.isEmpty())
        field->setText(typed);
    // One bullet is expected for each character: six for "s3cret", and as many as the placeholder
    // is long when nothing was typed.
    const int length = typed.isEmpty() ? int(qstrlen(DoorControllerEditInfo::kPasswordPlaceholder)) : typed.size();
    // displayText() gives what is painted, the echo characters, where text() would give the
    // password itself.
    QCOMPARE(field->displayText(), QString(length, QChar(0x2022)));
}

// The one way to create the test from another source file, as the class is defined here; the
// caller owns the object.
QObject* NewTestDoorControllerEditor()
{
    return new TestDoorControllerEditor;
}

#include "TestDoorControllerEditor.moc"
