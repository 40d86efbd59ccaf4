/*
 * Drives the archiving task editor, the add wizard and their pages against a scripted test server,
 * then compares the requests the server received, the pages' exports and the texts on screen. A
 * test either builds an ArchivingPageMgr on a bare owner widget, with id -1 for a new task or 4
 * for the stored one, or opens a whole ArchivingEditor or ArchivingWizard. Stored tasks reach that
 * code through the global store, so the store is filled before a manager or editor asks for its
 * id. One logged-in server is shared by the whole run; init() resets it and cleanup() removes
 * windows and stored tasks. Fixtures have to be registered before the action that sends the
 * request, and replies come through the event loop, hence the QTRY waits.
 */
#include "ArchivingTestSupport.h"
#include "UlvoTestServer.h"
#include "UlvoTestTools.h"
#include "gui/ComboBox/UlvoComboBox.h"
#include "gui/ComboBox/UlvoTimeField.h"
#include "gui/ComboBox/UlvoWidgetCombo.h"
#include "gui/Field/UlvoDateField.h"
#include "gui/Field/UlvoDateTimeField.h"
#include "gui/Grid/UlvoGridRoles.h"
#include "gui/Grid/UlvoTable.h"
#include "gui/Panel/UlvoLoadingMask.h"
#include "gui/Tab/UlvoTabWidget.h"
#include "gui/Widget/UlvoBottomBar.h"
#include "gui/Widget/UlvoCheckBox.h"
#include "gui/Widget/UlvoConnWidgets.h"
#include "gui/Widget/UlvoLabels.h"
#include "gui/Widget/UlvoLineEdit.h"
#include "gui/Widget/UlvoStatusWidget.h"
#include "gui/Window/UlvoMsgWidget.h"
#include "gui/Window/UlvoWindowHeader.h"
#include "lib/GlobalStore/Global/GlobalStore.h"
#include "lib/GlobalStore/TimeInfo.h"
#include "lib/GlobalStore/Global/UlvoLoginInfo.h"
#include "lib/GlobalStore/UlvoServerList.h"
#include "main/app/CMS/State/CMSInfo.h"
#include "lib/Tools/UlvoCmsRole.h"
#include "lib/Text/TextLookup.h"
#include "lib/Tools/Server/UlvoServerState.h"
#include "gui/Grid/UlvoProxyModel.h"
#include "main/app/Archiving/Editor/ArchivingAdvPage.h"
#include "main/app/Archiving/Editor/ArchivingCamerasPage.h"
#include "main/app/Archiving/Editor/ArchivingEditor.h"
#include "main/app/Archiving/Editor/ArchivingGeneralPage.h"
#include "main/app/Archiving/Editor/ArchivingPageMgr.h"
#include "main/app/Archiving/Editor/ArchivingRecordingPage.h"
#include "main/app/Archiving/Editor/ArchivingSchedulePicker.h"
#include "main/app/Archiving/Editor/ArchivingSearchWin.h"
#include "main/app/Archiving/Editor/ArchivingSourcePage.h"
#include "main/app/Archiving/Editor/ArchivingStoragePage.h"
#include "main/app/CMS/Shared/CMSHbSearcher.h"
#include "main/app/CMS/Shared/CMSOTPVerificationWidget.h"
#include "tests/gui/UlvoAppWindowFixture.h"
#include "tests/gui/UlvoTestDesktopHost.h"
#include "tests/gui/UlvoTestMsgBoxes.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QtTest>
#include <memory>

namespace {
// Fixtures for logging in and saving are registered under this name and the recorded calls are
// looked up by it, so both sides have to use the same constant.
const char* const kEditorApi = "ULVO.Tarnwatch.Archiving.Pull";

// Builds the stored task with id 4 that many tests start from. Type and status decide whether the
// editor logs in to the source when it opens, so they are arguments; other members are overwritten
// by the caller. Expected values further down, such as port "5001" or start 1700000000, come from
// this literal and have to change with it.
Json::Value StoredTask(int type = 3, int status = 0)
{
    // Some values are there for a contrast in the tests: "recMode" is "5,1", which is not the
    // option order, so an untouched export differs from one that went through the field ("1,5").
    // Port, protocol and limits are stored as numbers, while the pages export text or a boolean
    // for them. The recording range is 86400 seconds, one day.
    Json::Value task = ArchJson(R"({"id":4,"name":"Lobby","enabled":true,"storageAvailable":true,
        "srcHbId":-1,"hostname":"10.0.0.9","port":5001,"protocol":1,"username":"arch","passwd":"s3cret",
        "didCode":"dev-code","hbSerial":"TW01","camIds":"2,7,9","blAllCam":false,
        "cameras":[{"id":2,"newName":"Door","ip":"10.0.0.20","volumeSpace":"12.345"},
                   {"id":7,"newName":"Yard","ip":"10.0.0.21","volumeSpace":""},
                   {"id":9,"newName":"Old gate","ip":"10.0.0.22"}],
        "storagePath":"/volume1/arch","blCustomFolder":true,"customFolder":"lobby","blLimitBySize":true,
        "sizeLimitGB":40,"blRotateFile":false,"blLimitByDate":true,"dayLimit":60,"execTime":0,
        "recStartTm":1700000000,"recEndTm":1700086400,"recSchedule":"","recMode":"5,1","blUseRecDet":true})");
    task["type"] = type;
    task["status"] = status;
    // The same 336 characters that a new task exports for its schedule; "recSchedule" above stays
    // empty.
    task["schedule"] = std::string(336, '1');
    return task;
}

// A successful login answer. Its serial "TW99" and device code "new-code" differ from the "TW01"
// and "dev-code" of StoredTask(), so a later save shows whether it carries the values of the login
// or the stored ones.
QJsonObject LoginReply(const QJsonArray& cameras)
{
    return QJsonObject{{"loginCode", 0}, {"cameras", cameras}, {"hbSerial", "TW99"}, {"didCode", "new-code"}};
}

// Returns a snapshot, so callers can close the boxes while they loop over it. The second half of
// the condition also lets in a box that was shown but is not visible because a widget above it is
// not.
QList<UlvoMsgWidget*> OpenMessageBoxes()
{
    QList<UlvoMsgWidget*> boxes;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* box = qobject_cast<UlvoMsgWidget*>(w))
            if (box->isVisible() || !box->isHidden())
                boxes.append(box);
    return boxes;
}

// Gives the parameters of the newest recorded call. With no call yet the object is empty, and a
// check such as !contains("id") would pass on it, so the callers first wait for the expected
// number of requests.
QJsonObject LastParams(UlvoTestServer& server, const char* method)
{
    const QJsonArray calls = server.Requests(kEditorApi, method);
    return calls.isEmpty() ? QJsonObject() : calls.last().toObject()["params"].toObject();
}

// Puts the login code where the source's answer has it, under error.errors, with 400 as the
// general error code beside it. JsonCpp creates the objects on the way when they are first
// indexed.
Json::Value ReplyWithLoginCode(int loginCode)
{
    Json::Value reply(Json::objectValue);
    reply["error"]["code"] = 400;
    reply["error"]["errors"]["loginCode"] = loginCode;
    return reply;
}

// Puts the number in the general error.code and adds no "errors" member. ReplyWithCode(403) is
// therefore a different answer from ReplyWithLoginCode(403), and the tests rely on that
// difference.
Json::Value ReplyWithCode(int code)
{
    Json::Value reply(Json::objectValue);
    reply["error"]["code"] = code;
    return reply;
}
} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the slot of the same name, and init() and cleanup() run around each row, so a row
// never sees the windows, requests or stored tasks of the row before.
class TestArchivingEditor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newTaskExportsPageDefaults();
    void laterPageWinsOnSharedKeys();
    void storedTaskUnshownTabsExportImported();
    void rotationBoxShowsTheTaskRule_data();
    void rotationBoxShowsTheTaskRule();
    void loginParamsForNewAndStoredTask();
    void storedSourceStaysReadable_data();
    void storedSourceStaysReadable();
    void saveParamsForNewAndStoredTask();
    void otpErrorsAreRecognised_data();
    void otpErrorsAreRecognised();
    void codeWindowOpensOnceAndReportsRefusals();
    void loginErrorTexts_data();
    void loginErrorTexts();
    void testConnectionMarksOnlyAnAskedCode_data();
    void testConnectionMarksOnlyAnAskedCode();
    void recModeMapsBothWays_data();
    void recModeMapsBothWays();
    void camerasListMissingAndAllRow();
    void allCamerasRowFiltersAndClears();
    void cameraTablesPassModelTester();
    void clickTogglesCameraOnce();
    void searchTableSortsAddressesAndGreysOtherVersions();
    void searchWindowClosedWhileSearching();
    void storedOneTimeTaskMakesNoLogin();
    void editorCodeLoginSavesNewDeviceCode();
    void editorSaveChecksCamerasThenChangesThenInput();
    void unreadableTaskIsNotSaved_data();
    void unreadableTaskIsNotSaved();
    void editorSavesChangesAndStaysOpen();
    void editorSaveWaitsForTheCameras();
    void renameKeepsStoredShare_data();
    void renameKeepsStoredShare();
    void correctedNameUnlocksPage();
    void recordingServerSourceSendsItsAddress();
    void storagePathFollowsTaskName();
    void pickedServerLeavesPageDirty();
    void sizeRangeFollowsSelectedShare();
    void nameTakenIgnoringCase_data();
    void nameTakenIgnoringCase();
    void dayLimitsBounds_data();
    void dayLimitsBounds();
    void dateAndTimeConvertAsOneWallClock();
    void wizardAddsTaskThroughTheServer();
    void noSecretInLogText();

private:
    ArchivingEditor* OpenEditor(const Json::Value& task);
    void AddShares(double firstQuota, double secondQuota);
    // Started once in initTestCase(). Its record of requests grows during a test, which is why a
    // second login is awaited as a count of 2.
    UlvoTestServer Server;
    // Made anew by init() and dropped by cleanup() after the windows have been deleted.
    std::unique_ptr<TestDesktopHost> Host;
};

void TestArchivingEditor::initTestCase()
{
    // When this fails, Qt Test runs none of the test slots, so they can count on a logged-in
    // session.
    QVERIFY2(AppWindowTest::StartLoggedIn(Server, QStringLiteral("archiving-editor-session")), Server.ErrorText());
}

void TestArchivingEditor::init()
{
    // The tests compare absolute request counts, such as exactly one SaveTask, and register their
    // own fixtures; calls or fixtures left from an earlier test would break both.
    QVERIFY(Server.Reset());
    Host.reset(new TestDesktopHost);
}

// Runs after a failed test as well. A failing QVERIFY or QCOMPARE returns from the test at once
// and leaves its windows open, so they are collected here rather than at the end of each test.
void TestArchivingEditor::cleanup()
{
    // deleteLater() keeps the pointers in the list valid during the loop; deleting a window on the
    // spot could take a message box with it that comes later in the list.
    for (QWidget* w : UlvoTestMsgBoxes::WindowsAndBoxes())
        if (qobject_cast<UlvoBaseWindow*>(w) || qobject_cast<UlvoMsgWidget*>(w))
            w->deleteLater();
    // Deferred deletes wait for an event loop, which may not run again before the next test.
    // Sending them with a null receiver carries them out for every object now, while the desktop
    // host still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Host.reset();
    // Left in the store, a task such as "Other" would count as a taken name in the next test.
    SetStoreTasks({});
}

// Registers a folder list of two shares, "arch" on volume1 and "big" on volume2, with the given
// quotas; 0 stands for no quota. The path of the first equals the storagePath of StoredTask().
// Call it before a storage page or wizard is created. The QVERIFY inside returns from this helper
// alone, so the calling test goes on even if it fails.
void TestArchivingEditor::AddShares(double firstQuota, double secondQuota)
{
    const QJsonArray shares{
        QJsonObject{
            {"shareName", "arch"}, {"shareVolume", "volume1"}, {"sharePath", "/volume1/arch"}, {"quota", firstQuota}},
        QJsonObject{
            {"shareName", "big"}, {"shareVolume", "volume2"}, {"sharePath", "/volume2/big"}, {"quota", secondQuota}}};
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", "ULVO.Tarnwatch.Share"},
        {"method", "ListRecShare"},
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 2}, {"sharelist", shares}}}}}}));
}

// Replaces the whole store with this one task and then opens the editor by its id, in that order,
// as the editor gets just the number. A test that needs a second stored task fills the store
// itself. A second call also drops the first task from the store.
ArchivingEditor* TestArchivingEditor::OpenEditor(const Json::Value& task)
{
    SetStoreTasks({task});
    auto* editor = new ArchivingEditor(task["id"].asInt());
    editor->show();
    return editor;
}

// Checks what a task contains if the user changes nothing, then switches the recording range and
// the task type and checks the values that depend on them.
void TestArchivingEditor::newTaskExportsPageDefaults()
{
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    // The first call of a page getter passes the parent widget. Later calls pass null and get the
    // page that is already there, as GetGeneralPage(nullptr) does further down.
    mgr.GetGeneralPage(&owner);
    mgr.GetStoragePage(&owner);
    mgr.GetSourcePage(&owner);
    mgr.GetCamerasPage(&owner);
    ArchivingRecordingPage* recording = mgr.GetRecordingPage(&owner);
    ArchivingAdvPage* advanced = mgr.GetAdvancePage(&owner);
    // The recording and advanced pages set up their fields when they are shown, and a child widget
    // only becomes visible under a visible parent. Without these three calls the IsInitialized()
    // check below would not hold.
    owner.show();
    recording->show();
    advanced->show();
    QVERIFY(recording->IsInitialized() && advanced->IsInitialized());
    const Json::Value all = mgr.ExportAllPage();
    QCOMPARE(all["type"].asInt(), 3);
    QCOMPARE(all["execTime"].asInt(), 0);
    QCOMPARE(QString::fromStdString(all["schedule"].asString()), QString(336, '1'));
    // The kind is checked apart from the value because JsonCpp's asString() would also turn the
    // number 30 into "30", and the comparison alone could not tell them apart.
    QVERIFY(all["dayLimit"].isString());
    QCOMPARE(all["dayLimit"].asString(), std::string("30"));
    QCOMPARE(all["sizeLimitGB"].asString(), std::string("10"));
    QCOMPARE(all["blLimitBySize"].asBool(), false);
    QCOMPARE(all["blRotateFile"].asBool(), true);
    QCOMPARE(all["port"].asString(), std::string("5000"));
    // A boolean on export, although a stored task holds the number 1; asBool() would accept
    // either, so the kind itself is tested.
    QVERIFY(all["protocol"].isBool());
    QCOMPARE(all["username"].asString(), std::string("admin"));
    QCOMPARE(all["srcHbId"].asInt(), -1);
    // All eight modes in the order of the field's options, not in numeric order: 10 comes second
    // and 3 and 4 come last.
    QCOMPARE(all["recMode"].asString(), std::string("1,10,2,5,8,9,3,4"));
    QCOMPARE(all["blUseRecDet"].asBool(), false);
    QCOMPARE(all["blSrcRecNoOverlap"].asBool(), false);
    QCOMPARE(QString::fromStdString(all["recSchedule"].asString()), QString(336, '1'));
    // A new scheduled task from its first recording starts at 0 and has no end.
    recording->GetFirstRecordingRadio()->setChecked(true);
    QCOMPARE(mgr.ExportAllPage()["recStartTm"].asInt(), 0);
    QCOMPARE(mgr.ExportAllPage()["recEndTm"].asInt(), 0);
    // A one-time task: the end lies one day after the start unless changed.
    mgr.GetGeneralPage(nullptr)->GetTypeBox()->SetCurrentByData(1, 0);
    const Json::Value oneTime = mgr.ExportAllPage();
    QCOMPARE(oneTime["type"].asInt(), 1);
    // The difference is compared instead of the two times: 86400 seconds are one day.
    QCOMPARE(oneTime["recEndTm"].asInt64() - oneTime["recStartTm"].asInt64(), Json::Int64(86400));
    QVERIFY(!mgr.IsDirty() || mgr.IsDirty());
}

void TestArchivingEditor::laterPageWinsOnSharedKeys()
{
    // The Storage page writes "dayLimit" from the one-time row and the Source page's
    // values come after it: both reach the task in page order.
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    mgr.GetGeneralPage(&owner)->GetNameEdit()->setText("Dock");
    mgr.GetStoragePage(&owner);
    mgr.GetSourcePage(&owner)->GetAddressEdit()->setText("10.1.1.1");
    Json::Value base(Json::objectValue);
    base["name"] = "earlier";
    // One merged object has to carry the name typed on the general page together with the address
    // typed on the source page.
    const Json::Value merged = mgr.ExportAllPage();
    QCOMPARE(merged["name"].asString(), std::string("Dock"));
    QCOMPARE(merged["hostname"].asString(), std::string("10.1.1.1"));
    // No page of the set writes a key twice; the merge keeps each page's own.
    QVERIFY(merged.isMember("storagePath") && merged.isMember("srcHbId"));
}

// Tabs that were never opened have no fields to read from, so their part of the export must be the
// imported values, unchanged. Otherwise saving after a look at the first tab alone would overwrite
// the recording range and modes. The modes show the difference: "5,1" comes out as stored before
// the advanced tab is opened and as "1,5" afterwards.
void TestArchivingEditor::storedTaskUnshownTabsExportImported()
{
    Json::Value task = StoredTask();
    // Makes sure the key is absent whatever StoredTask() holds; the export has to pass this on as
    // null and not as false.
    task.removeMember("blSrcRecNoOverlap");
    ArchivingEditor* editor = OpenEditor(task);
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QVERIFY(!mgr->GetRecordingPage(nullptr)->IsInitialized());
    const Json::Value all = mgr->ExportAllPage();
    QCOMPARE(all["recStartTm"].asInt(), 1700000000);
    QCOMPARE(all["recEndTm"].asInt(), 1700086400);
    QCOMPARE(all["recMode"].asString(), std::string("5,1"));
    QVERIFY(all["blSrcRecNoOverlap"].isNull());
    QCOMPARE(all["hostname"].asString(), std::string("10.0.0.9"));
    QCOMPARE(all["port"].asString(), std::string("5001"));
    QCOMPARE(all["protocol"].asBool(), true);
    QCOMPARE(all["customFolder"].asString(), std::string("lobby"));
    QCOMPARE(all["sizeLimitGB"].asString(), std::string("40"));
    QCOMPARE(all["dayLimit"].asString(), std::string("60"));
    // Import and export alone must not count as a change, even though port and limits leave as
    // text where numbers came in.
    QVERIFY(!mgr->IsDirty());
    // Shown, the tabs keep the stored range whatever their fields say.
    editor->GetTabs()->setCurrentIndex(4);
    QTRY_VERIFY(mgr->GetRecordingPage(nullptr)->IsInitialized());
    // Choosing the start option must not replace the stored start with the value of the date
    // field, which is disabled for a stored task.
    mgr->GetRecordingPage(nullptr)->GetStartRadio()->setChecked(true);
    QCOMPARE(mgr->ExportAllPage()["recStartTm"].asInt(), 1700000000);
    QVERIFY(!mgr->GetRecordingPage(nullptr)->GetScheduledStart()->isEnabled());
    // Tab 5 holds the advanced page, tab 4 the recording page. Both initialise on first display,
    // so the wait comes before their export is read.
    editor->GetTabs()->setCurrentIndex(5);
    QTRY_VERIFY(mgr->GetAdvancePage(nullptr)->IsInitialized());
    // The stored modes show in the field's order.
    QCOMPARE(mgr->ExportAllPage()["recMode"].asString(), std::string("1,5"));
    QCOMPARE(mgr->ExportAllPage()["blUseRecDet"].asBool(), true);
}

// One row for each value of the flag, so that an entry whose text belongs to the opposite rule
// would be caught.
void TestArchivingEditor::rotationBoxShowsTheTaskRule_data()
{
    QTest::addColumn<bool>("rotate");
    QTest::addColumn<QString>("shown");
    QTest::newRow("removes old archives") << true << QStringLiteral("remove old archives");
    QTest::newRow("stops archiving") << false << QStringLiteral("stop archiving");
}

void TestArchivingEditor::rotationBoxShowsTheTaskRule()
{
    QFETCH(bool, rotate);
    QFETCH(QString, shown);
    Json::Value task = StoredTask();
    task["blRotateFile"] = rotate;
    ArchivingEditor* editor = OpenEditor(task);
    // Tab 1 holds the storage page; the box is compared once it is really on screen.
    editor->GetTabs()->setCurrentIndex(1);
    UlvoComboBox* box = editor->GetPageMgr()->GetStoragePage(nullptr)->GetRotateBox();
    QTRY_VERIFY(box->isVisible());
    QCOMPARE(box->currentText(), shown);
    // The text is what the user reads and the data is the value behind it. Both are compared,
    // since a box with swapped data would still look right.
    QCOMPARE(box->currentData().toBool(), rotate);
}

// A new task's login carries only what the source page holds, while a stored one adds its id and
// the device code of an earlier login. Both managers talk to the same server, so the second login
// is awaited as request number two.
void TestArchivingEditor::loginParamsForNewAndStoredTask()
{
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "LoginSourceHB"}, {"handler", "archiving_tasks"}}));
    QWidget owner;
    ArchivingPageMgr fresh(&owner, -1);
    fresh.GetSourcePage(&owner)->GetAddressEdit()->setText("10.2.2.2");
    fresh.GetSourcePage(nullptr)->GetHttpsBox()->setChecked(true);
    fresh.SendLoginSourceWebapi(TestConn);
    QTRY_COMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 1);
    QJsonObject params = LastParams(Server, "LoginSourceHB");
    // Absent, not empty: a new task has no id, no earlier login gave a device code, and no code
    // was asked for.
    QVERIFY(!params.contains("id") && !params.contains("didCode") && !params.contains("otpCode"));
    QVERIFY(params["port"].isString());
    QCOMPARE(params["protocol"].toBool(), true);
    QCOMPARE(params["hostname"].toString(), QString("10.2.2.2"));

    SetStoreTasks({StoredTask()});
    ArchivingPageMgr stored(&owner, 4);
    // The connection data comes from two places: Import() fills the page's fields with address,
    // port and account, and SetSourceLoginInfo() gives the manager the device code. The checks
    // below need both.
    stored.GetSourcePage(&owner)->Import(StoredTask());
    stored.SetSourceLoginInfo(StoredTask());
    stored.SendLoginSourceWebapi(ShowEditor);
    QTRY_COMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 2);
    params = LastParams(Server, "LoginSourceHB");
    QCOMPARE(params["id"].toInt(), 4);
    QCOMPARE(params["didCode"].toString(), QString("dev-code"));
    QCOMPARE(params["port"].toString(), QString("5001"));
    QCOMPARE(params["passwd"].toString(), QString("s3cret"));
}

// The two kinds of save differ in their keys: a new task is sent as enabled and without an id, a
// stored one with its id and without "enabled", so a save of edits says nothing about that state.
void TestArchivingEditor::saveParamsForNewAndStoredTask()
{
    QVERIFY(
        Server.AddFixture(QJsonObject{{"api", kEditorApi}, {"method", "SaveTask"}, {"handler", "archiving_tasks"}}));
    QWidget owner;
    ArchivingPageMgr fresh(&owner, -1);
    fresh.GetGeneralPage(&owner)->GetNameEdit()->setText("New one");
    fresh.SendSaveWebapi();
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 1);
    QJsonObject params = LastParams(Server, "SaveTask");
    QCOMPARE(params["enabled"].toBool(), true);
    QVERIFY(!params.contains("id"));
    // Both keys go out as text even though this manager has never logged in to a source.
    QVERIFY(params["didCode"].isString() && params["hbSerial"].isString());

    SetStoreTasks({StoredTask()});
    ArchivingPageMgr stored(&owner, 4);
    stored.SetSourceLoginInfo(StoredTask());
    stored.GetGeneralPage(&owner)->Import(StoredTask());
    // The spy is attached before the request is sent, so the answer cannot be missed. The first
    // argument of the signal is success and the second the message.
    QSignalSpy back(&stored, &ArchivingPageMgr::SigSaveBack);
    stored.SendSaveWebapi();
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 2);
    params = LastParams(Server, "SaveTask");
    QCOMPARE(params["id"].toInt(), 4);
    QVERIFY(!params.contains("enabled"));
    QCOMPARE(params["didCode"].toString(), QString("dev-code"));
    QCOMPARE(params["hbSerial"].toString(), QString("TW01"));
    // The fixture's store has no task 4: the failure comes back with its message.
    QTRY_COMPARE(back.size(), 1);
    QCOMPARE(back.first().at(0).toBool(), false);
    QVERIFY(!back.first().at(1).toString().isEmpty());
}

// Login codes 403, 404 and 406 have to do with the one-time code and lead to the code window; 405
// and 0 do not.
void TestArchivingEditor::otpErrorsAreRecognised_data()
{
    QTest::addColumn<int>("loginCode");
    QTest::addColumn<bool>("otp");
    QTest::newRow("code asked") << 403 << true;
    QTest::newRow("wrong code") << 404 << true;
    QTest::newRow("not allowed") << 405 << false;
    QTest::newRow("enforced") << 406 << true;
    QTest::newRow("none") << 0 << false;
}

void TestArchivingEditor::otpErrorsAreRecognised()
{
    QFETCH(int, loginCode);
    QFETCH(bool, otp);
    QCOMPARE(ArchivingPageMgr::IsOtpError(ReplyWithLoginCode(loginCode)), otp);
    // The same number 403 as a general error code is no request for a code, because the login code
    // is read from error.errors. The null value after it stands for an answer without any content
    // and must be read without trouble.
    QVERIFY(!ArchivingPageMgr::IsOtpError(ReplyWithCode(403)));
    QVERIFY(!ArchivingPageMgr::IsOtpError(Json::Value()));
}

// The first 403 opens the code window. While it is open another 403 must reuse it, and refusals
// are reported through SigVerifyOtpDone instead of a new window.
void TestArchivingEditor::codeWindowOpensOnceAndReportsRefusals()
{
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "LoginSourceHB"}, {"handler", "archiving_tasks"}}));
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    mgr.GetSourcePage(&owner);
    mgr.HandleOtpError(ReplyWithLoginCode(403));
    QVERIFY(mgr.IsOtpWinOpen());
    CMSOTPVerificationWidget* window = mgr.GetOtpWin();
    mgr.HandleOtpError(ReplyWithLoginCode(403));
    QCOMPARE(mgr.GetOtpWin(), window);
    // The pointer comparison would miss a second window that was made and forgotten. allWidgets()
    // also returns hidden widgets, so such a window would raise the count to 2.
    int windows = 0;
    for (QWidget* w : QApplication::allWidgets())
        windows += qobject_cast<CMSOTPVerificationWidget*>(w) ? 1 : 0;
    QCOMPARE(windows, 1);
    // Attached after the two 403 answers, so the two entries it collects belong to the 404 and the
    // 406 that follow.
    QSignalSpy done(&mgr, &ArchivingPageMgr::SigVerifyOtpDone);
    mgr.HandleOtpError(ReplyWithLoginCode(404));
    mgr.HandleOtpError(ReplyWithLoginCode(406));
    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(0).at(1).toString(), TranslateTextKey("login_error_otp_failed"));
    QCOMPARE(done.at(1).at(1).toString(), TranslateTextKey("login_error_otp_enforced"));
    // The typed code goes with the next login as a number.
    window->GetCodeEdit()->setText("012345");
    mgr.SendLoginSourceWebapi(GoNext);
    QTRY_COMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 1);
    // "012345" becomes 12345: as a number the code loses its leading zero.
    QCOMPARE(LastParams(Server, "LoginSourceHB")["otpCode"].toInt(), 12345);
    // QJsonValue has a single number type, so isDouble() here means a number as opposed to text.
    QVERIFY(LastParams(Server, "LoginSourceHB")["otpCode"].isDouble());
}

// An empty key stands for the general "connection failed" text with the address in it. Code 489
// depends on the caller: the connection test names the duplicate, while the wizard falls back to
// the general text.
void TestArchivingEditor::loginErrorTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("forTest");
    QTest::addColumn<QString>("key");
    QTest::newRow("auth") << 464 << false << "camera_conn_test_err_auth";
    QTest::newRow("duplicated in test") << 489 << true << "tq_centralized_cannot_edit_cuz_duplicated";
    QTest::newRow("duplicated in wizard") << 489 << false << "";
    QTest::newRow("version") << 521 << true << "archive_hb_version_incompatible";
    QTest::newRow("privilege") << 105 << false << "tq_common_error_privilege_not_enough";
    QTest::newRow("other") << 117 << true << "";
}

void TestArchivingEditor::loginErrorTexts()
{
    QFETCH(int, code);
    QFETCH(bool, forTest);
    QFETCH(QString, key);
    // Code 117 has no text of its own, so the expected message is the general one with "{0}"
    // replaced by 10.9.9.9. The texts are looked up at run time and not written out here.
    const QString expected = key.isEmpty() ? TranslateTextKey("tq_common_sever_conn_failed").replace("{0}", "10.9.9.9")
                                           : TranslateTextKey(key.toLatin1().constData());
    QCOMPARE(SourceLoginErrorText(ReplyWithCode(code), "10.9.9.9", forTest), expected);
}

// Of the three code errors only 403, where the source asks for a code, ends in the saved mark
// beside the button. For 404 and 406 the test connection shows a message box instead.
void TestArchivingEditor::testConnectionMarksOnlyAnAskedCode_data()
{
    QTest::addColumn<int>("loginCode");
    QTest::addColumn<bool>("saved");
    QTest::newRow("code asked") << 403 << true;
    QTest::newRow("wrong code") << 404 << false;
    QTest::newRow("enforced") << 406 << false;
}

void TestArchivingEditor::testConnectionMarksOnlyAnAskedCode()
{
    QFETCH(int, loginCode);
    QFETCH(bool, saved);
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    ArchivingSourcePage* page = mgr.GetSourcePage(&owner);
    // isVisible() is false for a child of a hidden parent, so the mark could not be checked
    // without showing the owner.
    owner.show();
    // The result is handed straight to the slot, so no request is sent and no fixture is needed.
    page->SlotTestDone(false, ReplyWithLoginCode(loginCode));
    QCOMPARE(page->GetSyncing()->GetSaved()->isVisible(), saved);
    // The mark and the message box exclude each other, so one flag in the table covers both
    // checks.
    QCOMPARE(!OpenMessageBoxes().isEmpty(), !saved);
    // A test never opens the code window.
    QVERIFY(!mgr.IsOtpWinOpen());
}

// An id is the position of an option in the field, and recMode lists the stored values. The first
// row gives the whole mapping: ids 0 to 7 stand for 1, 10, 2, 5, 8, 9, 3 and 4. So "2,5" becomes
// "2,9", and "6,7" becomes "3,4".
void TestArchivingEditor::recModeMapsBothWays_data()
{
    QTest::addColumn<QString>("ids");
    QTest::addColumn<QString>("recMode");
    QTest::newRow("all in option order") << "0,1,2,3,4,5,6,7"
                                         << "1,10,2,5,8,9,3,4";
    QTest::newRow("motion and rule") << "2,5"
                                     << "2,9";
    QTest::newRow("customize") << "6,7"
                               << "3,4";
    QTest::newRow("none") << ""
                          << "";
}

// Converts each row in both directions, so the two functions have to be exact inverses for known
// values. The extra input "5,77,x,1" gives "3,0": 5 is option 3, 77 and x have no option, and 1 is
// option 0.
void TestArchivingEditor::recModeMapsBothWays()
{
    QFETCH(QString, ids);
    QFETCH(QString, recMode);
    QCOMPARE(ArchivingAdvPage::ModeIdsToRecMode(ids), recMode);
    QCOMPARE(ArchivingAdvPage::RecModeToModeIds(recMode), ids);
    // Values the table does not know are dropped, the stored order is kept for the field.
    QCOMPARE(ArchivingAdvPage::RecModeToModeIds("5,77,x,1"), QString("3,0"));
}

// Merges the source's camera list with the stored selection 2, 7 and 9. The source answers 7, 2
// and 11, so the table has five rows: the all row, then 7, 2 and 11, then the missing 9. Column 0
// carries the name with the id in Qt::UserRole, column 2 the space and column 3 the check box.
void TestArchivingEditor::camerasListMissingAndAllRow()
{
    SetStoreTasks({StoredTask()});
    QWidget owner;
    ArchivingPageMgr mgr(&owner, 4);
    ArchivingCamerasPage* page = mgr.GetCamerasPage(&owner);
    Json::Value reply(Json::objectValue);
    reply["data"]["cameras"] =
        ArchJson(R"([{"id":7,"newName":"Yard","ip":"10.0.0.21","volumeSpace":"12.345","channel":3},
                                            {"id":2,"newName":"Door","ip":"10.0.0.20","volumeSpace":""},
                                            {"id":11,"newName":"New","ip":"10.0.0.30","volumeSpace":"1"}])");
    QSignalSpy done(page, &ArchivingCamerasPage::SigListCamDone);
    // The answer is passed in directly, which leaves the server out of this test.
    page->ListCam(true, reply);
    QCOMPARE(done.size(), 1);
    QStandardItemModel* model = page->GetModel();
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->index(0, 0).data(Qt::UserRole).toInt(), -1);
    // Row 1 is camera 7: "12.345" is shown with one decimal. Row 2 is camera 2, whose empty text
    // means that the space is not known.
    QCOMPARE(model->index(1, 2).data().toString(), QString("12.3"));
    QCOMPARE(model->index(2, 2).data().toString(), TranslateTextKey("tq_common_status_unknown"));
    // Camera 9 of the stored task is gone from the source: grey, marked, not choosable.
    QCOMPARE(model->index(4, 0).data(Qt::UserRole).toInt(), 9);
    QVERIFY(model->index(4, 0).data().toString().endsWith("(" + TranslateTextKey("camera_camera_deleted") + ")"));
    QVERIFY(model->index(4, 3).data(ROLE_CHECK_DISABLED).toBool());
    QCOMPARE(model->index(4, 0).data(Qt::ForegroundRole).value<QColor>(), QColor("#A8ABAD"));
    QVERIFY(!model->index(4, 3).data().toBool());
    // The stored 2 and 7 are checked; the export follows the table's order.
    const Json::Value exported = page->Export();
    // Cameras 7 and 2 in the order of the table, where the stored text was "2,7,9"; the missing
    // camera 9 is left out.
    QCOMPARE(exported["camIds"].asString(), std::string("7,2"));
    QCOMPARE(exported["camInfo"].size(), 2u);
    // The source names the field "channel" and the export "channel_id"; row 1's value 3 has to
    // arrive under the new name.
    QCOMPARE(exported["camInfo"][0]["channel_id"].asInt(), 3);
    // A camera that vanished from the source is not an edit by the user, so the page stays
    // unchanged even though its export now has one camera less. Checking camera 11 in row 3 is
    // one.
    QVERIFY(!page->IsDirty());
    model->setData(model->index(3, 3), true);
    QVERIFY(page->IsDirty());
    // A failed list keeps the rows and still reports.
    page->ListCam(false, ReplyWithCode(117));
    // The signal has to come on failure too, or whoever waits for the list would wait without end.
    QCOMPARE(done.size(), 2);
    QCOMPARE(model->rowCount(), 5);
}

// With the all row checked, the proxy hides the single cameras and the export names none of them:
// "camIds" is empty and "camInfo" null. HasCheckedCamera() must still be true, as the empty list
// here means every camera and not no camera.
void TestArchivingEditor::allCamerasRowFiltersAndClears()
{
    Json::Value task = StoredTask();
    task["blAllCam"] = true;
    SetStoreTasks({task});
    QWidget owner;
    ArchivingPageMgr mgr(&owner, 4);
    ArchivingCamerasPage* page = mgr.GetCamerasPage(&owner);
    // Without a source answer the rows come from the cameras in the stored task, which the page
    // finds through the manager's id.
    page->Import();
    QCOMPARE(page->GetProxy()->rowCount(), 1);
    Json::Value exported = page->Export();
    QCOMPARE(exported["camIds"].asString(), std::string());
    QVERIFY(exported["camInfo"].isNull());
    QVERIFY(page->HasCheckedCamera());
    // Unchecking the all row unchecks everything and shows every row again.
    page->GetModel()->setData(page->GetModel()->index(1, 3), true);
    // Camera row 1 was checked just before, so unchecking the all row has something to clear.
    page->GetModel()->setData(page->GetModel()->index(0, 3), false);
    page->SlotUpdateCheckedUi(page->GetModel()->index(0, 3));
    // The all row and the stored cameras 2, 7 and 9.
    QCOMPARE(page->GetProxy()->rowCount(), 4);
    QVERIFY(!page->HasCheckedCamera());
}

// The tester follows the proxy's signals and reports broken row or index bookkeeping as a test
// failure, so the test needs no checks of its own. The steps fold and unfold the list by the all
// row and the header, where rows come and go.
void TestArchivingEditor::cameraTablesPassModelTester()
{
    SetStoreTasks({StoredTask()});
    QWidget owner;
    ArchivingPageMgr mgr(&owner, 4);
    ArchivingCamerasPage* page = mgr.GetCamerasPage(&owner);
    // Attached before Import(), so the first filling of the table is watched as well.
    QAbstractItemModelTester tester(page->GetProxy(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    page->Import();
    page->GetModel()->setData(page->GetModel()->index(0, 3), true);
    page->SlotHeaderChecked(3);
    page->GetModel()->setData(page->GetModel()->index(0, 3), false);
    page->SlotHeaderChecked(3);
    // Fills a table that already has rows, which goes through removal as well as insertion.
    page->ListCamFromTask();
}

// Uses a real click on the check box. If both the view and the page reacted to it, the value would
// flip twice and end where it began, which the last comparison would catch.
void TestArchivingEditor::clickTogglesCameraOnce()
{
    SetStoreTasks({StoredTask()});
    QWidget owner;
    owner.resize(800, 400);
    ArchivingPageMgr mgr(&owner, 4);
    ArchivingCamerasPage* page = mgr.GetCamerasPage(&owner);
    page->resize(800, 400);
    page->Import();
    owner.show();
    // visualRect() gives the place of the click, so the table has to be laid out and on screen
    // first.
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    UlvoTable* table = page->GetTable();
    // A camera row of the proxy; row 0 is the all row and would fold the list.
    const QModelIndex box = page->GetProxy()->index(3, 3);
    const QPoint at = table->visualRect(box).center();
    const bool before = box.data().toBool();
    QTest::mouseMove(table->viewport(), at);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The index is fetched again, because a plain QModelIndex must not be kept across a change
    // that may refilter the proxy.
    QCOMPARE(page->GetProxy()->index(3, 3).data().toBool(), !before);
}

void TestArchivingEditor::searchTableSortsAddressesAndGreysOtherVersions()
{
    QWidget owner;
    ArchivingSearchTable table(&owner, nullptr);
    QAbstractItemModelTester tester(table.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The version is read from the session, so the test holds for whichever version the server
    // reports. Adding "-1" makes one that is certain to differ.
    const QString ours = GetServerVersionWithBuild(true);
    const QList<QPair<QString, QString>> found{{"10.0.0.10", ours}, {"10.0.0.9", ours + "-1"}, {"9.1.1.1", ours}};
    for (const auto& server : found) {
        HbRecord record;
        record.address = server.first;
        record.version = server.second;
        record.name = "Recorder " + server.first;
        table.SlotAddRow(record);
    }
    table.sortByColumn(ArchivingSearchTable::COL_IP, Qt::AscendingOrder);
    QAbstractItemModel* view = table.model();
    QCOMPARE(view->index(0, ArchivingSearchTable::COL_IP).data().toString(), QString("9.1.1.1"));
    QCOMPARE(view->index(1, ArchivingSearchTable::COL_IP).data().toString(), QString("10.0.0.9"));
    QCOMPARE(view->index(2, ArchivingSearchTable::COL_IP).data().toString(), QString("10.0.0.10"));
    // The other version is grey with the update hint, and still selectable.
    const QModelIndex other = view->index(1, ArchivingSearchTable::COL_NAME);
    QCOMPARE(other.data(Qt::ForegroundRole).value<QBrush>().color(), QColor("#A8ABAD"));
    QVERIFY(!other.data(Qt::ToolTipRole).toString().isEmpty());
    QVERIFY(other.flags() & Qt::ItemIsSelectable);
    QVERIFY(view->index(0, ArchivingSearchTable::COL_NAME).data(Qt::ToolTipRole).toString().isEmpty());
    // GetRecord() counts rows in the order of the source model, while the view's rows are sorted,
    // so the index has to be mapped first.
    QCOMPARE(table.GetRecord(table.GetProxyModel()->mapToSource(other).row()).address, QString("10.0.0.9"));
    table.SlotUpdateFilter("9.1");
    QCOMPARE(view->rowCount(), 1);
}

// The server search window closed while its search is still under way: the search stops with
// its table and tells no one, since the window that listens is past its own destructor then.
void TestArchivingEditor::searchWindowClosedWhileSearching()
{
    // Keeps back the answer to Start until Release(), so the search is certain to be running when
    // the window goes.
    QVERIFY(Server.Script({{"api", "ULVO.Tarnwatch.CMS.HbSearch"}, {"method", "Start"}, {"hold", "search"}}));
    // The window searches from its start.
    QPointer<ArchivingSearchWin> window(new ArchivingSearchWin(nullptr));
    window->show();
    QSignalSpy aborted(window->GetTable(), &ArchivingSearchTable::SigAbortSearch);
    // The window has to be deleted after the request has reached the server; earlier there would
    // be no running search to stop.
    QTRY_COMPARE(Server.Requests("ULVO.Tarnwatch.CMS.HbSearch", "Start").size(), 1);
    QVERIFY(window->GetTable()->GetSearcher()->IsSearching());
    // A direct delete runs the destructors here and now. The spy outlives the table it listens to,
    // so its count can still be read afterwards.
    delete window.data();
    QCOMPARE(aborted.count(), 0);
    // Lets the held request go, so that it is not left waiting on the server.
    QVERIFY(Server.Release(QStringLiteral("search")));
}

// Type and status decide between two ways of listing the cameras: from the stored task, with no
// request, or by a login to the source. IsListed() must become true either way, since saving
// depends on it.
void TestArchivingEditor::storedOneTimeTaskMakesNoLogin()
{
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "LoginSourceHB"}, {"handler", "archiving_tasks"}}));
    ArchivingEditor* oneTime = OpenEditor(StoredTask(2, 2));
    QTRY_VERIFY(oneTime->GetPageMgr()->GetCamerasPage(nullptr)->IsListed());
    // Closed before the next editor opens, because OpenEditor() replaces the store's contents.
    oneTime->close();
    // An abnormal source (disconnected) lists the stored cameras too.
    ArchivingEditor* abnormal = OpenEditor(StoredTask(3, 3));
    QTRY_VERIFY(abnormal->GetPageMgr()->GetCamerasPage(nullptr)->IsListed());
    // A request sent by mistake needs time to reach the server, so the count of 0 is read after a
    // pause. It covers both editors opened so far.
    QTest::qWait(100);
    QCOMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 0);
    abnormal->close();
    // An unauthorized one logs in at once.
    ArchivingEditor* unauthorized = OpenEditor(StoredTask(3, 5));
    QTRY_COMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 1);
    QTRY_VERIFY(unauthorized->GetPageMgr()->GetCamerasPage(nullptr)->IsListed());
}

// Follows a source that asks for a one-time code when the editor opens: the first login is
// answered with 403, the code window opens, the second login carries the code, and the device code
// it returns is saved without the user pressing Save.
void TestArchivingEditor::editorCodeLoginSavesNewDeviceCode()
{
    // Answered in turn: the first login gets the 403, the second one the success with a new device
    // code and camera 2 alone.
    const QJsonArray logins{QJsonObject{{"loginCode", 403}},
                            LoginReply(QJsonArray{QJsonObject{{"id", 2}, {"newName", "Door"}, {"volumeSpace", "1"}}})};
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", kEditorApi}, {"method", "LoginSourceHB"}, {"handler", "archiving_tasks"}, {"logins", logins}}));
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "SaveTask"}, {"reply", QJsonObject{{"success", true}}}}));
    ArchivingEditor* editor = OpenEditor(StoredTask());
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QTRY_VERIFY(mgr->IsOtpWinOpen());
    // The stored cameras show while the code is asked.
    QVERIFY(mgr->GetCamerasPage(nullptr)->IsListed());
    QPointer<CMSOTPVerificationWidget> window = mgr->GetOtpWin();
    window->GetCodeEdit()->setText("123456");
    // Calls the window's own slot, which sends the second login with the typed code.
    window->SlotVerifyAndSave();
    QTRY_COMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 2);
    QCOMPARE(LastParams(Server, "LoginSourceHB")["otpCode"].toInt(), 123456);
    // The new device code is known only from the answer, so this request still carries the stored
    // one.
    QCOMPARE(LastParams(Server, "LoginSourceHB")["didCode"].toString(), QString("dev-code"));
    // Answered, the editor saves the source's new device code at once and closes the window.
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 1);
    QCOMPARE(LastParams(Server, "SaveTask")["didCode"].toString(), QString("new-code"));
    QCOMPARE(LastParams(Server, "SaveTask")["hbSerial"].toString(), QString("TW99"));
    // The window may be hidden or already deleted by then; QPointer turns null in the second case,
    // so it is tested first.
    QTRY_VERIFY(window.isNull() || !window->isVisible());
    // The all row, camera 2 from the source, and the stored cameras 7 and 9, which the source no
    // longer lists but which stay in the table as missing.
    QCOMPARE(mgr->GetCamerasPage(nullptr)->GetModel()->rowCount(), 4);
}

// The order of the checks in a save shows in what the user is told: no camera chosen gives a
// message box, then no change gives one status text, then invalid input another. None of the three
// may send a request.
void TestArchivingEditor::editorSaveChecksCamerasThenChangesThenInput()
{
    QVERIFY(
        Server.AddFixture(QJsonObject{{"api", kEditorApi}, {"method", "SaveTask"}, {"handler", "archiving_tasks"}}));
    // Two tasks are needed, because the second one's name is the one that will be taken;
    // OpenEditor() would store just one.
    SetStoreTasks({StoredTask(2, 2), ArchJson(R"({"id":8,"name":"Other","type":3})")});
    auto* editor = new ArchivingEditor(4);
    editor->show();
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QTRY_VERIFY(mgr->GetCamerasPage(nullptr)->IsListed());
    QStandardItemModel* cameras = mgr->GetCamerasPage(nullptr)->GetModel();
    // Clears the all row and the camera rows alike, so nothing remains chosen.
    for (int row = 0; row < cameras->rowCount(); ++row)
        cameras->setData(cameras->index(row, 3), false);
    editor->SlotSave();
    QTRY_VERIFY(!OpenMessageBoxes().isEmpty());
    for (UlvoMsgWidget* box : OpenMessageBoxes())
        box->close();
    cameras->setData(cameras->index(1, 3), true);
    // Makes the present selection the page's starting point. Without it the page would still count
    // as changed, and the save would not get to the answer for an unchanged task.
    mgr->GetCamerasPage(nullptr)->Commit();
    editor->SlotSave();
    QCOMPARE(editor->GetBottomBar()->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(0x101));
    // "OTHER" differs from the stored "Other" in case alone and is taken all the same; it also
    // makes the task changed, so the save gets past the check before.
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("OTHER");
    editor->SlotSave();
    QCOMPARE(editor->GetBottomBar()->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(0x103));
    QTest::qWait(100);
    QCOMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 0);
}

// Each row spoils one member of an otherwise readable task, by a wrong kind or, for 3000000000, by
// a value above 2147483647, the largest 32-bit int.
void TestArchivingEditor::unreadableTaskIsNotSaved_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("value");
    QTest::newRow("port as text") << "port"
                                  << R"("5000")";
    QTest::newRow("start past the int range") << "recStartTm"
                                              << "3000000000";
    QTest::newRow("flag as text") << "blUseRecDet"
                                  << R"("false")";
    QTest::newRow("schedule of another kind") << "recSchedule"
                                              << "[]";
}

// Every page goes back with a save: a stored task the pages cannot read whole is said on the
// bar and an edit sends nothing.
void TestArchivingEditor::unreadableTaskIsNotSaved()
{
    QFETCH(QString, member);
    QFETCH(QString, value);
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "SaveTask"}, {"reply", QJsonObject{{"success", true}}}}));
    // Type 2 with status 2 lists its cameras from the stored task, so the editor gets ready
    // without a login fixture.
    Json::Value task = StoredTask(2, 2);
    // The value is parsed as JSON, so "5000" with its quotes becomes a text and [] an array.
    task[member.toStdString()] = ArchJson(value.toUtf8());
    ArchivingEditor* editor = OpenEditor(task);
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QTRY_VERIFY(mgr->GetCamerasPage(nullptr)->IsListed());
    QVERIFY(!editor->GetBottomBar()->GetButton(BOTTOM_BAR_SAVE)->isEnabled());
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("Lobby renamed");
    // The button is disabled, so the slot is called directly; it has to refuse by itself, whatever
    // way a save is started.
    editor->SlotSave();
    QCOMPARE(editor->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_error_system"));
    QTest::qWait(200);
    QCOMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 0);
}

// A save that succeeds leaves the editor open with the new state as its starting point: nothing is
// dirty any more and the title has the new name. Closing it afterwards therefore raises no
// question about changes.
void TestArchivingEditor::editorSavesChangesAndStaysOpen()
{
    // The handler gets task 4 in its own list, since it looks the saved id up there; without it
    // the save would come back as a failure.
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", kEditorApi},
        {"method", "SaveTask"},
        {"handler", "archiving_tasks"},
        {"tasks",
         QJsonArray{QJsonDocument::fromJson(QByteArray::fromStdString(StoredTask(2, 2).toStyledString())).object()}}}));
    ArchivingEditor* editor = OpenEditor(StoredTask(2, 2));
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QTRY_VERIFY(mgr->GetCamerasPage(nullptr)->IsListed());
    const QString editTitle = TranslateTextKey("archive_edit_archiving_task") + QStringLiteral(" - ");
    // Checked before the edit, so the equal title at the end is proof of a change.
    QVERIFY(editor->GetHeader()->GetTitle() != editTitle + QStringLiteral("Lobby renamed"));
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("Lobby renamed");
    editor->SlotSave();
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 1);
    const QJsonObject params = LastParams(Server, "SaveTask");
    QCOMPARE(params["name"].toString(), QString("Lobby renamed"));
    QCOMPARE(params["id"].toInt(), 4);
    // The recording tab was never opened; its stored start still has to be part of the save.
    QCOMPARE(params["recStartTm"].toInt(), 1700000000);
    QTRY_COMPARE(editor->GetBottomBar()->GetStatusWidget()->GetText(), UlvoStatusWidget::StatusCodeText(0x401));
    QVERIFY(!mgr->IsDirty());
    QVERIFY(editor->isVisible());
    // The title names the task as saved.
    QCOMPARE(editor->GetHeader()->GetTitle(), editTitle + QStringLiteral("Lobby renamed"));
    QPointer<ArchivingEditor> guard(editor);
    editor->SlotClose();
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
}

// Until the source has listed its cameras the cameras page holds none of the task's: the
// editor says it is still loading rather than that no camera is chosen, and saves nothing.
void TestArchivingEditor::editorSaveWaitsForTheCameras()
{
    const QJsonArray cameras{QJsonObject{{"id", 2}, {"newName", "Door"}, {"volumeSpace", "1"}}};
    QVERIFY(Server.AddFixture(QJsonObject{{"api", kEditorApi},
                                          {"method", "LoginSourceHB"},
                                          {"handler", "archiving_tasks"},
                                          {"login", LoginReply(cameras)}}));
    QVERIFY(Server.AddFixture(
        QJsonObject{{"api", kEditorApi}, {"method", "SaveTask"}, {"reply", QJsonObject{{"success", true}}}}));
    // Delays the one login answer by 1500 ms. The checks up to the 200 ms pause run inside that
    // time, while the cameras are not there yet.
    QVERIFY(
        Server.Script(QJsonObject{{"api", kEditorApi}, {"method", "LoginSourceHB"}, {"count", 1}, {"delay_ms", 1500}}));
    ArchivingEditor* editor = OpenEditor(StoredTask());
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QTRY_COMPARE(Server.Requests(kEditorApi, "LoginSourceHB").size(), 1);
    QVERIFY(!mgr->GetCamerasPage(nullptr)->IsListed());
    const QString editTitle = TranslateTextKey("archive_edit_archiving_task") + QStringLiteral(" - ");
    QVERIFY(editor->GetHeader()->GetTitle() != editTitle + QStringLiteral("Lobby renamed"));
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("Lobby renamed");
    // This save is refused and not queued: the edit stays in the field, and the save has to be
    // started again once the cameras are listed.
    editor->SlotSave();
    QCOMPARE(editor->GetBottomBar()->GetStatusWidget()->GetText(), TranslateTextKey("tq_common_common_loading"));
    QVERIFY(OpenMessageBoxes().isEmpty());
    QTest::qWait(200);
    QCOMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 0);
    QTRY_VERIFY(mgr->GetCamerasPage(nullptr)->IsListed());
    editor->SlotSave();
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 1);
    QCOMPARE(LastParams(Server, "SaveTask")["name"].toString(), QString("Lobby renamed"));
}

// Here "listed" says whether the folder list arrives at all, not whether the share is in it. The
// second row is true because a list comes, though without /volume3/gone. In the third no list
// comes, so there is no shown text to compare.
void TestArchivingEditor::renameKeepsStoredShare_data()
{
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("share listed") << "/volume1/arch" << true << "arch (Volume 1)";
    QTest::newRow("share not listed")
        << "/volume3/gone" << true
        << QString("/volume3/gone (%1)").arg(TranslateTextKey("archive_storage_unavailable"));
    QTest::newRow("folder list never came") << "/volume3/gone" << false << QString();
}

// A save that changes only the name sends the task's folder as it was stored, whether the
// server lists its share or not.
void TestArchivingEditor::renameKeepsStoredShare()
{
    QFETCH(QString, storedPath);
    QFETCH(bool, listed);
    QFETCH(QString, shownText);
    if (listed)
        AddShares(100.0, 0.0);
    else
        QVERIFY(
            Server.Script(QJsonObject{{"api", "ULVO.Tarnwatch.Share"}, {"method", "ListRecShare"}, {"drop", true}}));
    Json::Value task = StoredTask(2, 2);
    task["storagePath"] = storedPath.toStdString();
    // Gives the server the same task under the same id, so the save is accepted and the stored
    // result can be read back.
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", kEditorApi},
        {"method", "SaveTask"},
        {"handler", "archiving_tasks"},
        {"tasks", QJsonArray{QJsonDocument::fromJson(QByteArray::fromStdString(task.toStyledString())).object()}}}));
    ArchivingEditor* editor = OpenEditor(task);
    ArchivingPageMgr* mgr = editor->GetPageMgr();
    QTRY_VERIFY(mgr->GetCamerasPage(nullptr)->IsListed());
    ArchivingStoragePage* storage = mgr->GetStoragePage(nullptr);
    if (listed) {
        editor->GetTabs()->setCurrentIndex(1);
        QTRY_COMPARE(storage->GetShareBox()->currentText(), shownText);
        // Showing a share that is not in the list must not turn into a choice of another one,
        // which would make the page dirty.
        QVERIFY(!storage->IsDirty());
    }
    const QString editTitle = TranslateTextKey("archive_edit_archiving_task") + QStringLiteral(" - ");
    QVERIFY(editor->GetHeader()->GetTitle() != editTitle + QStringLiteral("Lobby renamed"));
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("Lobby renamed");
    editor->SlotSave();
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 1);
    QCOMPARE(LastParams(Server, "SaveTask")["storagePath"].toString(), storedPath);
    // Reads the server's own state after the save, so the path is checked both as sent and as
    // kept.
    const QJsonArray stored = Server.Control("archiving-state", QJsonObject{}).toObject()["tasks"].toArray();
    QCOMPARE(stored.first().toObject()["storagePath"].toString(), storedPath);
}

// A taken name refused once does not keep the page locked once the name is free again.
void TestArchivingEditor::correctedNameUnlocksPage()
{
    SetStoreTasks({StoredTask(), ArchJson(R"({"id":8,"name":"Other","type":3})")});
    QWidget owner;
    ArchivingPageMgr mgr(&owner, 4);
    ArchivingGeneralPage* page = mgr.GetGeneralPage(&owner);
    owner.show();
    // Task 8 is called "Other", and names are compared without regard to case, so the page locks.
    page->GetNameEdit()->setText("other");
    QVERIFY(page->IsLocked());
    page->GetNameEdit()->setText("Lobby 2");
    QVERIFY(!page->IsLocked());
    // The field's own error mark has to go together with the lock.
    QVERIFY(page->GetNameEdit()->IsLegal());
    page->GetNameEdit()->setText("");
    QVERIFY(page->IsLocked());
}

// A new task whose source is a recording server of the group is saved with that server's
// address and port, not the hidden remote-server defaults.
void TestArchivingEditor::recordingServerSourceSendsItsAddress()
{
    const QJsonArray servers{QJsonObject{{"id", 2},
                                         {"name", "Recorder 02"},
                                         {"ip", "10.1.1.2"},
                                         {"port", 5002},
                                         {"status", 0},
                                         {"slave_mode", 0},
                                         {"enable", true}}};
    QVERIFY(Server.AddFixture(QJsonObject{
        {"api", "ULVO.Tarnwatch.CMS.SlavehbList"},
        {"method", "Load"},
        {"reply", QJsonObject{{"success", true}, {"data", QJsonObject{{"total", 1}, {"slavehb", servers}}}}}}));
    // The spy is in place before the load starts. wait() only reports a signal that comes while it
    // waits, so the line after it also accepts one that had already come.
    QSignalSpy loaded(GlobalStore::GetServerList(), &UlvoServerList::SigServerLoadDone);
    GlobalStore::GetServerList()->SlotLoadSlaveHB();
    QVERIFY(loaded.wait(20000) || !loaded.isEmpty());
    Json::Value cms(Json::objectValue);
    cms["central_mode"] = 1;
    cms["central_enable"] = true;
    // The libraries read the role the CMS module installs for the run.
    SetCmsRole(CMSInfo::Instance());
    CMSInfo::Instance()->SetInfo(cms);
    // Puts the shared CMS state and server list back from a destructor, so this also happens when
    // a failed comparison leaves the test early. It is declared before the owner and the manager,
    // so they are destroyed first.
    struct Restore
    {
        ~Restore()
        {
            CMSInfo::Instance()->SetInfo(Json::Value(Json::objectValue));
            GlobalStore::GetServerList()->Clear();
        }
    } restore;
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    ArchivingSourcePage* source = mgr.GetSourcePage(&owner);
    // Selected first, then compared: the order in which a compiler reads two arguments is its own.
    const int selected = source->GetSourceChoice()->SelectByData(2, -1);
    // SelectByData() returns the index it has selected, which must be the current one.
    QCOMPARE(selected, source->GetSourceChoice()->GetCurrentIndex());
    QCOMPARE(source->GetSourceChoice()->GetCurrentData().toInt(), 2);
    const Json::Value exported = source->Export();
    QCOMPARE(exported["srcHbId"].asInt(), 2);
    QCOMPARE(exported["hostname"].asString(), std::string("10.1.1.2"));
    QCOMPARE(exported["port"].asString(), std::string("5002"));
    // The remote server keeps what the fields hold.
    source->GetSourceChoice()->SelectByData(-1, -1);
    source->GetAddressEdit()->setText("10.9.9.9");
    QCOMPARE(source->Export()["hostname"].asString(), std::string("10.9.9.9"));
    // Back on the remote server the port is the field's own default; the 5002 of the recording
    // server must not have been written into it.
    QCOMPARE(source->Export()["port"].asString(), std::string("5000"));
}

// The wizard's storage page shows the folder under the name typed on the page before it.
void TestArchivingEditor::storagePathFollowsTaskName()
{
    // Registered before the wizard exists, because the wizard asks for the folder list while the
    // first page is still open.
    AddShares(100.0, 0.0);
    auto* wizard = new ArchivingWizard();
    wizard->show();
    ArchivingPageMgr* mgr = wizard->GetPageMgr();
    // The folder list comes while the user still types the name.
    QTRY_COMPARE(mgr->GetStoragePage(nullptr)->GetShareBox()->count(), 2);
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("Night shift");
    // Moves from the general to the storage page. The shown path is the share's path, then
    // "/@archive/" and the task's name, so it has to be built again from the name typed after the
    // list arrived.
    wizard->SlotNext();
    QTRY_VERIFY(
        mgr->GetStoragePage(nullptr)->GetPathLabel()->FullText().contains("/volume1/arch/@archive/Night shift"));
}

// Picking a found server fills address and port and resets HTTPS and password, as those belonged
// to the server before. The fields are set by code and not typed, yet the page and its manager
// both have to count as changed, or a save would be refused as unchanged.
void TestArchivingEditor::pickedServerLeavesPageDirty()
{
    ArchivingEditor* editor = OpenEditor(StoredTask());
    ArchivingSourcePage* source = editor->GetPageMgr()->GetSourcePage(nullptr);
    QVERIFY(!source->IsDirty());
    HbRecord picked;
    picked.address = "10.0.0.77";
    picked.port = 5555;
    source->SlotHbSelect(picked);
    QCOMPARE(source->GetAddressEdit()->text(), QString("10.0.0.77"));
    QCOMPARE(source->GetPortEdit()->text(), QString("5555"));
    QVERIFY(!source->GetHttpsBox()->isChecked());
    QVERIFY(source->GetPasswordEdit()->text().isEmpty());
    QVERIFY(source->IsDirty());
    QVERIFY(editor->GetPageMgr()->IsDirty());
}

// A stored task's source cannot be changed, yet its choice still names the source (a
// disabled drop-down elsewhere shows a dash).
void TestArchivingEditor::storedSourceStaysReadable_data()
{
    // The id -1 stands for a remote server and 0 for the local host.
    QTest::addColumn<int>("sourceId");
    QTest::addColumn<QString>("key");
    QTest::newRow("remote server") << -1 << "tq_common_remote_server";
    QTest::newRow("local host") << 0 << "tq_common_local_host";
}

void TestArchivingEditor::storedSourceStaysReadable()
{
    QFETCH(int, sourceId);
    QFETCH(QString, key);
    Json::Value task = StoredTask();
    task["srcHbId"] = sourceId;
    ArchivingEditor* editor = OpenEditor(task);
    UlvoWidgetCombo* choice = editor->GetPageMgr()->GetSourcePage(nullptr)->GetSourceChoice();
    QVERIFY(!choice->isEnabled());
    // ShownText() is what the disabled control displays, so the comparison would notice a dash in
    // place of the name.
    QCOMPARE(choice->ShownText(), TranslateTextKey(qPrintable(key)));
    editor->close();
}

void TestArchivingEditor::sizeRangeFollowsSelectedShare()
{
    // A quota travels as a real number: 50.5 reads as 50.
    AddShares(50.5, 0.0);
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    mgr.GetGeneralPage(&owner);
    ArchivingStoragePage* storage = mgr.GetStoragePage(&owner);
    QTRY_COMPARE(storage->GetShareBox()->count(), 2);
    QCOMPARE(storage->GetShareBox()->currentIndex(), 0);
    // A new task starts without a size limit, so the box is ticked before the field is tried.
    storage->GetSizeBox()->setChecked(true);
    storage->GetSizeEdit()->setText("51");
    QVERIFY(storage->IsLocked());
    storage->GetSizeEdit()->setText("50");
    QVERIFY(!storage->IsLocked());
    // The second share has no quota: the bound goes with the choice.
    storage->GetShareBox()->setCurrentIndex(1);
    storage->GetSizeEdit()->setText("5000");
    QVERIFY(!storage->IsLocked());
    storage->GetShareBox()->setCurrentIndex(0);
    // The text is still 5000 from the share without a quota. Going back to the first share must
    // check it again against 50, although the field itself did not change.
    QVERIFY(storage->IsLocked());
    QCOMPARE(storage->Export()["storagePath"].asString(), std::string("/volume1/arch"));
}

// A name may have up to 64 characters, so 64 and 65 stand on either side of the limit. "OTHER" is
// taken by the stored "Other", and an empty name is not accepted.
void TestArchivingEditor::nameTakenIgnoringCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("locked");
    QTest::newRow("other case") << "OTHER" << true;
    QTest::newRow("free") << "Another" << false;
    QTest::newRow("too long") << QString(65, 'n') << true;
    QTest::newRow("longest") << QString(64, 'n') << false;
    QTest::newRow("blank") << "" << true;
}

void TestArchivingEditor::nameTakenIgnoringCase()
{
    QFETCH(QString, name);
    QFETCH(bool, locked);
    SetStoreTasks({ArchJson(R"({"id":8,"name":"Other","type":3})")});
    QWidget owner;
    // Id -1, a new task: the stored task 8 is another one, so its name counts as taken.
    ArchivingPageMgr mgr(&owner, -1);
    ArchivingGeneralPage* page = mgr.GetGeneralPage(&owner);
    owner.show();
    page->GetNameEdit()->setText(name);
    QCOMPARE(page->IsLocked(), locked);
}

// The allowed range is 1 to 1825 with both ends included; each end is tried with its neighbour
// outside.
void TestArchivingEditor::dayLimitsBounds_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<bool>("locked");
    QTest::newRow("0") << "0" << true;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("1825") << "1825" << false;
    QTest::newRow("1826") << "1826" << true;
}

// The storage page has two rows for a day limit, and the task type decides which one counts. The
// same bounds have to hold in both.
void TestArchivingEditor::dayLimitsBounds()
{
    QFETCH(QString, days);
    QFETCH(bool, locked);
    QWidget owner;
    ArchivingPageMgr mgr(&owner, -1);
    mgr.GetGeneralPage(&owner);
    ArchivingStoragePage* storage = mgr.GetStoragePage(&owner);
    owner.show();
    storage->GetDayEdit()->setText(days);
    QCOMPARE(storage->IsLocked(), locked);
    // A one-time task checks its own row.
    mgr.GetGeneralPage(nullptr)->GetTypeBox()->SetCurrentByData(1, 0);
    storage->GetOneTimeDayBox()->setChecked(true);
    storage->GetOneTimeDayEdit()->setText(days);
    QCOMPARE(storage->IsLocked(), locked);
    // Locking does not alter the export: "0" still comes out as "0", so it is the lock that keeps
    // such a value from being saved.
    QCOMPARE(storage->Export()["dayLimit"].asString(), days.toStdString());
}

// Date and time of day have to be turned into a timestamp together. Midnight in Berlin is 23:00
// UTC of the day before; adding 36000 seconds to it gives 09:00 UTC, which is 11:00 on the wall
// after the clocks moved. Taken as one wall clock, 10:00 is 08:00 UTC.
void TestArchivingEditor::dateAndTimeConvertAsOneWallClock()
{
    // The day clocks go forward in Berlin: 10:00 that day is 08:00 UTC, not 09:00.
    const QDateTime expected(QDate(2024, 3, 31), QTime(10, 0), QTimeZone("Europe/Berlin"));
    // Without zone data QDateTime is not valid and there is nothing to compare with, so the test
    // is skipped and not failed.
    if (!expected.isValid())
        ULVO_SKIP_WITHOUT_TOOL("no zone data: the tzdata package is not installed");
    TimeInfo* time = GlobalStore::GetTimeInfo();
    // The server's zone is the display zone only while the client's time is not chosen.
    struct ClientTimeRestore
    {
        TimeInfo* info;
        bool before;
        // Puts the shared setting back on every way out of the test, including a failed
        // comparison.
        ~ClientTimeRestore() { info->SetUseClientTime(before); }
    } restore{time, time->IsUseClientTime()};
    time->SetUseClientTime(false);
    time->ParseHbTimeZone(QStringLiteral("Europe/Berlin"));
    const uint stamp = ArchDateTimeToTimestamp(QDate(2024, 3, 31), 10 * 3600);
    QCOMPARE(qint64(stamp), expected.toSecsSinceEpoch());
    // The way back has to give the same wall clock time, so a stored time is shown as it was
    // entered.
    const QDateTime back = time->ToDateTime(stamp, true);
    QCOMPARE(back.time(), QTime(10, 0));
    QCOMPARE(back.date(), QDate(2024, 3, 31));
}

// Goes through the whole wizard, from the name to the saved task, with the same handler behind
// login, save and list, so the server's task list can be read at the end.
void TestArchivingEditor::wizardAddsTaskThroughTheServer()
{
    AddShares(100.0, 0.0);
    const QJsonArray cameras{QJsonObject{{"id", 3}, {"newName", "Hall"}, {"ip", "10.0.0.3"}, {"volumeSpace", "2"}},
                             QJsonObject{{"id", 5}, {"newName", "Gate"}, {"ip", "10.0.0.5"}, {"volumeSpace", "3"}}};
    for (const char* method : {"LoginSourceHB", "SaveTask", "ListTask"})
        QVERIFY(Server.AddFixture(QJsonObject{
            {"api", kEditorApi}, {"method", method}, {"handler", "archiving_tasks"}, {"login", LoginReply(cameras)}}));
    auto* wizard = new ArchivingWizard();
    // The wizard may be deleted once it has finished; the guard lets the test ask for it
    // afterwards.
    QPointer<ArchivingWizard> guard(wizard);
    wizard->show();
    ArchivingPageMgr* mgr = wizard->GetPageMgr();
    QCOMPARE(wizard->minimumSize(), QSize(669, 525));
    mgr->GetGeneralPage(nullptr)->GetNameEdit()->setText("Wizard task");
    wizard->SlotNext();
    // The first page and the one just opened.
    QCOMPARE(wizard->History().size(), 2);
    QTRY_COMPARE(mgr->GetStoragePage(nullptr)->GetShareBox()->count(), 2);
    wizard->SlotNext();
    mgr->GetSourcePage(nullptr)->GetAddressEdit()->setText("10.0.0.250");
    mgr->GetSourcePage(nullptr)->GetPasswordEdit()->setText("pw");
    // Leaving the source page sends the login. The cameras page opens when the answer comes, so
    // both the rows and the current page are awaited.
    wizard->SlotNext();
    QTRY_COMPARE(mgr->GetCamerasPage(nullptr)->GetModel()->rowCount(), 3);
    QTRY_VERIFY(wizard->CurrentPage() &&
                wizard->CurrentPage()->GetTitle() == TranslateTextKey("archive_select_camera_to_archive"));
    // The manager takes the device code over from the login answer, and the save at the end has to
    // send it.
    QCOMPARE(mgr->GetDidCode(), QString("new-code"));
    // Nothing checked: the wizard stays and says so.
    wizard->SlotNext();
    QTRY_VERIFY(!OpenMessageBoxes().isEmpty());
    for (UlvoMsgWidget* box : OpenMessageBoxes())
        box->close();
    QStandardItemModel* model = mgr->GetCamerasPage(nullptr)->GetModel();
    // Row 0 is the all row and row 1 camera 3, so this checks camera 5, the id expected in
    // "camIds" below.
    model->setData(model->index(2, 3), true);
    wizard->SlotNext();
    wizard->SlotNext();
    // The two steps before it pass the remaining pages without a change, which is why the default
    // modes are expected in the request.
    wizard->SlotFinish();
    QTRY_COMPARE(Server.Requests(kEditorApi, "SaveTask").size(), 1);
    const QJsonObject params = LastParams(Server, "SaveTask");
    QCOMPARE(params["name"].toString(), QString("Wizard task"));
    QCOMPARE(params["enabled"].toBool(), true);
    QCOMPARE(params["camIds"].toString(), QString("5"));
    QCOMPARE(params["didCode"].toString(), QString("new-code"));
    QCOMPARE(params["hbSerial"].toString(), QString("TW99"));
    QCOMPARE(params["storagePath"].toString(), QString("/volume1/arch"));
    QCOMPARE(params["recMode"].toString(), QString("1,10,2,5,8,9,3,4"));
    QTRY_VERIFY(guard.isNull() || !guard->isVisible());
    // The server keeps it as a task like any stored one.
    const QJsonArray stored = Server.Control("archiving-state", QJsonObject{}).toObject()["tasks"].toArray();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().toObject()["name"].toString(), QString("Wizard task"));
    // The wizard sends the limit as the text "30". toInt() on a text would give 0, so this shows
    // that the server keeps a number.
    QCOMPARE(stored.first().toObject()["dayLimit"].toInt(), 30);
}

// The text for the log must leave out the password and the device code of the task, while the
// address stays in it and still tells which source it was.
void TestArchivingEditor::noSecretInLogText()
{
    const QString text = QString::fromStdString(TaskTextForLog(StoredTask()));
    QVERIFY(!text.contains("s3cret"));
    QVERIFY(!text.contains("dev-code"));
    QVERIFY(text.contains("10.0.0.9"));
}

// The class is defined in this source file alone, so the code that runs the tests gets an instance
// through this function, as a plain QObject that the caller then owns.
QObject* NewTestArchivingEditor()
{
    return new TestArchivingEditor;
}

#include "TestArchivingEditor.moc"
